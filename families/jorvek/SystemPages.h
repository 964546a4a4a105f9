// The Jorvek supply, memory and system pages: DC-DC converter, EMI (Jorvek01 to Jorvek06),
// interrupt enables, priorities and /INT0-/INT1, and the reset sources.
#pragma once

#include "DcdcConverterPage.h"
#include "EmiPage.h"
#include "FamilyClass.h"
#include "InterruptSheetPages.h"
#include "ResetSourcesPage.h"

namespace jorvek {

using pages::CDcdcConverterPage;
using pages::CEmiPage;
using pages::CInt01ConfigPage;
using pages::CInterruptBoxesPage;
using pages::CResetSourcesPage;

FAMILY_CLASS(CDCDCConverterPropPage, CDcdcConverterPage);

FAMILY_CLASS(CEMI0PropPage, CEmiPage);

FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage);

FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage);

FAMILY_CLASS(CInt01ConfigPropPage, CInt01ConfigPage);

FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage);

// The nested "Interrupts" sheets on a page's interrupt copy (peripheral 15): enables and
// priorities, or the INT0/INT1 page alone. OK stores the copy into the document.
INT_PTR RunNestedInterrupts(Periph* interruptPeriph);
INT_PTR RunNestedInt01Config(Periph* interruptPeriph);

} // namespace jorvek
