// Kelmar rules for some parts only, each tried on every part: the interrupt pages hide the UART1
// boxes on Kelmar03, 04, 07, 08 and 10 and the ADC controls on Kelmar09 and Kelmar10 (Kelmar13
// and Kelmar14 hide nothing).
// The Peripherals menu's items that some parts lack are tried the same way, and so are the
// crossbar's port-4 and second-UART flags, the ADC page's package flag, the comparators' port-4
// flag and the calculators' Oscillators sheet without the L-F page on Kelmar10 too.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Kelmar01", "Kelmar02", "Kelmar03", "Kelmar04", "Kelmar05",
                                         "Kelmar06", "Kelmar07", "Kelmar08", "Kelmar09", "Kelmar10",
                                         "Kelmar11", "Kelmar12", "Kelmar13", "Kelmar14"};

TEST(KelmarPartRules, InterruptBoxesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"UART1 interrupt box hidden", 43003, "Interrupts", nullptr, "expect-hidden 11564", "expect-visible 11564",
         "Kelmar03 Kelmar04 Kelmar07 Kelmar08 Kelmar10"},
        {"UART1 interrupt box hidden (Interrupt Priority)", 43003, "Interrupts", "Interrupt Priority",
         "expect-hidden 11565", "expect-visible 11565", "Kelmar03 Kelmar04 Kelmar07 Kelmar08 Kelmar10"},
        {"ADC interrupt controls hidden", 43003, "Interrupts", nullptr,
         "expect-hidden 11560\nexpect-hidden 11204\nexpect-hidden 11561\nexpect-hidden 11203",
         "expect-visible 11560\nexpect-visible 11204\nexpect-visible 11561\nexpect-visible 11203", "Kelmar09 Kelmar10"},
        {"ADC interrupt controls hidden (Interrupt Priority)", 43003, "Interrupts", "Interrupt Priority",
         "expect-hidden 11562\nexpect-hidden 11210\nexpect-hidden 11563\nexpect-hidden 11211",
         "expect-visible 11562\nexpect-visible 11210\nexpect-visible 11563\nexpect-visible 11211", "Kelmar09 Kelmar10"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Kelmar", kParts, rows, SCENARIO_RUNNER));
}

// Kelmar05 to Kelmar10 have no "Use Clock Multiplier as SYSCLK"; Kelmar07 and Kelmar08 have no L-F oscillator.
TEST(KelmarPartRules, OscillatorPagesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"\"Use Clock Multiplier as SYSCLK\" hidden", 43008, "Oscillators", "SYSCLK Select", "expect-hidden 11440",
         "expect-visible 11440", "Kelmar05 Kelmar06 Kelmar07 Kelmar08 Kelmar09 Kelmar10"},
        {"\"Use Internal L-F Oscillator as SYSCLK\" hidden", 43008, "Oscillators", "SYSCLK Select",
         "expect-hidden 11442", "expect-visible 11442", "Kelmar07 Kelmar08"},
        {"no L-F oscillator page", 43008, "Oscillators", nullptr,
         "expect-pages \"Internal H-F Oscillator\" \"External Oscillator\" \"Clock Multiplier\" \"USB Clock Source\" "
         "\"SYSCLK Select\"",
         "expect-pages \"Internal H-F Oscillator\" \"Internal L-F Oscillator\" \"External Oscillator\" \"Clock "
         "Multiplier\" \"USB Clock Source\" \"SYSCLK Select\"",
         "Kelmar07 Kelmar08"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Kelmar", kParts, rows, SCENARIO_RUNNER));
}

// The Peripherals menu offers these items on the listed parts only.
TEST(KelmarPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC and Voltage Reference", 0, nullptr, nullptr, "expect-menu 43010 present\nexpect-menu 43013 present",
         "expect-menu 43010 absent\nexpect-menu 43013 absent",
         "Kelmar01 Kelmar02 Kelmar03 Kelmar04 Kelmar05 Kelmar06 Kelmar07 Kelmar08 Kelmar11 Kelmar12"},
        {"EMI", 0, nullptr, nullptr, "expect-menu 43001 present", "expect-menu 43001 absent",
         "Kelmar01 Kelmar02 Kelmar05 Kelmar06 Kelmar09 Kelmar13"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Kelmar", kParts, rows, SCENARIO_RUNNER));
}

// The voltage reference page (parts with an ADC) names VREF on P0.7 on Kelmar03, 04, 07, 08, 11 and
// 12, on P1.5 on the others.
TEST(KelmarPartRules, PinTextsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"VREF on P0.7", 43013, "Voltage Reference", nullptr,
         "expect-text 11323 \"P0.7 is Digital and Not Skipped for VREF: NOT Configured Properly\"",
         "expect-text 11323 \"P1.5 is Digital and Not Skipped for VREF: NOT Configured Properly\"",
         "Kelmar03 Kelmar04 Kelmar07 Kelmar08 Kelmar11 Kelmar12"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Kelmar",
                                               std::vector<std::string>{"Kelmar01", "Kelmar02", "Kelmar03", "Kelmar04",
                                                                        "Kelmar05", "Kelmar06", "Kelmar07", "Kelmar08",
                                                                        "Kelmar11", "Kelmar12"},
                                               rows, SCENARIO_RUNNER));
}

