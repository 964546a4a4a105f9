// The Calvet interrupt pages (enables, priorities, /INT0 and /INT1), the reset sources page and
// the watchdog timer page, bound to the shared page engines.
#pragma once

#include "FamilyClass.h"
#include "InterruptSheetPages.h"
#include "ResetSourcesPage.h"
#include "WatchdogTimerPage.h"

namespace calvet {

using pages::CInt01ConfigPage;
using pages::CInterruptBoxesPage;
using pages::CResetSourcesPage;
using pages::CWatchdogTimerPage;

FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage);

FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage);

FAMILY_CLASS(CInt01ConfigPropPage, CInt01ConfigPage);

FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage);

// WDTCN at position 2 of the reset sources; no Calvet command opens it.
FAMILY_CLASS(CWatchdogTimerPropPage, CWatchdogTimerPage);

// The nested "Interrupts" sheets on a page's interrupt copy (peripheral 16): enable and priority
// pages, or the INT0/INT1 page alone. OK stores the copy into the document.
INT_PTR RunNestedInterrupts(Periph* interruptPeriph);
INT_PTR RunNestedInt01Config(Periph* interruptPeriph);

// The dialog templates of these pages.
void AddInterruptTemplates(CResourceModule& module);

} // namespace calvet
