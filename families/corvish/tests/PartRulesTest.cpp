// Corvish rules for some parts only, each tried on every part: both interrupt pages hide the two
// ADC boxes and their group boxes on the parts without an ADC (Corvish02, Corvish04, Corvish06).
// The Peripherals menu's items that some parts lack are tried the same way.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Corvish01", "Corvish02", "Corvish03", "Corvish04", "Corvish05", "Corvish06"};

TEST(CorvishPartRules, InterruptBoxesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC interrupt controls hidden", 42005, "Interrupts", nullptr,
         "expect-hidden 10463\nexpect-hidden 10173\nexpect-hidden 10464\nexpect-hidden 10172",
         "expect-visible 10463\nexpect-visible 10173\nexpect-visible 10464\nexpect-visible 10172",
         "Corvish02 Corvish04 Corvish06"},
        {"ADC interrupt controls hidden (Interrupt Priority)", 42005, "Interrupts", "Interrupt Priority",
         "expect-hidden 10465\nexpect-hidden 10466", "expect-visible 10465\nexpect-visible 10466",
         "Corvish02 Corvish04 Corvish06"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Corvish", kParts, rows, SCENARIO_RUNNER));
}

// The Peripherals menu offers these items on the listed parts only.
TEST(CorvishPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC and Voltage Reference", 0, nullptr, nullptr, "expect-menu 42011 present\nexpect-menu 42006 present",
         "expect-menu 42011 absent\nexpect-menu 42006 absent", "Corvish01 Corvish03 Corvish05"},
        {"DAC", 0, nullptr, nullptr, "expect-menu 42012 present", "expect-menu 42012 absent", "Corvish01"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Corvish", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
