// The Belvor interrupt pages (IE, EIE1, EIE2 enables and IP, EIP1, EIP2 priorities), on the
// interrupt engine; the nested "Interrupts" sheet of the other pages' buttons.
#pragma once

#include "FamilyClass.h"
#include "InterruptSheetPages.h"

namespace belvor {

using pages::CInterruptBoxesPage;

FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage);

FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage);

INT_PTR RunNestedInterrupts(Periph* interruptPeriph);

} // namespace belvor
