// What the Nalvor pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace nalvor {

constexpr UINT kPreview = 4025;

extern const pages::FamilyContext kContext;

} // namespace nalvor
