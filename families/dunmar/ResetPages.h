// The Dunmar reset sources (with the VDD monitor page) and voltage regulator pages.
#pragma once

#include "FamilyClass.h"
#include "ResetSourcesPage.h"
#include "VddMonitorPage.h"
#include "VoltageRegulatorPage.h"

namespace dunmar {

using pages::CResetSourcesPage;
using pages::CVddMonitorPage;
using pages::CVoltageRegulatorPage;

FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage);

FAMILY_CLASS(CResetVDDMonPropPage, CVddMonitorPage);

FAMILY_CLASS(CVoltageRegPropPage, CVoltageRegulatorPage);

} // namespace dunmar
