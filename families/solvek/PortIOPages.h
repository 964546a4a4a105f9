// The Solvek "Port I/O" sheet: the table-driven priority crossbar page (no skip, no analog mode,
// PRTnCF output bits) for the 24-, 16- and 8-pin packages, and the "Ports 3 Output" page.
#pragma once

#include "CrossbarTables.h"
#include "FamilyClass.h"
#include "PinButtonsPage.h"
#include "TableCrossbarPage.h"

namespace solvek {

// The signal rows in priority order for a package's crossbar pins (24, 16 or 8; 8 pins: CP1 has
// no pin), and the pin tables of that package.
const std::vector<pages::xbar::SignalRow>& CrossbarRowsOf(int packagePins);
const pages::xbar::CrossbarPackage& CrossbarPackageOf(int packagePins);

FAMILY_CLASS(CPortIOCrossbarPropPage, pages::xbar::CTableCrossbarPage);
FAMILY_CLASS(CPortIOInOutPropPage, pages::CPinButtonsPage);

// "Configure Port I/O": the crossbar page alone on the caller's port I/O record, stored into the
// document on OK.
INT_PTR RunNestedCrossbar(Periph* portIO);

} // namespace solvek
