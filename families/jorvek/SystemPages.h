// The Jorvek supply, memory and system pages: DC-DC converter, EMI (Jorvek01 to Jorvek06),
// interrupt enables, priorities and /INT0-/INT1, and the reset sources.
#pragma once

#include "DcdcConverterPage.h"
#include "DesignCommands.h"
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

// The view's system commands and the nested "Interrupts" sheets on a page's interrupt copy
// (peripheral 15): enables and priorities, or the INT0/INT1 page alone. OK stores the copy.
using SystemCommands = pages::DesignSystemCommands<CDCDCConverterPropPage, CEMI0PropPage, CIntEnablePropPage,
                                                   CIntPriorityPropPage, CInt01ConfigPropPage, CResetSourcesPropPage>;
inline constexpr auto RunNestedInterrupts = &SystemCommands::RunNestedInterrupts;
inline constexpr auto RunNestedInt01Config = &SystemCommands::RunNestedInt01Config;

} // namespace jorvek
