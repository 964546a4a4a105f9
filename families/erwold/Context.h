// What the Erwold pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace erwold {

constexpr UINT kPreview = 7293;

extern const pages::FamilyContext kContext;

} // namespace erwold
