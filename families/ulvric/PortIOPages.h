// The Ulvric "Port I/O" sheet: the table-driven priority crossbar page for the six- and sixteen-pin
// packages and the port match page, both on one port I/O copy.
#pragma once

#include "CrossbarTables.h"
#include "FamilyClass.h"
#include "PortMatchPage.h"
#include "TableCrossbarPage.h"

namespace ulvric {

// The crossbar tables: the signal rows in priority order, and the pin tables of a package (6 or
// 16 pins; any other count is 16).
const std::vector<pages::xbar::SignalRow>& CrossbarRows();
const pages::xbar::CrossbarPackage& CrossbarPackageOf(int packagePins, bool p2Skip);

FAMILY_CLASS(CPortIOCrossbarPropPage, pages::xbar::CTableCrossbarPage);
FAMILY_CLASS(CPortIOMatchPropPage, pages::CPortMatchPage);

// "Configure Port I/O": the crossbar page alone on the caller's port I/O record, stored into the
// document on OK. The page reads `spi`, or a copy of the document's SPI record when it is null.
INT_PTR OpenCrossbarPropPage(Periph* portIO, Periph* spi);
INT_PTR RunNestedCrossbar(Periph* portIO);

} // namespace ulvric
