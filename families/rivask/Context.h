// What the Rivask pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace rivask {

constexpr UINT kPreview = 18288;

extern const pages::FamilyContext kContext;

} // namespace rivask
