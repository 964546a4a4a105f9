// The Yelvik one-register pages: flash one-shot period, prefetch engine, port 0 overdrive and
// voltage regulator.
#pragma once

#include "BoundPage.h"
#include "FamilyClass.h"
#include "SupplyFormPage.h"

namespace yelvik {

// ONESHOT bits 3-0: the flash read strobe width, 5 ns to 80 ns.
class CFlashOneshotPropPage : public pages::CBoundPage {
    DECLARE_DYNCREATE(CFlashOneshotPropPage)
public:
    CFlashOneshotPropPage();

    BOOL OnInitDialog() override;
    void UpdateControls() override;
};

// P0ODEN: the high-impedance overdrive mode of each port 0 pin; Reset restores the whole port
// I/O record.
class CPortIOOverdrivePropPage : public pages::CBoundPage {
    DECLARE_DYNCREATE(CPortIOOverdrivePropPage)
public:
    CPortIOOverdrivePropPage();

    void UpdateControls() override;
};

FAMILY_CLASS(CPrefetchPropPage, pages::CSupplyFormPage);

FAMILY_CLASS(CVoltageRegPropPage, pages::CSupplyFormPage);

} // namespace yelvik
