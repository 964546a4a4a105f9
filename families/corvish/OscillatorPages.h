// The Corvish oscillator pages (internal H-F and L-F, external) and the Oscillators sheet.
#pragma once

#include "ClockSourcePages.h"
#include "FamilyClass.h"
#include "OscillatorSheet.h"

class CDeviceDocument;

namespace corvish {

using pages::CExternalOscillatorPage;
using pages::CScaledOscillatorPage;

FAMILY_CLASS(COscIntHFPropPage, CScaledOscillatorPage);

FAMILY_CLASS(COscIntLFPropPage, CScaledOscillatorPage);

FAMILY_CLASS(COscExtPropPage, CExternalOscillatorPage);

// The "Oscillators" sheet on the document (oscillator record 12); OK stores it, anything else
// puts SYSCLK and the external frequency back.
INT_PTR RunOscillatorsSheet(CDeviceDocument* doc);

} // namespace corvish
