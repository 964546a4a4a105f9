// Vantor rules for some parts only, each tried on every part: both interrupt pages hide the two
// ADC boxes and their group boxes on the parts without an ADC (Vantor05, Vantor06, Vantor08).
// The Peripherals menu's items that some parts lack are tried the same way.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Vantor01", "Vantor02", "Vantor03", "Vantor04", "Vantor05", "Vantor06", "Vantor07", "Vantor08"};

TEST(VantorPartRules, InterruptBoxesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC interrupt controls hidden", 41504, "Interrupts", nullptr, "expect-hidden 9903\nexpect-hidden 9735\nexpect-hidden 9904\nexpect-hidden 9734", "expect-visible 9903\nexpect-visible 9735\nexpect-visible 9904\nexpect-visible 9734", "Vantor05 Vantor06 Vantor08"},
        {"ADC interrupt controls hidden (Interrupt Priority)", 41504, "Interrupts", "Interrupt Priority", "expect-hidden 9905\nexpect-hidden 9740\nexpect-hidden 9906\nexpect-hidden 9741", "expect-visible 9905\nexpect-visible 9740\nexpect-visible 9906\nexpect-visible 9741", "Vantor05 Vantor06 Vantor08"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Vantor", kParts, rows, SCENARIO_RUNNER));
}

// The Peripherals menu offers these items on the listed parts only.
TEST(VantorPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC and Voltage Reference", 0, "None", nullptr, "expect-menu 41510 present\nexpect-menu 41505 present", "expect-menu 41510 absent\nexpect-menu 41505 absent", "Vantor01 Vantor02 Vantor03 Vantor04 Vantor07"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Vantor", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
