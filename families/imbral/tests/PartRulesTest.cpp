// Imbral rules for some parts only, each tried on every part: the interrupt pages hide the ADC
// controls on Imbral05 to Imbral08 and the USB box on Imbral09 to Imbral12, whose VBUS box reads
// INT2 instead; the comparator lists of the port-4 parts, their crossbar's P3.1 to P3.7 controls,
// their ADC inputs and the port 4 page of the comparators' and the ADC's Port I/O sheets.
// The Peripherals menu's items that some parts lack are tried the same way.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Imbral01", "Imbral02", "Imbral03", "Imbral04", "Imbral05",
                                         "Imbral06", "Imbral07", "Imbral08", "Imbral09", "Imbral10",
                                         "Imbral11", "Imbral12", "Imbral13"};

TEST(ImbralPartRules, InterruptBoxesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC interrupt controls hidden", 50303, "Interrupts", nullptr,
         "expect-hidden 20555\nexpect-hidden 20527\nexpect-hidden 20556\nexpect-hidden 20526",
         "expect-visible 20555\nexpect-visible 20527\nexpect-visible 20556\nexpect-visible 20526",
         "Imbral05 Imbral06 Imbral07 Imbral08"},
        {"ADC interrupt controls hidden (Interrupt Priority)", 50303, "Interrupts", "Interrupt Priority",
         "expect-hidden 20557\nexpect-hidden 20533\nexpect-hidden 20558\nexpect-hidden 20534",
         "expect-visible 20557\nexpect-visible 20533\nexpect-visible 20558\nexpect-visible 20534",
         "Imbral05 Imbral06 Imbral07 Imbral08"},
        {"USB interrupt box hidden, VBUS named INT2", 50303, "Interrupts", nullptr,
         "expect-hidden 20551\nexpect-text 21118 \"INT2 Interrupts\"\nexpect-text 20552 \"Enable INT2 Interrupts\"",
         "expect-visible 20551", "Imbral09 Imbral10 Imbral11 Imbral12"},
        {"USB priority box hidden, VBUS named INT2 (Interrupt Priority)", 50303, "Interrupts", "Interrupt Priority",
         "expect-hidden 20553\nexpect-text 21119 \"INT2 Interrupt Priority\"\nexpect-text 20554 \"Set INT2 Priority "
         "High\"",
         "expect-visible 20553", "Imbral09 Imbral10 Imbral11 Imbral12"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Imbral", kParts, rows, SCENARIO_RUNNER));
}

// Without USB (Imbral09 to Imbral12) the reset page hides the USB resets and the regulator page names INT2.
TEST(ImbralPartRules, ResetAndRegulatorPagesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"USB reset box hidden", 50312, "Reset Sources", nullptr, "expect-hidden 21120\nexpect-hidden 20629",
         "expect-visible 21120\nexpect-visible 20629", "Imbral09 Imbral10 Imbral11 Imbral12"},
        {"VBUS polarity named INT2", 50314, "Voltage Regulators", nullptr,
         "expect-text 21117 \"INT2 Interrupt Polarity\"\nexpect-text 20707 \"VBUS Interrupt Active when INT2 is "
         "Low\"\nexpect-text 20708 \"VBUS Interrupt Active when INT2 is High\"",
         "expect-text 21117 \"VBUS Interrupt Polarity\"\nexpect-text 20707 \"VBUS Interrupt Active when VBUS is Low\"",
         "Imbral09 Imbral10 Imbral11 Imbral12"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Imbral", kParts, rows, SCENARIO_RUNNER));
}

// The timer 2 and 3 pages hide "USB Start-Of-Frame" on Imbral09 to Imbral12.
TEST(ImbralPartRules, TimerPagesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"\"USB Start-Of-Frame\" capture source hidden", 50307, "Timers", "Timer 2", "expect-hidden 20870",
         "expect-visible 20870", "Imbral09 Imbral10 Imbral11 Imbral12"},
        {"\"USB Start-Of-Frame\" capture source hidden (Timer 3)", 50307, "Timers", "Timer 3", "expect-hidden 20870",
         "expect-visible 20870", "Imbral09 Imbral10 Imbral11 Imbral12"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Imbral", kParts, rows, SCENARIO_RUNNER));
}

