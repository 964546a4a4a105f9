// What the Marrek pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace marrek {

constexpr UINT kPreview = 24844;

extern const pages::FamilyContext kContext;

} // namespace marrek
