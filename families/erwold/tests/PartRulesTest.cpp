// Erwold rules for some parts only, each tried on every part: the Peripherals menu offers EMIF on
// the 48-pin and 40-pin parts, LIN and CAN on the odd-numbered parts.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Erwold01", "Erwold02", "Erwold03", "Erwold04", "Erwold05", "Erwold06",
                                         "Erwold07", "Erwold08", "Erwold09", "Erwold10", "Erwold11", "Erwold12"};

// The Peripherals menu offers these items on the listed parts only.
TEST(ErwoldPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"EMIF", 0, nullptr, nullptr, "expect-menu 39007 present", "expect-menu 39007 absent",
         "Erwold01 Erwold02 Erwold05 Erwold06 Erwold09 Erwold10 Erwold11 Erwold12"},
        {"LIN and CAN", 0, nullptr, nullptr, "expect-menu 39009 present\nexpect-menu 39005 present",
         "expect-menu 39009 absent\nexpect-menu 39005 absent", "Erwold01 Erwold03 Erwold05 Erwold07 Erwold09 Erwold11"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Erwold", kParts, rows, SCENARIO_RUNNER));
}

// The ADC's input list ends at P3.0 on the 32-pin parts and at P3.7 on the 48-pin and 40-pin parts.
TEST(ErwoldPartRules, AdcInputsByPackage) {
    const std::vector<PartRuleRow> rows = {
        {"ADC inputs P3.1 to P3.7", 39004, "ADC", nullptr, "expect-item 7514 \"P3.1\"\nexpect-item 7514 \"P3.7\"",
         "expect-no-item 7514 \"P3.1\"\nexpect-no-item 7514 \"P3.7\"\nexpect-item 7514 \"P3.0\"",
         "Erwold01 Erwold02 Erwold05 Erwold06 Erwold09 Erwold10 Erwold11 Erwold12"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Erwold", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
