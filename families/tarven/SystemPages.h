// The Tarven system pages: prefetch engine, reset sources with the VDD monitor, reference control,
// voltage regulator and EMI0.
#pragma once

#include "SingleCrossbarSystem.h"

namespace tarven {

SINGLE_CROSSBAR_SYSTEM_CLASSES;

// The "Voltage Reference" sheet on a reference copy with the caller's port I/O copy; OK stores
// the reference.
INT_PTR RunReferenceControl(Periph* reference, Periph* portIO);

} // namespace tarven
