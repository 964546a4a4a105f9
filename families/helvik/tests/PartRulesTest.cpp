// Helvik rules for some parts only, each tried on every part: the menus of Helvik03, 04, 07 and 08
// lack EMIF; those of Helvik02, 04, 06, 08, 10 and 12 lack LIN and CAN.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Helvik01", "Helvik02", "Helvik03", "Helvik04", "Helvik05", "Helvik06", "Helvik07", "Helvik08", "Helvik09", "Helvik10", "Helvik11", "Helvik12"};

// The Peripherals menu offers these items on the listed parts only.
TEST(HelvikPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"EMIF", 0, "None", nullptr, "expect-menu 46003 present", "expect-menu 46003 absent", "Helvik01 Helvik02 Helvik05 Helvik06 Helvik09 Helvik10 Helvik11 Helvik12"},
        {"LIN and CAN", 0, "None", nullptr, "expect-menu 46000 present\nexpect-menu 46001 present", "expect-menu 46000 absent\nexpect-menu 46001 absent", "Helvik01 Helvik03 Helvik05 Helvik07 Helvik09 Helvik11"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Helvik", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
