// The Kovrin UART0 page: its own baud-rate generator on SYSCLK or the USB clock.
#pragma once

#include "UartBrgPage.h"

namespace kovrin {

class CUart0PropPage : public pages::CUartBrgPage {
    DECLARE_DYNCREATE(CUart0PropPage)
public:
    CUart0PropPage();

    BOOL OnInitDialog() override;
};

// The USB clock of the document's stored oscillator record (CLKSEL bits 5-4): the x4 multiplier
// on the input CLKMUL bit 0 names, the internal oscillator / 2, the external oscillator, or off.
UINT StoredUsbClock();

} // namespace kovrin
