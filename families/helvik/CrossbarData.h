// The Helvik crossbar as data: the 26 signal rows, the 32-, 40- and 48-pin package tables in both
// resolutions, the registers and boxes the records do not carry, and the low-resolution windows.
#pragma once

#include "CrossbarWindow.h"

namespace helvik {

using pages::xbar::CrossbarPackage;
using pages::xbar::CrossbarRules;
using pages::xbar::CrossbarWindow;
using pages::xbar::PinRegisters;
using pages::xbar::SignalRow;

enum Package { Pins32, Pins40, Pins48 };

// Grid width of the caption column (column 0), in twips: wide enough for "UART_TX".
constexpr int kCaptionTwips = 1000;
// SPI0CN in the SPI record.
constexpr int kSpi0cnPos = 1;

// The 26 signal rows, UART_TX to LIN_RX.
const std::vector<SignalRow>& SignalRows();
// The package tables; `lores` binds the pin both windows show (32 and 40 pins) to a pair of
// controls. Port 4 pins have an output-mode button only.
const CrossbarPackage& PackageTable(Package package, bool lores);
const PinRegisters& PinRegs();
// XBR2 at 15, the question's registers XBR0, XBR1, P0MDOUT-P3MDOUT, paging over positions 0-15;
// CAN0 (14319) and LIN0 (14416) unavailable on parts without them.
CrossbarRules Rules(bool hasCAN, bool hasLIN);
// 32 pins: 13 of 25 pins from 0 or 12; 40 pins: 17 from 0 or 16; 48 pins: 20 from 0 or 20;
// 13 of the 26 signal rows. High resolution: everything.
CrossbarWindow Window(Package package, bool lores);

} // namespace helvik
