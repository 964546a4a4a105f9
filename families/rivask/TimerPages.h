// The Rivask "Timers" sheet: Timer 0, Timer 1, Timer 2 with its two SMBus bit rates and Timer 3
// with the SMBus 25 ms timeout, and the bit-rate calculator.
#pragma once

#include "FamilyClass.h"
#include "TimerPage.h"

namespace rivask {

FAMILY_CLASS(CTimer0PropPage, pages::CTimer01Page);

FAMILY_CLASS(CTimer1PropPage, pages::CTimer01Page);

FAMILY_CLASS(CTimer2PropPage, pages::CSplitReloadTimerPage);

FAMILY_CLASS(CTimer3PropPage, pages::CSplitReloadTimerPage);

// A nested "Timers" sheet with page 0 to 3 (Timer 0 to Timer 3) on the timers record
// (pages::RunTimerSheet); any other page opens nothing.
INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO);

} // namespace rivask
