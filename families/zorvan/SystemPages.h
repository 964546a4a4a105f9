// The Zorvan EMI page on the shared engine.
#pragma once

#include "EmiPage.h"
#include "FamilyClass.h"

namespace zorvan {

FAMILY_CLASS(CEmi0PropPage, pages::CEmiPage);

} // namespace zorvan
