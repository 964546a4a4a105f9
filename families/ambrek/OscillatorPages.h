// The Ambrek "Oscillators" sheet: H-F and L-F internal oscillators and the external oscillator,
// each with its "Use ... as SYSCLK" box, on one oscillator copy.
#pragma once

#include "ClockSourcePages.h"
#include "FamilyClass.h"

class CDeviceDocument;

namespace ambrek {

FAMILY_CLASS(COscIntHFPropPage, pages::CScaledOscillatorPage);

FAMILY_CLASS(COscIntLFPropPage, pages::CScaledOscillatorPage);

FAMILY_CLASS(COscExtPropPage, pages::CExternalOscillatorPage);

// The "Oscillators" sheet on the document (oscillator record 13): OK stores the record, anything
// else puts SYSCLK and the external frequency back. The calculators' "Change Clock Frequency"
// opens it too.
INT_PTR RunOscillatorsSheet(CDeviceDocument* doc);

// The L-F oscillator page alone in an "Oscillators" sheet (Timer 3's "Configure LF Oscillator"),
// with the same rules.
INT_PTR RunLowFrequencyOscillatorSheet(CDeviceDocument* doc);

} // namespace ambrek
