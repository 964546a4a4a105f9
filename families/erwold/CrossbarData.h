// The Erwold crossbar as data: the 41 signal rows (XBR0 to XBR3), the 32-, 40- and 48-pin package
// tables in both resolutions, the registers and boxes the records do not carry, and the
// low-resolution windows.
#pragma once

#include "CrossbarWindow.h"

namespace erwold {

using pages::xbar::CrossbarPackage;
using pages::xbar::CrossbarRules;
using pages::xbar::CrossbarWindow;
using pages::xbar::PinRegisters;
using pages::xbar::SignalRow;

enum Package { Pins32, Pins40, Pins48 };

// Grid width of the caption column (column 0), in twips.
constexpr int kCaptionTwips = 1000;
// SPI0CN in the SPI record.
constexpr int kSpi0cnPos = 1;

// The 41 signal rows, UART0_TX to T5EX, of a package and resolution: the low-resolution pages
// bind CEX5 to the box of the upper window, and the 32-pin one labels ECI0 one blank wider.
const std::vector<SignalRow>& SignalRows(Package package, bool lores);
// The package tables; `lores` binds the pin both windows show (32 and 40 pins) to a pair of
// controls, and CEX5's box to its twin.
const CrossbarPackage& PackageTable(Package package, bool lores);
const PinRegisters& PinRegs();
// XBR2 at 15; the question's registers XBR0, XBR1, XBR3, P0MDOUT-P3MDOUT; paging over positions
// 0-16; CAN0 (7066) and LIN0 (7120) unavailable on parts without them.
CrossbarRules Rules(bool hasCAN, bool hasLIN);
// 32 pins: 13 pins from 0 or 12; 40 pins: 17 from 0 or 16; 48 pins: 20 from 0 or 20; 21 of the
// 41 signal rows from 0 or 20. High resolution: everything.
CrossbarWindow Window(Package package, bool lores);

} // namespace erwold
