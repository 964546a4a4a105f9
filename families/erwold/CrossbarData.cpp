/*
 * Holds the crossbar of three package sizes as tables: which box and register bits belong to a
 * signal, and which controls belong to a pin. The low-resolution pages show the grid through two
 * windows, and a pin or signal visible in both needs a pair of controls, so the tables come in two
 * versions. SignalRows, PackageTable and Window must be called with the same package and
 * resolution, since row numbers, pin numbers and twins refer to one another. The tables are built
 * on first use and returned by reference.
 */
#include "CrossbarData.h"

#include <algorithm>

namespace erwold {

namespace {

using pages::xbar::kNoPin;
using pages::xbar::PinControls;

// Positions of the crossbar registers in the port record. The ADC-independent pages repeat some as
// plain numbers: the CAN, LIN and comparator bindings use 13 and 15.
constexpr BYTE kXbr0 = 13, kXbr1 = 14, kXbr2 = 15, kXbr3 = 16;
constexpr int kCanBox = 7066, kLinBox = 7120;
// In high resolution CEX5 has one box. In low resolution it has two, because its row, number 20,
// is the last of the upper window and the first of the lower one.
constexpr int kCex5Hires = 7074, kCex5Lores = 7075, kCex5Twin = 7076;

// A count field with its own value for a cleared box.
SignalRow Field(const char* name, const char* label, int box, BYTE reg, BYTE mask, BYTE minimum, BYTE clear,
                int first) {
    // The clear value is the last member of the row, so the members between must be filled with
    // neutral values to reach it.
    return {name, label, box, reg, mask, minimum, first, 0, false, false, nullptr, 0, 0, clear};
}

// Signals that share a box, such as UART0_TX and UART0_RX, must carry the same register and mask.
// In the SPI, SMBus, LIN0 and UART1 rows the two numbers after the minimum count the group's
// signals before and after: MISO has 1 and 2. The CEX rows encode a count: in XBR1's 0x1C field it
// moves in steps of 4, so checking CEX2 needs at least 12 and clearing it falls back to 8, which
// keeps CEX0 and CEX1. XBR3's 0x07 field moves in steps of 1.
std::vector<SignalRow> Rows(int cex5Box, const char* eciLabel) {
    return {
        {"UART0_TX", "UART_TX (UART0), ", 7270, kXbr0, 0x01, 0, 4, 0, true},
        {"UART0_RX", "UART_RX (UART0), ", 7270, kXbr0, 0x01, 0, 5, 0, true},
        {"CAN_TX", "CAN_TX (CAN0), ", kCanBox, kXbr0, 0x02, 0, 6, 0, true},
        {"CAN_RX", "CAN_RX (CAN0), ", kCanBox, kXbr0, 0x02, 0, 7, 0, true},
        {"SCK", "SCK  (SPI0), ", 7245, kXbr0, 0x04, 0, 0, 3, false, true, nullptr, 0, 2},
        {"MISO", "MISO (SPI0), ", 7245, kXbr0, 0x04, 0, 1, 2, false, true, nullptr, 1, 1},
        {"MOSI", "MOSI (SPI0), ", 7245, kXbr0, 0x04, 0, 2, 1, false, true, nullptr, 2, 0},
        {"NSS", "NSS  (SPI0), ", 7245, kXbr0, 0x04, 0, 3, 0, false, true, "NSS*", kNoPin, 0},
        {"SDA", "SDA (SMBus), ", 7244, kXbr0, 0x08, 0, 0, 1},
        {"SCL", "SCL (SMBus), ", 7244, kXbr0, 0x08, 0, 1, 0},
        {"CP0", "CP0  (Cmp0), ", 7083, kXbr0, 0x10, 0, 0, 0},
        {"CP0A", "CP0A (Cmp0), ", 7086, kXbr0, 0x20, 0, 0, 0},
        {"CP1", "CP1  (Cmp1), ", 7087, kXbr0, 0x40, 0, 0, 0},
        {"CP1A", "CP1A (Cmp1), ", 7090, kXbr0, 0x80, 0, 0, 0},
        {"SYSCLK", "SYSCLK,      ", 7248, kXbr1, 0x02, 0, 0, 0},
        Field("CEX0", "CEX0 (PCA0), ", 7069, kXbr1, 0x1C, 4, 0, 0),
        Field("CEX1", "CEX1 (PCA0), ", 7070, kXbr1, 0x1C, 8, 4, 1),
        Field("CEX2", "CEX2 (PCA0), ", 7071, kXbr1, 0x1C, 12, 8, 2),
        Field("CEX3", "CEX3 (PCA0), ", 7072, kXbr1, 0x1C, 16, 12, 3),
        Field("CEX4", "CEX4 (PCA0), ", 7073, kXbr1, 0x1C, 20, 16, 4),
        Field("CEX5", "CEX5 (PCA0), ", cex5Box, kXbr1, 0x1C, 24, 20, 5),
        {"ECI0", eciLabel, 7098, kXbr1, 0x20, 0, 0, 0},
        {"T0", "T0  (Timr0), ", 7263, kXbr1, 0x40, 0, 0, 0},
        {"T1", "T1  (Timr1), ", 7264, kXbr1, 0x80, 0, 0, 0},
        {"LIN_TX", "LIN_TX (LIN0), ", kLinBox, kXbr2, 0x01, 0, 0, 1},
        {"LIN_RX", "LIN_RX (LIN0), ", kLinBox, kXbr2, 0x01, 0, 1, 0},
        {"UART1_TX", "UART_TX (UART1), ", 7277, kXbr2, 0x02, 0, 0, 1},
        {"UART1_RX", "UART_RX (UART1), ", 7277, kXbr2, 0x02, 0, 1, 0},
        {"CP2", "CP2  (Cmp2), ", 7091, kXbr2, 0x04, 0, 0, 0},
        {"CP2A", "CP2A (Cmp2), ", 7094, kXbr2, 0x08, 0, 0, 0},
        Field("CEX6", "CEX6  (PCA1), ", 7077, kXbr3, 0x07, 1, 0, 0),
        Field("CEX7", "CEX7  (PCA1), ", 7078, kXbr3, 0x07, 2, 1, 1),
        Field("CEX8", "CEX8  (PCA1), ", 7079, kXbr3, 0x07, 3, 2, 2),
        Field("CEX9", "CEX9  (PCA1), ", 7080, kXbr3, 0x07, 4, 3, 3),
        Field("CEX10", "CEX10 (PCA1), ", 7081, kXbr3, 0x07, 5, 4, 4),
        Field("CEX11", "CEX11 (PCA1), ", 7082, kXbr3, 0x07, 6, 5, 5),
        {"ECI1", "ECI1,        ", 7099, kXbr3, 0x08, 0, 0, 0},
        {"T4", "T4  (Timr4), ", 7265, kXbr3, 0x10, 0, 0, 0},
        {"T4EX", "T4EX  (Timr4), ", 7266, kXbr3, 0x20, 0, 0, 0},
        {"T5", "T5  (Timr5), ", 7267, kXbr3, 0x40, 0, 0, 0},
        {"T5EX", "T5EX  (Timr5), ", 7268, kXbr3, 0x80, 0, 0, 0},
    };
}

// Pin controls run in three blocks with a gap of two ids after P1.4 and after P2.0 (the low-
// resolution pairs of the pin both windows show): base + p, base + 2 + p, base + 4 + p.
int PinControl(int base, int pin) { return base + pin + (pin > 12 ? 2 : 0) + (pin > 16 ? 2 : 0); }

// The package's pins 1.. bound past the first block, and the pair of the middle pin (`twinPin`,
// -1: none) with CEX5's twin in low resolution.
CrossbarPackage Build(int pinCount, int twinPin, const int twin[6], bool lores) {
    CrossbarPackage p{pinCount, pinCount - 1, std::min(pinCount, 32), std::min(pinCount, 32), pinCount,
                      7206, 7029, 7124, {}, {}, pinCount == 25 ? 320 : 250};
    // Up to pin 12 a control id is simply base + pin, so overrides start at 13. With base 7206,
    // pin 12 is 7218, the pair 7219 and 7220 fills the gap, and pin 13 is 7221.
    for (int pin = 13; pin < pinCount; ++pin) {
        if (lores && pin == twinPin) continue; // bound to its pair below
        // Pins from 32 up get 0 for the first two controls and keep only the third: pin 32 has
        // 7124 + 32 + 4 = 7160.
        const bool pinBits = pin < 32;
        p.overrides.push_back({pin, pinBits ? PinControl(7206, pin) : 0, pinBits ? PinControl(7029, pin) : 0,
                               PinControl(7124, pin)});
    }
    if (!lores) return p;
    // This test also protects the 48-pin tables, which pass a null twin array.
    if (twinPin >= 0) {
        p.overrides.push_back({twinPin, twin[0], twin[2], twin[4]});
        p.twins = {{twin[0], twin[1]}, {twin[2], twin[3]}, {twin[4], twin[5]}};
    }
    // Must follow the assignment to twins above, which would otherwise discard this pair. It
    // applies to the 48-pin table too, where no pin is shared but CEX5 still is.
    p.twins.emplace_back(kCex5Lores, kCex5Twin);
    return p;
}

} // namespace

// Package matters only in low resolution, where the 32-pin rows differ in the ECI0 label.
const std::vector<SignalRow>& SignalRows(Package package, bool lores) {
    static const std::vector<SignalRow> hires = Rows(kCex5Hires, "ECI0,        ");
    static const std::vector<SignalRow> loresRows = Rows(kCex5Lores, "ECI0,        ");
    static const std::vector<SignalRow> lores32 = Rows(kCex5Lores, "ECI0,         ");
    if (!lores) return hires;
    return package == Pins32 ? lores32 : loresRows;
}

// The high-resolution tables pass -1 as the shared pin, so their twin array is not read.
const CrossbarPackage& PackageTable(Package package, bool lores) {
    static const int twin32[6] = {7219, 7220, 7042, 7043, 7137, 7138};
    static const int twin40[6] = {7225, 7226, 7048, 7049, 7143, 7144};
    static const CrossbarPackage k32 = Build(25, -1, twin32, false), k32Lores = Build(25, 12, twin32, true);
    static const CrossbarPackage k40 = Build(33, -1, twin40, false), k40Lores = Build(33, 16, twin40, true);
    static const CrossbarPackage k48 = Build(40, -1, nullptr, false), k48Lores = Build(40, -1, nullptr, true);
    switch (package) {
    case Pins32: return lores ? k32Lores : k32;
    case Pins40: return lores ? k40Lores : k40;
    default: return lores ? k48Lores : k48;
    }
}

const PinRegisters& PinRegs() {
    static const PinRegisters regs = {9, 0, 4};
    return regs;
}

CrossbarRules Rules(bool hasCAN, bool hasLIN) {
    CrossbarRules r;
    r.enableReg = kXbr2;
    r.enableBox = 7102;
    r.weakPullUpBox = 7096;
    r.usedRegs = {kXbr0, kXbr1, kXbr3, 4, 5, 6, 7};
    r.pagedFirst = 0;
    r.pagedLast = 16;
    // The CAN0 and LIN0 rows stay in SignalRows for every part; listing the box here is what marks
    // it as unavailable.
    if (!hasCAN) r.unavailableBoxes.push_back(kCanBox);
    if (!hasLIN) r.unavailableBoxes.push_back(kLinBox);
    return r;
}

// With 32 pins the windows cover pins 0 to 12 and 12 to 24, so pin 12 is shared; with 40 pins it
// is pin 16. With 48 pins they cover 0 to 19 and 20 to 39 and share none. These shared pins must
// match the twin pins passed to Build.
CrossbarWindow Window(Package package, bool lores) {
    if (!lores) return {};
    switch (package) {
    case Pins32: return {12, 13, 20, 21};
    case Pins40: return {16, 17, 20, 21};
    default: return {20, 20, 20, 21};
    }
}

} // namespace erwold
