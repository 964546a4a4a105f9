// The Yelvik "Port I/O" sheet: the priority crossbar page in both resolutions (24 pins, UART0 on
// P0.4 and P0.5), the port overdrive page and the port match page.
#pragma once

#include "CrossbarPage.h"
#include "FamilyClass.h"
#include "PortMatchPage.h"

namespace yelvik {

FAMILY_CLASS(CPortIOCrossbarHiResPropPage, pages::CCrossbarPage);
FAMILY_CLASS(CPortIOCrossbarPropPage, pages::CCrossbarLoresPage);
FAMILY_CLASS(CPortIOMatchPropPage, pages::CPortMatchPage);

// "Configure Port I/O": the crossbar page of the view's resolution alone on the caller's port I/O
// copy, stored into the document on OK; it reads `spi`, or a copy of the document's SPI record.
INT_PTR RunNestedCrossbar(Periph* portIO);
INT_PTR RunNestedCrossbarWithSpi(Periph* portIO, Periph* spi);

} // namespace yelvik
