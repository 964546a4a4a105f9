// The pages of the Port I/O sheet: the priority crossbar in both resolutions on the 24-pin grid,
// the drive strength of ports 0 to 2 and the port match of ports 0 and 1.
#pragma once

#include "CrossbarPage.h"
#include "FamilyClass.h"
#include "PinButtonsPage.h"
#include "PortMatchPage.h"

namespace jorvek {

FAMILY_CLASS(CPortIOCrossbarHiresPropPage, pages::CCrossbarPage);
FAMILY_CLASS(CPortIOCrossbarLoresPropPage, pages::CCrossbarLoresPage);
FAMILY_CLASS(CPortIODriveStrengthPropPage, pages::CPinButtonsPage);
FAMILY_CLASS(CPortIOMatchPropPage, pages::CPortMatchPage);

// "Configure Port I/O": the crossbar page of the view's resolution alone on the copy, with the
// document's SPI record or the caller's; OK stores the copy into the document at once.
INT_PTR RunNestedCrossbar(Periph* portIO);
INT_PTR RunNestedCrossbarWithSpi(Periph* portIO, Periph* spi);

// The drive registers' page lines: interrupts off and the configuration page before the first
// changed one, the legacy page after the last.
void PlaceDriveSwitches(Periph& portIO);

} // namespace jorvek
