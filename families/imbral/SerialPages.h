// The Imbral SMBus0/SMBus1, UART0/UART1 and SPI0 pages on the serial engines, and the baud-rate
// and bit-rate calculators that the timer pages and the UART1 page open.
#pragma once

#include "FamilyClass.h"
#include "SerialEngines.h"
#include "TimerPage.h"
#include "UartBrgPage.h"

namespace imbral {

FAMILY_CLASS(CSMBus0PropPage, pages::CSmbusPage);
FAMILY_CLASS(CSMBus1PropPage, pages::CSmbusPage);

FAMILY_CLASS(CUart0PropPage, pages::CUartPage);
FAMILY_CLASS(CUart1PropPage, pages::CUartBrgPage);

FAMILY_CLASS(CSpi0PropPage, pages::CSpiPage);

// "Calculate Baud Rate" on the timers record: TH1 and the Timer 1 clock for UART0. Its template
// is added with these pages.
extern const pages::RateCalculatorBinding kBaudRateCalculator;

} // namespace imbral
