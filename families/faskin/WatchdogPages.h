// The Faskin watchdog timer page, the second page of the "Reset Sources" sheet.
#pragma once

#include "FamilyClass.h"
#include "WatchdogTimerPage.h"

class CPeripheralCommand;

namespace faskin {

FAMILY_CLASS(CWatchdogTimerPropPage, pages::CWatchdogTimerPage);

// Points the page at the command's reset-sources and comparator reset-source copies and at
// SYSCLK, and adds it to the command's sheet.
void AddWatchdogPage(CPeripheralCommand& command, CWatchdogTimerPropPage& page);

} // namespace faskin
