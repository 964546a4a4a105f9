// What the Quenmar pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace quenmar {

constexpr UINT kPreview = 16423;

extern const pages::FamilyContext kContext;

} // namespace quenmar
