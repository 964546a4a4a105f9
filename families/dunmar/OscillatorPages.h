// The Dunmar oscillator pages (internal, external, clock multiplier, SYSCLK select) and the
// Oscillators sheet they make up.
#pragma once

#include "FamilyClass.h"
#include "OscillatorSheet.h"

class CDeviceDocument;

namespace dunmar {

using pages::CDividedOscillatorPage;
using pages::CExternalOscillatorPage;
using pages::CClockMultiplierPage;
using pages::CSysclkSelectPage;

FAMILY_CLASS(COscIntPropPage, CDividedOscillatorPage);

FAMILY_CLASS(COscExtPropPage, CExternalOscillatorPage);

FAMILY_CLASS(COscMulPropPage, CClockMultiplierPage);

FAMILY_CLASS(COscSysPropPage, CSysclkSelectPage);

// The "Oscillators" sheet on the document (oscillator record 15); OK stores it, anything else
// puts SYSCLK and the external frequency back.
INT_PTR RunOscillatorsSheet(CDeviceDocument* doc);

// The oscillator code texts the pages write, for an imported oscillator record.
void UpdateOscillatorPaging(Periph& oscillators);

} // namespace dunmar
