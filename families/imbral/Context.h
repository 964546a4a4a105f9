// What the Imbral pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace imbral {

constexpr UINT kPreview = 20513;

extern const pages::FamilyContext kContext;

} // namespace imbral
