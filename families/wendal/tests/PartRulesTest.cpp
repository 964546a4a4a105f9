// Wendal rules for some parts only, each tried on every part: the voltage reference page's
// temperature sensor box is disabled on Wendal05, Wendal06 and Wendal08.
// The Peripherals menu's items that some parts lack are tried the same way.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Wendal01", "Wendal02", "Wendal03", "Wendal04",
                                         "Wendal05", "Wendal06", "Wendal07", "Wendal08"};

TEST(WendalPartRules, ReferencePageByPart) {
    const std::vector<PartRuleRow> rows = {
        {"temperature sensor box disabled", 40005, "Voltage Reference", nullptr, "expect-disabled 8140",
         "expect-enabled 8140", "Wendal05 Wendal06 Wendal08"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Wendal", kParts, rows, SCENARIO_RUNNER));
}

// The Peripherals menu offers these items on the listed parts only.
TEST(WendalPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC and Voltage Reference", 0, nullptr, nullptr, "expect-menu 40010 present\nexpect-menu 40005 present",
         "expect-menu 40010 absent\nexpect-menu 40005 absent", "Wendal01 Wendal02 Wendal03 Wendal04 Wendal07"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Wendal", kParts, rows, SCENARIO_RUNNER));
}

// The ADC page (parts with an ADC) lists P3.1 to P3.4 on Wendal01 and Wendal03 and drops P1.6, P1.7,
// P2.6 and P2.7 on Wendal07.
TEST(WendalPartRules, PortAndAdcPinsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC inputs P3.1 to P3.4", 40010, "ADC", nullptr,
         "expect-item 8250 \"P3.1\"\nexpect-item 8250 \"P3.2\"\nexpect-item 8250 \"P3.3\"\nexpect-item 8250 \"P3.4\"",
         "expect-no-item 8250 \"P3.1\"\nexpect-no-item 8250 \"P3.2\"\nexpect-no-item 8250 \"P3.3\"\nexpect-no-item "
         "8250 \"P3.4\"\nexpect-item 8250 \"P3.0\"",
         "Wendal01 Wendal03"},
        {"ADC inputs without P1.6, P1.7, P2.6 and P2.7", 40010, "ADC", nullptr,
         "expect-no-item 8250 \"P1.6\"\nexpect-no-item 8250 \"P1.7\"\nexpect-no-item 8250 \"P2.6\"\nexpect-no-item "
         "8250 \"P2.7\"\nexpect-item 8250 \"P1.5\"\nexpect-item 8250 \"P2.5\"",
         "expect-item 8250 \"P1.6\"\nexpect-item 8250 \"P1.7\"\nexpect-item 8250 \"P2.6\"\nexpect-item 8250 \"P2.7\"",
         "Wendal07"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart(
        "Wendal", std::vector<std::string>{"Wendal01", "Wendal02", "Wendal03", "Wendal04", "Wendal07"}, rows,
        SCENARIO_RUNNER));
}

// The in/out page shows P3.1 to P3.4 on Wendal01, 03 and 05 and hides P2.6 and P2.7 on the smallest
// packages (Wendal07, Wendal08).
TEST(WendalPartRules, InOutPageByPart) {
    const std::vector<PartRuleRow> rows = {
        {"P3.1 to P3.4 boxes shown", 40009, "Port I/O", "Ports 2/3 Input/Output",
         "expect-visible 8379\nexpect-visible 8382\nexpect-visible 8383\nexpect-visible 8384",
         "expect-hidden 8379\nexpect-hidden 8382\nexpect-hidden 8383\nexpect-hidden 8384",
         "Wendal01 Wendal03 Wendal05"},
        {"P2.6 and P2.7 boxes hidden", 40009, "Port I/O", "Ports 2/3 Input/Output",
         "expect-hidden 8370\nexpect-hidden 8369\nexpect-hidden 8374\nexpect-hidden 8373",
         "expect-visible 8370\nexpect-visible 8369\nexpect-visible 8374\nexpect-visible 8373", "Wendal07 Wendal08"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Wendal", kParts, rows, SCENARIO_RUNNER));
}

// A new project of the smallest packages (Wendal07, Wendal08) shows P1.6 and P1.7 skipped, their boxes
// disabled.
TEST(WendalPartRules, CrossbarByPart) {
    const std::vector<PartRuleRow> rows = {
        {"P1.6 and P1.7 skipped and locked", 40009, "Port I/O", "Priority Crossbar",
         "expect-checked 8227\nexpect-checked 8228\nexpect-disabled 8227\nexpect-disabled 8228",
         "expect-unchecked 8227\nexpect-unchecked 8228\nexpect-enabled 8227\nexpect-enabled 8228", "Wendal07 Wendal08"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Wendal", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
