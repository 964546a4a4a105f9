// The Faskin "Timers" sheet: Timer 0, Timer 1, Timer 2 (SYSCLK / 12, external oscillator / 8 or
// SYSCLK per byte, Comparator 0 capture) and Timer 3 with the SMBus 25 ms timeout, and the
// baud-rate and bit-rate calculators.
#pragma once

#include "FamilyClass.h"
#include "TimerPage.h"

namespace faskin {

FAMILY_CLASS(CTimer0PropPage, pages::CTimer01Page);

FAMILY_CLASS(CTimer1PropPage, pages::CTimer01Page);

FAMILY_CLASS(CTimer2PropPage, pages::CSplitReloadTimerPage);

FAMILY_CLASS(CTimer3PropPage, pages::CSplitReloadTimerPage);

// The calculator dialogs "Calculate Baud Rate" (17178) and "Calculate Bit Rate" (17177).
extern const pages::RateCalculatorBinding kBaudRateCalculator;
extern const pages::RateCalculatorBinding kBitRateCalculator;

// A nested "Timers" sheet with page 0 to 3 (Timer 0 to Timer 3) on the timers record
// (pages::RunTimerSheet); any other page opens nothing.
INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO);

} // namespace faskin
