// The Rivask crossbar tables: the 24 signal rows in priority order with their registers, masks,
// minimums and ranges (the last pin as the table gives it, the package's last pin bounding the
// search), the three-wire SPI rows, and per package the skip, input-mode and output-mode records
// with their controls and register bits, the low-resolution pins on their own controls.
#include "CrossbarData.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace pages::xbar;

namespace {

const PinRegisters kRegs = {8, 0, 4};

CrossbarSignalList Build(rivask::Package package, bool lores, bool threeWire = false) {
    CrossbarSignalList list;
    InitSignalTables(list, rivask::SignalRows(), rivask::PackageTable(package, lores), kRegs, threeWire);
    return list;
}

TEST(RivaskCrossbarData, SignalRowsInPriorityOrder) {
    struct Case {
        const char* name;
        const char* label;
        int first, last, box;
        BYTE reg, mask, minimum;
    } cases[] = {
        {"UART_TX", "UART_TX (UART0), ", 4, 4, 18462, 12, 0x01, 0},
        {"UART_RX", "UART_RX (UART0), ", 5, 5, 18462, 12, 0x01, 0},
        {"SCK", "SCK  (SPI0), ", 0, 21, 18463, 12, 0x04, 0},
        {"MISO", "MISO (SPI0), ", 1, 22, 18463, 12, 0x04, 0},
        {"MOSI", "MOSI (SPI0), ", 2, 23, 18463, 12, 0x04, 0},
        {"NSS", "NSS  (SPI0), ", 3, 24, 18463, 12, 0x04, 0},
        {"SDA", "SDA (SMBus), ", 0, 23, 18464, 12, 0x08, 0},
        {"SCL", "SCL (SMBus), ", 1, 24, 18464, 12, 0x08, 0},
        {"CP0", "CP0  (Cmp0), ", 0, 24, 18465, 12, 0x10, 0},
        {"CP0A", "CP0A (Cmp0), ", 0, 24, 18466, 12, 0x20, 0},
        {"CP1", "CP1  (Cmp1), ", 0, 24, 18467, 12, 0x40, 0},
        {"CP1A", "CP1A (Cmp1), ", 0, 24, 18468, 12, 0x80, 0},
        {"SYSCLK", "SYSCLK,      ", 0, 24, 18469, 13, 0x02, 0},
        {"CEX0", "CEX0  (PCA), ", 0, 24, 18470, 13, 0x1C, 0x04},
        {"CEX1", "CEX1  (PCA), ", 1, 24, 18471, 13, 0x1C, 0x08},
        {"CEX2", "CEX2  (PCA), ", 2, 24, 18472, 13, 0x1C, 0x0C},
        {"CEX3", "CEX3  (PCA), ", 3, 24, 18473, 13, 0x1C, 0x10},
        {"CEX4", "CEX4  (PCA), ", 4, 24, 18474, 13, 0x1C, 0x14},
        {"CEX5", "CEX5  (PCA), ", 5, 24, 18558, 13, 0x1C, 0x18},
        {"ECI", "ECI,         ", 0, 24, 18475, 13, 0x20, 0},
        {"T0", "T0  (Timr0), ", 0, 24, 18476, 13, 0x40, 0},
        {"T1", "T1  (Timr1), ", 0, 24, 18477, 13, 0x80, 0},
        {"LIN_TX", "LIN_TX (LIN0), ", 0, 23, 18554, 14, 0x01, 0},
        {"LIN_RX", "LIN_RX (LIN0), ", 1, 24, 18554, 14, 0x01, 0},
    };
    for (const auto package : {rivask::Pins24, rivask::Pins32}) {
        for (const bool lores : {false, true}) {
            SCOPED_TRACE(testing::Message() << "package " << package << " lores " << lores);
            const CrossbarSignalList list = Build(package, lores);
            EXPECT_EQ(list.pinCount, package == rivask::Pins24 ? 18 : 25);
            ASSERT_EQ(list.signals.size(), std::size(cases));
            for (size_t i = 0; i < std::size(cases); ++i) {
                const Case& c = cases[i];
                const CrossbarSignal& s = list.signals[i];
                EXPECT_EQ(s.name, c.name);
                EXPECT_EQ(s.label, c.label) << c.name;
                EXPECT_EQ(s.gridRow, int(i)) << c.name;
                EXPECT_EQ(s.firstPin, c.first) << c.name;
                EXPECT_EQ(s.lastPin, c.last) << c.name;
                EXPECT_EQ(s.controlId, c.box) << c.name;
                EXPECT_EQ(s.regIndex, c.reg) << c.name;
                EXPECT_EQ(s.mask, c.mask) << c.name;
                EXPECT_EQ(s.minimum, c.minimum) << c.name;
            }
        }
    }
    // Three-wire SPI0: NSS* takes no pin, SCK, MISO and MOSI reach one pin higher.
    const CrossbarSignalList threeWire = Build(rivask::Pins32, false, true);
    EXPECT_EQ(threeWire.signals[5].name, "NSS*");
    EXPECT_EQ(threeWire.signals[5].firstPin, kNoPin);
    for (int row : {2, 3, 4}) {
        EXPECT_EQ(threeWire.signals[size_t(row)].firstPin, row - 2);
        EXPECT_EQ(threeWire.signals[size_t(row)].lastPin, 20 + row);
    }
}

// Pin i: skip box 18479 + i on PnSKIP (8 + i / 8), analog/digital button 18504 + i on PnMDIN
// (i / 8), output-mode button 18529 + i on PnMDOUT (4 + i / 8), bit i % 8; the pins both
// low-resolution windows show on the controls of their own table.
TEST(RivaskCrossbarData, PinRecordsByPackageAndResolution) {
    struct Shared {
        int pin, skip, mode, output;
    };
    struct Case {
        rivask::Package package;
        bool lores;
        int pins;
        std::vector<Shared> shared;
    } cases[] = {
        {rivask::Pins24, false, 18, {}},
        {rivask::Pins24, true, 18, {{8, 18574, 18570, 18572}, {9, 18575, 18571, 18573}}},
        {rivask::Pins32, false, 25, {}},
        {rivask::Pins32, true, 25, {{12, 18425, 18423, 18424}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pins " << c.pins << " lores " << c.lores);
        const CrossbarSignalList list = Build(c.package, c.lores);
        ASSERT_EQ(list.skipBits.size(), size_t(c.pins));
        ASSERT_EQ(list.inputModeBits.size(), size_t(c.pins));
        ASSERT_EQ(list.outputModeBits.size(), size_t(c.pins));
        for (int pin = 0; pin < c.pins; ++pin) {
            int skip = 18479 + pin, mode = 18504 + pin, output = 18529 + pin;
            for (const Shared& s : c.shared)
                if (s.pin == pin) std::tie(skip, mode, output) = std::tuple(s.skip, s.mode, s.output);
            const BYTE mask = BYTE(1 << (pin % 8));
            const CrossbarSignal& f = list.skipBits[size_t(pin)];
            EXPECT_EQ(f.name, "Skipped") << pin;
            EXPECT_EQ(f.label, "Skipped,     ") << pin;
            EXPECT_EQ(f.firstPin, pin);
            EXPECT_EQ(f.lastPin, pin);
            EXPECT_EQ(f.controlId, skip) << pin;
            EXPECT_EQ(f.regIndex, 8 + pin / 8) << pin;
            EXPECT_EQ(f.mask, mask) << pin;
            EXPECT_EQ(list.inputModeBits[size_t(pin)].controlId, mode) << pin;
            EXPECT_EQ(list.inputModeBits[size_t(pin)].regIndex, pin / 8) << pin;
            EXPECT_EQ(list.inputModeBits[size_t(pin)].mask, mask) << pin;
            EXPECT_EQ(list.outputModeBits[size_t(pin)].controlId, output) << pin;
            EXPECT_EQ(list.outputModeBits[size_t(pin)].regIndex, 4 + pin / 8) << pin;
            EXPECT_EQ(list.outputModeBits[size_t(pin)].mask, mask) << pin;
        }
    }
}

// The crossbar rules: XBR2 bits 6 and 7 on their boxes, the registers that ask for the crossbar,
// positions 0-14 paged, LIN0 greyed without LIN.
TEST(RivaskCrossbarData, RulesAndWindows) {
    const CrossbarRules withLin = rivask::Rules(false, true), withoutLin = rivask::Rules(false, false);
    EXPECT_EQ(withLin.enableReg, 14);
    EXPECT_EQ(withLin.enableMask, 0x40);
    EXPECT_EQ(withLin.weakPullUpMask, 0x80);
    EXPECT_EQ(withLin.enableBox, 18556);
    EXPECT_EQ(withLin.weakPullUpBox, 18557);
    EXPECT_EQ(withLin.usedRegs, (std::vector<int>{12, 13, 4, 5, 6, 7}));
    EXPECT_EQ(withLin.pagedFirst, 0);
    EXPECT_EQ(withLin.pagedLast, 14);
    EXPECT_TRUE(withLin.unavailableBoxes.empty());
    EXPECT_EQ(withoutLin.unavailableBoxes, (std::vector<int>{18554}));
    const CrossbarWindow w24 = rivask::Window(rivask::Pins24, true), w32 = rivask::Window(rivask::Pins32, true);
    EXPECT_EQ(w24.pinStep, 8);
    EXPECT_EQ(w24.pinColumns, 10);
    EXPECT_EQ(w32.pinStep, 12);
    EXPECT_EQ(w32.pinColumns, 13);
    EXPECT_EQ(w24.rowStep, 12);
    EXPECT_EQ(w24.rowCount, 12);
}

} // namespace
