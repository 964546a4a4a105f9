// What the Wendal pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace wendal {

constexpr UINT kPreview = 8025;

extern const pages::FamilyContext kContext;

} // namespace wendal
