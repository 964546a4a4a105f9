// What the Lorvin pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace lorvin {

constexpr UINT kPreview = 26640;

extern const pages::FamilyContext kContext;

} // namespace lorvin
