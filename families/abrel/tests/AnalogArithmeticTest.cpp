/*
 * Checks the arithmetic behind the analog pages in both directions, from a wanted frequency or
 * current to register bits and back, with -1 for a request that can't be met. It also checks that
 * ADC input codes are unique and looks up one label in the dialog template, none of which needs a
 * document.
 */
#include "AnalogPages.h"

#include <gtest/gtest.h>

#include <set>

using namespace abrel::analog;

// The divider is FCLK / target - 1, rounded, and must fit in 0 to 31. 3250000 / 100000 - 1 is
// 31.5, which rounds to 32 and is refused, so the limit applies after rounding. A zero on either
// side gives -1.
TEST(SarDivider, RoundsHalfUpAndRefusesWhatDoesNotFit) {
    struct Case {
        UINT fclk, target;
        int ad0sc;
    } cases[] = {
        {24500000, 3000000, 7},   // x = 7.17
        {24500000, 2000000, 11},  // x = 11.25
        {2500000, 1000000, 2},    // x = 1.5 rounds up
        {24500000, 30000000, 0},  // faster than FCLK
        {3200000, 100000, 31},    // largest divider
        {3250000, 100000, -1},    // x = 31.5 rounds to 32
        {24500000, 100000, -1},
        {0xFFFFFFFFu, 1, -1},     // far beyond any divider
        {0, 1000, -1},
        {24500000, 0, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(SarDivider(c.fclk, c.target), c.ad0sc) << c.fclk << " / " << c.target;
}

// The quotient is cut, not rounded: 24500000 / 3 gives 8166666.
TEST(SarClock, DividesByDividerPlusOne) {
    EXPECT_EQ(SarClock(24500000, 2), 8166666u);
    EXPECT_EQ(SarClock(20000000, 31), 625000u);
    EXPECT_EQ(SarClock(0, 0), 0u);
}

// Bit 6 selects steps of 8 instead of 1 and the low six bits count them: 0x7F is 63 * 8 = 504.
TEST(ReferenceCurrent, StepOfTheRange) {
    EXPECT_EQ(ReferenceCurrent(0x3F), 63);
    EXPECT_EQ(ReferenceCurrent(0x7F), 504);
    EXPECT_EQ(ReferenceCurrent(0xC1), 8);  // the direction bit does not count
    EXPECT_EQ(ReferenceCurrent(0x40), 0);
}

// The result is the step count without the range bit: 96 / 8 = 12 gives 0x0C, while 512 / 8 = 64
// no longer fits in six bits.
TEST(ReferenceCurrentValue, MultiplesOfTheStepUpToTheMaximum) {
    struct Case {
        UINT microAmps;
        bool high;
        int value;
    } cases[] = {
        {96, true, 0x0C}, {100, true, -1}, {504, true, 63}, {512, true, -1}, {0, true, 0},
        {63, false, 63},  {64, false, -1}, {0xFFFFFFFFu, true, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(ReferenceCurrentValue(c.microAmps, c.high), c.value) << c.microAmps;
}

// Each list entry has its own mux code, so a code selects at most one entry.
TEST(AdcInputCodes, CodesAreDistinctFiveBitValues) {
    for (int id : {0, 221, 223, 231, 0x02000000, 0x02000009, 0x0200000A, 0x0200001B}) {
        const std::vector<int> codes = AdcInputCodes(id);
        const std::set<int> distinct(codes.begin(), codes.end());
        EXPECT_EQ(distinct.size(), codes.size()) << id;
        EXPECT_GE(*distinct.begin(), 0) << id;
        EXPECT_LE(*distinct.rbegin(), 31) << id;
        EXPECT_EQ(codes.back(), 31) << id; // "Ground"
    }
}

namespace {
// Searches depth first, children included; the result points into the given items.
const DlgItem* FindStatic(const std::vector<DlgItem>& items, const char* prefix) {
    for (const DlgItem& item : items) {
        if (item.kind == WndKind::Static && item.text.Find(prefix) == 0) return &item;
        if (const DlgItem* inner = FindStatic(item.children, prefix)) return inner;
    }
    return nullptr;
}
} // namespace

TEST(AdcTemplate, Ad0scBoxLabel) {
    CResourceModule module("analog-test");
    abrel::AddAnalogTemplates(module);
    const DlgTemplate* adc = module.FindDialog(23077);
    ASSERT_NE(adc, nullptr);
    const DlgItem* label = FindStatic(adc->items, "AD0SC Value");
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->text, "AD0SC Value (Hex)");
}
