// What the Vantor pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace vantor {

constexpr UINT kPreview = 9696;

extern const pages::FamilyContext kContext;

} // namespace vantor
