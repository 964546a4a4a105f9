// The Dravik "Oscillators" sheet: H-F and L-F internal oscillators and the external oscillator,
// each with its "Use ... as SYSCLK" box, on one oscillator copy.
#pragma once

#include "ClockSourcePages.h"
#include "FamilyClass.h"

class CDeviceDocument;

namespace dravik {

FAMILY_CLASS(COscIntHFPropPage, pages::CScaledOscillatorPage);

FAMILY_CLASS(COscIntLFPropPage, pages::CScaledOscillatorPage);

FAMILY_CLASS(COscExtPropPage, pages::CExternalOscillatorPage);

// The "Oscillators" sheet on the document (oscillator record 12); OK stores it, anything else
// puts SYSCLK and the external frequency back.
INT_PTR RunOscillatorsSheet(CDeviceDocument* doc);

} // namespace dravik
