// The Erwold external memory interface page (the 48- and 40-pin parts' EMIF command).
#pragma once

#include "EmiPage.h"
#include "FamilyClass.h"

namespace erwold {

FAMILY_CLASS(CEmi0PropPage, pages::CEmiPage);

} // namespace erwold
