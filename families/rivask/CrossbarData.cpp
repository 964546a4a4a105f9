#include "CrossbarData.h"

namespace rivask {

namespace {

using pages::xbar::kNoPin;
using pages::xbar::PinControls;

constexpr BYTE kXbr0 = 12, kXbr1 = 13, kXbr2 = 14;
constexpr int kLinBox = 18554;
constexpr int kSkipBase = 18479, kModeBase = 18504, kOutputBase = 18529;
constexpr int kRangeEnd = 24;

} // namespace

const std::vector<SignalRow>& SignalRows() {
    static const std::vector<SignalRow> rows = {
        {"UART_TX", "UART_TX (UART0), ", 18462, kXbr0, 0x01, 0, 4, 0, true},
        {"UART_RX", "UART_RX (UART0), ", 18462, kXbr0, 0x01, 0, 5, 0, true},
        {"SCK", "SCK  (SPI0), ", 18463, kXbr0, 0x04, 0, 0, 3, false, true, nullptr, 0, 2},
        {"MISO", "MISO (SPI0), ", 18463, kXbr0, 0x04, 0, 1, 2, false, true, nullptr, 1, 1},
        {"MOSI", "MOSI (SPI0), ", 18463, kXbr0, 0x04, 0, 2, 1, false, true, nullptr, 2, 0},
        {"NSS", "NSS  (SPI0), ", 18463, kXbr0, 0x04, 0, 3, 0, false, true, "NSS*", kNoPin, 0},
        {"SDA", "SDA (SMBus), ", 18464, kXbr0, 0x08, 0, 0, 1},
        {"SCL", "SCL (SMBus), ", 18464, kXbr0, 0x08, 0, 1, 0},
        {"CP0", "CP0  (Cmp0), ", 18465, kXbr0, 0x10, 0, 0, 0},
        {"CP0A", "CP0A (Cmp0), ", 18466, kXbr0, 0x20, 0, 0, 0},
        {"CP1", "CP1  (Cmp1), ", 18467, kXbr0, 0x40, 0, 0, 0},
        {"CP1A", "CP1A (Cmp1), ", 18468, kXbr0, 0x80, 0, 0, 0},
        {"SYSCLK", "SYSCLK,      ", 18469, kXbr1, 0x02, 0, 0, 0},
        {"CEX0", "CEX0  (PCA), ", 18470, kXbr1, 0x1C, 4, 0, 0},
        {"CEX1", "CEX1  (PCA), ", 18471, kXbr1, 0x1C, 8, 1, 0},
        {"CEX2", "CEX2  (PCA), ", 18472, kXbr1, 0x1C, 12, 2, 0},
        {"CEX3", "CEX3  (PCA), ", 18473, kXbr1, 0x1C, 16, 3, 0},
        {"CEX4", "CEX4  (PCA), ", 18474, kXbr1, 0x1C, 20, 4, 0},
        {"CEX5", "CEX5  (PCA), ", 18558, kXbr1, 0x1C, 24, 5, 0},
        {"ECI", "ECI,         ", 18475, kXbr1, 0x20, 0, 0, 0},
        {"T0", "T0  (Timr0), ", 18476, kXbr1, 0x40, 0, 0, 0},
        {"T1", "T1  (Timr1), ", 18477, kXbr1, 0x80, 0, 0, 0},
        {"LIN_TX", "LIN_TX (LIN0), ", kLinBox, kXbr2, 0x01, 0, 0, 1},
        {"LIN_RX", "LIN_RX (LIN0), ", kLinBox, kXbr2, 0x01, 0, 1, 0},
    };
    return rows;
}

const CrossbarPackage& PackageTable(Package package, bool lores) {
    auto make = [](int pinCount, std::vector<PinControls> overrides, std::vector<std::pair<int, int>> twins) {
        return CrossbarPackage{pinCount,   kRangeEnd,   pinCount,           pinCount,          pinCount, kSkipBase,
                               kModeBase,  kOutputBase, std::move(overrides), std::move(twins), 320};
    };
    // The pins both low-resolution windows show: first-half controls and their twins.
    static const CrossbarPackage k24 = make(18, {}, {});
    static const CrossbarPackage k24Lores =
        make(18, {{8, 18574, 18570, 18572}, {9, 18575, 18571, 18573}},
             {{18574, 18580}, {18575, 18581}, {18570, 18576}, {18571, 18577}, {18572, 18578}, {18573, 18579}});
    static const CrossbarPackage k32 = make(25, {}, {});
    static const CrossbarPackage k32Lores =
        make(25, {{12, 18425, 18423, 18424}}, {{18425, 18428}, {18423, 18426}, {18424, 18427}});
    if (package == Pins24) return lores ? k24Lores : k24;
    return lores ? k32Lores : k32;
}

CrossbarRules Rules(bool, bool hasLIN) {
    CrossbarRules rules{kXbr2, 0x40, 0x80, 18556, 18557, {kXbr0, kXbr1, 4, 5, 6, 7}, 0, 14, {}};
    if (!hasLIN) rules.unavailableBoxes.push_back(kLinBox);
    return rules;
}

CrossbarWindow Window(Package package, bool lores) {
    static const CrossbarWindow kLores[] = {{8, 10, 12, 12}, {12, 13, 12, 12}};
    return lores ? kLores[package] : CrossbarWindow{};
}

} // namespace rivask