// In a crystal mode the external oscillator page names XTAL1 on P0.2 on Kelmar03, 04, 07, 08, 10, 11
// and 12, on P0.6 on the others.
TEST(KelmarPartRules, CrystalPinsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"XTAL1 on P0.2", 43008, "Oscillators", "External Oscillator",
         "click 11182\nexpect-text 11327 \"P0.2 for XTAL1 is Digital and Not Skipped: NOT Configured Properly\"",
         "click 11182\nexpect-text 11327 \"P0.6 for XTAL1 is Digital and Not Skipped: NOT Configured Properly\"",
         "Kelmar03 Kelmar04 Kelmar07 Kelmar08 Kelmar10 Kelmar11 Kelmar12"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Kelmar", kParts, rows, SCENARIO_RUNNER));
}

// The Port I/O sheet has the "Ports 4 Input/Output" page on the parts with port 4 only.
TEST(KelmarPartRules, PortIOPagesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"\"Ports 4 Input/Output\" page", 43002, "Port I/O", nullptr,
         "expect-pages \"Priority Crossbar\" \"Ports 4 Input/Output\"", "expect-pages \"Priority Crossbar\"",
         "Kelmar01 Kelmar02 Kelmar05 Kelmar06 Kelmar09 Kelmar13"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Kelmar", kParts, rows, SCENARIO_RUNNER));
}

// With conversion start on CNVSTR the ADC page (parts with an ADC) names P0.6 on Kelmar03, 04, 07,
// 08, 11 and 12, P1.4 on the others.
TEST(KelmarPartRules, CnvstrPinByPart) {
    const std::vector<PartRuleRow> rows = {
        {"CNVSTR on P0.6", 43010, "ADC", nullptr,
         "click 11321\nexpect-text 11312 \"P0.6 is NOT Skipped For CNVSTR: NOT Configured Properly\"",
         "click 11321\nexpect-text 11312 \"P1.4 is NOT Skipped For CNVSTR: NOT Configured Properly\"",
         "Kelmar03 Kelmar04 Kelmar07 Kelmar08 Kelmar11 Kelmar12"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Kelmar",
                                               std::vector<std::string>{"Kelmar01", "Kelmar02", "Kelmar03", "Kelmar04",
                                                                        "Kelmar05", "Kelmar06", "Kelmar07", "Kelmar08",
                                                                        "Kelmar11", "Kelmar12"},
                                               rows, SCENARIO_RUNNER));
}

// The UARTs sheet has the UART1 page on the port-4 parts, Kelmar11 and Kelmar12.
TEST(KelmarPartRules, UartPagesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"UART1 page", 43004, "UARTs", nullptr, "expect-pages \"UART0\" \"UART1\"", "expect-pages \"UART0\"",
         "Kelmar01 Kelmar02 Kelmar05 Kelmar06 Kelmar09 Kelmar11 Kelmar12 Kelmar13"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Kelmar", kParts, rows, SCENARIO_RUNNER));
}

