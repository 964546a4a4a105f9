// The Solvek "Timers" sheet: Timer 0 and Timer 1 in the 8052 form (CKCON at position 0, the UART
// baud rate with the PCON doubler), Timer 2 on T2CON and Timer 3 with its 25 ms SMBus timeout.
#pragma once

#include "FamilyClass.h"
#include "T2conTimerPage.h"
#include "TimeoutTimer3Page.h"

namespace solvek {

FAMILY_CLASS(CTimer0PropPage, pages::CTimer01Page);

FAMILY_CLASS(CTimer1PropPage, pages::CTimer01Page);

FAMILY_CLASS(CTimer2PropPage, pages::CT2conTimerPage);

// Timer 3 with its 25 ms SMBus timeout.
FAMILY_CLASS(CTimer3PropPage, pages::CTimeoutTimer3Page);

// A nested "Timers" sheet with page 0 to 3 (Timer 0 to Timer 3) on the timers record; any other
// page opens nothing.
INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO);

// The UART's "Timers" sheet: Timer 1 and Timer 2 on the timers record, Timer 1 showing PCON of the
// UART page's own record.
INT_PTR RunUartTimersSheet(Periph* timers, Periph* interrupts, Periph* portIO, Periph* uart);

} // namespace solvek
