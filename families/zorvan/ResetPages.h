// The Zorvan "Reset Sources" sheet: the reset sources page and the watchdog page.
#pragma once

#include "FamilyClass.h"
#include "ResetSourcesPage.h"
#include "WatchdogTimerPage.h"

namespace zorvan {

FAMILY_CLASS(CResetSourcesPropPage, pages::CResetSourcesPage);

FAMILY_CLASS(CWatchdogTimerPropPage, pages::CWatchdogTimerPage);

} // namespace zorvan
