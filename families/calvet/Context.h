// What the Calvet pages tell the page engines: preview box, peripheral ids and nested sheets.
#pragma once

#include "BoundPage.h"

namespace calvet {

constexpr UINT kPreview = 19872;

extern const pages::FamilyContext kContext;

} // namespace calvet
