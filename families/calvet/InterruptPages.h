// The Calvet interrupt pages (enables, priorities, /INT0 and /INT1), the reset sources page and
// the watchdog timer page, bound to the shared page engines.
#pragma once

#include "InterruptSheetPages.h"
#include "ResetSourcesPage.h"
#include "WatchdogTimerPage.h"

namespace calvet {

using pages::CInt01ConfigPage;
using pages::CInterruptBoxesPage;
using pages::CResetSourcesPage;
using pages::CWatchdogTimerPage;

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

class CResetSourcesPropPage : public CResetSourcesPage {
    DECLARE_DYNCREATE(CResetSourcesPropPage)
public:
    CResetSourcesPropPage();
};

// WDTCN at position 2 of the reset sources; no Calvet command opens it.
class CWatchdogTimerPropPage : public CWatchdogTimerPage {
    DECLARE_DYNCREATE(CWatchdogTimerPropPage)
public:
    CWatchdogTimerPropPage();
};

// The nested "Interrupts" sheets on a page's interrupt copy (peripheral 16): enable and priority
// pages, or the INT0/INT1 page alone. OK stores the copy into the document.
INT_PTR RunNestedInterrupts(Periph* interruptPeriph);
INT_PTR RunNestedInt01Config(Periph* interruptPeriph);

// The dialog templates of these pages.
void AddInterruptTemplates(CResourceModule& module);

} // namespace calvet
