// What the Gorvan pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace gorvan {

constexpr UINT kPreview = 25835;

extern const pages::FamilyContext kContext;

} // namespace gorvan