// The Peripherals menu offers these items on the listed parts only.
TEST(ImbralPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC and Voltage Reference", 0, nullptr, nullptr, "expect-menu 50310 present\nexpect-menu 50313 present",
         "expect-menu 50310 absent\nexpect-menu 50313 absent",
         "Imbral01 Imbral02 Imbral03 Imbral04 Imbral09 Imbral10 Imbral11 Imbral12 Imbral13"},
        {"EMI", 0, nullptr, nullptr, "expect-menu 50301 present", "expect-menu 50301 absent",
         "Imbral01 Imbral03 Imbral05 Imbral07 Imbral09 Imbral11"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Imbral", kParts, rows, SCENARIO_RUNNER));
}

// The Port I/O sheet has the "Ports 4 Input/Output" page on the parts with port 4 only.
TEST(ImbralPartRules, PortIOPagesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"\"Ports 4 Input/Output\" page", 50302, "Port I/O", nullptr,
         "expect-pages \"Priority Crossbar\" \"Ports 4 Input/Output\"", "expect-pages \"Priority Crossbar\"",
         "Imbral01 Imbral03 Imbral05 Imbral07 Imbral09 Imbral11"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Imbral", kParts, rows, SCENARIO_RUNNER));
}

// With conversion start on CNVSTR the ADC page (parts with an ADC) names P1.4 on the parts with port 4,
// P0.6 on the others.
TEST(ImbralPartRules, CnvstrPinByPart) {
    const std::vector<PartRuleRow> rows = {
        {"CNVSTR on P1.4", 50310, "ADC", nullptr,
         "click 21061\nexpect-text 21050 \"P1.4 is NOT Skipped For CNVSTR: NOT Configured Properly\"",
         "click 21061\nexpect-text 21050 \"P0.6 is NOT Skipped For CNVSTR: NOT Configured Properly\"",
         "Imbral01 Imbral03 Imbral09 Imbral11"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Imbral",
                                               std::vector<std::string>{"Imbral01", "Imbral02", "Imbral03", "Imbral04",
                                                                        "Imbral09", "Imbral10", "Imbral11", "Imbral12",
                                                                        "Imbral13"},
                                               rows, SCENARIO_RUNNER));
}

// The Oscillators sheet has the USB Clock Source page on the parts with USB (all but Imbral09 to 12).
TEST(ImbralPartRules, OscillatorPagesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"USB Clock Source page", 50308, "Oscillators", nullptr,
         "expect-pages \"Internal H-F Oscillator\" \"Internal L-F Oscillator\" \"External Oscillator\" \"USB Clock "
         "Source\" \"SYSCLK Select\"",
         "expect-pages \"Internal H-F Oscillator\" \"Internal L-F Oscillator\" \"External Oscillator\" \"SYSCLK "
         "Select\"",
         "Imbral01 Imbral02 Imbral03 Imbral04 Imbral05 Imbral06 Imbral07 Imbral08 Imbral13"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Imbral", kParts, rows, SCENARIO_RUNNER));
}

