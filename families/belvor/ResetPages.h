// The Belvor "Reset Sources" sheet: the reset sources page and the watchdog page.
#pragma once

#include "FamilyClass.h"
#include "ResetSourcesPage.h"
#include "WatchdogTimerPage.h"

namespace belvor {

FAMILY_CLASS(CResetSourcesPropPage, pages::CResetSourcesPage);

FAMILY_CLASS(CWatchdogTimerPropPage, pages::CWatchdogTimerPage);

} // namespace belvor
