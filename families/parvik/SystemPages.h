// The Parvik EMI page on the shared engine.
#pragma once

#include "EmiPage.h"
#include "FamilyClass.h"

namespace parvik {

FAMILY_CLASS(CEmi0PropPage, pages::CEmiPage);

} // namespace parvik
