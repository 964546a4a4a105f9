// The Marrek oscillator pages (H-F, L-F and external oscillator, each with its "Use ... as SYSCLK"
// box) and the Oscillators sheet.
#pragma once

#include "ClockSourcePages.h"

class CDeviceDocument;

namespace marrek {

using pages::CExternalOscillatorPage;
using pages::CScaledOscillatorPage;

FAMILY_CLASS(COscIntHFPropPage, CScaledOscillatorPage);

FAMILY_CLASS(COscIntLFPropPage, CScaledOscillatorPage);

FAMILY_CLASS(COscExtPropPage, CExternalOscillatorPage);

// The "Oscillators" sheet on the document (oscillator record 12); OK stores the record, anything
// else puts SYSCLK and the external frequency back.
INT_PTR RunOscillatorsSheet(CDeviceDocument* doc);

} // namespace marrek
