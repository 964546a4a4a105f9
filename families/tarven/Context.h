// What the Tarven pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace tarven {

constexpr UINT kPreview = 21893;

extern const pages::FamilyContext kContext;

} // namespace tarven
