// The Faskin Oscillators sheet: the internal precision oscillator, the external oscillator and the
// SYSCLK select pages, bound to the shared oscillator engines.
#pragma once

#include "DeviceDocument.h"
#include "FamilyClass.h"
#include "OscillatorSheet.h"

namespace faskin {

using pages::CExternalOscillatorPage;
using pages::CPrecisionOscillatorPage;
using pages::CSysclkSelectPage;

FAMILY_CLASS(COscIntPrecPropPage, CPrecisionOscillatorPage);

FAMILY_CLASS(COscExtPropPage, CExternalOscillatorPage);

FAMILY_CLASS(COscSysPropPage, CSysclkSelectPage);

// CLKSEL, OSCICN and OSCICL share one pair of page switches around those that differ from their
// reset values; OSCXCN keeps a pair of its own.
void UpdateClockSfrPaging(Periph& oscillators);

// The sheet on a document (oscillator record 12): OK stores the oscillator copy, anything else
// puts SYSCLK and the external frequency back. Returns the sheet's result.
INT_PTR RunOscillatorsSheet(CDeviceDocument* doc);

// The internal and external oscillator pages alone on the caller's copies and the document's
// clocks (no SYSCLK page); stores nothing.
INT_PTR RunClockPages(Periph* oscillators, Periph* portIO, CDeviceDocument* doc);

} // namespace faskin
