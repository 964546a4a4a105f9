// Placement of the SFR page switches around the changed registers of a paged peripheral.
#include "OtherPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const kBefore = "    SFRPAGE   = DMA0_PAGE;\r\n";
const char* const kAsmBefore = "    mov  SFRPAGE,   #DMA0_PAGE\r\n";
const char* const kAfter = "    SFRPAGE   = LEGACY_PAGE;\r\n";
const char* const kAsmAfter = "    mov  SFRPAGE,   #LEGACY_PAGE\r\n";

// Registers with the given values over reset values of 0, each starting with stale texts.
Periph Make(const std::vector<BYTE>& values) {
    Periph p;
    for (BYTE v : values) {
        Reg r;
        r.value = v;
        r.cBefore = r.asmBefore = r.cAfter = r.asmAfter = "stale\r\n";
        p.regs.push_back(r);
    }
    return p;
}

// "b" where a register has the before-texts, "a" the after-texts, "-" neither.
std::string Marks(const Periph& p) {
    std::string out;
    for (const Reg& r : p.regs) {
        std::string m;
        if (r.cBefore == kBefore && r.asmBefore == kAsmBefore) m += "b";
        if (r.cAfter == kAfter && r.asmAfter == kAsmAfter) m += "a";
        if (m.empty())
            m += (r.cBefore.IsEmpty() && r.cAfter.IsEmpty() && r.asmBefore.IsEmpty() && r.asmAfter.IsEmpty()) ? '-' : '?';
        out += m + " ";
    }
    return out;
}

TEST(PageSwitches, OneSwitchBeforeTheFirstAndOneBackAfterTheLastChange) {
    struct Case {
        std::vector<BYTE> values;
        int first, last;
        std::string expected;
    } cases[] = {
        {{0, 0, 0, 0}, 0, 3, "- - - - "},
        {{5, 0, 0, 0}, 0, 3, "ba - - - "},
        {{1, 0, 0, 2}, 0, 3, "b - - a "},
        {{0, 7, 7, 0}, 0, 3, "- b a - "},
        // Outside the range nothing is touched; a range past the end is clamped.
        {{1, 0, 1}, 1, 2, "? - ba "},
        {{0, 1}, 0, 9, "- ba "},
    };
    for (const Case& c : cases) {
        Periph p = Make(c.values);
        abrel::PlacePageSwitches(p, c.first, c.last, "DMA0_PAGE");
        EXPECT_EQ(Marks(p), c.expected);
    }
}

TEST(PageSwitches, ComparesWithTheResetValueNotWithZero) {
    Periph p = Make({0x40, 0x1F});
    p.regs[0].resetValue = 0x40;
    abrel::PlacePageSwitches(p, 0, 1, "DMA0_PAGE");
    EXPECT_EQ(Marks(p), "- ba ");
}

} // namespace
