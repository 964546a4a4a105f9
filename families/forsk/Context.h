// What the Forsk pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace forsk {

constexpr UINT kPreview = 12024;

extern const pages::FamilyContext kContext;

} // namespace forsk
