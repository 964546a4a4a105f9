// The Yelvik "Calculate Baud Rate" and "Calculate Bit Rate" dialogs that the timer pages open.
// Their templates are added with the timer pages.
#pragma once

#include "SerialEngines.h"
#include "TimerPage.h"

namespace yelvik {

// The timers record: TCON .. TMR3H at positions 0 to 16.
constexpr pages::TimerRegisters kTimerRegs = {.count = 17};

// "Calculate Baud Rate": TH1 and the Timer 1 clock for UART0.
extern const pages::RateCalculatorBinding kBaudRateCalculator;
// "Calculate Bit Rate" for TH0, TH1, TMR2RLL and TMR2RLH.
extern const pages::RateCalculatorBinding kBitRateCalculator;

// Boxes every calculator shares: SYSCLK, the target (an id of ours) and "Change Clock Frequency".
constexpr UINT kCalcSysclkBox = 13151, kCalcTargetBox = 13361, kCalcChangeClock = 13157;

} // namespace yelvik
