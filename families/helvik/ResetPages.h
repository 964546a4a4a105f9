// The Helvik reset sources (with the VDD monitor page) and voltage regulator pages.
#pragma once

#include "FamilyClass.h"
#include "ResetSourcesPage.h"
#include "SupplyFormPage.h"

namespace helvik {

FAMILY_CLASS(CResetSourcesPropPage, pages::CResetSourcesPage);

FAMILY_CLASS(CResetVDDMonPropPage, pages::CSupplyFormPage);

FAMILY_CLASS(CVoltageRegPropPage, pages::CSupplyFormPage);

} // namespace helvik
