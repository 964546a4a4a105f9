// The Forsk oscillator pages (internal, external, clock multiplier), each with its own SYSCLK
// box, and the Oscillators sheet.
#pragma once

#include "ClockSourcePages.h"
#include "FamilyClass.h"
#include "OscillatorSheet.h"

class CDeviceDocument;

namespace forsk {

FAMILY_CLASS(COscIntPropPage, pages::CScaledOscillatorPage);

FAMILY_CLASS(COscExtPropPage, pages::CExternalOscillatorPage);

FAMILY_CLASS(COscMulPropPage, pages::CClockMultiplierPage);

// The "Oscillators" sheet on the document (oscillator record 13); OK stores it, anything else
// puts SYSCLK and the external frequency back.
INT_PTR RunOscillatorsSheet(CDeviceDocument* doc);

} // namespace forsk
