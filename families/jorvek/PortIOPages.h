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

// The openers of the kContext: the crossbar page alone ("Configure Port I/O" of other pages) in the
// view's resolution, with a copy of the document's SPI record or with the caller's own.
INT_PTR RunNestedCrossbar(Periph* portIO);
INT_PTR RunNestedCrossbarWithSpi(Periph* portIO, Periph* spi);

// Puts the configuration-page switch (interrupts off first) before the first changed P0DRV..P2DRV
// line and the switch back to the legacy page after the last one.
void PlaceDriveSwitches(Periph& portIO);

} // namespace jorvek
