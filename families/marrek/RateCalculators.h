// The Marrek timer-rate calculators: UART baud rate from Timer 1 and SMBus bit rate from a timer
// reload (Timer 0/1 high byte, TMR2RLL/RLH, TMR5RLL); the timer pages register their templates.
#pragma once

#include "TimerPage.h"

namespace marrek {

// Timer 5 on the timers record: TMR5CN 23, reload and count 24 to 27, its clock bits in CKCON1
// (17) bits 2 and 3, its interrupt on EIE2 (interrupt position 4) bit 2.
inline constexpr pages::SplitTimerRegisters kTimer5Regs = {.control = 23, .rll = 24, .rlh = 25, .l = 26, .h = 27,
                                                           .lowSysclk = 0x04, .highSysclk = 0x08, .interruptReg = 4,
                                                           .interruptBit = 0x04, .clockReg = 17};

extern const pages::RateCalculatorBinding kBaudRateCalculator;
extern const pages::RateCalculatorBinding kBitRateCalculator;

} // namespace marrek
