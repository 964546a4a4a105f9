// Dravik rules for some parts only, each tried on every part: both interrupt pages hide the two
// ADC boxes and their group boxes on Dravik02 and Dravik04.
// The Peripherals menu's items that some parts lack are tried the same way.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Dravik01", "Dravik02", "Dravik03", "Dravik04"};

TEST(DravikPartRules, InterruptBoxesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC interrupt controls hidden", 41004, "Interrupts", nullptr,
         "expect-hidden 9326\nexpect-hidden 9154\nexpect-hidden 9327\nexpect-hidden 9153",
         "expect-visible 9326\nexpect-visible 9154\nexpect-visible 9327\nexpect-visible 9153", "Dravik02 Dravik04"},
        {"ADC interrupt controls hidden (Interrupt Priority)", 41004, "Interrupts", "Interrupt Priority",
         "expect-hidden 9328\nexpect-hidden 9160\nexpect-hidden 9330\nexpect-hidden 9161",
         "expect-visible 9328\nexpect-visible 9160\nexpect-visible 9330\nexpect-visible 9161", "Dravik02 Dravik04"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Dravik", kParts, rows, SCENARIO_RUNNER));
}

// The Peripherals menu offers these items on the listed parts only.
TEST(DravikPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC, DAC and Voltage Reference", 0, nullptr, nullptr,
         "expect-menu 41010 present\nexpect-menu 41011 present\nexpect-menu 41005 present",
         "expect-menu 41010 absent\nexpect-menu 41011 absent\nexpect-menu 41005 absent", "Dravik01 Dravik03"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Dravik", kParts, rows, SCENARIO_RUNNER));
}

// The comparator's input lists offer P2.0 to P2.3 on Dravik03 and Dravik04 (device ids 23 and 24).
TEST(DravikPartRules, Port2InputsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"comparator inputs P2.0 to P2.3", 41008, "Comparator", nullptr,
         "expect-item 9233 \"P2.0\"\nexpect-item 9233 \"P2.2\"\nexpect-item 9234 \"P2.1\"\nexpect-item 9234 \"P2.3\"",
         "expect-no-item 9233 \"P2.0\"\nexpect-no-item 9233 \"P2.2\"\nexpect-no-item 9234 \"P2.1\"\nexpect-no-item "
         "9234 \"P2.3\"\nexpect-item 9233 \"P1.6\"",
         "Dravik03 Dravik04"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Dravik", kParts, rows, SCENARIO_RUNNER));
}

// The ADC page (Dravik01 and Dravik03) offers P2.0 to P2.3 on Dravik03.
TEST(DravikPartRules, AdcPort2InputsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC inputs P2.0 to P2.3", 41010, "ADC", nullptr,
         "expect-item 9233 \"P2.0\"\nexpect-item 9233 \"P2.1\"\nexpect-item 9233 \"P2.2\"\nexpect-item 9233 \"P2.3\"",
         "expect-no-item 9233 \"P2.0\"\nexpect-no-item 9233 \"P2.1\"\nexpect-no-item 9233 \"P2.2\"\nexpect-no-item "
         "9233 \"P2.3\"\nexpect-item 9233 \"P1.7\"",
         "Dravik03"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Dravik", std::vector<std::string>{"Dravik01", "Dravik03"}, rows,
                                               SCENARIO_RUNNER));
}

// The crossbar page shows the skip and mode controls of P2.0 to P2.3 on Dravik03 and Dravik04 (20
// crossbar pins) and hides them on Dravik01 and Dravik02 (16).
TEST(DravikPartRules, CrossbarPort2ByPart) {
    const std::vector<PartRuleRow> rows = {
        {"P2.0 to P2.3 crossbar controls shown", 41009, "Port I/O", "Priority Crossbar",
         "expect-visible 9405\nexpect-visible 9408\nexpect-visible 9385\nexpect-visible 9365",
         "expect-hidden 9405\nexpect-hidden 9408\nexpect-hidden 9385\nexpect-hidden 9365", "Dravik03 Dravik04"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Dravik", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
