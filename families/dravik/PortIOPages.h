// The Dravik "Port I/O" sheet: the table-driven priority crossbar page for both packages and the
// port match page, both on one port I/O copy.
#pragma once

#include "CrossbarTables.h"
#include "FamilyClass.h"
#include "PortMatchPage.h"
#include "TableCrossbarPage.h"

namespace dravik {

// The crossbar tables: the signal rows in priority order, and the pin tables of Dravik03 and
// Dravik04 (flag 1: 20 crossbar pins with the P2 skip bits) or Dravik01 and Dravik02 (flag 0: 16).
const std::vector<pages::xbar::SignalRow>& CrossbarRows();
const pages::xbar::CrossbarPackage& CrossbarPackageOf(int packageFlag);

FAMILY_CLASS(CPortIOCrossbarPropPage, pages::xbar::CTableCrossbarPage);
FAMILY_CLASS(CPortIOMatchPropPage, pages::CPortMatchPage);

// "Configure Port I/O": the crossbar page alone on the caller's port I/O record, stored into the
// document on OK. The page reads `spi`, or a copy of the document's SPI record when it is null.
INT_PTR OpenCrossbarPropPage(Periph* portIO, Periph* spi);
INT_PTR RunNestedCrossbar(Periph* portIO);

} // namespace dravik
