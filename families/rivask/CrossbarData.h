// The Rivask crossbar as data: the 24 signal rows, the 24- and 32-pin package tables in both
// resolutions, the registers and boxes the records do not carry, and the low-resolution windows.
#pragma once

#include "CrossbarWindow.h"

namespace rivask {

using namespace pages::xbar;

enum Package { Pins24, Pins32 };

// The 24 signal rows, UART_TX to LIN_RX; every range ends at pin 24 at most, clamped to the
// package's last pin.
const std::vector<SignalRow>& SignalRows();
// The package tables; `lores` binds the pins both windows show to pairs of controls.
const CrossbarPackage& PackageTable(Package package, bool lores);
// XBR2 (14) holds the enable and weak pull-up bits; XBR0, XBR1 and P0MDOUT-P3MDOUT changed from
// reset ask for the crossbar; positions 0-14 are paged; LIN0 (18554) is greyed on parts without it.
CrossbarRules Rules(bool hasCAN, bool hasLIN);
// 24 pins: 10 of 18 pins from 0 or 8; 32 pins: 13 of 25 from 0 or 12; 12 of the 24 signal rows.
// High resolution: everything.
CrossbarWindow Window(Package package, bool lores);

} // namespace rivask
