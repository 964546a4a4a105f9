// What the Galmor pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace galmor {

constexpr UINT kPreview = 22955;

extern const pages::FamilyContext kContext;

} // namespace galmor
