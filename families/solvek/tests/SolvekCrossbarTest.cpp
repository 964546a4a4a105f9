// The Solvek crossbar tables: every signal record in priority order with its box, register bits,
// minimum and pin range, per package; and the output-mode records of each package.
#include "PortIOPages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SignalCase {
    const char* name;
    const char* label;
    int controlId;
    int reg;
    int mask;
    int minimum;
    int clearValue;
    int first, last;
};

// XBR0 at 4, XBR1 at 5, XBR2 at 6.
const SignalCase kSignals[] = {
    {"SDA", "SDA (SMBUS), ", 15093, 4, 0x01, 0, 0, 0, 0},
    {"SCL", "SCL (SMBUS), ", 15093, 4, 0x01, 0, 0, 1, 1},
    {"SCK", "SCK  (SPI0), ", 15094, 4, 0x02, 0, 0, 0, 2},
    {"MISO", "MISO (SPI0), ", 15094, 4, 0x02, 0, 0, 1, 3},
    {"MOSI", "MOSI (SPI0), ", 15094, 4, 0x02, 0, 0, 2, 4},
    {"NSS", "NSS  (SPI0), ", 15094, 4, 0x02, 0, 0, 3, 5},
    {"TX", "TX   (UART), ", 15095, 4, 0x04, 0, 0, 0, 6},
    {"RX", "RX   (UART), ", 15095, 4, 0x04, 0, 0, 1, 7},
    {"CEX0", "CEX0  (PCA), ", 15096, 4, 0x38, 0x08, 0x00, 0, 8},
    {"CEX1", "CEX1  (PCA), ", 15097, 4, 0x38, 0x10, 0x08, 1, 9},
    {"CEX2", "CEX2  (PCA), ", 15098, 4, 0x38, 0x18, 0x10, 2, 10},
    {"CEX3", "CEX3  (PCA), ", 15099, 4, 0x38, 0x20, 0x18, 3, 11},
    {"CEX4", "CEX4  (PCA), ", 15100, 4, 0x38, 0x28, 0x20, 4, 12},
    {"ECI", "ECI,         ", 15101, 4, 0x40, 0, 0, 0, 13},
    {"CP0", "CP0  (Cmp0), ", 15102, 4, 0x80, 0, 0, 0, 14},
    {"CP1", "CP1  (Cmp1), ", 15103, 5, 0x01, 0, 0, 0, 15},
    {"T0", "T0   (Tmr0), ", 15104, 5, 0x02, 0, 0, 0, 16},
    {"/INT0", "INT0 (Tmr0), ", 15105, 5, 0x04, 0, 0, 0, 17},
    {"T1", "T1   (Tmr1), ", 15106, 5, 0x08, 0, 0, 0, 18},
    {"/INT1", "INT1 (Tmr1), ", 15107, 5, 0x10, 0, 0, 0, 19},
    {"T2", "T2   (Tmr2), ", 15108, 5, 0x20, 0, 0, 0, 20},
    {"T2EX", "T2EX (Tmr2), ", 15109, 5, 0x40, 0, 0, 0, 21},
    {"SYSCLK", "SYSCLK,      ", 15110, 5, 0x80, 0, 0, 0, 22},
    {"CNVSTR", "CNVSTR,      ", 15111, 6, 0x01, 0, 0, 0, 23},
};

pages::xbar::CrossbarSignalList Tables(int pins) {
    pages::xbar::CrossbarSignalList list;
    pages::xbar::InitSignalTables(list, solvek::CrossbarRowsOf(pins), solvek::CrossbarPackageOf(pins), {0, 0, 0},
                                  false);
    return list;
}

TEST(SolvekCrossbar, SignalTablePerPackage) {
    for (const int pins : {24, 16, 8}) {
        SCOPED_TRACE(pins);
        const auto list = Tables(pins);
        EXPECT_EQ(list.pinCount, pins);
        ASSERT_EQ(list.signals.size(), std::size(kSignals));
        for (size_t row = 0; row < list.signals.size(); ++row) {
            SCOPED_TRACE(row);
            const auto& s = list.signals[row];
            SignalCase c = kSignals[row];
            if (pins == 8 && row == 15) { // CP1 has no pin on the 8-pin parts
                c.name = "CP1*";
                c.first = c.last = pages::xbar::kNoPin;
            }
            EXPECT_EQ(std::string(s.name.c_str()), c.name);
            EXPECT_EQ(std::string(s.label.c_str()), c.label);
            EXPECT_EQ(s.gridRow, int(row));
            EXPECT_EQ(s.controlId, c.controlId);
            EXPECT_EQ(s.regIndex, c.reg);
            EXPECT_EQ(s.mask, c.mask);
            EXPECT_EQ(s.minimum, c.minimum);
            if (c.minimum) {
                EXPECT_EQ(s.clearValue, c.clearValue);
            }
            EXPECT_EQ(s.firstPin, c.first);
            EXPECT_EQ(s.lastPin, c.last);
        }
        EXPECT_TRUE(list.skipBits.empty());
        EXPECT_TRUE(list.inputModeBits.empty());
        // Pin p: button 15112 + p on bit p % 8 of PRTnCF at position p / 8.
        ASSERT_EQ(list.outputModeBits.size(), size_t(pins));
        for (int pin = 0; pin < pins; ++pin) {
            EXPECT_EQ(list.outputModeBits[size_t(pin)].controlId, 15112 + pin);
            EXPECT_EQ(list.outputModeBits[size_t(pin)].regIndex, pin / 8);
            EXPECT_EQ(list.outputModeBits[size_t(pin)].mask, 1 << (pin % 8));
        }
    }
}

} // namespace
