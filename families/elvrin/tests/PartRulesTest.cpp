// Elvrin rules for some parts only, each tried on every part: the interrupt pages hide the ADC
// groups and boxes on Elvrin07 alone (the other parts without an ADC show them).
// The Peripherals menu's items that some parts lack are tried the same way.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Elvrin01", "Elvrin02", "Elvrin03", "Elvrin04", "Elvrin05", "Elvrin06", "Elvrin07"};

TEST(ElvrinPartRules, InterruptBoxesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC interrupt controls hidden", 43504, "Interrupts", nullptr, "expect-hidden 11820\nexpect-hidden 11636\nexpect-hidden 11821\nexpect-hidden 11635", "expect-visible 11820\nexpect-visible 11636\nexpect-visible 11821\nexpect-visible 11635", "Elvrin07"},
        {"ADC interrupt controls hidden (Interrupt Priority)", 43504, "Interrupts", "Interrupt Priority", "expect-hidden 11823\nexpect-hidden 11640\nexpect-hidden 11822\nexpect-hidden 11641", "expect-visible 11823\nexpect-visible 11640\nexpect-visible 11822\nexpect-visible 11641", "Elvrin07"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Elvrin", kParts, rows, SCENARIO_RUNNER));
}

// The Peripherals menu offers these items on the listed parts only.
TEST(ElvrinPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC and Voltage Reference", 0, "None", nullptr, "expect-menu 43509 present\nexpect-menu 43505 present", "expect-menu 43509 absent\nexpect-menu 43505 absent", "Elvrin01 Elvrin03 Elvrin05"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Elvrin", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
