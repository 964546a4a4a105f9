// What the Jastel pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace jastel {

constexpr UINT kPreview = 1814;

extern const pages::FamilyContext kContext;

} // namespace jastel
