// The Galmor oscillator pages (internal H-F and L-F, external, USB clock source, SYSCLK select)
// and the Oscillators sheet they make up.
#pragma once

#include "ClockSourcePages.h"

class CDeviceDocument;

namespace galmor {

SINGLE_CROSSBAR_OSCILLATOR_CLASSES;

// The "Oscillators" sheet on the document (oscillator record 14); OK
// stores the record, anything else puts SYSCLK and the external frequency back.
INT_PTR RunOscillatorsSheet(CDeviceDocument* doc);

} // namespace galmor
