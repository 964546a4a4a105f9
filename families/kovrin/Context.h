// What the Kovrin pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace kovrin {

constexpr UINT kPreview = 3700;

extern const pages::FamilyContext kContext;

} // namespace kovrin
