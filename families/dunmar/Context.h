// What the Dunmar pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace dunmar {

constexpr UINT kPreview = 19141;

extern const pages::FamilyContext kContext;

} // namespace dunmar
