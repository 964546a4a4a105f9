// The Lorvin "Port I/O" sheet: the table-driven priority crossbar page for the 24-, 20- and 16-pin
// packages and the port match page, both on one port I/O copy.
#pragma once

#include "FamilyClass.h"
#include "PortMatchPage.h"
#include "CrossbarTables.h"
#include "TableCrossbarPage.h"

namespace lorvin {

// The crossbar tables: the signal rows in priority order, and the pin tables of a package (24, 20
// or 16 pins; any other count is 24) with or without the P2 skip bits.
const std::vector<pages::xbar::SignalRow>& CrossbarRows();
const pages::xbar::CrossbarPackage& CrossbarPackageOf(int packagePins, bool p2Skip);

FAMILY_CLASS(CPortIOCrossbarPropPage, pages::xbar::CTableCrossbarPage);
FAMILY_CLASS(CPortIOMatchPropPage, pages::CPortMatchPage);

// "Configure Port I/O": the crossbar page alone on the caller's port I/O record, stored into the
// document on OK. The page reads `spi`, or a copy of the document's SPI record when it is null.
INT_PTR OpenCrossbarPropPage(Periph* portIO, Periph* spi);
INT_PTR RunNestedCrossbar(Periph* portIO);

} // namespace lorvin
