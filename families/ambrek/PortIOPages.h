// The Ambrek Port I/O sheet: the 16-pin priority crossbar page (with P2.0's output mode) and the
// port match page of P0/P1.
#pragma once

#include "CrossbarPage.h"
#include "FamilyClass.h"
#include "PortMatchPage.h"

namespace ambrek {

FAMILY_CLASS(CPortIOCrossbarPropPage, pages::CCrossbarPage);

FAMILY_CLASS(CPortIOMatchPropPage, pages::CPortMatchPage);

// "Configure Port I/O": the crossbar page alone on the caller's port I/O record; stored into the
// document as the port I/O peripheral on OK.
INT_PTR RunNestedCrossbar(Periph* portIO);
// The same with the SPI page's own SPI record.
INT_PTR RunNestedCrossbarWithSpi(Periph* portIO, Periph* spi);

} // namespace ambrek
