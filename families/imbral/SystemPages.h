// The Imbral system pages: prefetch engine, reset sources with the VDD monitor, reference
// control, voltage regulators and EMI0.
#pragma once

#include "SingleCrossbarSystem.h"

namespace imbral {

SINGLE_CROSSBAR_SYSTEM_CLASSES;

// The parts without USB (Imbral09 to Imbral12).
bool LacksUsb(int deviceId);

// The "Voltage Reference" sheet on a reference copy with the caller's port I/O copy; OK stores
// the reference.
INT_PTR RunReferenceControl(Periph* reference, Periph* portIO);

} // namespace imbral
