// The Erwold reset sources (with the VDD monitor page) and voltage regulator pages.
#pragma once

#include "FamilyClass.h"
#include "ResetSourcesPage.h"
#include "SupplyFormPage.h"

namespace erwold {

using pages::CResetSourcesPage;
using pages::CSupplyFormPage;

FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage);

FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage);

FAMILY_CLASS(CVoltageRegPropPage, CSupplyFormPage);

} // namespace erwold
