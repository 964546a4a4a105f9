// Comparator input lists and capacitive sense channel lists of the Calvet parts.
#include "ComparatorPages.h"

#include <gtest/gtest.h>

#include <string>

using namespace calvet;

namespace {

// The ids run on from 0x1000000 in part order, so a part's id is 0x1000000 plus its number less
// one: Calvet25 gives 24, which is 0x18, hence 0x1000018.
constexpr int kCalvet01 = 0x1000000, kCalvet02 = 0x1000001, kCalvet03 = 0x1000002, kCalvet04 = 0x1000003,
              kCalvet07 = 0x1000006, kCalvet25 = 0x1000018, kCalvet35 = 0x1000022, kCalvet36 = 0x1000023;

// Every entry is followed by a blank, the last one too, so the expected strings below must end in
// a blank. Order counts as well as content.
std::string Texts(const pages::ComparatorInputs& list) {
    std::string out;
    for (const auto& e : list) out += std::string(e.text) + " ";
    return out;
}

TEST(CalvetComparatorInputs, ListsByPart) {
    struct Case {
        int deviceId;
        bool negative;
        const char* texts;
    } cases[] = {
        {kCalvet01, false, "P0.0 P0.2 P0.4 P0.6 P1.0 P1.2 P1.4 P1.6 VREG "},
        {kCalvet03, true, "P0.1 P0.3 P0.5 P0.7 P1.1 P1.3 P1.5 P1.7 VREG "},
        {kCalvet04, false, "P0.0 P0.2 P0.4 P0.6 P1.0 P1.2 VREG "},
        {kCalvet04, true, "P0.1 P0.3 P0.5 P0.7 P1.1 P1.3 VREG "},
        {kCalvet36, true, "P0.1 P0.3 P0.5 P0.7 P1.1 P1.3 VREG "},
    };
    for (const Case& c : cases) EXPECT_EQ(Texts(ComparatorInputs(c.deviceId, c.negative)), c.texts) << c.deviceId;
}

// VREG is code 8 and checked as pin P2.0; the smaller lists keep the codes of the larger ones.
TEST(CalvetComparatorInputs, CodesAndPins) {
    const auto& small = ComparatorInputs(kCalvet04, true);
    ASSERT_EQ(small.size(), 7u);
    // Index and code part here: the seven-entry list has no codes 6 and 7, so its last entry,
    // index 6, carries code 8. Pins count eight to a port, so P2.0 is 2 * 8 + 0 = 16 and P1.3 is 8
    // + 3 = 11.
    EXPECT_EQ(small[6].code, 8);
    EXPECT_EQ(small[6].pin, 16);
    EXPECT_EQ(small[5].code, 5);
    EXPECT_EQ(small[5].pin, 11);
    const auto& large = ComparatorInputs(kCalvet01, false);
    EXPECT_EQ(large[7].code, 7);
    EXPECT_EQ(large[7].pin, 14);
}

TEST(CalvetComparatorInputs, StoredCodeSelectsByName) {
    struct Case {
        int deviceId;
        bool negative;
        // The entry is an index into the part's list, not a code: on Calvet04 code 8 gives entry
        // 6. Codes 6 and 7, which only the longer lists hold, clear the selection there, while 9
        // and 0xF, beyond every list, keep it.
        int code, entry;
    } cases[] = {
        {kCalvet01, true, 6, 6},   {kCalvet01, false, 8, 8},  {kCalvet04, false, 8, 6},
        {kCalvet04, true, 5, 5},   {kCalvet04, true, 6, pages::kClearSelection},
        {kCalvet04, false, 7, pages::kClearSelection},
        {kCalvet01, true, 9, pages::kKeepSelection}, {kCalvet04, false, 0xF, pages::kKeepSelection},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComparatorEntryOfCode(c.deviceId, c.negative, c.code), c.entry) << c.deviceId << " " << c.code;
}

TEST(CalvetCapacitiveSense, ChannelCountByPart) {
    const std::pair<int, size_t> cases[] = {{kCalvet01, 16}, {kCalvet07, 16}, {kCalvet04, 12}, {kCalvet25, 12},
                                            {kCalvet02, 8},  {kCalvet35, 8},  {kCalvet03, 0},  {kCalvet36, 0}};
    for (const auto& [id, count] : cases) {
        const std::vector<int> codes = Cs0MuxCodes(id);
        // The sizes must agree before the elements are compared; a mismatch ends the whole test,
        // so the parts after it are not tried.
        ASSERT_EQ(codes.size(), count) << id;
        for (size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(codes[i], int(i));
    }
}

} // namespace
