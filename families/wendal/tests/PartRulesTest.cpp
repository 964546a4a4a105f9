// Wendal rules for some parts only, each tried on every part: the voltage reference page's
// temperature sensor box is disabled on Wendal05, Wendal06 and Wendal08.
// The Peripherals menu's items that some parts lack are tried the same way.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Wendal01", "Wendal02", "Wendal03", "Wendal04", "Wendal05", "Wendal06", "Wendal07", "Wendal08"};

TEST(WendalPartRules, ReferencePageByPart) {
    const std::vector<PartRuleRow> rows = {
        {"temperature sensor box disabled", 40005, "Voltage Reference", nullptr, "expect-disabled 8140", "expect-enabled 8140", "Wendal05 Wendal06 Wendal08"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Wendal", kParts, rows, SCENARIO_RUNNER));
}

// The Peripherals menu offers these items on the listed parts only.
TEST(WendalPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC and Voltage Reference", 0, "None", nullptr, "expect-menu 40010 present\nexpect-menu 40005 present", "expect-menu 40010 absent\nexpect-menu 40005 absent", "Wendal01 Wendal02 Wendal03 Wendal04 Wendal07"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Wendal", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
