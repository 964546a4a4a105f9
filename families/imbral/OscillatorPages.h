// The Imbral oscillator pages (internal H-F and L-F, external, USB clock source, SYSCLK select)
// and the Oscillators sheet they make up.
#pragma once

#include "ClockSourcePages.h"

class CDeviceDocument;

namespace imbral {

SINGLE_CROSSBAR_OSCILLATOR_CLASSES;

// The "Oscillators" sheet on the document (oscillator record 14), with the USB page on the parts
// that have it; OK stores the record, anything else puts SYSCLK and the external frequency back.
INT_PTR RunOscillatorsSheet(CDeviceDocument* doc);

} // namespace imbral
