// The Jastel ADC page on the 8-bit ADC engine: single-ended inputs P0.0 to P3.7 by AMX0SL port and
// pin fields, the analog mux enable, the pin's input mode status; the low result and window
// bytes only on Jastel02.
#pragma once

#include "Adc8BitPage.h"
#include "FamilyClass.h"

namespace jastel {

FAMILY_CLASS(CAdc0PropPage, pages::CAdc8BitPage);

} // namespace jastel
