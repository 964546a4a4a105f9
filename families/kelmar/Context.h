// What the Kelmar pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace kelmar {

constexpr UINT kPreview = 11110;

extern const pages::FamilyContext kContext;

} // namespace kelmar
