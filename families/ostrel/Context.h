// What the Ostrel pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace ostrel {

constexpr UINT kPreview = 3052;

extern const pages::FamilyContext kContext;

} // namespace ostrel
