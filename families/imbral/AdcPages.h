// The Imbral ADC0 page: the converter page in its AMX0P/AMX0N form with the Imbral input tables.
#pragma once

#include "Adc0Page.h"
#include "FamilyClass.h"

namespace imbral {

FAMILY_CLASS(CAdc0PropPage, pages::CAdc0Page);

// The positive and negative input tables of a part: inputs on ports 0 to 4 with port 4, on ports
// 0 to 3 without.
void FillAdcInputTables(int deviceId, pages::MuxInputTable& positive, pages::MuxInputTable& negative);

} // namespace imbral
