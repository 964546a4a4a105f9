// The Ostrel EMI page on the shared engine.
#pragma once

#include "EmiPage.h"
#include "FamilyClass.h"

namespace ostrel {

FAMILY_CLASS(CEmi0PropPage, pages::CEmiPage);

} // namespace ostrel
