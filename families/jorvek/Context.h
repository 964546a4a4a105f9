// What the Jorvek pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace jorvek {

constexpr UINT kPreview = 24165;

extern const pages::FamilyContext kContext;

} // namespace jorvek
