// The Dunmar external memory interface page (the 40-pin parts' EMIF command).
#pragma once

#include "EmiPage.h"
#include "FamilyClass.h"

namespace dunmar {

FAMILY_CLASS(CEmi0PropPage, pages::CEmiPage);

} // namespace dunmar
