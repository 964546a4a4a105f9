// The Lorvin oscillator pages (L-F oscillator, SYSCLK select) and the Oscillators sheet.
#pragma once

#include "ClockSourcePages.h"

class CDeviceDocument;

namespace lorvin {

using pages::CScaledOscillatorPage;
using pages::CSysclkSelectPage;

FAMILY_CLASS(COscIntLFPropPage, CScaledOscillatorPage);

FAMILY_CLASS(COscSysPropPage, CSysclkSelectPage);

// The "Oscillators" sheet on the document (oscillator record 13); OK stores the record, anything
// else puts SYSCLK and the external frequency back.
INT_PTR RunOscillatorsSheet(CDeviceDocument* doc);

} // namespace lorvin
