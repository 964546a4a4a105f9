// The Hennik oscillator pages (internal oscillator, external oscillator, clock multiplier, USB clock
// source, SYSCLK select) and the Oscillators sheet they make up.
#pragma once

#include "ClockSourcePages.h"

class CDeviceDocument;

namespace hennik {

using pages::CExternalOscillatorPage;
using pages::CInputMultiplierPage;
using pages::CScaledOscillatorPage;
using pages::CSysclkSelectPage;
using pages::CUsbClockPage;
FAMILY_CLASS(COscIntPropPage, CScaledOscillatorPage);
FAMILY_CLASS(COscExtPropPage, CExternalOscillatorPage);
FAMILY_CLASS(COscMulPropPage, CInputMultiplierPage);
FAMILY_CLASS(COscUsbPropPage, CUsbClockPage);
FAMILY_CLASS(COscSysPropPage, CSysclkSelectPage);

// The "Oscillators" sheet on the document (oscillator record 12): OK stores the record, anything
// else puts SYSCLK and the external frequency back.
INT_PTR RunOscillatorsSheet(CDeviceDocument* doc);

} // namespace hennik
