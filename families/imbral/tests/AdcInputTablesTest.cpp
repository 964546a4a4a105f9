// The Imbral converter input tables of both packages: list positions, codes (16 not offered with
// port 4), the internal inputs without registers and the pin registers of the port I/O record
// (P0MDIN..P4MDIN at 0-4, P0SKIP..P3SKIP at 10-13; port 4 has no skip register).
#include "AdcPages.h"

#include <gtest/gtest.h>

namespace {

using pages::MuxInput;
using pages::MuxInputTable;

// A register of 255 with mask 0 marks an input that lacks that register: P4.6 has an input mode
// register but 255 for skip, while Temp Sensor has 255 for both.
struct Expected {
    bool negative;
    const char* name;
    int listIndex, code, mdinReg, mdinMask, skipReg, skipMask;
};

// Each row is looked up twice, by list position and then back by code, so an entry whose two
// numbers disagree fails in one direction. Both tables must have the same number of entries.
void Check(int deviceId, size_t count, std::initializer_list<Expected> cases) {
    MuxInputTable positive, negative;
    imbral::FillAdcInputTables(deviceId, positive, negative);
    EXPECT_EQ(positive.Entries().size(), count);
    EXPECT_EQ(negative.Entries().size(), count);
    for (const Expected& c : cases) {
        const MuxInputTable& t = c.negative ? negative : positive;
        const MuxInput e = t.FindByIndex(BYTE(c.listIndex));
        EXPECT_EQ(CString(e.name), CString(c.name)) << deviceId << " " << c.listIndex;
        EXPECT_EQ(e.muxCode, c.code) << c.name;
        EXPECT_EQ(t.FindByMux(BYTE(c.code)).listIndex, c.listIndex) << c.name;
        EXPECT_EQ(e.inputModeReg, c.mdinReg) << c.name;
        EXPECT_EQ(e.inputModeMask, c.mdinMask) << c.name;
        EXPECT_EQ(e.skipReg, c.skipReg) << c.name;
        EXPECT_EQ(e.skipMask, c.skipMask) << c.name;
    }
}

TEST(ImbralAdcInputs, WithPort4) {
    // 34 entries fill positions 0 to 33. Position and code agree up to P4.6 (15 and 15); the
    // unused code 16 then moves later codes up by one, so P0.3 at position 16 has code 17 and P4.7
    // at 33 has 34.
    Check(0x04000000, 34,
          {{false, "P2.0", 0, 0, 2, 0x01, 12, 0x01},
           {false, "P2.5", 4, 4, 2, 0x20, 12, 0x20},
           {false, "P4.6", 15, 15, 4, 0x40, 255, 0},
           {false, "P0.3", 16, 17, 0, 0x08, 10, 0x08},
           {false, "P1.0", 20, 21, 1, 0x01, 11, 0x01},
           {false, "P3.6", 28, 29, 3, 0x40, 13, 0x40},
           {false, "Temp Sensor", 29, 30, 255, 0, 255, 0},
           {false, "VDD", 30, 31, 255, 0, 255, 0},
           {true, "VREF", 29, 30, 255, 0, 255, 0},
           {true, "GND", 30, 31, 255, 0, 255, 0},
           {true, "P4.7", 33, 34, 4, 0x80, 255, 0}});
    MuxInputTable positive, negative;
    imbral::FillAdcInputTables(0x0400000A, positive, negative);
    // A lookup that finds no entry reports list position 255.
    EXPECT_EQ(positive.FindByMux(16).listIndex, 255);
    EXPECT_EQ(negative.FindByMux(16).listIndex, 255);
}

TEST(ImbralAdcInputs, WithoutPort4) {
    // The pins in these rows have equal position and code, but the internal inputs keep codes 30
    // and 31, so Temp Sensor sits at position 21 with code 30.
    Check(0x04000001, 23,
          {{false, "P1.0", 0, 0, 1, 0x01, 11, 0x01},
           {false, "P2.7", 15, 15, 2, 0x80, 12, 0x80},
           {false, "P3.0", 16, 16, 3, 0x01, 13, 0x01},
           {false, "P0.0", 17, 17, 0, 0x01, 10, 0x01},
           {true, "P0.5", 20, 20, 0, 0x20, 10, 0x20},
           {false, "Temp Sensor", 21, 30, 255, 0, 255, 0},
           {true, "GND", 22, 31, 255, 0, 255, 0}});
}

} // namespace
