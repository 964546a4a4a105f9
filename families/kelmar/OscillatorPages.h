// The Kelmar oscillator pages (internal H-F and L-F, external, clock multiplier, USB clock source,
// SYSCLK select) and the Oscillators sheet they make up.
#pragma once

#include "ClockSourcePages.h"

class CDeviceDocument;

namespace kelmar {

SINGLE_CROSSBAR_OSCILLATOR_CLASSES;

// The clock multiplier: enable (CLKMUL bit 7) and input (bits 1-0: the internal oscillator, the
// external oscillator, half of it); shows the oscillators and the multiplier's output / 2.
FAMILY_CLASS(COscMulPropPage, pages::CInputMultiplierPage);

// The "Oscillators" sheet on the document (oscillator record 14), without the L-F page on the
// parts that lack it; OK stores the record, anything else puts SYSCLK and the external frequency
// back.
INT_PTR RunOscillatorsSheet(CDeviceDocument* doc);

} // namespace kelmar
