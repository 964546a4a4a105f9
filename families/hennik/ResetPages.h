// The Hennik reset sources page, the VDD monitor page and the voltage regulator page on the shared
// page engines.
#pragma once

#include "FamilyClass.h"
#include "ResetSourcesPage.h"
#include "SupplyFormPage.h"

namespace hennik {

using pages::CResetSourcesPage;
using pages::CSupplyFormPage;

FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage);

FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage);
FAMILY_CLASS(CVoltageRegPropPage, CSupplyFormPage);

} // namespace hennik
