#include "CrossbarData.h"

namespace kelmar {

namespace {

using pages::xbar::kNoPin;

// Positions in the port I/O record.
constexpr BYTE kXbr0 = 14, kXbr1 = 15, kXbr2 = 16;
constexpr int kUart1Box = 11462;

// Upper pin ends of SCK, MISO, MOSI, NSS, SDA, SCL and CP0 as steps back from P3.7.
constexpr int kBacks[] = {3, 2, 1, 0, 1, 0, 0};
constexpr int kPort4Backs[] = {7, 6, 5, 4, 3, 2, 1};

// A CEX row: the count field XBR1 bits 2:0 on from `count`, a cleared box leaves count - 1.
SignalRow Cex(const char* name, const char* label, int box, BYTE count) {
    return {name, label, box, kXbr1, 0x07, count, count - 1, 0, false, false, nullptr, 0, 0, count - 1};
}

std::vector<SignalRow> Rows(bool port4, bool secondUart) {
    const int* back = port4 ? kPort4Backs : kBacks;
    std::vector<SignalRow> rows = {
        {"TX0", "TX0 (UART0), ", 11446, kXbr0, 0x01, 0, 4, 0, true},
        {"RX0", "RX0 (UART0), ", 11446, kXbr0, 0x01, 0, 5, 0, true},
        {"SCK", "SCK  (SPI0), ", 11447, kXbr0, 0x02, 0, 0, back[0], false, true, nullptr, 0, back[0]},
        {"MISO", "MISO (SPI0), ", 11447, kXbr0, 0x02, 0, 1, back[1], false, true, nullptr, 1, back[1]},
        {"MOSI", "MOSI (SPI0), ", 11447, kXbr0, 0x02, 0, 2, back[2], false, true, nullptr, 2, back[2]},
        {"NSS", "NSS  (SPI0), ", 11447, kXbr0, 0x02, 0, 3, back[3], false, true, "NSS*", kNoPin, 0},
        {"SDA", "SDA (SMBus), ", 11448, kXbr0, 0x04, 0, 0, back[4]},
        {"SCL", "SCL (SMBus), ", 11448, kXbr0, 0x04, 0, 1, back[5]},
        {"CP0", "CP0  (Cmp0), ", 11449, kXbr0, 0x10, 0, 0, back[6]},
        {"CP0A", "CP0A (Cmp0), ", 11450, kXbr0, 0x20, 0, 0, 0},
        {"CP1", "CP1  (Cmp1), ", 11451, kXbr0, 0x40, 0, 0, 0},
        {"CP1A", "CP1A (Cmp1), ", 11452, kXbr0, 0x80, 0, 0, 0},
        {"SYSCLK", "SYSCLK,      ", 11453, kXbr0, 0x08, 0, 0, 0},
        Cex("CEX0", "CEX0  (PCA), ", 11454, 1),
        Cex("CEX1", "CEX1  (PCA), ", 11455, 2),
        Cex("CEX2", "CEX2  (PCA), ", 11456, 3),
        Cex("CEX3", "CEX3  (PCA), ", 11457, 4),
        Cex("CEX4", "CEX4  (PCA), ", 11458, 5),
        {"ECI", "ECI,         ", 11459, kXbr1, 0x08, 0, 0, 0},
        {"T0", "T0  (Timr0), ", 11460, kXbr1, 0x10, 0, 0, 0},
        {"T1", "T1  (Timr1), ", 11461, kXbr1, 0x20, 0, 0, 0},
    };
    if (secondUart) {
        rows.push_back({"TX1", "TX1 (UART1), ", kUart1Box, kXbr2, 0x01, 0, 0, 1});
        rows.push_back({"RX1", "RX1 (UART1), ", kUart1Box, kXbr2, 0x01, 0, 1, 0});
    }
    return rows;
}

} // namespace

const std::vector<SignalRow>& SignalRows(bool port4, bool secondUart) {
    static const std::vector<SignalRow> tables[2][2] = {{Rows(false, false), Rows(false, true)},
                                                        {Rows(true, false), Rows(true, true)}};
    return tables[port4][secondUart];
}

const std::vector<SignalRow>& AllSignalRows() { return SignalRows(true, true); }

const CrossbarPackage& PackageTable(bool port4) {
    // Every range ends by P3.7; the 25-pin decode stops at P3.0 by its pin count.
    static const CrossbarPackage k32 = {32, 31, 32, 32, 32, 11464, 11496, 11528, {}, {}, 250};
    static const CrossbarPackage k25 = {25, 31, 25, 32, 32, 11464, 11496, 11528, {}, {}, 250};
    return port4 ? k32 : k25;
}

const PinRegisters& PinRegs() {
    static const PinRegisters regs = {10, 0, 5};
    return regs;
}

CrossbarRules Rules(bool, bool) {
    CrossbarRules r;
    r.enableReg = kXbr1;
    r.enableBox = 11277;
    r.weakPullUpBox = 11278;
    r.usedRegs = {kXbr0, kXbr2, 5, 6, 7, 8, 9}; // P0MDOUT to P4MDOUT
    r.pagedFirst = 0;
    r.pagedLast = -1;
    return r;
}

} // namespace kelmar
