// The Parvik DAC pages (DAC0CN, DAC1CN) on the DAC engine.
#pragma once

#include "FamilyClass.h"
#include "IdaPage.h"

namespace parvik {

FAMILY_CLASS(CDac0PropPage, pages::CIdaPage);
FAMILY_CLASS(CDac1PropPage, pages::CIdaPage);

} // namespace parvik
