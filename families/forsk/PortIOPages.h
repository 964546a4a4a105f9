// The Forsk Port I/O sheet: the 16-pin priority crossbar page (P2.0 with its output mode only).
#pragma once

#include "CrossbarPage.h"
#include "FamilyClass.h"

namespace forsk {

FAMILY_CLASS(CPortIOCrossbarPropPage, pages::CCrossbarPage);

// "Configure Port I/O": the crossbar page alone on the caller's port I/O record, with a copy of
// the document's SPI record; stored into the document as the port I/O peripheral on OK.
INT_PTR RunNestedCrossbar(Periph* portIO);
// The same with the SPI page's own SPI record.
INT_PTR RunNestedCrossbarWithSpi(Periph* portIO, Periph* spi);

} // namespace forsk
