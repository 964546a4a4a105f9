// The Galmor "Port I/O" sheet: the priority crossbar page (16 pins, one layout) and the port 2
// input/output page.
#pragma once

#include "CrossbarPage.h"
#include "FamilyClass.h"
#include "PinButtonsPage.h"

namespace galmor {

FAMILY_CLASS(CPortIOCrossbarPropPage, pages::CCrossbarPage);
FAMILY_CLASS(CPortIOInOutPropPage, pages::CPinButtonsPage);

// "Configure Port I/O": the sheet of both pages on the caller's port I/O record, stored into the
// document on OK. The crossbar page reads `spi`, or a copy of the document's SPI record when it is
// null.
INT_PTR OpenCrossbarPropPage(Periph* portIO, Periph* spi);
INT_PTR RunNestedCrossbar(Periph* portIO);
// The crossbar page alone (the SMBus page's button).
INT_PTR RunCrossbarAlone(Periph* portIO);

} // namespace galmor
