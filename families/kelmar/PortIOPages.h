// The Kelmar "Port I/O" sheet: the table-driven priority crossbar page (25 or 32 pins by the
// port-4 flag, TX1/RX1 by the second-UART flag) and, on the parts with port 4, the port 4 page.
#pragma once

#include "FamilyClass.h"
#include "SingleCrossbarLine.h"

namespace kelmar {

// The crossbar line: the Imbral design with one SMBus and the port-4 pin ranges.
extern const pages::xbar::SingleLineIds kCrossbarLine;

FAMILY_CLASS(CPortIOCrossbarPropPage, pages::xbar::CTableCrossbarPage);
FAMILY_CLASS(CPortIOInOutPropPage, pages::CPinButtonsPage);

// "Configure Port I/O": the sheet on the caller's port I/O record, stored into the document on
// OK. The crossbar page reads `spi`, or a copy of the document's SPI record when it is null.
INT_PTR OpenCrossbarPropPage(Periph* portIO, Periph* spi);
INT_PTR RunNestedCrossbar(Periph* portIO);

} // namespace kelmar
