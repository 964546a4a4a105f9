// The Erwold "Timers" sheet: Timer 0 to Timer 3, Timer 4 and Timer 5 (16-bit capture/reload
// timers on the second active SFR page with a square-wave toggle output) on the engines of pages/.
#pragma once

#include "FamilyClass.h"
#include "RcapTimerPage.h"

namespace erwold {

FAMILY_CLASS(CTimer0PropPage, pages::CTimer01Page);

FAMILY_CLASS(CTimer1PropPage, pages::CTimer01Page);

FAMILY_CLASS(CTimer2PropPage, pages::CSplitReloadTimerPage);

FAMILY_CLASS(CTimer3PropPage, pages::CSplitReloadTimerPage);

FAMILY_CLASS(CTimer4PropPage, pages::CRcapTimerPage);

FAMILY_CLASS(CTimer5PropPage, pages::CRcapTimerPage);

// A nested "Timers" sheet with page 0 to 5 (Timer 0 to Timer 5) on the timers record
// (pages::RunTimerSheet); any other page opens nothing.
INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO);

} // namespace erwold
