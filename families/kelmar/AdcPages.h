// The Kelmar ADC0 page: the converter page in its AMX0P/AMX0N form with a five-bit multiplexer.
#pragma once

#include "Adc0Page.h"
#include "FamilyClass.h"

namespace kelmar {

FAMILY_CLASS(CAdc0PropPage, pages::CAdc0Page);

// The positive and negative input tables of a part: with the ADC package flag the pins with codes
// 0 to 20 of ports 0 to 4, without it those of ports 0 to 3; then the internal inputs.
void FillAdcInputTables(int deviceId, pages::MuxInputTable& positive, pages::MuxInputTable& negative);

} // namespace kelmar
