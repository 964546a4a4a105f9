// The Kelmar crossbar tables: rows and pin ranges by the port-4 and second-UART flags (the SPI0,
// SMBus and CP0 ranges end lower with port 4), three-wire NSS, no second SMBus, pin counts.
#include "PortIOPages.h"

#include <gtest/gtest.h>

using namespace pages::xbar;

namespace {

// Builds a crossbar signal list in memory for one flag combination and compares its rows, pins and
// control ids with fixed figures, with no dialog involved. Build fills the list from the family's
// row set, package and pin registers, and the tests look signals up by name through Find. Find
// returns a pointer into the list it is given, so that list must outlive the pointer.
CrossbarSignalList Build(bool port4, bool secondUart, bool threeWire = false) {
    CrossbarSignalList list;
    using Line = SingleLine<kelmar::kCrossbarLine>;
    InitSignalTables(list, Line::Rows(port4, secondUart), Line::Package(port4), SingleLinePinRegs(), threeWire);
    return list;
}

const CrossbarSignal* Find(const CrossbarSignalList& list, const char* name) {
    for (const CrossbarSignal& s : list.signals)
        if (s.name == name) return &s;
    return nullptr;
}

TEST(KelmarCrossbarData, RowsAndPinsByFlags) {
    struct Case {
        bool port4, secondUart;
        size_t rows;
        int pins;
    } cases[] = {{false, false, 21, 25}, {false, true, 23, 25}, {true, true, 23, 32}, {true, false, 21, 32}};
    // The flags act independently: the second UART adds two rows (21 to 23), port 4 adds seven
    // pins (25 to 32).
    for (const Case& c : cases) {
        const CrossbarSignalList list = Build(c.port4, c.secondUart);
        EXPECT_EQ(list.signals.size(), c.rows) << c.port4 << c.secondUart;
        EXPECT_EQ(list.pinCount, c.pins) << c.port4 << c.secondUart;
        EXPECT_EQ(list.skipBits.size(), size_t(c.pins)) << c.port4 << c.secondUart;
        EXPECT_EQ(Find(list, "TX1") != nullptr, c.secondUart);
        // A missing name would not reveal a row kept under another name, so the loop below also
        // rules out its register bit.
        EXPECT_EQ(Find(list, "SDA1"), nullptr);
        for (const CrossbarSignal& s : list.signals) EXPECT_FALSE(s.regIndex == 16 && s.mask == 0x02) << s.name;
    }
}

TEST(KelmarCrossbarData, RangesEndLowerWithPort4) {
    struct Case {
        const char* name;
        int first, lastPort4, last;
        int box;
    } cases[] = {
        {"TX0", 4, 4, 4, 11446},    {"RX0", 5, 5, 5, 11446},   {"SCK", 0, 24, 28, 11447},
        {"MISO", 1, 25, 29, 11447}, {"MOSI", 2, 26, 30, 11447}, {"NSS", 3, 27, 31, 11447},
        {"SDA", 0, 28, 30, 11448},  {"SCL", 1, 29, 31, 11448},  {"CP0", 0, 30, 31, 11449},
        {"CP0A", 0, 31, 31, 11450}, {"CEX4", 4, 31, 31, 11458}, {"T1", 0, 31, 31, 11461},
        {"TX1", 0, 30, 30, 11462},  {"RX1", 1, 31, 31, 11462},
    };
    // The second UART stays on in both passes, because TX1 and RX1 have rows only then and a
    // missing signal ends the test.
    for (bool port4 : {true, false}) {
        const CrossbarSignalList list = Build(port4, true);
        for (const Case& c : cases) {
            const CrossbarSignal* s = Find(list, c.name);
            ASSERT_NE(s, nullptr) << c.name;
            EXPECT_EQ(s->firstPin, c.first) << c.name << port4;
            // SCK, for example, must end at pin 24 with port 4 and at 28 without.
            EXPECT_EQ(s->lastPin, port4 ? c.lastPort4 : c.last) << c.name << port4;
            EXPECT_EQ(s->controlId, c.box) << c.name;
        }
    }
    EXPECT_EQ(Find(Build(true, true), "SDA")->label, CString("SDA (SMBus), "));
}

TEST(KelmarCrossbarData, ThreeWireNssTakesNoPin) {
    const CrossbarSignalList list = Build(true, true, true);
    ASSERT_EQ(Find(list, "NSS"), nullptr);
    // The signal stays in the list under a starred name, so code that looks for plain "NSS" finds
    // nothing in three-wire mode.
    const CrossbarSignal* nss = Find(list, "NSS*");
    ASSERT_NE(nss, nullptr);
    EXPECT_EQ(nss->firstPin, kNoPin);
    EXPECT_EQ(Find(list, "SCK")->lastPin, 24);
    EXPECT_EQ(Find(list, "MOSI")->lastPin, 26);
}

} // namespace
