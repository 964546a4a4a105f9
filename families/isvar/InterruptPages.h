// The Isvar interrupt pages (enables, priorities, /INT0 and /INT1) on the shared page engines.
#pragma once

#include "FamilyClass.h"
#include "InterruptSheetPages.h"

namespace isvar {

using pages::CInt01ConfigPage;
using pages::CInterruptBoxesPage;

FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage);

FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage);

FAMILY_CLASS(CInt01ConfigPropPage, CInt01ConfigPage);

// The nested "Interrupts" sheets on a page's interrupt copy (peripheral 11): enable and priority
// pages, or the INT0/INT1 page alone. OK stores the copy into the document.
INT_PTR RunNestedInterrupts(Periph* interruptPeriph);
INT_PTR RunNestedInt01Config(Periph* interruptPeriph);

} // namespace isvar
