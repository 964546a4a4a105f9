// The Isvar "Timers" sheet: Timer 0 and Timer 1, and the split auto-reload Timer 2.
#pragma once

#include "FamilyClass.h"
#include "TimerPage.h"

namespace isvar {

FAMILY_CLASS(CTimer0PropPage, pages::CTimer01Page);

FAMILY_CLASS(CTimer1PropPage, pages::CTimer01Page);

FAMILY_CLASS(CTimer2PropPage, pages::CSplitReloadTimerPage);

// A nested "Timers" sheet with page 0 to 2 (Timer 0 to Timer 2) on the timers record
// (pages::RunTimerSheet); any other page opens nothing.
INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO);

} // namespace isvar
