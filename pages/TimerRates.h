// Rate arithmetic of the timers, shared by the timer pages, the calculators and the pages that
// show a rate a timer gives. Clocks are in Hz; a clock of 0 gives a rate of 0.
#pragma once

#include "afxtypes.h"

namespace pages::timerrate {

// Clock of Timer 0 or Timer 1: SYSCLK when its CKCON bit (0x04 or 0x08) is set, else the prescaler
// of CKCON bits 1-0 (SYSCLK / 12, / 4, / 48, external oscillator / 8).
UINT Timer01Clock(UINT sysclk, UINT external, BYTE ckcon, BYTE sysclkBit);
// Clock of a Timer 2 byte: SYSCLK when its CKCON bit is set, else SYSCLK / 12.
UINT Timer2ByteClock(UINT sysclk, bool onSysclk);
// External oscillator / 8, truncated.
UINT ExternalDiv8(UINT external);
// SMBus bit rate of an 8-bit auto-reload timer through its period:
// 1 / ((256 - reload) x (1 / clock)) x (1 / 3), 0 for a zero clock.
int SmbusBitRate(UINT clock, BYTE reload);
// The same as the plain quotient clock / (256 - reload) / 3.
int SmbusBitRateQuotient(UINT clock, BYTE reload);
// UART baud rate of Timer 1: clock / (256 - TH1) / 2.
int UartBaudRate(UINT clock, BYTE th1);
// Whether top - reload ticks of the clock (SYSCLK, or SYSCLK / 12) last 24 to 26 ms.
bool OverflowsAt25ms(UINT sysclk, bool onSysclk, int reload, int top = 65536);
// The same for ticks of any clock (the external oscillator / 8); never at 0 Hz.
bool OverflowsAt25msOn(UINT clock, int reload, int top = 65536);

// A reload computed by a calculator and the clock it needs. The reload is not range-checked.
// ExtDiv8: the external oscillator / 8 (TMRnCF clock 2).
enum class Clock { Sysclk, Div4, Div12, Div48, Div2, ExtDiv8 };
struct Proposal {
    Clock clock = Clock::Sysclk;
    long long reload = 0;
};
// " / 2", " / 4", " / 12", " / 48" after "SYSCLK", or nothing.
const char* ClockSuffix(Clock c);
// The reload that gives the wanted baud rate on Timer 1. Both inputs must be non-zero.
Proposal BaudReload(UINT sysclk, UINT baud);
// The same for a UART that divides the Timer 1 overflows by 16 or 32 (`divisor`): SYSCLK, / 4,
// / 12 or / 48 by (SYSCLK / baud) / divisor; a baud rate too low for SYSCLK / 48 gives -1.
Proposal DividedBaudReload(UINT sysclk, UINT baud, unsigned divisor);
// The 16-bit reload that gives the wanted UART baud rate on a Timer 2, 3 or 4 in baud-rate mode
// (clock / (16 x (65536 - reload))): SYSCLK, / 2 or / 12; -1 when not even SYSCLK / 12 fits.
Proposal RcapBaudReload(UINT sysclk, UINT baud);
// The 8052 form's Timer 1: SYSCLK or SYSCLK / 12 by (SYSCLK / baud) / divisor (below 256, below
// 3072); -1 beyond.
Proposal Timer1Reload8052(UINT sysclk, UINT baud, unsigned divisor);
// The 8052 form's Timer 2 as baud-rate generator: 65536 - SYSCLK / (16 x baud) on SYSCLK. Not
// range-checked.
Proposal Timer2Reload8052(UINT sysclk, UINT baud, unsigned divisor = 16);
// The 16-bit reload with which such a timer toggles its output at `frequency`: SYSCLK, / 2 or
// / 12 by the lowest frequency each clock reaches. Not range-checked.
Proposal SquareWaveReload(UINT sysclk, UINT frequency);
// The clock of a TMRnCF clock choice (bits 4-3: SYSCLK / 12, SYSCLK, external / 8, SYSCLK / 2).
UINT RcapTimerClock(int code, UINT sysclk, UINT external);
// TMRnCF bits 4-3 of a proposal's clock: 01 SYSCLK, 11 SYSCLK / 2, 00 SYSCLK / 12.
BYTE RcapClockCode(Clock c);
// The reload that gives the wanted SMBus bit rate on TH0 or TH1 (timer2 false) or on a Timer 2
// byte (timer2 true: SYSCLK or SYSCLK / 12 only). Both inputs must be non-zero.
Proposal BitReload(UINT sysclk, UINT bitRate, bool timer2);
// The 16-bit reload of a UART's own baud-rate generator and its prescaler (Sysclk: BRG clock / 1).
// Both inputs must be non-zero; the reload is not range-checked.
Proposal BrgReload(UINT sysclk, UINT baud);
// The prescaler of a clock choice: 1, 4, 12 or 48.
unsigned Prescaler(Clock c);
// The 16-bit Timer 3 reload for a 25 ms period, on SYSCLK when that fits, else on SYSCLK / 12.
Proposal Reload25ms(UINT sysclk);
// The same counting whole ticks: top minus 0.025 x SYSCLK truncated when that fits 16 bits, else
// top minus 0.025 x SYSCLK / 12 truncated. The reload is not range-checked; a clock that gives no
// whole tick in 25 ms gives -1.
Proposal Reload25msCounts(UINT sysclk, int top);
// The 16-bit reload of a timer that counts 65535 - reload ticks of SYSCLK or SYSCLK / 2, or
// 65536 - reload ticks of SYSCLK / 12, for 25 ms: the fastest of the three whose whole ticks in
// 25 ms fit 16 bits. Not range-checked (at SYSCLK / 12 a fast clock gives a negative reload); a
// clock that gives no whole tick gives -1.
Proposal Reload25msThreeClocks(UINT sysclk);
// The same, but SYSCLK / 12 only where its reload 65536 - ticks fits 16 bits, else the external
// oscillator / 8 with 65536 - its ticks (not range-checked).
Proposal Reload25msWithExternal(UINT sysclk, UINT external);

} // namespace pages::timerrate
