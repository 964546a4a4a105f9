// The Isvar "Priority Crossbar" page of the one 8-pin port.
#pragma once

#include "FamilyClass.h"
#include "SkipRegisterCrossbarPage.h"

namespace isvar {

FAMILY_CLASS(CPortIOCrossbarPropPage, pages::CSkipRegisterCrossbarPage);

// "Configure Port I/O": the crossbar page alone on a page's port I/O copy; OK stores it into the
// document.
INT_PTR RunNestedCrossbar(Periph* portIO);

} // namespace isvar
