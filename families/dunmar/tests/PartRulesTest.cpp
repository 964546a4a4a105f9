// Dunmar rules for some parts only, each tried on every part: the Peripherals menu offers EMIF on
// the 40-pin parts, LIN and CAN on the parts that have them.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Dunmar01", "Dunmar02", "Dunmar03", "Dunmar04", "Dunmar05", "Dunmar06", "Dunmar07", "Dunmar08", "Dunmar09", "Dunmar10", "Dunmar11", "Dunmar12", "Dunmar13", "Dunmar14", "Dunmar15", "Dunmar16", "Dunmar17", "Dunmar18", "Dunmar19", "Dunmar20", "Dunmar21", "Dunmar22", "Dunmar23", "Dunmar24"};

// The Peripherals menu offers these items on the listed parts only.
TEST(DunmarPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"EMIF", 0, "None", nullptr, "expect-menu 50103 present", "expect-menu 50103 absent", "Dunmar17 Dunmar18 Dunmar19 Dunmar20 Dunmar21 Dunmar22 Dunmar23 Dunmar24"},
        {"LIN", 0, "None", nullptr, "expect-menu 50100 present", "expect-menu 50100 absent", "Dunmar01 Dunmar03 Dunmar05 Dunmar07 Dunmar09 Dunmar11 Dunmar13 Dunmar15 Dunmar17 Dunmar19 Dunmar21 Dunmar23"},
        {"CAN", 0, "None", nullptr, "expect-menu 50101 present", "expect-menu 50101 absent", "Dunmar01 Dunmar02 Dunmar05 Dunmar06 Dunmar09 Dunmar10 Dunmar13 Dunmar14 Dunmar17 Dunmar18 Dunmar21 Dunmar22"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Dunmar", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
