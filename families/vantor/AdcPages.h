// The Vantor ADC0 page: the converter page on AMX0P alone (positive input only), with gain and
// 8-bit mode, its input list by package.
#pragma once

#include "Adc0Page.h"
#include "FamilyClass.h"

namespace vantor {

FAMILY_CLASS(CAdc0PropPage, pages::CAdc0Page);

// The input table of a part: P1.0-P1.7 (codes 0-7), P2.0-P2.7 (8-15), P3.0 (16), on Vantor01 and
// Vantor03 also P3.1-P3.4 (17-20), then "Temp Sensor" (30) and "VDD" (31); Vantor07 lacks P1.6,
// P1.7, P2.6 and P2.7. The negative table stays empty.
void FillAdcInputTables(int deviceId, pages::MuxInputTable& positive, pages::MuxInputTable& negative);

} // namespace vantor
