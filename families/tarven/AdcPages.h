// The Tarven ADC0 page: the converter page on AMX0P alone (positive input only).
#pragma once

#include "Adc0Page.h"
#include "FamilyClass.h"

namespace tarven {

FAMILY_CLASS(CAdc0PropPage, pages::CAdc0Page);

// The positive input table: P1.0-P2.7 at codes 0-15, P0.0, P0.1, P0.4, P0.5 at 0x11-0x14, then
// "Temp Sensor" (0x1E) and "VDD" (0x1F); the negative table stays empty.
void FillAdcInputTables(int deviceId, pages::MuxInputTable& positive, pages::MuxInputTable& negative);

} // namespace tarven
