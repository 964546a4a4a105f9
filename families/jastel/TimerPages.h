// The Jastel "Timers" sheet: Timer 0 and Timer 1 in the 8052 form (CKCON at position 0, the UART
// baud rate with the PCON doubler) and Timer 2 on T2CON.
#pragma once

#include "FamilyClass.h"
#include "T2conTimerPage.h"

namespace jastel {

FAMILY_CLASS(CTimer0PropPage, pages::CTimer01Page);

FAMILY_CLASS(CTimer1PropPage, pages::CTimer01Page);

FAMILY_CLASS(CTimer2PropPage, pages::CT2conTimerPage);

// The UART's "Timers" sheet: Timer 1 and Timer 2 on the timers record, Timer 1 showing PCON of the
// UART page's own record.
INT_PTR RunUartTimersSheet(Periph* timers, Periph* interrupts, Periph* portIO, Periph* uart);

} // namespace jastel
