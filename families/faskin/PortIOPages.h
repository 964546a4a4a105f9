// The pages of the Port I/O sheet: the priority crossbar in both resolutions, the input and output
// modes of ports 3 to 6, the drive strength of every pin and the port match of ports 0 and 1.
#pragma once

#include "CrossbarPage.h"
#include "FamilyClass.h"
#include "PinButtonsPage.h"
#include "PortMatchPage.h"

namespace faskin {

FAMILY_CLASS(CPortIOCrossbarHiresPropPage, pages::CCrossbarPage);
FAMILY_CLASS(CPortIOCrossbarLoresPropPage, pages::CCrossbarLoresPage);
FAMILY_CLASS(CPortIOOutputPropPage, pages::CPinButtonsPage);
FAMILY_CLASS(CPortIODriveStrengthPropPage, pages::CPinButtonsPage);
FAMILY_CLASS(CPortIOMatchPropPage, pages::CPortMatchPage);

// The one SFR page bracket around the changed registers up to XBR1.
void UpdatePortIOSfrPaging(Periph& portIO);

// "Configure Port I/O": the crossbar page of the view's resolution alone on the copy, with the
// document's SPI record or the caller's; every pin is offered.
INT_PTR RunNestedCrossbar(Periph* portIO);
INT_PTR RunNestedCrossbarWithSpi(Periph* portIO, Periph* spi);

} // namespace faskin
