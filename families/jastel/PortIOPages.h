// The Jastel "Port I/O" sheet: the pin multiplexer page (fixed pins, input and output modes,
// weak pull-ups, the port 0 latch for routed timer inputs) and the "Ports 3 Input/Output" page.
#pragma once

#include "CrossbarTables.h"
#include "FamilyClass.h"
#include "PinButtonsPage.h"
#include "TableCrossbarPage.h"

namespace jastel {

FAMILY_CLASS(CPortIOCrossbarPropPage, pages::xbar::CTableCrossbarPage);
FAMILY_CLASS(CPortIOInOutPropPage, pages::CPinButtonsPage);

// The latch rule: P0 |= the timer pins P0.4 to P0.7 that are routed and open-drain, written after
// PRT0CF (always written while the mask is not 0).
void ApplyPort0LatchRule(Periph& portIO);

// "Configure Port I/O": the mux page alone on the caller's port I/O record, stored into the
// document on OK.
INT_PTR RunNestedCrossbar(Periph* portIO);

} // namespace jastel
