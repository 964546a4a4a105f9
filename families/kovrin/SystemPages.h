// The Kovrin reset source pages (with the VDD monitor on a page of its own) and the voltage
// regulator page.
#pragma once

#include "FamilyClass.h"
#include "ResetSourcesPage.h"
#include "SupplyFormPage.h"

namespace kovrin {

using pages::CResetSourcesPage;
using pages::CSupplyFormPage;

FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage);
FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage);
FAMILY_CLASS(CVoltageRegPropPage, CSupplyFormPage);

} // namespace kovrin
