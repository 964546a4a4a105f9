// The Rivask interrupt pages (enables, priorities, /INT0 and /INT1) on the shared page engines.
#pragma once

#include "FamilyClass.h"
#include "InterruptSheetPages.h"

namespace rivask {

FAMILY_CLASS(CIntEnablePropPage, pages::CInterruptBoxesPage);

FAMILY_CLASS(CIntPriorityPropPage, pages::CInterruptBoxesPage);

FAMILY_CLASS(CInt01ConfigPropPage, pages::CInt01ConfigPage);

// The nested "Interrupts" sheets on a page's interrupt copy (peripheral 14): enable and priority
// pages, or the INT0/INT1 page alone. OK stores the copy into the document.
INT_PTR RunNestedInterrupts(Periph* interruptPeriph);
INT_PTR RunNestedInt01Config(Periph* interruptPeriph);

} // namespace rivask
