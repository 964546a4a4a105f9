// What the Elvrin pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace elvrin {

constexpr UINT kPreview = 11506;
constexpr UINT kConfigurePortIO = 11530;

extern const pages::FamilyContext kContext;

} // namespace elvrin
