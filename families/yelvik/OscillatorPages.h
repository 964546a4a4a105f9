// The Yelvik oscillator pages (internal, external, clock multiplier, SYSCLK select) and the
// Oscillators sheet they make up.
#pragma once

#include "FamilyClass.h"
#include "OscillatorSheet.h"

class CDeviceDocument;

namespace yelvik {

FAMILY_CLASS(COscIntPropPage, pages::CDividedOscillatorPage);

FAMILY_CLASS(COscExtPropPage, pages::CExternalOscillatorPage);

FAMILY_CLASS(COscMulPropPage, pages::CClockMultiplierPage);

FAMILY_CLASS(COscSysPropPage, pages::CSysclkSelectPage);

// The "Oscillators" sheet on the document (oscillator record 14); OK stores it, anything else
// puts SYSCLK and the external frequency back.
INT_PTR RunOscillatorsSheet(CDeviceDocument* doc);

} // namespace yelvik
