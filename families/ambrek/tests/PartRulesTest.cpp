// Ambrek rules for some parts only, each tried on every part: the interrupt pages hide the ADC
// boxes and their group boxes on the parts without an ADC (Ambrek02, Ambrek04, Ambrek06).
// The Peripherals menu's items that some parts lack are tried the same way.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Ambrek01", "Ambrek02", "Ambrek03", "Ambrek04", "Ambrek05", "Ambrek06"};

TEST(AmbrekPartRules, InterruptBoxesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC interrupt controls hidden", 42504, "Interrupts", nullptr,
         "expect-hidden 10713\nexpect-hidden 10559\nexpect-hidden 10714\nexpect-hidden 10558",
         "expect-visible 10713\nexpect-visible 10559\nexpect-visible 10714\nexpect-visible 10558",
         "Ambrek02 Ambrek04 Ambrek06"},
        {"ADC interrupt controls hidden (Interrupt Priority)", 42504, "Interrupts", "Interrupt Priority",
         "expect-hidden 10715\nexpect-hidden 10565\nexpect-hidden 10716\nexpect-hidden 10566",
         "expect-visible 10715\nexpect-visible 10565\nexpect-visible 10716\nexpect-visible 10566",
         "Ambrek02 Ambrek04 Ambrek06"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Ambrek", kParts, rows, SCENARIO_RUNNER));
}

// The Peripherals menu offers these items on the listed parts only.
TEST(AmbrekPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC, DAC and Voltage Reference", 0, nullptr, nullptr,
         "expect-menu 42510 present\nexpect-menu 42511 present\nexpect-menu 42505 present",
         "expect-menu 42510 absent\nexpect-menu 42511 absent\nexpect-menu 42505 absent", "Ambrek01 Ambrek03 Ambrek05"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Ambrek", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
