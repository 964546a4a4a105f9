// Status texts of the Jastel comparator pages in both of their states: the falling and rising
// interrupt texts of both comparators and their crossbar texts, each bit alone against every
// other bit of its register, so a text that reads a neighbour's bit shows the wrong state.
#include "StatusTextCheck.h"

namespace {

using statuscheck::StatusTextRow;

constexpr int kComparators = 33607;
constexpr const char* kSheet = "Comparator";

const std::vector<StatusTextRow> kRows = {
    // EIE1: Comparator0 falling bit 4, rising bit 5; Comparator1 falling bit 6, rising bit 7.
    {"Jastel02", kComparators, kSheet, "Comparator0", 1697, "EIE1", 0xEF, "Comparator0 Falling Interrupt is Disabled",
     0x10, "Comparator0 Falling Interrupt is Enabled"},
    {"Jastel02", kComparators, kSheet, "Comparator0", 1706, "EIE1", 0xDF, "Comparator0 Rising Interrupt is Disabled",
     0x20, "Comparator0 Rising Interrupt is Enabled"},
    {"Jastel02", kComparators, kSheet, "Comparator1", 1710, "EIE1", 0xBF, "Comparator1 Falling Interrupt is Disabled",
     0x40, "Comparator1 Falling Interrupt is Enabled"},
    {"Jastel02", kComparators, kSheet, "Comparator1", 1711, "EIE1", 0x7F, "Comparator1 Rising Interrupt is Disabled",
     0x80, "Comparator1 Rising Interrupt is Enabled"},
    // PRT1MX: CP0 bit 0, CP1 bit 1.
    {"Jastel02", kComparators, kSheet, "Comparator0", 1708, "PRT1MX", 0xFE, "CP0 is Disabled on the Crossbar", 0x01,
     "CP0 is Enabled on the Crossbar"},
    {"Jastel02", kComparators, kSheet, "Comparator1", 1712, "PRT1MX", 0xFD, "CP1 is Disabled on the Crossbar", 0x02,
     "CP1 is Enabled on the Crossbar"},
};

TEST(StatusTexts, EveryStatusTextInBothStates) { EXPECT_TRUE(statuscheck::EveryTextShown(kRows, SCENARIO_RUNNER)); }

} // namespace
