// What the Belvor pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace belvor {

constexpr UINT kPreview = 2104;

extern const pages::FamilyContext kContext;

} // namespace belvor
