// The Lorvin crossbar tables: 20 signal rows in priority order with their registers and ranges,
// three-wire NSS, and per package the crossbar pins, the skip, input-mode and output-mode records
// (the P2 skip bits only with the flag), the 18 grid columns and the grey columns.
#include "PortIOPages.h"

#include <gtest/gtest.h>

using namespace pages::xbar;

namespace {

const PinRegisters kRegs = {6, 0, 3};

CrossbarSignalList Build(int packagePins, bool p2Skip, bool threeWire = false) {
    CrossbarSignalList list;
    InitSignalTables(list, lorvin::CrossbarRows(), lorvin::CrossbarPackageOf(packagePins, p2Skip), kRegs, threeWire);
    return list;
}

TEST(LorvinCrossbarData, SignalRowsInPriorityOrder) {
    struct Case {
        const char* name;
        int first, last, box;
        BYTE reg, mask, minimum;
    } cases[] = {
        {"TX0", 4, 4, 26888, 9, 0x01, 0},    {"RX0", 5, 5, 26888, 9, 0x01, 0},     {"SCK", 0, 19, 26889, 9, 0x02, 0},
        {"MISO", 1, 19, 26889, 9, 0x02, 0},  {"MOSI", 2, 19, 26889, 9, 0x02, 0},   {"NSS", 3, 19, 26889, 9, 0x02, 0},
        {"SDA0", 0, 19, 26890, 9, 0x04, 0},  {"SCL0", 1, 19, 26890, 9, 0x04, 0},   {"CP0", 0, 19, 26891, 9, 0x08, 0},
        {"CP0A", 0, 19, 26892, 9, 0x10, 0},  {"CP1", 0, 19, 26893, 9, 0x20, 0},    {"CP1A", 0, 19, 26894, 9, 0x40, 0},
        {"SYSCLK", 0, 19, 26895, 9, 0x80, 0}, {"CEX0", 0, 19, 26896, 10, 0x03, 1}, {"CEX1", 1, 19, 26897, 10, 0x03, 2},
        {"CEX2", 2, 19, 26898, 10, 0x03, 3}, {"ECI", 0, 19, 26899, 10, 0x04, 0},   {"T0", 0, 19, 27058, 10, 0x08, 0},
        {"T1", 0, 19, 27059, 10, 0x10, 0},   {"T2", 0, 19, 27106, 10, 0x20, 0},
    };
    const CrossbarSignalList list = Build(24, false);
    ASSERT_EQ(list.signals.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const CrossbarSignal& s = list.signals[i];
        EXPECT_EQ(s.name, c.name);
        EXPECT_EQ(s.gridRow, int(i)) << c.name;
        EXPECT_EQ(s.firstPin, c.first) << c.name;
        EXPECT_EQ(s.lastPin, c.last) << c.name;
        EXPECT_EQ(s.controlId, c.box) << c.name;
        EXPECT_EQ(s.regIndex, c.reg) << c.name;
        EXPECT_EQ(s.mask, c.mask) << c.name;
        EXPECT_EQ(s.minimum, c.minimum) << c.name;
        if (c.minimum) {
            EXPECT_EQ(s.clearValue, c.minimum - 1) << c.name;
        }
    }
    EXPECT_EQ(list.signals[6].label, "SDA0(SMBus0),");
    // Three-wire SPI0: NSS* takes no pin, the other SPI rows keep theirs.
    const CrossbarSignalList threeWire = Build(24, false, true);
    EXPECT_EQ(threeWire.signals[5].name, "NSS*");
    EXPECT_EQ(threeWire.signals[5].firstPin, kNoPin);
    EXPECT_EQ(threeWire.signals[5].lastPin, kNoPin);
    EXPECT_EQ(threeWire.signals[2].lastPin, 19);
}

TEST(LorvinCrossbarData, PinTablesByPackageAndP2SkipFlag) {
    struct Case {
        int packagePins;
        bool p2Skip;
        int crossbarPins;
        size_t skips;
        std::vector<int> absent;
    } cases[] = {
        {24, false, 16, 16, {}},           {24, true, 16, 20, {}},
        {20, false, 15, 15, {15, 17}},     {20, true, 15, 19, {15, 17}},
        {16, false, 12, 12, {12, 13, 14, 15, 17}}, {16, true, 12, 16, {12, 13, 14, 15, 17}},
        {0, false, 16, 16, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.packagePins << " pins, P2 skip " << c.p2Skip);
        const CrossbarSignalList list = Build(c.packagePins, c.p2Skip);
        EXPECT_EQ(list.pinCount, c.crossbarPins);
        EXPECT_EQ(list.gridPins, 18);
        EXPECT_EQ(lorvin::CrossbarPackageOf(c.packagePins, c.p2Skip).absentPins, c.absent);
        ASSERT_EQ(list.skipBits.size(), c.skips);
        ASSERT_EQ(list.inputModeBits.size(), 20u);
        ASSERT_EQ(list.outputModeBits.size(), 21u);
        for (const CrossbarSignal& s : list.skipBits) {
            EXPECT_EQ(s.controlId, 26941 + s.firstPin);
            EXPECT_EQ(s.regIndex, 6 + s.firstPin / 8);
            EXPECT_EQ(s.mask, 1 << (s.firstPin % 8));
        }
        // The P2 skip bits follow the package's own pins: P2.0-P2.3 on P2SKIP.
        if (c.p2Skip) {
            EXPECT_EQ(list.skipBits[c.skips - 4].firstPin, 16);
        }
        EXPECT_EQ(list.inputModeBits[19].controlId, 26940);
        EXPECT_EQ(list.inputModeBits[19].regIndex, 2);
        EXPECT_EQ(list.outputModeBits[20].controlId, 26920);
        EXPECT_EQ(list.outputModeBits[20].regIndex, 5);
        EXPECT_EQ(list.outputModeBits[20].mask, 0x10);
    }
}

} // namespace
