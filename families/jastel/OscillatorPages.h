// The Jastel oscillator pages: the internal oscillator (2, 4, 8 or 16 MHz) and the external
// oscillator with its "/ 2" modes, each with its SYSCLK source box, on the shared oscillator engine.
#pragma once

#include "FamilyClass.h"
#include "OscillatorSheet.h"

namespace jastel {

FAMILY_CLASS(COscIntPropPage, pages::CSourceBoxInternalPage);

FAMILY_CLASS(COscExtPropPage, pages::CExternalOscillatorPage);

// The "Oscillators" sheet on the document: OK stores the oscillator record; Cancel puts SYSCLK and
// the external frequency back.
INT_PTR RunOscillatorsSheet(CDeviceDocument* doc);

} // namespace jastel
