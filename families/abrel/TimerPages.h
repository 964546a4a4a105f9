// The four pages of the "Timers" sheet and the baud-rate and bit-rate calculators, on the timer
// engines. All pages edit one shared copy of the timers peripheral (TCON, TMOD, CKCON, TL0, TL1,
// TH0, TH1, TMR2CN .. TMR2H, TMR3CN .. TMR3H at positions 0 to 16).
#pragma once

#include "FamilyClass.h"
#include "TimerPage.h"

namespace abrel {

namespace timerrate = pages::timerrate;
using pages::CSplitReloadTimerPage;
using pages::CTimer01Page;
using pages::CTimerPage;

void AddTimerTemplates(CResourceModule& module);

FAMILY_CLASS(CTimer0PropPage, CTimer01Page);

FAMILY_CLASS(CTimer1PropPage, CTimer01Page);

FAMILY_CLASS(CTimer2PropPage, CSplitReloadTimerPage);

FAMILY_CLASS(CTimer3PropPage, CSplitReloadTimerPage);

// A nested "Timers" sheet with one timer page, for pages that edit a timer from elsewhere (UART,
// SMBus): pages::RunTimerSheet on the timers peripheral 3 (port I/O may be null).
enum class TimerPageKind { Timer0, Timer1, Timer2, Timer3 };
INT_PTR RunNestedTimers(TimerPageKind page, Periph* timers, Periph* interrupts, Periph* portIO);
// The same by page number, for the family context.
INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO);

} // namespace abrel
