// The Quenmar "Oscillators" sheet: H-F and L-F internal oscillators, external oscillator and PLL,
// each with its "Use ... as SYSCLK" box, and the SYSCLK output divider, on one oscillator copy.
#pragma once

#include "ClockSourcePages.h"
#include "FamilyClass.h"
#include "PllOscillatorPage.h"

class CDeviceDocument;

namespace quenmar {

FAMILY_CLASS(COscIntHFPropPage, pages::CScaledOscillatorPage);

FAMILY_CLASS(COscIntLFPropPage, pages::CScaledOscillatorPage);

FAMILY_CLASS(COscExtPropPage, pages::CExternalOscillatorPage);

FAMILY_CLASS(COscPllPropPage, pages::CPllPage);

FAMILY_CLASS(COscSysPropPage, pages::CPllSysclkPage);

// The "Oscillators" sheet on the document (oscillator record 13): OK puts the configuration page
// switch back into the C prefix where a page replaced it and stores the record; anything else
// puts SYSCLK and the external frequency back.
INT_PTR RunOscillatorsSheet(CDeviceDocument* doc);

// The same rules with the H-F, L-F and external oscillator pages alone: the calculators' "Change
// Clock Frequency" and the PCA timeout calculator's "Change Clock Frequencies".
INT_PTR RunCalculatorOscillators(CDeviceDocument* doc);

} // namespace quenmar
