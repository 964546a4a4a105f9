#include "Paging.h"

#include "SfrPaging.h"

namespace dunmar {

namespace {

void SwitchRange(Periph& p, size_t first, size_t end) {
    std::vector<Reg*> regs;
    for (size_t n = first; n < end && n < p.regs.size(); ++n) regs.push_back(&p.regs[n]);
    SetPageSwitches(regs, kToConfigPage, kToActivePage);
}

} // namespace

void UpdateUartPaging(Periph& uart) { SwitchRange(uart, 2, uart.regs.size()); }

void UpdateEmiPaging(Periph& emi) { SwitchRange(emi, 0, emi.regs.size()); }

void UpdatePortIOPaging(Periph& portIO) { SwitchRange(portIO, 0, 16); }

} // namespace dunmar
