// The SFR page switch lines that Erwold pages write around their registers off the active page.
#pragma once

#include "DeviceData.h"

namespace erwold {

// Positions 0 to 16 (P0MDIN to XBR3): configuration page and back; the match registers keep theirs.
void UpdatePortIOPaging(Periph& portIO);
// EMI0CF and EMI0TC: configuration page and back.
void UpdateEmiPaging(Periph& emi);
// SBRLL0 to SCON1: the configuration page before the first changed baud-rate register, the
// second active page before SCON1, the active page after the last changed one.
void UpdateUartPaging(Periph& uart);
// The timer 4 and 5 registers (positions 17 to 28): second active page and back.
void UpdateTimer45Paging(Periph& timers);
// CPT2CN, CPT2MX, CPT2MD: comparator 2's wait lines, then second active page and back.
void UpdateComparator2Paging(Periph& comparators);

} // namespace erwold
