// The Wendal reset sources page and the VDD monitor page on the shared page engines.
#pragma once

#include "FamilyClass.h"
#include "ResetSourcesPage.h"
#include "SupplyFormPage.h"

namespace wendal {

using pages::CResetSourcesPage;
using pages::CSupplyFormPage;

FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage);

FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage);

} // namespace wendal
