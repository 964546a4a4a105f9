// The Ostrel oscillator pages: the internal oscillator with its SYSCLK source box and the external
// oscillator with its own, on the shared oscillator engine.
#pragma once

#include "FamilyClass.h"
#include "OscillatorSheet.h"

namespace ostrel {

FAMILY_CLASS(COscIntPropPage, pages::CSourceBoxInternalPage);

FAMILY_CLASS(COscExtPropPage, pages::CExternalOscillatorPage);

// The "Oscillators" sheet on the document (also the SCL calculator's "Change Clock Frequency"): OK
// completes the oscillator record's C prefix with the configuration page switch while the record
// writes a register, and stores it; Cancel puts SYSCLK and the external frequency back.
INT_PTR RunOscillatorsSheet(CDeviceDocument* doc);

// The same sheet from a calculator's "Change Clock Frequency": OK ends the C prefix with the
// configuration page switch wherever the prefix does not end with it, then stores the record.
INT_PTR RunCalculatorOscillators(CDeviceDocument* doc);

} // namespace ostrel
