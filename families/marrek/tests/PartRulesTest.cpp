// Marrek rules for some parts only, each tried on every part: the interrupt pages hide the
// temperature sensor's controls on Marrek02, 04, 06, 08, 10, 12 and 14.
// The Peripherals menu's items that some parts lack are tried the same way.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Marrek01", "Marrek02", "Marrek03", "Marrek04", "Marrek05", "Marrek06", "Marrek07", "Marrek08", "Marrek09", "Marrek10", "Marrek11", "Marrek12", "Marrek13", "Marrek14"};

TEST(MarrekPartRules, InterruptBoxesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"temperature sensor interrupt controls hidden", 55205, "Interrupts", nullptr, "expect-hidden 25315\nexpect-hidden 24949\nexpect-hidden 24950", "expect-visible 25315\nexpect-visible 24949\nexpect-visible 24950", "Marrek02 Marrek04 Marrek06 Marrek08 Marrek10 Marrek12 Marrek14"},
        {"temperature sensor interrupt controls hidden (Interrupt Priority)", 55205, "Interrupts", "Interrupt Priority", "expect-hidden 25304\nexpect-hidden 25305\nexpect-hidden 25308", "expect-visible 25304\nexpect-visible 25305\nexpect-visible 25308", "Marrek02 Marrek04 Marrek06 Marrek08 Marrek10 Marrek12 Marrek14"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Marrek", kParts, rows, SCENARIO_RUNNER));
}

// The Peripherals menu offers these items on the listed parts only.
TEST(MarrekPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC, DAC, Voltage Reference and Temperature Sensor", 0, "None", nullptr, "expect-menu 55211 present\nexpect-menu 55212 present", "expect-menu 55211 absent\nexpect-menu 55212 absent", "Marrek01 Marrek03 Marrek05 Marrek07 Marrek09 Marrek11 Marrek13"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Marrek", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
