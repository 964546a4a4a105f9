#include "Paging.h"

#include "SfrPaging.h"

namespace dunmar {

void UpdateUartPaging(Periph& uart) { SetRangePageSwitches(uart, 2, uart.regs.size(), kToConfigPage, kToActivePage); }

void UpdateEmiPaging(Periph& emi) { SetRangePageSwitches(emi, 0, emi.regs.size(), kToConfigPage, kToActivePage); }

void UpdatePortIOPaging(Periph& portIO) { SetRangePageSwitches(portIO, 0, 16, kToConfigPage, kToActivePage); }

} // namespace dunmar
