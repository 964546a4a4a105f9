// Quenmar rules for some parts only, each tried on every part: the menu's ADC, DAC and Voltage
// Reference on the parts with the analog peripherals and its EMI on Quenmar01 and Quenmar04; the
// interrupt pages' ADC controls hidden on Quenmar04 to Quenmar06, which have no converter; the
// port I/O sheet's "Ports 4 Input/Output" page on Quenmar01 and Quenmar04; the VREF pin P0.3 on
// Quenmar01 (device id 0x36) and the IDA0 pin P0.4 on 0x36 and 0x39 to 0x3B, of which the parts with
// the DAC page try Quenmar01. The comparator lists and the comparators' Port I/O sheet of the
// port-4 parts (Quenmar01 and Quenmar04), and the ADC's input list by package.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;
using partrule::PartSplitRow;

const std::vector<std::string> kParts = {"Quenmar01", "Quenmar02", "Quenmar03", "Quenmar04", "Quenmar05",
                                         "Quenmar06", "Quenmar07", "Quenmar08", "Quenmar09", "Quenmar10"};

TEST(QuenmarPartRules, MenuAndPagesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC, DAC and Voltage Reference in the menu", 0, nullptr, nullptr,
         "expect-menu 48211 present\nexpect-menu 48219 present\nexpect-menu 48207 present",
         "expect-menu 48211 absent\nexpect-menu 48219 absent\nexpect-menu 48207 absent",
         "Quenmar01 Quenmar02 Quenmar03 Quenmar07 Quenmar08 Quenmar09 Quenmar10"},
        {"EMI in the menu", 0, nullptr, nullptr, "expect-menu 48200 present", "expect-menu 48200 absent",
         "Quenmar01 Quenmar04"},
        {"ADC interrupt controls hidden", 48206, "Interrupts", nullptr,
         "expect-hidden 16830\nexpect-hidden 16518\nexpect-hidden 16831\nexpect-hidden 16517",
         "expect-visible 16830\nexpect-visible 16518\nexpect-visible 16831\nexpect-visible 16517",
         "Quenmar04 Quenmar05 Quenmar06"},
        {"ADC interrupt controls hidden (Interrupt Priority)", 48206, "Interrupts", "Interrupt Priority",
         "expect-hidden 16832\nexpect-hidden 16523\nexpect-hidden 16833\nexpect-hidden 16524",
         "expect-visible 16832\nexpect-visible 16523\nexpect-visible 16833\nexpect-visible 16524",
         "Quenmar04 Quenmar05 Quenmar06"},
        {"\"Ports 4 Input/Output\" page", 48210, "Port I/O", nullptr,
         "expect-pages \"Priority Crossbar\" \"Port Match\" \"Ports 4 Input/Output\"",
         "expect-pages \"Priority Crossbar\" \"Port Match\"", "Quenmar01 Quenmar04"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Quenmar", kParts, rows, SCENARIO_RUNNER));
}

TEST(QuenmarPartRules, AnalogPinsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"VREF on P0.3", 48207, "Voltage Reference", nullptr, "expect-visible 16690\nexpect-hidden 16688",
         "expect-visible 16688\nexpect-hidden 16690", "Quenmar01"},
        {"IDA0 on P0.4", 48219, "DAC", nullptr,
         "expect-text 16272 \"P0.4 is NOT Skipped For IDA0: NOT Configured Properly\"",
         "expect-text 16272 \"P0.1 is NOT Skipped For IDA0: NOT Configured Properly\"", "Quenmar01"},
    };
    EXPECT_TRUE(
        partrule::EveryRuleOnEveryPart("Quenmar",
                                       std::vector<std::string>{"Quenmar01", "Quenmar02", "Quenmar03", "Quenmar07",
                                                                "Quenmar08", "Quenmar09", "Quenmar10"},
                                       rows, SCENARIO_RUNNER));
}

// In a crystal mode the external oscillator page names the crystal pins P0.5 and P0.6 on Quenmar01 and
// Quenmar04 (device ids 0x36 and 0x39), P0.2 and P0.3 on the others.
TEST(QuenmarPartRules, CrystalPinsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"XTAL1 on P0.5", 48205, "Oscillators", "External Oscillator",
         "click 16495\nexpect-text 16699 \"P0.5 for XTAL1 is Digital and Not Skipped: NOT Configured "
         "Properly\"\nexpect-text 16701 \"\"",
         "click 16495\nexpect-text 16701 \"P0.2 for XTAL1 is Digital and Not Skipped: NOT Configured "
         "Properly\"\nexpect-text 16699 \"\"",
         "Quenmar01 Quenmar04"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Quenmar", kParts, rows, SCENARIO_RUNNER));
}

