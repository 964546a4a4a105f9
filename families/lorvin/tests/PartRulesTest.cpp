// Lorvin rules for some parts only, each tried on every part: the interrupt pages hide the ADC
// controls on the parts without an ADC (device ids 0x1000096 to 0x100009B and 0x100009F to
// 0x10000A1).
// The Peripherals menu's items that some parts lack are tried the same way.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {
    "Lorvin01-GU/IU", "Lorvin01-GM/IM", "Lorvin02-GU/IU", "Lorvin02-GM/IM", "Lorvin03-GU/IU", "Lorvin03-GM/IM",
    "Lorvin04-GU/IU", "Lorvin04-GM/IM", "Lorvin05-GU/IU", "Lorvin05-GM/IM", "Lorvin06-GU/IU", "Lorvin06-GM/IM",
    "Lorvin07-GS/IS", "Lorvin08-GS/IS", "Lorvin09-GS/IS", "Lorvin10-GS/IS", "Lorvin11-GS/IS", "Lorvin12-GS/IS"};

TEST(LorvinPartRules, InterruptBoxesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC interrupt controls hidden", 55405, "Interrupts", nullptr, "expect-hidden 26729\nexpect-hidden 26730",
         "expect-visible 26729\nexpect-visible 26730",
         "Lorvin04-GU/IU Lorvin04-GM/IM Lorvin05-GU/IU Lorvin05-GM/IM Lorvin06-GU/IU Lorvin06-GM/IM Lorvin10-GS/IS "
         "Lorvin11-GS/IS Lorvin12-GS/IS"},
        {"ADC interrupt controls hidden (Interrupt Priority)", 55405, "Interrupts", "Interrupt Priority",
         "expect-hidden 27053\nexpect-hidden 27054", "expect-visible 27053\nexpect-visible 27054",
         "Lorvin04-GU/IU Lorvin04-GM/IM Lorvin05-GU/IU Lorvin05-GM/IM Lorvin06-GU/IU Lorvin06-GM/IM Lorvin10-GS/IS "
         "Lorvin11-GS/IS Lorvin12-GS/IS"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Lorvin", kParts, rows, SCENARIO_RUNNER));
}

// The Peripherals menu offers these items on the listed parts only.
TEST(LorvinPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC and Voltage Reference", 0, nullptr, nullptr, "expect-menu 55411 present\nexpect-menu 55406 present",
         "expect-menu 55411 absent\nexpect-menu 55406 absent",
         "Lorvin01-GU/IU Lorvin01-GM/IM Lorvin02-GU/IU Lorvin02-GM/IM Lorvin03-GU/IU Lorvin03-GM/IM Lorvin07-GS/IS "
         "Lorvin08-GS/IS Lorvin09-GS/IS"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Lorvin", kParts, rows, SCENARIO_RUNNER));
}

// The ADC page (parts with an ADC) lists 16 pins on the 24-pin packages, 15 on the 20-pin and 12 on
// the 16-pin packages.
TEST(LorvinPartRules, AdcInputsByPackage) {
    const std::vector<PartRuleRow> rows = {
        {"ADC input P1.7", 55411, "ADC", nullptr, "expect-item 26793 \"P1.7\"", "expect-no-item 26793 \"P1.7\"",
         "Lorvin01-GU/IU Lorvin02-GU/IU Lorvin03-GU/IU"},
        {"ADC inputs P1.4 to P1.6", 55411, "ADC", nullptr, "expect-item 26793 \"P1.4\"\nexpect-item 26793 \"P1.6\"",
         "expect-no-item 26793 \"P1.4\"\nexpect-no-item 26793 \"P1.6\"\nexpect-item 26793 \"P1.3\"",
         "Lorvin01-GU/IU Lorvin02-GU/IU Lorvin03-GU/IU Lorvin01-GM/IM Lorvin02-GM/IM Lorvin03-GM/IM"},
    };
    EXPECT_TRUE(
        partrule::EveryRuleOnEveryPart("Lorvin",
                                       std::vector<std::string>{"Lorvin01-GU/IU", "Lorvin02-GU/IU", "Lorvin03-GU/IU",
                                                                "Lorvin01-GM/IM", "Lorvin02-GM/IM", "Lorvin03-GM/IM",
                                                                "Lorvin07-GS/IS", "Lorvin08-GS/IS", "Lorvin09-GS/IS"},
                                       rows, SCENARIO_RUNNER));
}

} // namespace
