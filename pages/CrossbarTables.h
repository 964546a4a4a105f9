// Signal and package tables of the table-driven crossbar as data, and the builder that turns
// them into a CrossbarSignalList; each family's rows and packages live in its own folder.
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
    int clearValue = -1;  // field value a cleared box leaves; -1: `minimum` - 4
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
    // Packages of one page sized by pin count: skip bits beyond the first skipPins, the grid's pin
    // columns (0: pinCount), the pins it lacks (grey columns), and the controls and marks the page
    // hides and shows for it.
    std::vector<int> moreSkipPins = {};
    int gridPins = 0;
    std::vector<int> absentPins = {};
    std::vector<int> hiddenControls = {}, shownControls = {};
};

// Control ids first to last, for a package's hidden and shown controls.
std::vector<int> IdRange(int first, int last);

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

} // namespace pages::xbar
