#include "CrossbarData.h"

namespace imbral {

namespace {

using pages::xbar::kNoPin;

// Positions in the port I/O record.
constexpr BYTE kXbr0 = 14, kXbr1 = 15, kXbr2 = 16;
constexpr int kUart1Box = 20731;

// A CEX row: the count field XBR1 bits 2:0 on from `count`, a cleared box leaves count - 1.
SignalRow Cex(const char* name, const char* label, int box, BYTE count) {
    return {name, label, box, kXbr1, 0x07, count, count - 1, 0, false, false, nullptr, 0, 0, count - 1};
}

std::vector<SignalRow> Rows(bool secondUart) {
    std::vector<SignalRow> rows = {
        {"TX0", "TX0 (UART0), ", 20715, kXbr0, 0x01, 0, 4, 0, true},
        {"RX0", "RX0 (UART0), ", 20715, kXbr0, 0x01, 0, 5, 0, true},
        {"SCK", "SCK  (SPI0), ", 20716, kXbr0, 0x02, 0, 0, 3, false, true, nullptr, 0, 3},
        {"MISO", "MISO (SPI0), ", 20716, kXbr0, 0x02, 0, 1, 2, false, true, nullptr, 1, 2},
        {"MOSI", "MOSI (SPI0), ", 20716, kXbr0, 0x02, 0, 2, 1, false, true, nullptr, 2, 1},
        {"NSS", "NSS  (SPI0), ", 20716, kXbr0, 0x02, 0, 3, 0, false, true, "NSS*", kNoPin, 0},
        {"SDA", "SDA (SMBus0), ", 20717, kXbr0, 0x04, 0, 0, 1},
        {"SCL", "SCL (SMBus0), ", 20717, kXbr0, 0x04, 0, 1, 0},
        {"CP0", "CP0  (Cmp0), ", 20718, kXbr0, 0x10, 0, 0, 0},
        {"CP0A", "CP0A (Cmp0), ", 20719, kXbr0, 0x20, 0, 0, 0},
        {"CP1", "CP1  (Cmp1), ", 20720, kXbr0, 0x40, 0, 0, 0},
        {"CP1A", "CP1A (Cmp1), ", 20721, kXbr0, 0x80, 0, 0, 0},
        {"SYSCLK", "SYSCLK,      ", 20722, kXbr0, 0x08, 0, 0, 0},
        Cex("CEX0", "CEX0  (PCA), ", 20723, 1),
        Cex("CEX1", "CEX1  (PCA), ", 20724, 2),
        Cex("CEX2", "CEX2  (PCA), ", 20725, 3),
        Cex("CEX3", "CEX3  (PCA), ", 20726, 4),
        Cex("CEX4", "CEX4  (PCA), ", 20727, 5),
        {"ECI", "ECI,         ", 20728, kXbr1, 0x08, 0, 0, 0},
        {"T0", "T0  (Timr0), ", 20729, kXbr1, 0x10, 0, 0, 0},
        {"T1", "T1  (Timr1), ", 20730, kXbr1, 0x20, 0, 0, 0},
    };
    if (secondUart) {
        rows.push_back({"TX1", "TX1 (UART1), ", kUart1Box, kXbr2, 0x01, 0, 0, 1});
        rows.push_back({"RX1", "RX1 (UART1), ", kUart1Box, kXbr2, 0x01, 0, 1, 0});
    }
    rows.push_back({"SDA1", "SDA1 (SMBus1), ", 20732, kXbr2, 0x02, 0, 0, 1});
    rows.push_back({"SCL1", "SCL1 (SMBus1), ", 20732, kXbr2, 0x02, 0, 1, 0});
    return rows;
}

} // namespace

const std::vector<SignalRow>& SignalRows(bool, bool secondUart) {
    static const std::vector<SignalRow> withUart1 = Rows(true), withoutUart1 = Rows(false);
    return secondUart ? withUart1 : withoutUart1;
}

const std::vector<SignalRow>& AllSignalRows() { return SignalRows(true, true); }

const CrossbarPackage& PackageTable(bool port4) {
    // Every range ends by P3.7; the 25-pin decode stops at P3.0 by its pin count.
    static const CrossbarPackage k32 = {32, 31, 32, 32, 32, 20733, 20765, 20797, {}, {}, 250};
    static const CrossbarPackage k25 = {25, 31, 25, 32, 32, 20733, 20765, 20797, {}, {}, 250};
    return port4 ? k32 : k25;
}

const PinRegisters& PinRegs() {
    static const PinRegisters regs = {10, 0, 5};
    return regs;
}

CrossbarRules Rules(bool, bool) {
    CrossbarRules r;
    r.enableReg = kXbr1;
    r.enableBox = 20663;
    r.weakPullUpBox = 20664;
    r.usedRegs = {kXbr0, kXbr2, 5, 6, 7, 8, 9}; // P0MDOUT to P4MDOUT
    r.pagedFirst = 0;
    r.pagedLast = -1;
    return r;
}

} // namespace imbral
