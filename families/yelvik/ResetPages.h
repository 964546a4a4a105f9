// The Yelvik reset sources page and the VDD monitor page on the shared page engines.
#pragma once

#include "FamilyClass.h"
#include "ResetSourcesPage.h"
#include "SupplyFormPage.h"

namespace yelvik {

using pages::CResetSourcesPage;
using pages::CSupplyFormPage;

FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage);

FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage);

} // namespace yelvik