// The crossbar page: the controls of P3.1 to P3.7 on the port-4 parts only, the "UART1" box on the
// second-UART parts (the port-4 parts, Kelmar11 and Kelmar12) only.
TEST(KelmarPartRules, CrossbarByPart) {
    const std::vector<PartRuleRow> rows = {
        {"P3.1 to P3.7 controls shown", 43002, "Port I/O", nullptr,
         "expect-visible 11489\nexpect-visible 11495\nexpect-visible 11521\nexpect-visible 11559",
         "expect-hidden 11489\nexpect-hidden 11495\nexpect-hidden 11521\nexpect-hidden 11559\nexpect-visible 11488",
         "Kelmar01 Kelmar02 Kelmar05 Kelmar06 Kelmar09 Kelmar13"},
        {"\"UART1\" box shown", 43002, "Port I/O", nullptr, "expect-visible 11462", "expect-hidden 11462",
         "Kelmar01 Kelmar02 Kelmar05 Kelmar06 Kelmar09 Kelmar11 Kelmar12 Kelmar13"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Kelmar", kParts, rows, SCENARIO_RUNNER));
}

// The ADC page (parts with an ADC) takes the ADC package flag of Kelmar01, 02, 05 and 06: its input
// lists hold the port 2 to port 4 pins of that package, elsewhere P1.0 to P0.5; its "Configure Port
// I/O" sheet has the port 4 page on these parts, and the "UART1" box on these, Kelmar11 and Kelmar12.
TEST(KelmarPartRules, AdcPackageByPart) {
    using partrule::InDialog;
    const std::string port4 = InDialog(11281, "Port I/O", "expect-pages \"Priority Crossbar\" \"Ports 4 Input/Output\"\n"
                                                          "expect-visible 11489"),
                      noPort4 = InDialog(11281, "Port I/O", "expect-pages \"Priority Crossbar\"\nexpect-hidden 11489"),
                      uart1 = InDialog(11281, "Port I/O", "expect-visible 11462"),
                      noUart1 = InDialog(11281, "Port I/O", "expect-hidden 11462");
    const std::vector<PartRuleRow> rows = {
        {"ADC inputs of the ADC package", 43010, "ADC", nullptr,
         "expect-item 11300 \"P4.0\"\nexpect-item 11300 \"P4.6\"\nexpect-item 11301 \"P3.7\"\n"
         "expect-no-item 11300 \"P1.0\"\nexpect-no-item 11301 \"P0.5\"",
         "expect-no-item 11300 \"P4.0\"\nexpect-no-item 11300 \"P4.6\"\nexpect-no-item 11301 \"P3.7\"\n"
         "expect-item 11300 \"P1.0\"\nexpect-item 11301 \"P0.5\"",
         "Kelmar01 Kelmar02 Kelmar05 Kelmar06"},
        {"ADC's Port I/O sheet with the port 4 page", 43010, "ADC", nullptr, port4.c_str(), noPort4.c_str(),
         "Kelmar01 Kelmar02 Kelmar05 Kelmar06"},
        {"ADC's Port I/O sheet with the UART1 box", 43010, "ADC", nullptr, uart1.c_str(), noUart1.c_str(),
         "Kelmar01 Kelmar02 Kelmar05 Kelmar06 Kelmar11 Kelmar12"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Kelmar",
                                               std::vector<std::string>{"Kelmar01", "Kelmar02", "Kelmar03", "Kelmar04",
                                                                        "Kelmar05", "Kelmar06", "Kelmar07", "Kelmar08",
                                                                        "Kelmar11", "Kelmar12"},
                                               rows, SCENARIO_RUNNER));
}

// The comparator lists of the port-4 parts name port 2 to port 4 pins, the others' port 1 and port
// 2 pins (comparator 1 five of them); on the port-4 parts "Configure Port I/O" adds the port 4 page.
TEST(KelmarPartRules, ComparatorsByPart) {
    constexpr const char* kPort4 = "Kelmar01 Kelmar02 Kelmar05 Kelmar06 Kelmar09 Kelmar13";
    const std::string port4 = partrule::InDialog(11285, "Port I/O", "expect-pages \"Priority Crossbar\" \"Ports 4 Input/Output\""),
                      noPort4 = partrule::InDialog(11285, "Port I/O", "expect-pages \"Priority Crossbar\"");
    const std::vector<PartRuleRow> rows = {
        {"Comparator0 lists of the port-4 parts", 43011, "Comparator", nullptr,
         "expect-items 11300 \"P2.0\" \"P2.5\" \"P3.4\" \"P4.3\" \"P0.3\"\n"
         "expect-items 11301 \"P2.1\" \"P2.6\" \"P3.5\" \"P4.4\" \"P0.4\"",
         "expect-items 11300 \"P1.0\" \"P1.4\" \"P2.0\" \"P2.4\" \"P0.0\"\n"
         "expect-items 11301 \"P1.1\" \"P1.5\" \"P2.1\" \"P2.5\" \"P0.1\"",
         kPort4},
        {"Comparator1 lists of the port-4 parts", 43011, "Comparator", "Comparator1",
         "expect-items 11300 \"P2.2\" \"P3.0\" \"P3.7\" \"P4.5\" \"P1.1\"\n"
         "expect-items 11301 \"P2.3\" \"P3.1\" \"P4.0\" \"P4.6\" \"P1.2\"",
         "expect-items 11300 \"P1.2\" \"P1.6\" \"P2.2\" \"P2.6\" \"P0.4\"\n"
         "expect-items 11301 \"P1.3\" \"P1.7\" \"P2.3\" \"P2.7\" \"P0.5\"",
         kPort4},
        {"comparator's Port I/O sheet with the port 4 page", 43011, "Comparator", nullptr, port4.c_str(),
         noPort4.c_str(), kPort4},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Kelmar", kParts, rows, SCENARIO_RUNNER));
}

// The calculators' Oscillators sheet ("Change Clock Frequency" of the SCK calculator here) leaves
// the L-F page out on Kelmar07, Kelmar08 and Kelmar10.
TEST(KelmarPartRules, CalculatorOscillatorsByPart) {
    constexpr const char* kOpen = "click 11238\n  dialog \"Calculate SCK\"\n    click 11173\n      dialog \"Oscillators\"\n";
    const std::string without = std::string(kOpen) +
                                "        expect-pages \"Internal H-F Oscillator\" \"External Oscillator\" \"Clock "
                                "Multiplier\" \"USB Clock Source\" \"SYSCLK Select\"\n        cancel\n    cancel";
    const std::string with = std::string(kOpen) +
                             "        expect-pages \"Internal H-F Oscillator\" \"Internal L-F Oscillator\" \"External "
                             "Oscillator\" \"Clock Multiplier\" \"USB Clock Source\" \"SYSCLK Select\"\n"
                             "        cancel\n    cancel";
    const std::vector<PartRuleRow> rows = {
        {"no L-F page in the calculators' Oscillators sheet", 43006, "Enhanced Serial Peripheral Interface", nullptr,
         without.c_str(), with.c_str(), "Kelmar07 Kelmar08 Kelmar10"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Kelmar", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
