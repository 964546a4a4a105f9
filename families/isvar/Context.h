// What the Isvar pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace isvar {

constexpr UINT kPreview = 1225;
constexpr UINT kConfigurePortIO = 1358;

extern const pages::FamilyContext kContext;

} // namespace isvar
