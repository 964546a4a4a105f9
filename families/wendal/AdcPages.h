// The Wendal "ADC" sheet: the ADC0 page on the converter engine (AMX0P/AMX0N form).
#pragma once

#include "Adc0Page.h"
#include "FamilyClass.h"
#include "MuxInputTable.h"

namespace wendal {

FAMILY_CLASS(CAdc0PropPage, pages::CAdc0Page);

// The positive and negative input tables of a part's package.
void FillAdcInputTables(int deviceId, pages::MuxInputTable& positive, pages::MuxInputTable& negative);

} // namespace wendal
