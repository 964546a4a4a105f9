// The Marrek "Timers" sheet: Timer 0 and Timer 1, the split auto-reload Timers 2 to 5 (Timers 4
// and 5 and CKCON1 on the configuration SFR page), and the baud-rate and bit-rate calculators.
#pragma once

#include "FamilyClass.h"
#include "TimerPage.h"

namespace marrek {

FAMILY_CLASS(CTimer0PropPage, pages::CTimer01Page);

FAMILY_CLASS(CTimer1PropPage, pages::CTimer01Page);

FAMILY_CLASS(CTimer2PropPage, pages::CSplitReloadTimerPage);

FAMILY_CLASS(CTimer3PropPage, pages::CSplitReloadTimerPage);

FAMILY_CLASS(CTimer4PropPage, pages::CSplitReloadTimerPage);

FAMILY_CLASS(CTimer5PropPage, pages::CSplitReloadTimerPage);

// A nested "Timers" sheet with page 0 to 5 (Timer 0 to Timer 5) on the timers record
// (pages::RunTimerSheet); any other page opens nothing.
INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO);

} // namespace marrek
