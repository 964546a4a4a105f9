// The Kovrin oscillator pages (internal and low-frequency oscillators, external frequency, clock
// multiplier, USB clock source, SYSCLK select) and the Oscillators sheet they make up.
#pragma once

#include "ClockSourcePages.h"

class CDeviceDocument;

namespace kovrin {

using pages::COscillatorPage;
using pages::CScaledOscillatorPage;
using pages::CSysclkSelectPage;
using pages::CUsbClockPage;

FAMILY_CLASS(COscIntPropPage, CScaledOscillatorPage);
FAMILY_CLASS(COscUsbPropPage, CUsbClockPage);
FAMILY_CLASS(COscSysPropPage, CSysclkSelectPage);

// The low-frequency oscillator's enable (OSCLCN bit 7); SYSCLK is not recomputed.
class COscLFPropPage : public COscillatorPage {
    DECLARE_DYNCREATE(COscLFPropPage)
public:
    COscLFPropPage();

    void UpdateControls() override;
};

// The external oscillator's frequency: typed into the document's clock, SYSCLK recomputed.
class COscExtPropPage : public COscillatorPage {
    DECLARE_DYNCREATE(COscExtPropPage)
public:
    COscExtPropPage();

    void UpdateControls() override;
    void OnOK() override;
};

// The clock multiplier: enable (CLKMUL bit 7) with its start-up wait, input (bit 0); shows the
// oscillators and the multiplier's output / 2.
class COscMulPropPage : public COscillatorPage {
    DECLARE_DYNCREATE(COscMulPropPage)
public:
    COscMulPropPage();

    void UpdateControls() override;
    void UpdateMultiplierSpeed();
};

// The "Oscillators" sheet on the document (oscillator record 5); OK stores the record, anything
// else puts SYSCLK and the external frequency back.
INT_PTR RunOscillatorsSheet(CDeviceDocument* doc);

} // namespace kovrin
