// The Ambrek "Timers" sheet: Timer 0 and Timer 1 (8051 modes, one prescaler), Timer 2 and Timer 3
// (16-bit or split auto-reload; Timer 3 also on the L-F oscillator / 8), and the baud-rate and
// bit-rate calculators they open.
#pragma once

#include "FamilyClass.h"
#include "TimerPage.h"

namespace ambrek {

FAMILY_CLASS(CTimer0PropPage, pages::CTimer01Page);

FAMILY_CLASS(CTimer1PropPage, pages::CTimer01Page);

FAMILY_CLASS(CTimer2PropPage, pages::CSplitReloadTimerPage);

FAMILY_CLASS(CTimer3PropPage, pages::CSplitReloadTimerPage);

// A "Timers" sheet with the one timer page `page` (0 to 3) on a timers copy; OK stores it.
INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO);

} // namespace ambrek
