// The SFR page switch lines that Dunmar pages write around their registers off the active page:
// the configuration page before the first register that differs from its reset value, the
// active page after the last one, nothing around the others.
#pragma once

#include "DeviceData.h"

namespace dunmar {

// The baud-rate generator registers (SBRLL0 to the end).
void UpdateUartPaging(Periph& uart);
// EMI0CF and EMI0TC.
void UpdateEmiPaging(Periph& emi);
// The port registers up to XBR2 (positions 0 to 15); the match and mask registers keep theirs.
void UpdatePortIOPaging(Periph& portIO);

} // namespace dunmar
