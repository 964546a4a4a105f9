// The Jorvek "Oscillators" sheet: internal precision oscillator, external oscillator and SYSCLK
// select, bound to the oscillator engines (record 14: FLSCL, OSCXCN, OSCICN, CLKSEL, OSCICL).
#pragma once

#include "FamilyClass.h"
#include "OscillatorSheet.h"

class CDeviceDocument;

namespace jorvek {

using pages::CExternalOscillatorPage;
using pages::CPrecisionOscillatorPage;
using pages::CSysclkSelectPage;

FAMILY_CLASS(COscIntPrecPropPage, CPrecisionOscillatorPage);

FAMILY_CLASS(COscExtPropPage, CExternalOscillatorPage);

FAMILY_CLASS(COscSysPropPage, CSysclkSelectPage);

// The "Oscillators" sheet on the document; OK stores the oscillator record, anything else puts
// SYSCLK and the external frequency back. Returns the sheet's result.
INT_PTR RunOscillatorsSheet(CDeviceDocument* doc);

} // namespace jorvek
