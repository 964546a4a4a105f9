// What the Solvek pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace solvek {

constexpr UINT kPreview = 15056;

extern const pages::FamilyContext kContext;

} // namespace solvek
