// The Ambrek "Interrupts" sheet: enable, priority and INT0/INT1 pages on the interrupt engine.
#pragma once

#include "FamilyClass.h"
#include "InterruptSheetPages.h"

namespace ambrek {

using pages::CInt01ConfigPage;
using pages::CInterruptBoxesPage;

FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage);

FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage);

FAMILY_CLASS(CInt01ConfigPropPage, CInt01ConfigPage);

// The nested "Interrupts" sheet (enable and priority pages) on an interrupt copy; OK stores it.
INT_PTR RunNestedInterrupts(Periph* interruptPeriph);
// The INT0/INT1 page alone in an "Interrupts" sheet; OK stores the interrupt copy.
INT_PTR RunNestedInt01Config(Periph* interruptPeriph);

} // namespace ambrek
