// What the Abrel and Brisko pages tell the page engines: preview box, peripheral ids and nested sheets.
#pragma once

#include "BoundPage.h"

namespace abrel {

extern const pages::FamilyContext kContext;

} // namespace abrel
