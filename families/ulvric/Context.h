// What the Ulvric pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace ulvric {

constexpr UINT kPreview = 12620;

extern const pages::FamilyContext kContext;

} // namespace ulvric
