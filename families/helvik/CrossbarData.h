// The Helvik crossbar as data: the 26 signal rows, the 32-, 40- and 48-pin package tables in both
// resolutions, the registers and boxes the records do not carry, and the low-resolution windows.
#pragma once

#include "CrossbarWindow.h"

namespace helvik {

using namespace pages::xbar;

enum Package { Pins32, Pins40, Pins48 };

// The 26 signal rows, UART_TX to LIN_RX.
const std::vector<SignalRow>& SignalRows();
// The package tables; `lores` binds the pin both windows show (32 and 40 pins) to a pair of
// controls. Port 4 pins have an output-mode button only.
const CrossbarPackage& PackageTable(Package package, bool lores);
// XBR2 (15) holds the enable and weak pull-up bits; XBR0, XBR1 and P0MDOUT-P3MDOUT changed from
// reset ask for the crossbar; positions 0-15 are paged; CAN0 (14319) and LIN0 (14416) are greyed on
// parts without them.
CrossbarRules Rules(bool hasCAN, bool hasLIN);
// 32 pins: 13 of 25 pins from 0 or 12; 40 pins: 17 from 0 or 16; 48 pins: 20 from 0 or 20;
// 13 of the 26 signal rows. High resolution: everything.
CrossbarWindow Window(Package package, bool lores);

} // namespace helvik
