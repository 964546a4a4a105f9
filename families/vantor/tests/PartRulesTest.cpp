// Vantor rules for some parts only, each tried on every part: both interrupt pages hide the two
// ADC boxes and their group boxes on the parts without an ADC (Vantor05, Vantor06, Vantor08).
// The Peripherals menu's items that some parts lack are tried the same way.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Vantor01", "Vantor02", "Vantor03", "Vantor04",
                                         "Vantor05", "Vantor06", "Vantor07", "Vantor08"};

TEST(VantorPartRules, InterruptBoxesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC interrupt controls hidden", 41504, "Interrupts", nullptr,
         "expect-hidden 9903\nexpect-hidden 9735\nexpect-hidden 9904\nexpect-hidden 9734",
         "expect-visible 9903\nexpect-visible 9735\nexpect-visible 9904\nexpect-visible 9734",
         "Vantor05 Vantor06 Vantor08"},
        {"ADC interrupt controls hidden (Interrupt Priority)", 41504, "Interrupts", "Interrupt Priority",
         "expect-hidden 9905\nexpect-hidden 9740\nexpect-hidden 9906\nexpect-hidden 9741",
         "expect-visible 9905\nexpect-visible 9740\nexpect-visible 9906\nexpect-visible 9741",
         "Vantor05 Vantor06 Vantor08"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Vantor", kParts, rows, SCENARIO_RUNNER));
}

// The Peripherals menu offers these items on the listed parts only.
TEST(VantorPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC and Voltage Reference", 0, nullptr, nullptr, "expect-menu 41510 present\nexpect-menu 41505 present",
         "expect-menu 41510 absent\nexpect-menu 41505 absent", "Vantor01 Vantor02 Vantor03 Vantor04 Vantor07"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Vantor", kParts, rows, SCENARIO_RUNNER));
}

// The ADC page (parts with an ADC) lists P3.1 to P3.4 on Vantor01 and Vantor03 and drops P1.6, P1.7,
// P2.6 and P2.7 on Vantor07.
TEST(VantorPartRules, PortAndAdcPinsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC inputs P3.1 to P3.4", 41510, "ADC", nullptr,
         "expect-item 9831 \"P3.1\"\nexpect-item 9831 \"P3.2\"\nexpect-item 9831 \"P3.3\"\nexpect-item 9831 \"P3.4\"",
         "expect-no-item 9831 \"P3.1\"\nexpect-no-item 9831 \"P3.2\"\nexpect-no-item 9831 \"P3.3\"\nexpect-no-item "
         "9831 \"P3.4\"\nexpect-item 9831 \"P3.0\"",
         "Vantor01 Vantor03"},
        {"ADC inputs without P1.6, P1.7, P2.6 and P2.7", 41510, "ADC", nullptr,
         "expect-no-item 9831 \"P1.6\"\nexpect-no-item 9831 \"P1.7\"\nexpect-no-item 9831 \"P2.6\"\nexpect-no-item "
         "9831 \"P2.7\"\nexpect-item 9831 \"P1.5\"\nexpect-item 9831 \"P2.5\"",
         "expect-item 9831 \"P1.6\"\nexpect-item 9831 \"P1.7\"\nexpect-item 9831 \"P2.6\"\nexpect-item 9831 \"P2.7\"",
         "Vantor07"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart(
        "Vantor", std::vector<std::string>{"Vantor01", "Vantor02", "Vantor03", "Vantor04", "Vantor07"}, rows,
        SCENARIO_RUNNER));
}

// The in/out page shows P3.1 to P3.4 on Vantor01, 03 and 05 and hides P2.6 and P2.7 on the smallest
// packages (Vantor07, Vantor08).
TEST(VantorPartRules, InOutPageByPart) {
    const std::vector<PartRuleRow> rows = {
        {"P3.1 to P3.4 boxes shown", 41509, "Port I/O", "Ports 2/3 Input/Output",
         "expect-visible 9880\nexpect-visible 9883\nexpect-visible 9884\nexpect-visible 9885",
         "expect-hidden 9880\nexpect-hidden 9883\nexpect-hidden 9884\nexpect-hidden 9885",
         "Vantor01 Vantor03 Vantor05"},
        {"P2.6 and P2.7 boxes hidden", 41509, "Port I/O", "Ports 2/3 Input/Output",
         "expect-hidden 9871\nexpect-hidden 9870\nexpect-hidden 9875\nexpect-hidden 9874",
         "expect-visible 9871\nexpect-visible 9870\nexpect-visible 9875\nexpect-visible 9874", "Vantor07 Vantor08"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Vantor", kParts, rows, SCENARIO_RUNNER));
}

// A new project of the smallest packages (Vantor07, Vantor08) shows P1.6 and P1.7 skipped, their boxes
// disabled.
TEST(VantorPartRules, CrossbarByPart) {
    const std::vector<PartRuleRow> rows = {
        {"P1.6 and P1.7 skipped and locked", 41509, "Port I/O", "Priority Crossbar",
         "expect-checked 9808\nexpect-checked 9809\nexpect-disabled 9808\nexpect-disabled 9809",
         "expect-unchecked 9808\nexpect-unchecked 9809\nexpect-enabled 9808\nexpect-enabled 9809", "Vantor07 Vantor08"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Vantor", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
