// The Ulvric oscillator pages (internal, external, SYSCLK select) and the Oscillators sheet they
// make up.
#pragma once

#include "FamilyClass.h"
#include "OscillatorSheet.h"

class CDeviceDocument;

namespace ulvric {

using pages::CDividedOscillatorPage;
using pages::CExternalOscillatorPage;
using pages::CSysclkSelectPage;

FAMILY_CLASS(COscIntPropPage, CDividedOscillatorPage);

FAMILY_CLASS(COscExtPropPage, CExternalOscillatorPage);

FAMILY_CLASS(COscSysPropPage, CSysclkSelectPage);

// The "Oscillators" sheet on the document (oscillator record 12); OK stores it, anything else
// puts SYSCLK and the external frequency back.
INT_PTR RunOscillatorsSheet(CDeviceDocument* doc);

} // namespace ulvric