// The crossbar page has 32 pins on Quenmar01 and Quenmar04, 29 (to P3.4) on Quenmar02, 05, 07 and 09,
// 25 (to P3.0) on Quenmar03, 06, 08 and 10; the controls of the pins a package lacks are hidden.
TEST(QuenmarPartRules, CrossbarPinsByPackage) {
    const std::vector<PartRuleRow> rows = {
        {"P3.5 to P3.7 skip boxes hidden", 48210, "Port I/O", "Priority Crossbar",
         "expect-hidden 16327\nexpect-hidden 16329", "expect-visible 16327\nexpect-visible 16329",
         "Quenmar02 Quenmar03 Quenmar05 Quenmar06 Quenmar07 Quenmar08 Quenmar09 Quenmar10"},
        {"P3.1 to P3.4 skip boxes hidden", 48210, "Port I/O", "Priority Crossbar",
         "expect-hidden 16323\nexpect-hidden 16326", "expect-visible 16323\nexpect-visible 16326",
         "Quenmar03 Quenmar06 Quenmar08 Quenmar10"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Quenmar", kParts, rows, SCENARIO_RUNNER));
}

// Each comparator lists four inputs of the package: Quenmar01 and Quenmar04 (device ids 0x36 and
// 0x39) their own, the others theirs; on those two parts "Configure Port I/O" adds the port 4 page.
TEST(QuenmarPartRules, ComparatorsByPart) {
    constexpr const char* kPort4 = "Quenmar01 Quenmar04";
    const std::string port4 = partrule::InDialog(16601, "Port I/O", "expect-pages \"Priority Crossbar\" \"Ports 4 Input/Output\""),
                      noPort4 = partrule::InDialog(16601, "Port I/O", "expect-pages \"Priority Crossbar\"");
    const std::vector<PartRuleRow> rows = {
        {"Comparator0 lists of the port-4 parts", 48209, "Comparator", nullptr,
         "expect-items 16649 \"P1.4\" \"P2.3\" \"P3.1\" \"P3.5\"\nexpect-items 16651 \"P1.5\" \"P2.4\" \"P3.2\" \"P3.6\"",
         "expect-items 16649 \"P1.0\" \"P1.4\" \"P2.0\" \"P2.4\"\nexpect-items 16651 \"P1.1\" \"P1.5\" \"P2.1\" \"P2.5\"",
         kPort4},
        {"Comparator1 lists of the port-4 parts", 48209, "Comparator", "Comparator1",
         "expect-items 16649 \"P2.0\" \"P2.5\" \"P3.3\" \"P3.7\"\nexpect-items 16651 \"P2.1\" \"P2.6\" \"P3.4\" \"P4.0\"",
         "expect-items 16649 \"P1.2\" \"P1.6\" \"P2.2\" \"P2.6\"\nexpect-items 16651 \"P1.3\" \"P1.7\" \"P2.3\" \"P2.7\"",
         kPort4},
        {"comparator's Port I/O sheet with the port 4 page", 48209, "Comparator", nullptr, port4.c_str(),
         noPort4.c_str(), kPort4},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Quenmar", kParts, rows, SCENARIO_RUNNER));
}

// The ADC page (parts with the analog peripherals) lists P1.4 to P3.4 on Quenmar01, P1.0 to P3.4 on
// Quenmar02, 07 and 09, P1.0 to P3.0 on Quenmar03, 08 and 10.
TEST(QuenmarPartRules, AdcInputsByPackage) {
    const std::vector<PartSplitRow> rows = {
        {"ADC inputs by package", 0, 48211, "ADC", nullptr,
         {{"Quenmar01", "expect-no-item 16649 \"P1.3\"\nexpect-item 16649 \"P1.4\"\nexpect-item 16649 \"P3.4\"\n"
                        "expect-item 16651 \"P3.4\"\nexpect-item 16649 \"VDD\"\nexpect-item 16651 \"GND\""},
          {"Quenmar02 Quenmar07 Quenmar09",
           "expect-item 16649 \"P1.0\"\nexpect-item 16649 \"P3.4\"\nexpect-item 16651 \"P1.0\"\nexpect-item 16651 "
           "\"P3.4\""},
          {"Quenmar03 Quenmar08 Quenmar10",
           "expect-item 16649 \"P1.0\"\nexpect-item 16649 \"P3.0\"\nexpect-no-item 16649 \"P3.1\"\nexpect-no-item "
           "16651 \"P3.1\""}}},
    };
    EXPECT_TRUE(partrule::EverySplitOnEveryPart(
        "Quenmar",
        std::vector<std::string>{"Quenmar01", "Quenmar02", "Quenmar03", "Quenmar07", "Quenmar08", "Quenmar09",
                                 "Quenmar10"},
        rows, SCENARIO_RUNNER));
}

} // namespace
