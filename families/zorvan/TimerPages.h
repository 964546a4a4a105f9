// The Zorvan "Timers" sheet: Timer 0 and Timer 1, and Timers 2 to 4 (16-bit capture/reload timers
// with the UART0 baud rate and, on Timer 3, the SMBus 25 ms timeout and an overflow-only square wave), on the timer engines.
#pragma once

#include "FamilyClass.h"
#include "RcapTimerPage.h"

namespace zorvan {

FAMILY_CLASS(CTimer0PropPage, pages::CTimer01Page);

FAMILY_CLASS(CTimer1PropPage, pages::CTimer01Page);

FAMILY_CLASS(CTimer2PropPage, pages::CRcapTimerPage);

FAMILY_CLASS(CTimer3PropPage, pages::CRcapTimerPage);

FAMILY_CLASS(CTimer4PropPage, pages::CRcapTimerPage);

// A nested "Timers" sheet with page 0 to 4 (Timer 0 to Timer 4) on the timers record
// (pages::RunTimerSheet); any other page opens nothing.
INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO);

// UART0's "Timers" sheet: Timer 1 to Timer 4 on the timers record, Timer 1 showing SSTA0 of the
// UART page's own record.
INT_PTR RunUartTimersSheet(Periph* timers, Periph* interrupts, Periph* portIO, Periph* uart);

} // namespace zorvan
