// The Kovrin port output page (no crossbar: fixed pin functions) and the interrupt pages.
#pragma once

#include "FamilyClass.h"
#include "InterruptSheetPages.h"
#include "PinButtonsPage.h"

namespace kovrin {

using pages::CInterruptBoxesPage;

// "O"/"P" buttons of P0.0-P0.7, P2.0-P2.5 and P3.0, and the three GPIOCN boxes.
class CPortIOOutputPropPage : public pages::CPinButtonsPage {
    DECLARE_DYNCREATE(CPortIOOutputPropPage)
public:
    CPortIOOutputPropPage();

    void UpdateControls() override;
};

FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage);
FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage);

// The nested sheets of the UART and timer pages: "Port I/O" on a port I/O copy and "Interrupts" on
// an interrupt copy, each stored into the document on OK.
INT_PTR RunNestedPortIO(Periph* portIO);
INT_PTR RunNestedInterrupts(Periph* interrupts);

} // namespace kovrin
