// The Ostrel "Port I/O" sheet: the priority crossbar page (full size at high resolution, a
// scrolled window of it at low resolution) and the port output page of P4 to P7, and the nested
// crossbar sheet of the other pages' port buttons.
#pragma once

#include "BudgetCrossbarPage.h"
#include "FamilyClass.h"
#include "PinButtonsPage.h"

namespace ostrel {

FAMILY_CLASS(CPortIOCrossbarHiResPropPage, pages::CBudgetCrossbarPage);
FAMILY_CLASS(CPortIOCrossbarPropPage, pages::CBudgetCrossbarPage); // low resolution
FAMILY_CLASS(CPortIOOutputPropPage, pages::CPinButtonsPage);

const pages::BudgetCrossbarBinding& CrossbarBinding();
const pages::BudgetCrossbarBinding& ScrolledCrossbarBinding();

// The crossbar page of the view's resolution alone on the caller's port I/O copy, with the
// document's SPI record or `spi` and the document's EMI record; OK stores the copy.
INT_PTR RunNestedCrossbar(Periph* portIO);
INT_PTR RunNestedCrossbarWithSpi(Periph* portIO, Periph* spi);

} // namespace ostrel
