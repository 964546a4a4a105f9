// What the Helvik pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace helvik {

constexpr UINT kPreview = 14417;

extern const pages::FamilyContext kContext;

} // namespace helvik
