// The Galmor system pages: prefetch engine, reset sources with the VDD monitor, voltage regulator
// and EMI0.
#pragma once

#include "EmiPage.h"
#include "FamilyClass.h"
#include "ResetSourcesPage.h"
#include "SupplyFormPage.h"

namespace galmor {

using pages::CEmiPage;
using pages::CResetSourcesPage;
using pages::CSupplyFormPage;

FAMILY_CLASS(CPrefetchPropPage, CSupplyFormPage);
FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage);
FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage);
FAMILY_CLASS(CVoltageRegPropPage, CSupplyFormPage);
FAMILY_CLASS(CEmi0PropPage, CEmiPage);

} // namespace galmor