// The comparator lists of the port-4 parts (Imbral01, 03, 05, 07, 09 and 11) name port 2 to port 4
// pins, the others' port 1 and port 2 pins; comparator 1 lists four inputs there.
TEST(ImbralPartRules, ComparatorListsByPart) {
    constexpr const char* kPort4 = "Imbral01 Imbral03 Imbral05 Imbral07 Imbral09 Imbral11";
    const std::vector<PartRuleRow> rows = {
        {"Comparator0 lists of the port-4 parts", 50311, "Comparator", nullptr,
         "expect-items 20671 \"P2.0\" \"P2.5\" \"P3.4\" \"P4.3\" \"P0.3\"\n"
         "expect-items 20672 \"P2.1\" \"P2.6\" \"P3.5\" \"P4.4\" \"P0.4\"",
         "expect-items 20671 \"P1.0\" \"P1.4\" \"P2.0\" \"P2.4\" \"P0.0\"\n"
         "expect-items 20672 \"P1.1\" \"P1.5\" \"P2.1\" \"P2.5\" \"P0.1\"",
         kPort4},
        {"Comparator1 lists of the port-4 parts", 50311, "Comparator", "Comparator1",
         "expect-items 20671 \"P2.2\" \"P3.0\" \"P3.7\" \"P4.5\" \"P1.1\"\n"
         "expect-items 20672 \"P2.3\" \"P3.1\" \"P4.0\" \"P4.6\" \"P1.2\"",
         "expect-items 20671 \"P1.2\" \"P1.6\" \"P2.2\" \"P0.4\"\nexpect-items 20672 \"P1.3\" \"P1.7\" \"P2.3\" \"P0.5\"",
         kPort4},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Imbral", kParts, rows, SCENARIO_RUNNER));
}

// The port-4 parts: the crossbar's P3.1 to P3.7 controls and pin-function labels, the port 4 page in
// the comparators' and the ADC's Port I/O sheets, and (parts with an ADC) the ADC inputs on port 4.
TEST(ImbralPartRules, Port4PartsByPage) {
    constexpr const char* kPort4 = "Imbral01 Imbral03 Imbral05 Imbral07 Imbral09 Imbral11";
    using partrule::InDialog;
    constexpr const char* kWith = "expect-pages \"Priority Crossbar\" \"Ports 4 Input/Output\"";
    constexpr const char* kWithout = "expect-pages \"Priority Crossbar\"";
    const std::string comparator4 = InDialog(20667, "Port I/O", kWith), comparator = InDialog(20667, "Port I/O", kWithout),
                      adc4 = InDialog(20547, "Port I/O", kWith), adc = InDialog(20547, "Port I/O", kWithout);
    const std::vector<PartRuleRow> rows = {
        {"crossbar's P3.1 to P3.7 controls", 50302, "Port I/O", nullptr,
         "expect-visible 20758\nexpect-visible 20764\nexpect-visible 20790\nexpect-visible 20828\n"
         "expect-visible 20568\nexpect-hidden 20567",
         "expect-hidden 20758\nexpect-hidden 20764\nexpect-hidden 20790\nexpect-hidden 20828\nexpect-hidden 20568\n"
         "expect-visible 20567\nexpect-visible 20757",
         kPort4},
        {"comparators' Port I/O sheet with the port 4 page", 50311, "Comparator", nullptr, comparator4.c_str(),
         comparator.c_str(), kPort4},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Imbral", kParts, rows, SCENARIO_RUNNER));
    const std::vector<PartRuleRow> adcRows = {
        {"ADC inputs on port 4", 50310, "ADC", nullptr,
         "expect-item 20671 \"P4.0\"\nexpect-item 20671 \"P4.7\"\nexpect-item 20672 \"P4.0\"\nexpect-no-item 20671 "
         "\"P1.4\"",
         "expect-no-item 20671 \"P4.0\"\nexpect-no-item 20672 \"P4.0\"\nexpect-item 20671 \"P1.4\"\nexpect-item 20671 "
         "\"P0.5\"",
         "Imbral01 Imbral03 Imbral09 Imbral11"},
        {"ADC's Port I/O sheet with the port 4 page", 50310, "ADC", nullptr, adc4.c_str(), adc.c_str(),
         "Imbral01 Imbral03 Imbral09 Imbral11"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Imbral",
                                               std::vector<std::string>{"Imbral01", "Imbral02", "Imbral03", "Imbral04",
                                                                        "Imbral09", "Imbral10", "Imbral11", "Imbral12",
                                                                        "Imbral13"},
                                               adcRows, SCENARIO_RUNNER));
}

} // namespace
