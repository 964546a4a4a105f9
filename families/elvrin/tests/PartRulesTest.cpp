// Elvrin rules for some parts only, each tried on every part: the interrupt pages hide the ADC
// groups and boxes on Elvrin07 alone (the other parts without an ADC show them).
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

} // namespace
