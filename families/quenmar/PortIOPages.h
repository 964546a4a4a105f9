// The Quenmar "Port I/O" sheet: the table-driven crossbar page, the port match page and, on the
// parts with port 4, the port 4 output page.
#pragma once

#include "FamilyClass.h"
#include "PinButtonsPage.h"
#include "PortMatchPage.h"
#include "TableCrossbarPage.h"

namespace quenmar {

FAMILY_CLASS(CPortIOCrossbarPropPage, pages::xbar::CTableCrossbarPage);
FAMILY_CLASS(CPortIOMatchPropPage, pages::CPortMatchPage);
FAMILY_CLASS(CPortIOInOutPropPage, pages::CPinButtonsPage);

// The crossbar pins of a part: 32, 29 or 25.
int CrossbarPins(int deviceId);

// "Configure Port I/O": the crossbar page alone on `portIO`, showing `spi` (null: the document's
// SPI record); OK stores `portIO` with the configuration page line in its prefix.
INT_PTR OpenCrossbarPropPage(Periph* portIO, Periph* spi);
INT_PTR RunNestedCrossbar(Periph* portIO);
// The same with the port 4 page after the crossbar page on the parts with port 4.
INT_PTR OpenCrossbarWithPort4(Periph* portIO);

} // namespace quenmar
