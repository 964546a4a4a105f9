// The Helvik external memory interface page (the EMIF command of the 48- and 40-pin parts).
#pragma once

#include "EmiPage.h"
#include "FamilyClass.h"

namespace helvik {

FAMILY_CLASS(CEmi0PropPage, pages::CEmiPage);

} // namespace helvik
