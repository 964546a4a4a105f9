// The Zorvan "Oscillators" sheet: internal oscillator, external oscillator, PLL and SYSCLK select
// on one oscillator copy, on the PLL oscillator engine.
#pragma once

#include "FamilyClass.h"
#include "PllOscillatorPage.h"

namespace zorvan {

FAMILY_CLASS(COscIntPropPage, pages::CPllInternalPage);

FAMILY_CLASS(COscExtPropPage, pages::CExternalOscillatorPage);

FAMILY_CLASS(COscPllPropPage, pages::CPllPage);

FAMILY_CLASS(COscSysPropPage, pages::CPllSysclkPage);

// The view's "Oscillators" sheet on the document: OK applies the command's prefix rule and stores
// the oscillator record; Cancel puts SYSCLK and the external frequency back.
INT_PTR RunOscillatorsSheet(CDeviceDocument* doc);

// The same sheet from a calculator's "Change Clock Frequency": OK ends the C prefix with the
// configuration page switch (once) before the record is stored.
INT_PTR RunCalculatorOscillators(CDeviceDocument* doc);

} // namespace zorvan
