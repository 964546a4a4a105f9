/*
 * Rewrites the page switch text around registers that lie off the active page, based on which
 * values differ from reset. Contiguous blocks on one page go through a shared range helper; the
 * UART and comparator records need loops of their own.
 */
#include "Paging.h"

#include "ComparatorPage.h"
#include "SfrPaging.h"

namespace erwold {

namespace {

// Adds to the text instead of replacing it, so lines already placed after the register stay ahead
// of the switch.
void Append(Reg& r, const PageSwitch& page) {
    r.cAfter += CString(page.c) + "\r\n";
    r.asmAfter += CString(page.asmText) + "\r\n";
}

void SetBefore(Reg& r, const PageSwitch& page) {
    r.cBefore = CString(page.c) + "\r\n";
    r.asmBefore = CString(page.asmText) + "\r\n";
}

} // namespace

// The end position is exclusive: 17 is the first port match register and is left alone.
void UpdatePortIOPaging(Periph& portIO) { SetRangePageSwitches(portIO, 0, 17, kToConfigPage, kToActivePage); }

void UpdateEmiPaging(Periph& emi) { SetRangePageSwitches(emi, 0, emi.regs.size(), kToConfigPage, kToActivePage); }

void UpdateUartPaging(Periph& uart) {
    Reg* last = nullptr;
    for (size_t n = 2; n < uart.regs.size(); ++n) {
        Reg& r = uart.regs[n];
        ClearTexts(r);
        // Tested after the clearing, so a register put back to its reset value also loses its old
        // switch lines.
        if (r.value == r.resetValue) continue;
        // SCON1 at position 5 sits on another page than positions 2 to 4 and gets its own switch
        // even when one of them came first. With SBRLL0 and SCON1 changed, the result is
        // configuration page, SBRLL0, second active page, SCON1, active page.
        if (n == 5)
            SetBefore(r, kToActive2Page);
        else if (!last)
            SetBefore(r, kToConfigPage);
        last = &r;
    }
    if (last) Append(*last, kToActivePage);
}

void UpdateTimer45Paging(Periph& timers) { SetRangePageSwitches(timers, 17, 29, kToActive2Page, kToActivePage); }

void UpdateComparator2Paging(Periph& comparators) {
    if (comparators.regs.size() < 9) return;
    Reg* last = nullptr;
    for (size_t n = 6; n < 9; ++n) {
        Reg& r = comparators.regs[n];
        ClearTexts(r);
        // Has to follow the clearing of CPT2CN's texts, which would wipe the wait lines, and
        // precede the final Append, which goes after them.
        if (n == 6) pages::SetComparatorSettling(comparators, 6, "CPT2CN", {0, 3});
        if (r.value == r.resetValue) continue;
        if (!last) SetBefore(r, kToActive2Page);
        last = &r;
    }
    if (last) Append(*last, kToActivePage);
}

} // namespace erwold
