// What the Hennik pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"

namespace hennik {

constexpr UINT kPreview = 8521;

extern const pages::FamilyContext kContext;

} // namespace hennik
