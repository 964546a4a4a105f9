// The Jastel reset sources and watchdog pages on the shared engines, both on the reset sources
// record (WDTCN, RSTSRC) and the comparator reset source.
#pragma once

#include "FamilyClass.h"
#include "ResetSourcesPage.h"
#include "WatchdogTimerPage.h"

namespace jastel {

FAMILY_CLASS(CResetSourcesPropPage, pages::CResetSourcesPage);

FAMILY_CLASS(CWatchdogTimerPropPage, pages::CWatchdogTimerPage);

// An imported RSTSRC split between both records as the page's OK splits it; the comparator reset
// source keeps only the RSTSRC its page edits.
void ApplyImportedResetSources(CDeviceDocument& doc);

// An imported disable or lockout in WDTCN given the watchdog page's texts and flag for it.
void FixImportedWatchdog(CDeviceDocument& doc);

} // namespace jastel
