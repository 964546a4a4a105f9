// Dunmar rules for some parts only, each tried on every part: the Peripherals menu offers EMIF on
// the 40-pin parts, LIN and CAN on the parts that have them.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Dunmar01", "Dunmar02", "Dunmar03", "Dunmar04", "Dunmar05", "Dunmar06",
                                         "Dunmar07", "Dunmar08", "Dunmar09", "Dunmar10", "Dunmar11", "Dunmar12",
                                         "Dunmar13", "Dunmar14", "Dunmar15", "Dunmar16", "Dunmar17", "Dunmar18",
                                         "Dunmar19", "Dunmar20", "Dunmar21", "Dunmar22", "Dunmar23", "Dunmar24"};

// The Peripherals menu offers these items on the listed parts only.
TEST(DunmarPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"EMIF", 0, nullptr, nullptr, "expect-menu 50103 present", "expect-menu 50103 absent",
         "Dunmar17 Dunmar18 Dunmar19 Dunmar20 Dunmar21 Dunmar22 Dunmar23 Dunmar24"},
        {"LIN", 0, nullptr, nullptr, "expect-menu 50100 present", "expect-menu 50100 absent",
         "Dunmar01 Dunmar03 Dunmar05 Dunmar07 Dunmar09 Dunmar11 Dunmar13 Dunmar15 Dunmar17 Dunmar19 Dunmar21 Dunmar23"},
        {"CAN", 0, nullptr, nullptr, "expect-menu 50101 present", "expect-menu 50101 absent",
         "Dunmar01 Dunmar02 Dunmar05 Dunmar06 Dunmar09 Dunmar10 Dunmar13 Dunmar14 Dunmar17 Dunmar18 Dunmar21 Dunmar22"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Dunmar", kParts, rows, SCENARIO_RUNNER));
}

// The ADC's input list ends at P2.1 on the 24-pin parts, at P3.0 on the 32-pin parts and at P3.7 on
// the 40-pin parts.
TEST(DunmarPartRules, AdcInputsByPackage) {
    const std::vector<PartRuleRow> rows = {
        {"ADC inputs P2.2 to P3.0", 50108, "ADC", nullptr, "expect-item 19320 \"P2.2\"\nexpect-item 19320 \"P3.0\"",
         "expect-no-item 19320 \"P2.2\"\nexpect-no-item 19320 \"P3.0\"\nexpect-item 19320 \"P2.1\"\nexpect-item 19320 "
         "\"Temp Sensor\"",
         "Dunmar09 Dunmar10 Dunmar11 Dunmar12 Dunmar13 Dunmar14 Dunmar15 Dunmar16 Dunmar17 Dunmar18 Dunmar19 Dunmar20 "
         "Dunmar21 Dunmar22 Dunmar23 Dunmar24"},
        {"ADC inputs P3.1 to P3.7", 50108, "ADC", nullptr, "expect-item 19320 \"P3.1\"\nexpect-item 19320 \"P3.7\"",
         "expect-no-item 19320 \"P3.1\"\nexpect-no-item 19320 \"P3.7\"",
         "Dunmar17 Dunmar18 Dunmar19 Dunmar20 Dunmar21 Dunmar22 Dunmar23 Dunmar24"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Dunmar", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
