// Pin checks of the analog pages: whether a port pin is analog (its PnMDIN bit clear) and skipped
// by the crossbar (its PnSKIP bit set).
#pragma once

#include "DeviceData.h"

namespace pages {

// The register value at a position of a peripheral; 0 when the peripheral or position is missing.
BYTE ValueAt(const Periph* p, int pos);

struct PinMode {
    bool analog = false;
    bool skipped = false;
};

// The mode of pin `bit` of the port whose PnMDIN and PnSKIP sit at these positions.
PinMode GetPinMode(const Periph* portIO, int mdinPos, int skipPos, int bit);

// "<pin> is Analog and Skipped for <use>: Configured Properly" and its three other states.
CString NamedPinStatus(const char* pin, const char* use, PinMode mode);

// "Pin is Analog and Skipped: Configured Properly" and its three other states.
const char* PinCheckText(PinMode mode);
// The check of a pin that has no skip bit: "Pin is Analog: Configured Properly" or "Pin is
// Digital: NOT Configured Properly".
const char* UnskippedPinCheckText(bool analog);

} // namespace pages
