// What the Parvik pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace parvik {

constexpr UINT kPreview = 5029;

extern const pages::FamilyContext kContext;

} // namespace parvik
