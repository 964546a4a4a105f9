// The Marrek ADC0 page: the AMX0P/AMX0N converter page with "None" first in both input lists.
#pragma once

#include "Adc0Page.h"
#include "FamilyClass.h"

namespace marrek {

FAMILY_CLASS(CAdc0PropPage, pages::CAdc0Page);

// The input lists of a part (device id 0: the dialog template's, the larger package).
void FillAdcInputTables(int deviceId, pages::MuxInputTable& positive, pages::MuxInputTable& negative);

// The nested "ADC" sheet on an ADC copy with the caller's port I/O and interrupt copies and the
// document's SYSCLK; OK stores the ADC copy into the document.
INT_PTR RunNestedAdc(Periph* adc, Periph* portIO, Periph* interrupts);

} // namespace marrek
