// The Helvik "Port I/O" sheet: the table-driven priority crossbar page of each package (32, 40
// and 48 pins) in both resolutions, and the port match page.
#pragma once

#include "FamilyClass.h"
#include "PortIOSheet.h"

namespace helvik {

FAMILY_CLASS(CPortIOCrossbar32PinHiresPropPage, pages::xbar::CTableCrossbarPage);
FAMILY_CLASS(CPortIOCrossbar32PinLoresPropPage, pages::xbar::CTableCrossbarPage);
FAMILY_CLASS(CPortIOCrossbar40PinHiresPropPage, pages::xbar::CTableCrossbarPage);
FAMILY_CLASS(CPortIOCrossbar40PinLoresPropPage, pages::xbar::CTableCrossbarPage);
FAMILY_CLASS(CPortIOCrossbar48PinHiresPropPage, pages::xbar::CTableCrossbarPage);
FAMILY_CLASS(CPortIOCrossbar48PinLoresPropPage, pages::xbar::CTableCrossbarPage);

FAMILY_CLASS(CPortIOPortMatchPropPage, pages::CPortMatchPage);

// "Configure Port I/O" of the Helvik pages: the nested sheet of the part's package and the view's
// resolution; afterwards the caller's copy is the document's port I/O record, OK or not.
INT_PTR OpenCrossbarPropPage(Periph* portIO, Periph* spi);
INT_PTR RunNestedCrossbar(Periph* portIO);

} // namespace helvik
