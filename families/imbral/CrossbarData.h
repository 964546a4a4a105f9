// The Imbral crossbar as data: the 25 signal rows (XBR0 to XBR2), the 25- and 32-pin tables chosen
// by the port-4 flag, and the registers and boxes the records do not carry.
#pragma once

#include "CrossbarTables.h"

namespace imbral {

using pages::xbar::CrossbarPackage;
using pages::xbar::CrossbarRules;
using pages::xbar::PinRegisters;
using pages::xbar::SignalRow;

// Grid width of the caption column (column 0), in twips.
constexpr int kCaptionTwips = 800;
// SPI0CN in the SPI record.
constexpr int kSpi0cnPos = 1;

// TX0 to SCL1 in priority order; TX1 and RX1 only with the second-UART flag.
const std::vector<SignalRow>& SignalRows(bool port4, bool secondUart);
// Every row (the template's form).
const std::vector<SignalRow>& AllSignalRows();
// P0.0 to P3.7 with the port-4 flag, else P0.0 to P3.0 (with the pin-mode bits of all 32 pins).
const CrossbarPackage& PackageTable(bool port4);
const PinRegisters& PinRegs();
// XBR1 holds the crossbar enable and weak pull-up bits; no SFR paging.
CrossbarRules Rules(bool hasCAN, bool hasLIN);

} // namespace imbral
