// The Kovrin UART0 page: its own baud-rate generator on SYSCLK or the USB clock.
#pragma once

#include "FamilyClass.h"
#include "UartBrgPage.h"

namespace kovrin {

FAMILY_CLASS(CUart0PropPage, pages::CUartBrgPage);

// The USB clock of the document's stored oscillator record (CLKSEL bits 5-4): the x4 multiplier
// on the input CLKMUL bit 0 names, the internal oscillator / 2, the external oscillator, or off.
UINT StoredUsbClock();

} // namespace kovrin
