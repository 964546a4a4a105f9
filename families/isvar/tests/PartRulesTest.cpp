// Isvar rules for some parts only, each tried on every part: the internal oscillator's divider
// radios name the 20 MHz oscillator's rates on Isvar03 to Isvar06 (device ids 0x58 to 0x5B).
// The Peripherals menu's items that some parts lack are tried the same way.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Isvar01", "Isvar02", "Isvar03", "Isvar04", "Isvar05", "Isvar06"};

TEST(IsvarPartRules, ControlsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"20 MHz divider texts", 33203, "Oscillators", nullptr,
         "expect-text 1262 \"Internal Oscillator / 8  (2.5 MHz)\"\nexpect-text 1263 \"Internal Oscillator / 4  (5 "
         "MHz)\"\nexpect-text 1264 \"Internal Oscillator / 2  (10 MHz)\"\nexpect-text 1265 \"Internal Oscillator / 1  "
         "(20 MHz)\"",
         "expect-text 1262 \"Internal Oscillator / 8  (3.0625 MHz)\"\nexpect-text 1263 \"Internal Oscillator / 4  "
         "(6.125 MHz)\"\nexpect-text 1264 \"Internal Oscillator / 2  (12.25 MHz)\"\nexpect-text 1265 \"Internal "
         "Oscillator / 1  (24.5 MHz)\"",
         "Isvar03 Isvar04 Isvar05 Isvar06"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Isvar", kParts, rows, SCENARIO_RUNNER));
}

// The Peripherals menu offers these items on the listed parts only.
TEST(IsvarPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC and Voltage Reference", 0, nullptr, nullptr, "expect-menu 33209 present\nexpect-menu 33205 present",
         "expect-menu 33209 absent\nexpect-menu 33205 absent", "Isvar01 Isvar03"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Isvar", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
