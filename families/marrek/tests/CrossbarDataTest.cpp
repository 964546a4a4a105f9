// The Marrek crossbar tables: 19 signal rows in priority order with their registers and ranges
// (SYSCLK after CP0A, SMBus1 last), three-wire NSS, and per package flag the crossbar pins, the
// grid columns, the skip records (P2.0-P2.3 only with flag 1) and all 20 input-mode and 21
// output-mode records with their controls.
#include "PortIOPages.h"

#include <gtest/gtest.h>

using namespace pages::xbar;

namespace {

// First register of the skip, input mode and output mode groups, in that order. The pin tests
// below rely on it with 6 + pin / 8, 0 + pin / 8 and 3 + pin / 8.
const PinRegisters kRegs = {6, 0, 3};

// Builds a fresh list for each call, so nothing carries over between packages or wire modes.
CrossbarSignalList Build(int packageFlag, bool threeWire = false) {
    CrossbarSignalList list;
    InitSignalTables(list, marrek::CrossbarRows(), marrek::CrossbarPackageOf(packageFlag), kRegs, threeWire);
    return list;
}

TEST(MarrekCrossbarData, SignalRowsInPriorityOrder) {
    // Signals of one peripheral share a box, register and mask, as the four SPI rows do with
    // 25113, 9 and 0x02. The first pin leaves room for the earlier signals of the same group, so
    // NSS starts at 3. TX0 and RX0 are fixed on pins 4 and 5.
    struct Case {
        const char* name;
        const char* label;
        int first, last, box;
        BYTE reg, mask, minimum;
    } cases[] = {
        {"TX0", "TX0 (UART0), ", 4, 4, 25112, 9, 0x01, 0},    {"RX0", "RX0 (UART0), ", 5, 5, 25112, 9, 0x01, 0},
        {"SCK", "SCK  (SPI0), ", 0, 19, 25113, 9, 0x02, 0},   {"MISO", "MISO (SPI0), ", 1, 19, 25113, 9, 0x02, 0},
        {"MOSI", "MOSI (SPI0), ", 2, 19, 25113, 9, 0x02, 0},  {"NSS", "NSS  (SPI0), ", 3, 19, 25113, 9, 0x02, 0},
        {"SDA0", "SDA0(SMBus0),", 0, 19, 25114, 9, 0x04, 0},  {"SCL0", "SCL0(SMBus0),", 1, 19, 25114, 9, 0x04, 0},
        {"CP0", "CP0  (Cmp0), ", 0, 19, 25115, 9, 0x10, 0},   {"CP0A", "CP0A (Cmp0), ", 0, 19, 25116, 9, 0x20, 0},
        {"SYSCLK", "SYSCLK,      ", 0, 19, 25117, 9, 0x08, 0}, {"CEX0", "CEX0  (PCA), ", 0, 19, 25118, 10, 0x03, 1},
        {"CEX1", "CEX1  (PCA), ", 1, 19, 25119, 10, 0x03, 2}, {"CEX2", "CEX2  (PCA), ", 2, 19, 25120, 10, 0x03, 3},
        {"ECI", "ECI,         ", 0, 19, 25121, 10, 0x08, 0},  {"T0", "T0  (Timr0), ", 0, 19, 25122, 10, 0x10, 0},
        {"T1", "T1  (Timr1), ", 0, 19, 25123, 10, 0x20, 0},   {"SDA1", "SDA1(SMBus1),", 0, 19, 25313, 9, 0x40, 0},
        {"SCL1", "SCL1(SMBus1),", 1, 19, 25313, 9, 0x40, 0},
    };
    // Both packages must give identical rows: the last pin stays 19 even with flag 0, which has
    // only 16 crossbar pins.
    for (const int flag : {1, 0}) {
        SCOPED_TRACE(testing::Message() << "package flag " << flag);
        const CrossbarSignalList list = Build(flag);
        // A fatal check, because the loop below indexes the list by the table's size.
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
            // A cleared CEX box leaves one pin fewer.
            if (c.minimum) {
                // The CEX rows share the two-bit field 0x03. Clearing CEX1, whose minimum is 2,
                // leaves 1, which still meets the minimum of CEX0.
                EXPECT_EQ(s.clearValue, c.minimum - 1) << c.name;
            }
        }
    }
    // Three-wire SPI0: NSS* takes no pin, the other SPI rows keep theirs.
    const CrossbarSignalList threeWire = Build(1, true);
    EXPECT_EQ(threeWire.signals[5].name, "NSS*");
    EXPECT_EQ(threeWire.signals[5].firstPin, kNoPin);
    EXPECT_EQ(threeWire.signals[5].lastPin, kNoPin);
    // Rows 2 to 4 are SCK, MISO and MOSI, with first pins 0, 1 and 2 as in four-wire mode.
    for (int row : {2, 3, 4}) {
        EXPECT_EQ(threeWire.signals[size_t(row)].firstPin, row - 2);
        EXPECT_EQ(threeWire.signals[size_t(row)].lastPin, 19);
    }
}

