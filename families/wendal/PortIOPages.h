// The Wendal "Port I/O" sheet: the priority crossbar page (20 pins) and the ports 2/3 input/output
// page, on the 20-pin line's engines.
#pragma once

#include "FamilyClass.h"
#include "TwentyPinPortIO.h"

namespace wendal {

FAMILY_CLASS(CPortIOCrossbarPropPage, pages::CCrossbarPage);
FAMILY_CLASS(CPortIOInOutPropPage, pages::CPinButtonsPage);

// The crossbar page alone on a page's port I/O copy (with the document's or the caller's SPI
// record), and both pages ("Configure Port I/O" of the analog pages); OK stores the copy.
INT_PTR RunCrossbarAlone(Periph* portIO);
INT_PTR RunCrossbarWithSpi(Periph* portIO, Periph* spi);
INT_PTR OpenPortIOSheet(Periph* portIO);

} // namespace wendal
