// The Belvor "Timers" sheet: Timer 0 and Timer 1 in the 8052 form (CKCON at position 0, the baud
// rates of both UARTs with their PCON doublers), Timer 2 and Timer 4 on T2CON and T4CON, and Timer 3
// with its 25 ms SMBus timeout.
#pragma once

#include "FamilyClass.h"
#include "T2conTimerPage.h"
#include "TimeoutTimer3Page.h"

namespace belvor {

FAMILY_CLASS(CTimer0PropPage, pages::CTimer01Page);

FAMILY_CLASS(CTimer1PropPage, pages::CTimer01Page);

FAMILY_CLASS(CTimer2PropPage, pages::CT2conTimerPage);

FAMILY_CLASS(CTimer3PropPage, pages::CTimeoutTimer3Page);

FAMILY_CLASS(CTimer4PropPage, pages::CT2conTimerPage);

// A nested "Timers" sheet with page 0 to 4 (Timer 0 to Timer 4) on the timers record; any other
// page opens nothing.
INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO);

} // namespace belvor
