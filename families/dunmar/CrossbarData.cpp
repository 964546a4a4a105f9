/*
 * Holds the crossbar of the Dunmar parts as data: which box and register bit route each signal,
 * which controls belong to each package's pins, and what changes with the part's features or the
 * screen resolution. Signals and package tables are built once and returned by reference, while
 * the rules and the window are made anew for each call. PackageTable and Window switch on the same
 * package and resolution, and their pin numbers have to agree.
 */
#include "CrossbarData.h"

namespace dunmar {

namespace {

using pages::xbar::kNoPin;

// Indexes into the Port I/O registers, so they depend on the order of that table; the comparator
// pages use the same 13 for XBR0.
constexpr BYTE kXbr0 = 13, kXbr1 = 14, kXbr2 = 15;
constexpr int kCanBox = 19511, kLinBox = 19608;

} // namespace

// Signals that are routed together share a box and a bit, as the four SPI0 rows do. The CEX rows
// share the mask 0x1C instead, because bits 4-2 hold a count: CEX2 has 12, which is 3 << 2. In the
// SPI0, SMBus and LIN0 rows the two figures after that value are the signal's place in its group
// and how many follow it, so MISO has 1 and 2.
const std::vector<SignalRow>& SignalRows() {
    static const std::vector<SignalRow> rows = {
        {"UART_TX", "UART_TX (UART0), ", 19495, kXbr0, 0x01, 0, 4, 0, true},
        {"UART_RX", "UART_RX (UART0), ", 19495, kXbr0, 0x01, 0, 5, 0, true},
        {"CAN_TX", "CAN_TX (CAN0), ", kCanBox, kXbr0, 0x02, 0, 6, 0, true},
        {"CAN_RX", "CAN_RX (CAN0), ", kCanBox, kXbr0, 0x02, 0, 7, 0, true},
        {"SCK", "SCK  (SPI0), ", 19496, kXbr0, 0x04, 0, 0, 3, false, true, nullptr, 0, 2},
        {"MISO", "MISO (SPI0), ", 19496, kXbr0, 0x04, 0, 1, 2, false, true, nullptr, 1, 1},
        {"MOSI", "MOSI (SPI0), ", 19496, kXbr0, 0x04, 0, 2, 1, false, true, nullptr, 2, 0},
        {"NSS", "NSS  (SPI0), ", 19496, kXbr0, 0x04, 0, 3, 0, false, true, "NSS*", kNoPin, 0},
        {"SDA", "SDA (SMBus), ", 19497, kXbr0, 0x08, 0, 0, 1},
        {"SCL", "SCL (SMBus), ", 19497, kXbr0, 0x08, 0, 1, 0},
        {"CP0", "CP0  (Cmp0), ", 19498, kXbr0, 0x10, 0, 0, 0},
        {"CP0A", "CP0A (Cmp0), ", 19499, kXbr0, 0x20, 0, 0, 0},
        {"CP1", "CP1  (Cmp1), ", 19500, kXbr0, 0x40, 0, 0, 0},
        {"CP1A", "CP1A (Cmp1), ", 19501, kXbr0, 0x80, 0, 0, 0},
        {"SYSCLK", "SYSCLK,      ", 19502, kXbr1, 0x02, 0, 0, 0},
        {"CEX0", "CEX0  (PCA), ", 19503, kXbr1, 0x1C, 4, 0, 0},
        {"CEX1", "CEX1  (PCA), ", 19504, kXbr1, 0x1C, 8, 1, 0},
        {"CEX2", "CEX2  (PCA), ", 19505, kXbr1, 0x1C, 12, 2, 0},
        {"CEX3", "CEX3  (PCA), ", 19506, kXbr1, 0x1C, 16, 3, 0},
        {"CEX4", "CEX4  (PCA), ", 19507, kXbr1, 0x1C, 20, 4, 0},
        {"CEX5", "CEX5  (PCA), ", 19612, kXbr1, 0x1C, 24, 5, 0},
        {"ECI", "ECI,         ", 19508, kXbr1, 0x20, 0, 0, 0},
        {"T0", "T0  (Timr0), ", 19509, kXbr1, 0x40, 0, 0, 0},
        {"T1", "T1  (Timr1), ", 19510, kXbr1, 0x80, 0, 0, 0},
        {"LIN_TX", "LIN_TX (LIN0), ", kLinBox, kXbr2, 0x01, 0, 0, 1},
        {"LIN_RX", "LIN_RX (LIN0), ", kLinBox, kXbr2, 0x01, 0, 1, 0},
    };
    return rows;
}

// The low resolution tables add control ids for the pins that Window names: 8 and 9, 12, or 16.
// The three control id runs start 32 apart, so pin 32 of the 40-pin package falls outside them and
// gets its own entry, 19622, at both resolutions.
const CrossbarPackage& PackageTable(Package package, bool lores) {
    static const CrossbarPackage k24 = {18, 24, 18, 18, 18, 19512, 19544, 19576, {}, {}};
    static const CrossbarPackage k24Lores = {
        18, 24, 18, 18, 18, 19512, 19544, 19576,
        {{8, 19637, 19633, 19635}, {9, 19638, 19634, 19636}},
        {{19637, 19643}, {19638, 19644}, {19633, 19639}, {19634, 19640}, {19635, 19641}, {19636, 19642}}};
    static const CrossbarPackage k32 = {25, 24, 25, 25, 25, 19512, 19544, 19576, {}, {}};
    static const CrossbarPackage k32Lores = {25, 24, 25, 25, 25, 19512, 19544, 19576,
                                             {{12, 19458, 19456, 19457}},
                                             {{19458, 19461}, {19456, 19459}, {19457, 19460}}};
    static const CrossbarPackage k40 = {33, 32, 32, 32, 33, 19512, 19544, 19576, {{32, 0, 0, 19622}}, {}, 250};
    static const CrossbarPackage k40Lores = {33, 32, 32, 32, 33, 19512, 19544, 19576,
                                             {{16, 19627, 19621, 19626}, {32, 0, 0, 19622}},
                                             {{19627, 19625}, {19621, 19623}, {19626, 19624}}, 250};
    // Any package other than Pins24 and Pins32 gets the 40-pin tables, as it does in Window.
    switch (package) {
    case Pins24: return lores ? k24Lores : k24;
    case Pins32: return lores ? k32Lores : k32;
    default: return lores ? k40Lores : k40;
    }
}

const PinRegisters& PinRegs() {
    static const PinRegisters regs = {9, 0, 4};
    return regs;
}

// A part without CAN or LIN has the matching box listed as unavailable; a part with neither lists
// both. The signal rows themselves stay the same for every part.
CrossbarRules Rules(bool hasCAN, bool hasLIN) {
    CrossbarRules r;
    r.enableReg = kXbr2;
    r.enableBox = 19610;
    r.weakPullUpBox = 19611;
    r.usedRegs = {kXbr0, kXbr1, 4, 5, 6, 7};
    r.pagedFirst = 0;
    r.pagedLast = 15;
    if (!hasCAN) r.unavailableBoxes.push_back(kCanBox);
    if (!hasLIN) r.unavailableBoxes.push_back(kLinBox);
    return r;
}

// High resolution has an empty window. Otherwise the first two figures bound the pins, the end
// excluded: {8, 10} covers pins 8 and 9, the two that k24Lores lists.
CrossbarWindow Window(Package package, bool lores) {
    if (!lores) return {};
    switch (package) {
    case Pins24: return {8, 10, 13, 13};
    case Pins32: return {12, 13, 13, 13};
    default: return {16, 17, 13, 13};
    }
}

} // namespace dunmar
