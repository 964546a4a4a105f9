// The Calvet "Timers" sheet: Timer 0, Timer 1 and the Calvet Timer 2 (SYSCLK / 12, external
// oscillator / 8 or SYSCLK per byte, Comparator 0 capture), and the baud-rate and bit-rate
// calculators.
#pragma once

#include "FamilyClass.h"
#include "TimerPage.h"

namespace calvet {

FAMILY_CLASS(CTimer0PropPage, pages::CTimer01Page);

FAMILY_CLASS(CTimer1PropPage, pages::CTimer01Page);

FAMILY_CLASS(CTimer2PropPage, pages::CSplitReloadTimerPage);

// A nested "Timers" sheet with page 0 (Timer 0), 1 (Timer 1) or 2 (Timer 2) on the timers record
// (pages::RunTimerSheet); any other page opens nothing.
INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO);

} // namespace calvet
