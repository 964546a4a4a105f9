// What the Corvish pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace corvish {

constexpr UINT kPreview = 10054;

extern const pages::FamilyContext kContext;

} // namespace corvish
