// The Jastel interrupt pages (enables and priorities on IE/IP, EIE1/EIP1, EIE2/EIP2) on the
// shared page engine; the family has no INT0/INT1 page.
#pragma once

#include "FamilyClass.h"
#include "InterruptSheetPages.h"

namespace jastel {

using pages::CInterruptBoxesPage;

FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage);

FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage);

// The nested "Interrupts" sheet on a page's interrupt copy (peripheral 14); OK stores the copy
// into the document.
INT_PTR RunNestedInterrupts(Periph* interruptPeriph);

} // namespace jastel
