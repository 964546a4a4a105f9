// The pages of the "Interrupts" sheet of the Abrel and Brisko parts, bound to the shared
// interrupt pages (enables, priorities and the /INT0 and /INT1 inputs on one copy of the
// interrupt peripheral), and their reset sources page.
#pragma once

#include "FamilyClass.h"
#include "InterruptSheetPages.h"
#include "ResetSourcesPage.h"

namespace abrel {

using pages::CInt01ConfigPage;
using pages::CInterruptBoxesPage;
using pages::CResetSourcesPage;

void AddInterruptTemplates(CResourceModule& module);

FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage);

FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage);

FAMILY_CLASS(CInt01ConfigPropPage, CInt01ConfigPage);

// Reset sources: comparator 0, VDD monitor, missing clock detector, RTC, early warnings.
FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage);
// An imported RSTSRC split between the reset sources and the comparator reset source as the
// page's OK splits it.
void ApplyImportedResetSources(CDeviceDocument& doc);
// An opened project's comparator reset source keeps only the register its page edits.
void ApplyOpenedResetSources(CDeviceDocument& doc);

// A nested "Interrupts" sheet with the enable and priority pages on a page's interrupt copy. The
// copy is read afresh from the active document first; OK stores it there as peripheral 15 (marked
// modified), Cancel leaves the copy as the document has it. Returns the sheet's result.
INT_PTR RunNestedInterrupts(Periph* interruptPeriph);

// The same with the INT0/INT1 page alone (the timer pages' "Configure /INT0 Ports").
INT_PTR RunNestedInt01Config(Periph* interruptPeriph);

// The "Comparator" sheet with comparator 0 on a comparators copy, with fresh port I/O and
// interrupt copies; OK stores the comparators as peripheral 9 (marked modified).
INT_PTR RunComparator0Sheet(Periph* comparators);

} // namespace abrel
