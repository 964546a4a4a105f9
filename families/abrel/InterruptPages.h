// The pages of the "Interrupts" sheet of the Abrel and Brisko parts, bound to the shared
// interrupt pages: enables, priorities and the /INT0 and /INT1 inputs on one copy of the
// interrupt peripheral.
#pragma once

#include "InterruptSheetPages.h"

namespace abrel {

using pages::CInt01ConfigPage;
using pages::CInterruptBoxesPage;

void AddInterruptTemplates(CResourceModule& module);

class CIntEnablePropPage : public CInterruptBoxesPage {
    DECLARE_DYNCREATE(CIntEnablePropPage)
public:
    CIntEnablePropPage();
};

class CIntPriorityPropPage : public CInterruptBoxesPage {
    DECLARE_DYNCREATE(CIntPriorityPropPage)
public:
    CIntPriorityPropPage();
};

class CInt01ConfigPropPage : public CInt01ConfigPage {
    DECLARE_DYNCREATE(CInt01ConfigPropPage)
public:
    CInt01ConfigPropPage();
};

// A nested "Interrupts" sheet with the enable and priority pages on a page's interrupt copy. The
// copy is read afresh from the active document first; OK stores it there as peripheral 15 (marked
// modified), Cancel leaves the copy as the document has it. Returns the sheet's result.
INT_PTR RunNestedInterrupts(Periph* interruptPeriph);

// The same with the INT0/INT1 page alone (the timer pages' "Configure /INT0 Ports").
INT_PTR RunNestedInt01Config(Periph* interruptPeriph);

} // namespace abrel
