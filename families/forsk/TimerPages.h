// The Forsk "Timers" sheet: Timer 0 and Timer 1, and the split auto-reload Timers 2 and 3.
#pragma once

#include "FamilyClass.h"
#include "TimerPage.h"

namespace forsk {

FAMILY_CLASS(CTimer0PropPage, pages::CTimer01Page);

FAMILY_CLASS(CTimer1PropPage, pages::CTimer01Page);

FAMILY_CLASS(CTimer2PropPage, pages::CSplitReloadTimerPage);

FAMILY_CLASS(CTimer3PropPage, pages::CSplitReloadTimerPage);

// A nested "Timers" sheet with page 0 to 3 (Timer 0 to Timer 3) on the timers record
// (pages::RunTimerSheet); any other page opens nothing.
INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO);

} // namespace forsk