TEST(MarrekCrossbarData, PinTablesByPackageFlag) {
    // The hidden ids of flag 0 follow from the control formulas below. 25181 to 25184 are the skip
    // boxes 25165 + 16 to 19, 25161 to 25164 the input modes 25145 + 16 to 19, and 25141 to 25144
    // the output modes 25124 + 17 to 20. The output mode of P2.0, 25140, stays visible, in line
    // with 17 grid pins.
    struct Case {
        int flag;
        int crossbarPins, gridPins;
        size_t skips;
        std::vector<int> hidden, shown;
    } cases[] = {
        {1, 20, 21, 20, {25226, 25227, 25333}, {25334, 25335, 25336}},
        {0, 16, 17, 16,
         {25181, 25182, 25183, 25184, 25161, 25162, 25163, 25164, 25141, 25142, 25143, 25144, 25228, 25229, 25334,
          25335, 25336},
         {25333}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "package flag " << c.flag);
        const CrossbarSignalList list = Build(c.flag);
        const CrossbarPackage& package = marrek::CrossbarPackageOf(c.flag);
        EXPECT_EQ(list.pinCount, c.crossbarPins);
        EXPECT_EQ(list.gridPins, c.gridPins);
        EXPECT_TRUE(package.absentPins.empty());
        EXPECT_EQ(package.hiddenControls, c.hidden);
        EXPECT_EQ(package.shownControls, c.shown);
        ASSERT_EQ(list.skipBits.size(), c.skips);
        for (size_t pin = 0; pin < list.skipBits.size(); ++pin) {
            const CrossbarSignal& s = list.skipBits[pin];
            EXPECT_EQ(s.name, "Skipped");
            EXPECT_EQ(s.label, "Skipped,     ");
            EXPECT_EQ(s.firstPin, int(pin));
            EXPECT_EQ(s.lastPin, int(pin));
            // Pin 17, which is P2.1, gives control 25182, register 6 + 2 = 8 and mask 0x02.
            EXPECT_EQ(s.controlId, 25165 + int(pin));
            EXPECT_EQ(s.regIndex, 6 + pin / 8);
            EXPECT_EQ(s.mask, 1 << (pin % 8));
        }
        // Input modes of P0.0-P2.3 and output modes of P0.0-P2.4 in both packages.
        ASSERT_EQ(list.inputModeBits.size(), 20u);
        // The mode records do not shrink with the package; with flag 0 the extra controls are
        // hidden instead.
        ASSERT_EQ(list.outputModeBits.size(), 21u);
        for (size_t pin = 0; pin < 21; ++pin) {
            // Pin 20, P2.4, has an output mode but no input mode record, so the guard keeps the
            // index in range. Its output record is control 25144, register 5, mask 0x10.
            if (pin < 20) {
                const CrossbarSignal& in = list.inputModeBits[pin];
                EXPECT_EQ(in.controlId, 25145 + int(pin));
                EXPECT_EQ(in.regIndex, 0 + pin / 8);
                EXPECT_EQ(in.mask, 1 << (pin % 8));
            }
            const CrossbarSignal& out = list.outputModeBits[pin];
            EXPECT_EQ(out.controlId, 25124 + int(pin));
            EXPECT_EQ(out.regIndex, 3 + pin / 8);
            EXPECT_EQ(out.mask, 1 << (pin % 8));
        }
    }
    // Any flag but 1 is the smaller package.
    EXPECT_EQ(&marrek::CrossbarPackageOf(7), &marrek::CrossbarPackageOf(0));
}

} // namespace
