// The Kelmar crossbar as data: the 21 or 23 signal rows (XBR0 to XBR2, no second SMBus), the 25-
// and 32-pin tables chosen by the port-4 flag, and the registers and boxes the records do not carry.
#pragma once

#include "CrossbarTables.h"

namespace kelmar {

using pages::xbar::CrossbarPackage;
using pages::xbar::CrossbarRules;
using pages::xbar::PinRegisters;
using pages::xbar::SignalRow;

// Grid width of the caption column (column 0), in twips.
constexpr int kCaptionTwips = 800;
// SPI0CN in the SPI record.
constexpr int kSpi0cnPos = 1;

// TX0 to T1 in priority order, then TX1 and RX1 with the second-UART flag. With the port-4 flag
// the SPI0, SMBus and CP0 pins end below P3.7.
const std::vector<SignalRow>& SignalRows(bool port4, bool secondUart);
// Every row (the template's form).
const std::vector<SignalRow>& AllSignalRows();
// P0.0 to P3.7 with the port-4 flag, else P0.0 to P3.0 (with the pin-mode bits of all 32 pins).
const CrossbarPackage& PackageTable(bool port4);
const PinRegisters& PinRegs();
// XBR1 holds the crossbar enable and weak pull-up bits; no SFR paging.
CrossbarRules Rules(bool hasCAN, bool hasLIN);

} // namespace kelmar
