// What the Yelvik pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace yelvik {

constexpr UINT kPreview = 13117;

extern const pages::FamilyContext kContext;

} // namespace yelvik
