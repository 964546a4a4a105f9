// The Erwold "UART" sheet: UART0 with its own baud-rate generator and UART1, the Timer 1 UART on
// the second active SFR page.
#pragma once

#include "FamilyClass.h"
#include "SerialEngines.h"
#include "UartBrgPage.h"

namespace erwold {

FAMILY_CLASS(CUart0PropPage, pages::CUartBrgPage);

FAMILY_CLASS(CUart1PropPage, pages::CUartPage);

} // namespace erwold
