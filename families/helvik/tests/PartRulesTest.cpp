// Helvik rules for some parts only, each tried on every part: the menus of Helvik03, 04, 07 and 08
// lack EMIF; those of Helvik02, 04, 06, 08, 10 and 12 lack LIN and CAN.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Helvik01", "Helvik02", "Helvik03", "Helvik04", "Helvik05", "Helvik06",
                                         "Helvik07", "Helvik08", "Helvik09", "Helvik10", "Helvik11", "Helvik12"};

// The Peripherals menu offers these items on the listed parts only.
TEST(HelvikPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"EMIF", 0, nullptr, nullptr, "expect-menu 46003 present", "expect-menu 46003 absent",
         "Helvik01 Helvik02 Helvik05 Helvik06 Helvik09 Helvik10 Helvik11 Helvik12"},
        {"LIN and CAN", 0, nullptr, nullptr, "expect-menu 46000 present\nexpect-menu 46001 present",
         "expect-menu 46000 absent\nexpect-menu 46001 absent", "Helvik01 Helvik03 Helvik05 Helvik07 Helvik09 Helvik11"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Helvik", kParts, rows, SCENARIO_RUNNER));
}

// The ADC's input list ends at P3.0 on the 32-pin parts and at P3.7 on the 48-pin and 40-pin parts.
TEST(HelvikPartRules, AdcInputsByPackage) {
    const std::vector<PartRuleRow> rows = {
        {"ADC inputs P3.1 to P3.7", 46008, "ADC", nullptr, "expect-item 14235 \"P3.1\"\nexpect-item 14235 \"P3.7\"",
         "expect-no-item 14235 \"P3.1\"\nexpect-no-item 14235 \"P3.7\"\nexpect-item 14235 \"P3.0\"",
         "Helvik01 Helvik02 Helvik05 Helvik06 Helvik09 Helvik10 Helvik11 Helvik12"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Helvik", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
