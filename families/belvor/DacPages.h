// The Belvor DAC pages (DAC0CN and DAC1CN: enable, update source, data format), on the DAC engine.
#pragma once

#include "FamilyClass.h"
#include "IdaPage.h"

namespace belvor {

FAMILY_CLASS(CDac0PropPage, pages::CIdaPage);
FAMILY_CLASS(CDac1PropPage, pages::CIdaPage);

} // namespace belvor
