// Solvek rules for some parts only, each tried on every part: the interrupt pages hide the CP1
// boxes on package group C (Solvek03, 08, 13 and 18).
// The Peripherals menu's items that some parts lack are tried the same way.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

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

} // namespace
