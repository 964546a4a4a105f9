// The Hennik "Calculate Baud Rate" and "Calculate Bit Rate" dialogs that the timer pages open.
// Their templates are added with the timer pages.
#pragma once

#include "SerialEngines.h"
#include "TimerPage.h"

namespace hennik {

// The timers record: TCON .. TMR3H at positions 0 to 16.
constexpr pages::TimerRegisters kTimerRegs = {.count = 17};

// "Calculate Baud Rate": TH1 and the Timer 1 clock for UART0.
extern const pages::RateCalculatorBinding kBaudRateCalculator;
// "Calculate Bit Rate" for TH0, TH1, TMR2RLL and TMR2RLH.
extern const pages::RateCalculatorBinding kBitRateCalculator;

} // namespace hennik
