// The Nalvor EMI page (the shared engine) and DMA page (the family's own).
#pragma once

#include "BoundPage.h"
#include "EmiPage.h"
#include "FamilyClass.h"

namespace nalvor {

FAMILY_CLASS(CEmi0PropPage, pages::CEmiPage);

// DMA0CN, DMA0CF and DMA0IDT: mode, data and interrupt boxes, the DMA0 interrupt's status and
// its nested Interrupts sheet.
class CDma0PropPage : public pages::CBoundPage {
    DECLARE_DYNCREATE(CDma0PropPage)
public:
    CDma0PropPage();

    Periph* interruptPeriph = nullptr; // the opener's copy

    void UpdateControls() override;
    void UpdateInterruptStatus();
};

} // namespace nalvor
