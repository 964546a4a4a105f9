// The three pages of the "Oscillators" sheet, bound to the oscillator engines. They share one copy
// of the oscillator peripheral and write SYSCLK and the external oscillator frequency straight into
// the document's clocks.
#pragma once

#include "FamilyClass.h"
#include "DeviceDocument.h"
#include "OscillatorSheet.h"

namespace abrel {

void AddOscillatorTemplates(CResourceModule& module);

// The Oscillators sheet on a document: the pages work on a copy of the oscillators and write SYSCLK
// and the external frequency straight into the document's clocks; OK stores the copy, Cancel puts
// both clocks back. Returns the sheet's result.
INT_PTR RunOscillatorsSheet(CDeviceDocument* doc);

// Precision oscillator enable (with the regulator bias and wait lines before OSCICN) and clock
// dithering; keeps SYSCLK while the precision oscillator is its source.
FAMILY_CLASS(COscIntPrecPropPage, pages::CPrecisionOscillatorPage);

// External oscillator mode and frequency-control bits, its frequency, and the XTAL pin status of
// the port I/O copy, which "Configure Port I/O" edits in a nested sheet.
FAMILY_CLASS(COscExtPropPage, pages::CExternalOscillatorPage);

// SYSCLK source and divider; computes and shows SYSCLK for every source.
FAMILY_CLASS(COscSysPropPage, pages::CSysclkSelectPage);

} // namespace abrel
