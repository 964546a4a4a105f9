// The Belvor external memory interface page (EMI0CF, EMI0TC), on the EMI engine.
#pragma once

#include "EmiPage.h"
#include "FamilyClass.h"

namespace belvor {

FAMILY_CLASS(CEmi0PropPage, pages::CEmiPage);

} // namespace belvor
