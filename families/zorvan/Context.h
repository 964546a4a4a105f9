// What the Zorvan pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace zorvan {

constexpr UINT kPreview = 6075;

extern const pages::FamilyContext kContext;

} // namespace zorvan
