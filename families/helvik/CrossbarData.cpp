#include "CrossbarData.h"

#include <algorithm>

namespace helvik {

namespace {

using pages::xbar::kNoPin;
using pages::xbar::PinControls;

constexpr BYTE kXbr0 = 13, kXbr1 = 14, kXbr2 = 15;
constexpr int kCanBox = 14319, kLinBox = 14416;
constexpr int kSkipBase = 14320, kModeBase = 14352, kOutputBase = 14384;

// The output-mode buttons of P4.0 to P4.7 (the 40-pin package has P4.0 alone).
constexpr int kPort4Buttons[8] = {14637, 14704, 14702, 14705, 14711, 14712, 14713, 14714};

std::vector<PinControls> Port4(int pins) {
    std::vector<PinControls> controls;
    for (int bit = 0; bit < pins; ++bit) controls.push_back({32 + bit, 0, 0, kPort4Buttons[bit]});
    return controls;
}

} // namespace

const std::vector<SignalRow>& SignalRows() {
    static const std::vector<SignalRow> rows = {
        {"UART_TX", "UART_TX (UART0), ", 14303, kXbr0, 0x01, 0, 4, 0, true},
        {"UART_RX", "UART_RX (UART0), ", 14303, kXbr0, 0x01, 0, 5, 0, true},
        {"CAN_TX", "CAN_TX (CAN0), ", kCanBox, kXbr0, 0x02, 0, 6, 0, true},
        {"CAN_RX", "CAN_RX (CAN0), ", kCanBox, kXbr0, 0x02, 0, 7, 0, true},
        {"SCK", "SCK  (SPI0), ", 14304, kXbr0, 0x04, 0, 0, 3, false, true, nullptr, 0, 2},
        {"MISO", "MISO (SPI0), ", 14304, kXbr0, 0x04, 0, 1, 2, false, true, nullptr, 1, 1},
        {"MOSI", "MOSI (SPI0), ", 14304, kXbr0, 0x04, 0, 2, 1, false, true, nullptr, 2, 0},
        {"NSS", "NSS  (SPI0), ", 14304, kXbr0, 0x04, 0, 3, 0, false, true, "NSS*", kNoPin, 0},
        {"SDA", "SDA (SMBus), ", 14305, kXbr0, 0x08, 0, 0, 1},
        {"SCL", "SCL (SMBus), ", 14305, kXbr0, 0x08, 0, 1, 0},
        {"CP0", "CP0  (Cmp0), ", 14306, kXbr0, 0x10, 0, 0, 0},
        {"CP0A", "CP0A (Cmp0), ", 14307, kXbr0, 0x20, 0, 0, 0},
        {"CP1", "CP1  (Cmp1), ", 14308, kXbr0, 0x40, 0, 0, 0},
        {"CP1A", "CP1A (Cmp1), ", 14309, kXbr0, 0x80, 0, 0, 0},
        {"SYSCLK", "SYSCLK,      ", 14310, kXbr1, 0x02, 0, 0, 0},
        {"CEX0", "CEX0  (PCA), ", 14311, kXbr1, 0x1C, 4, 0, 0},
        {"CEX1", "CEX1  (PCA), ", 14312, kXbr1, 0x1C, 8, 1, 0},
        {"CEX2", "CEX2  (PCA), ", 14313, kXbr1, 0x1C, 12, 2, 0},
        {"CEX3", "CEX3  (PCA), ", 14314, kXbr1, 0x1C, 16, 3, 0},
        {"CEX4", "CEX4  (PCA), ", 14315, kXbr1, 0x1C, 20, 4, 0},
        {"CEX5", "CEX5  (PCA), ", 14421, kXbr1, 0x1C, 24, 5, 0},
        {"ECI", "ECI,         ", 14316, kXbr1, 0x20, 0, 0, 0},
        {"T0", "T0  (Timr0), ", 14317, kXbr1, 0x40, 0, 0, 0},
        {"T1", "T1  (Timr1), ", 14318, kXbr1, 0x80, 0, 0, 0},
        {"LIN_TX", "LIN_TX (LIN0), ", kLinBox, kXbr2, 0x01, 0, 0, 1},
        {"LIN_RX", "LIN_RX (LIN0), ", kLinBox, kXbr2, 0x01, 0, 1, 0},
    };
    return rows;
}

const CrossbarPackage& PackageTable(Package package, bool lores) {
    auto make = [](int pinCount, std::vector<PinControls> overrides, std::vector<std::pair<int, int>> twins) {
        const int pinBits = std::min(pinCount, 32);
        return CrossbarPackage{pinCount, pinCount - 1, pinBits, pinBits, pinCount, kSkipBase, kModeBase,
                               kOutputBase, std::move(overrides), std::move(twins), pinCount > 25 ? 250 : 320};
    };
    // The pin both low-resolution windows show: first-half controls and their twins.
    static const CrossbarPackage k32 = make(25, {}, {});
    static const CrossbarPackage k32Lores =
        make(25, {{12, 14005, 14001, 14003}}, {{14005, 14013}, {14001, 14007}, {14003, 14010}});
    static const CrossbarPackage k40 = make(33, Port4(1), {});
    static const CrossbarPackage k40Lores = [&] {
        std::vector<PinControls> overrides = {{16, 14706, 14636, 14703}};
        for (const PinControls& c : Port4(1)) overrides.push_back(c);
        return make(33, overrides, {{14706, 14701}, {14636, 14699}, {14703, 14700}});
    }();
    static const CrossbarPackage k48 = make(40, Port4(8), {});
    switch (package) {
    case Pins32: return lores ? k32Lores : k32;
    case Pins40: return lores ? k40Lores : k40;
    default: return k48; // the 48-pin windows share no pin
    }
}

CrossbarRules Rules(bool hasCAN, bool hasLIN) {
    CrossbarRules rules{kXbr2, 0x40, 0x80, 14419, 14420, {kXbr0, kXbr1, 4, 5, 6, 7}, 0, 15, {}};
    for (const auto& [available, box] : {std::pair{hasCAN, kCanBox}, std::pair{hasLIN, kLinBox}})
        if (!available) rules.unavailableBoxes.push_back(box);
    return rules;
}

CrossbarWindow Window(Package package, bool lores) {
    static const CrossbarWindow kLores[] = {{12, 13, 13, 13}, {16, 17, 13, 13}, {20, 20, 13, 13}};
    return lores ? kLores[package] : CrossbarWindow{};
}

} // namespace helvik
