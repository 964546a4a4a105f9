// The Galmor "Calculate Baud Rate", "Calculate Bit Rate" and "Calculate SCK" dialogs that the
// timer, UART and SPI pages open. Their templates are added with the timer pages.
#pragma once

#include "SerialEngines.h"
#include "TimerPage.h"
#include "UartBrgPage.h"

namespace galmor {

// The timers record: TCON .. TMR3H at positions 0 to 16.
constexpr pages::TimerRegisters kTimerRegs = {.count = 17};

// "Calculate Baud Rate" on the timers record: TH1 and the Timer 1 clock for UART0.
extern const pages::RateCalculatorBinding kBaudRateCalculator;
// The same dialog on the UART record: SBRLH1:SBRLL1 and the SBCON1 prescaler of UART1.
extern const pages::UartBrgCalculatorBinding kBrgCalculator;
// "Calculate Bit Rate" for TH0, TH1, TMR2RLL and TMR2RLH.
extern const pages::RateCalculatorBinding kBitRateCalculator;
extern const pages::SckCalculatorBinding kSckCalculator;

// Adds the three calculator templates.
void AddCalculatorTemplates(CResourceModule& module);

} // namespace galmor
