// Signal and package tables of the table-driven crossbar as data, and the builder that turns
// them into a CrossbarSignalList. Dunmar's three packages (24, 32, 40 pins) in both resolutions.
#pragma once

#include "CrossbarSignalList.h"

#include <vector>

namespace pages::xbar {

// One signal row. The upper pin ends count back from the package's range end E: last = E - back.
// Rows of the SPI port carry a second range and name for three-wire mode (NSS takes no pin).
struct SignalRow {
    const char* name;
    const char* label;
    int controlId;
    BYTE regIndex, mask, minimum;
    int first;
    int back;             // last = E - back; a fixed pin when `fixed`
    bool fixed = false;   // takes exactly `first`
    bool spi = false;     // three-wire range below applies
    const char* threeWireName = nullptr;
    int threeWireFirst = 0, threeWireBack = 0; // threeWireFirst kNoPin: no pin
};

// The controls of one pin; 0 where the pin has no such bit.
struct PinControls {
    int pin;
    int skip, mode, output;
};

struct CrossbarPackage {
    int pinCount;
    int rangeEnd;                 // E of the signal rows
    int skipPins, inputPins, outputPins; // pins 0.. with a skip, input-mode and output-mode bit
    int skipBase, modeBase, outputBase;  // control of pin i = base + i
    std::vector<PinControls> overrides;  // pins bound to other controls
    std::vector<std::pair<int, int>> twins; // low resolution: (first-half control, second-half twin)
    int pinColumnTwips = 320;               // grid width of a pin column
};

// Register positions of the pin bits: port p at base + p.
struct PinRegisters {
    int skip, mdin, mdout;
};

// Fills the list: pin count and free pins, the signal rows (three-wire ranges when `threeWire`),
// then the skip, input-mode and output-mode records in pin order.
void InitSignalTables(CrossbarSignalList& list, const std::vector<SignalRow>& rows, const CrossbarPackage& package,
                      const PinRegisters& regs, bool threeWire);

// Three-wire SPI: the NSS-mode field (0x0C) of SPI0CN is 0.
bool IsSPI0ThreeWire(const Periph* spi, int spi0cnPos);

namespace dunmar {

enum Package { Pins24, Pins32, Pins40 };

// Grid width of the caption column (column 0), in twips.
constexpr int kCaptionTwips = 850;

// The 26 signal rows, UART_TX to LIN_RX.
const std::vector<SignalRow>& SignalRows();
// The package tables; `lores` binds the pins both windows show to the first-half controls.
const CrossbarPackage& PackageTable(Package package, bool lores);
const PinRegisters& PinRegs();
// XBR2 at 15, the question's registers XBR0, XBR1, P0MDOUT-P3MDOUT, paging over positions 0-15;
// CAN0 (19511) and LIN0 (19608) unavailable on parts without them.
CrossbarRules Rules(bool hasCAN, bool hasLIN);

} // namespace dunmar

} // namespace pages::xbar
