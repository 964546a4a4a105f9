// What the Faskin pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace faskin {

constexpr UINT kPreview = 17197;

extern const pages::FamilyContext kContext;

} // namespace faskin
