// The Rivask "Port I/O" sheet: the table-driven priority crossbar page of each package (24 and 32
// pins) in both resolutions, and the port match page.
#pragma once

#include "FamilyClass.h"
#include "PortIOSheet.h"

namespace rivask {

FAMILY_CLASS(CPortIOCrossbar24PinHiresPropPage, pages::xbar::CTableCrossbarPage);
FAMILY_CLASS(CPortIOCrossbar24PinLoresPropPage, pages::xbar::CTableCrossbarPage);
FAMILY_CLASS(CPortIOCrossbar32PinHiresPropPage, pages::xbar::CTableCrossbarPage);
FAMILY_CLASS(CPortIOCrossbar32PinLoresPropPage, pages::xbar::CTableCrossbarPage);

FAMILY_CLASS(CPortIOPortMatchPropPage, pages::CPortMatchPage);

// "Configure Port I/O" of the Rivask pages: the nested sheet of the part's package and the view's
// resolution; afterwards the caller's copy is the document's port I/O record, OK or not.
INT_PTR OpenCrossbarPropPage(Periph* portIO, Periph* spi);
INT_PTR RunNestedCrossbar(Periph* portIO);

} // namespace rivask
