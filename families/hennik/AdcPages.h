// The Hennik "ADC" sheet: the ADC0 page on the converter engine (AMX0P/AMX0N form).
#pragma once

#include "Adc0Page.h"
#include "FamilyClass.h"
#include "MuxInputTable.h"

namespace hennik {

FAMILY_CLASS(CAdc0PropPage, pages::CAdc0Page);

// The positive and negative input tables of a part (P2.4 to P2.7 on Hennik01 only).
void FillAdcInputTables(int deviceId, pages::MuxInputTable& positive, pages::MuxInputTable& negative);

} // namespace hennik
