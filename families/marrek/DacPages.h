// The Marrek current DAC pages (IDA0 and IDA1 on one record).
#pragma once

#include "FamilyClass.h"
#include "IdaPage.h"

namespace marrek {

using pages::CIdaPage;

FAMILY_CLASS(CIda0PropPage, CIdaPage);
FAMILY_CLASS(CIda1PropPage, CIdaPage);

} // namespace marrek
