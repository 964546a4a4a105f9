// Solvek rules for some parts only, each tried on every part: the interrupt pages hide the CP1
// boxes on package group C (Solvek03, 08, 13 and 18); the Port I/O sheet of the package group:
// 24 crossbar pins and the "Ports 3 Output" page on group A (Solvek01, 06, 11, 16 and 19), 16 pins
// on group B (Solvek02, 07, 12, 17 and 20), 8 pins and no CP1 pin on group C.
// The Peripherals menu's items that some parts lack are tried the same way.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;
using partrule::PartSplitRow;

const std::vector<std::string> kParts = {"Solvek01", "Solvek02", "Solvek03", "Solvek06", "Solvek07",
                                         "Solvek08", "Solvek11", "Solvek12", "Solvek13", "Solvek16",
                                         "Solvek17", "Solvek18", "Solvek19", "Solvek20"};

TEST(SolvekPartRules, InterruptBoxesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"CP1 interrupt boxes hidden", 47006, "Interrupts", nullptr, "expect-hidden 15021\nexpect-hidden 15039",
         "expect-visible 15021\nexpect-visible 15039", "Solvek03 Solvek08 Solvek13 Solvek18"},
        {"CP1 interrupt boxes hidden (Interrupt Priority)", 47006, "Interrupts", "Interrupt Priority",
         "expect-hidden 15026\nexpect-hidden 15027", "expect-visible 15026\nexpect-visible 15027",
         "Solvek03 Solvek08 Solvek13 Solvek18"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Solvek", kParts, rows, SCENARIO_RUNNER));
}

// The Peripherals menu offers these items on the listed parts only.
TEST(SolvekPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"DACs", 0, nullptr, nullptr, "expect-menu 47008 present", "expect-menu 47008 absent",
         "Solvek01 Solvek02 Solvek03 Solvek06 Solvek07 Solvek08 Solvek11 Solvek12 Solvek13 Solvek16 Solvek17 Solvek18"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Solvek", kParts, rows, SCENARIO_RUNNER));
}

// Package group C (Solvek03, 08, 13 and 18) has comparator 0 only and no AIN4 to AIN7 pairs on its
// ADC page (elsewhere the pair pictures show only for a pair that is chosen).
TEST(SolvekPartRules, ComparatorAndAdcByPackage) {
    const std::vector<PartRuleRow> rows = {
        {"Comparator1 page absent", 47007, "Comparator", nullptr, "expect-pages \"Comparator0\"",
         "expect-pages \"Comparator0\" \"Comparator1\"", "Solvek03 Solvek08 Solvek13 Solvek18"},
        {"AIN4 to AIN7 pair boxes hidden", 47016, "ADC", nullptr,
         "expect-hidden 15369\nexpect-hidden 15370\nexpect-hidden 15363\nexpect-hidden 15364\nexpect-hidden "
         "15371\nexpect-hidden 15372\nexpect-hidden 15274",
         "expect-visible 15369\nexpect-visible 15370\nexpect-visible 15363\nexpect-visible 15364\nexpect-visible 15274",
         "Solvek03 Solvek08 Solvek13 Solvek18"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Solvek", kParts, rows, SCENARIO_RUNNER));
}

constexpr const char* kGroupA = "Solvek01 Solvek06 Solvek11 Solvek16 Solvek19";
constexpr const char* kGroupB = "Solvek02 Solvek07 Solvek12 Solvek17 Solvek20";
constexpr const char* kGroupC = "Solvek03 Solvek08 Solvek13 Solvek18";

// The grid's pin columns, the output-mode buttons past the last pin hidden, CP1's row and box; the
// pin table that OK writes (the crossbar enabled, so that the port function is written) ends at the
// last pin.
TEST(SolvekPartRules, PortIOByPackage) {
    const auto table = [](const char* lastPin) {
        return partrule::PinTableAfterOk(47001, "Port I/O", "", 15083, lastPin, "    XBR2      = 0x40;");
    };
    const std::string tableA = table("P2.7  -  Unassigned,  Open-Drain  "),
                      tableB = table("P1.7  -  Unassigned,  Open-Drain  "),
                      tableC = table("P0.7  -  Unassigned,  Open-Drain  ");
    const std::vector<PartSplitRow> rows = {
        {"crossbar by package group", 0, 47001, "Port I/O", nullptr,
         {{kGroupA, "expect-pages \"Priority Crossbar\" \"Ports 3 Output\"\nexpect-grid-size 15082 26 25\n"
                    "expect-visible 15135\nexpect-visible 15103\nexpect-cell 15082 17 0 \"CP1\""},
          {kGroupB, "expect-pages \"Priority Crossbar\"\nexpect-grid-size 15082 26 17\nexpect-visible 15127\n"
                    "expect-hidden 15128\nexpect-hidden 15135\nexpect-visible 15103\nexpect-cell 15082 17 0 \"CP1\""},
          {kGroupC, "expect-pages \"Priority Crossbar\"\nexpect-grid-size 15082 26 9\nexpect-visible 15119\n"
                    "expect-hidden 15120\nexpect-hidden 15135\nexpect-hidden 15103\nexpect-cell 15082 17 0 \"CP1*\""}}},
        {"pin table by package group", 0, 0, nullptr, nullptr,
         {{kGroupA, tableA.c_str()}, {kGroupB, tableB.c_str()}, {kGroupC, tableC.c_str()}}},
    };
    EXPECT_TRUE(partrule::EverySplitOnEveryPart("Solvek", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
