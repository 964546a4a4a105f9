// What the Dravik pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace dravik {

constexpr UINT kPreview = 9048;

extern const pages::FamilyContext kContext;

} // namespace dravik
