// The Belvor "Port I/O" sheet: the priority crossbar page (with the low-port EMI pins; full size at
// high resolution, a scrolled window of it at low resolution) and, on Belvor01 and Belvor03, the
// output page of the port 4 to 7 nibbles; the nested crossbar sheet of the other pages' buttons.
#pragma once

#include "BudgetCrossbarPage.h"
#include "FamilyClass.h"
#include "PinButtonsPage.h"

namespace belvor {

FAMILY_CLASS(CPortIOCrossbarHiResPropPage, pages::CBudgetCrossbarPage);
FAMILY_CLASS(CPortIOCrossbarPropPage, pages::CBudgetCrossbarPage); // low resolution
FAMILY_CLASS(CPortIOOutputPropPage, pages::CPinButtonsPage);

// The crossbar's table as the page and its pin table read it.
const pages::BudgetCrossbarBinding& CrossbarBinding();

// The crossbar page of the view's resolution alone on the caller's port I/O copy, with the
// document's EMI record; OK stores the copy into the document.
INT_PTR RunNestedCrossbar(Periph* portIO);

} // namespace belvor
