// The Nalvor "DAC" sheet: DAC0 and DAC1 on the DAC engine (enable, data format, update source, the
// bias generator status of REF2CN with the nested "Reference Control 2" page).
#pragma once

#include "FamilyClass.h"
#include "IdaPage.h"

namespace nalvor {

FAMILY_CLASS(CDac0PropPage, pages::CIdaPage);
FAMILY_CLASS(CDac1PropPage, pages::CIdaPage);

} // namespace nalvor
