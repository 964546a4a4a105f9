// Jastel rules for some parts only, each tried on every part: both interrupt pages hide the ADC
// group boxes and boxes on the parts without an ADC (Jastel06 to Jastel08).
// The Peripherals menu's items that some parts lack are tried the same way.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Jastel02", "Jastel03", "Jastel04", "Jastel05",
                                         "Jastel06", "Jastel07", "Jastel08"};

TEST(JastelPartRules, InterruptBoxesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC interrupt controls hidden", 33606, "Interrupts", nullptr,
         "expect-hidden 1892\nexpect-hidden 1749\nexpect-hidden 1893\nexpect-hidden 1748",
         "expect-visible 1892\nexpect-visible 1749\nexpect-visible 1893\nexpect-visible 1748",
         "Jastel06 Jastel07 Jastel08"},
        {"ADC interrupt controls hidden (Interrupt Priority)", 33606, "Interrupts", "Interrupt Priority",
         "expect-hidden 1894\nexpect-hidden 1757\nexpect-hidden 1895\nexpect-hidden 1759",
         "expect-visible 1894\nexpect-visible 1757\nexpect-visible 1895\nexpect-visible 1759",
         "Jastel06 Jastel07 Jastel08"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Jastel", kParts, rows, SCENARIO_RUNNER));
}

// The ADC's low result and window bytes are shown on Jastel02 (device id 192) alone.
TEST(JastelPartRules, AdcPageByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC low result and window bytes shown", 33613, "ADC", nullptr,
         "expect-visible 1901\nexpect-visible 1612\nexpect-visible 1602\nexpect-visible 1610",
         "expect-hidden 1901\nexpect-hidden 1612\nexpect-hidden 1602\nexpect-hidden 1610", "Jastel02"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Jastel", kParts, rows, SCENARIO_RUNNER));
}

// The Peripherals menu offers these items on the listed parts only.
TEST(JastelPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC and Voltage Reference", 0, nullptr, nullptr, "expect-menu 33613 present\nexpect-menu 33608 present",
         "expect-menu 33613 absent\nexpect-menu 33608 absent", "Jastel02 Jastel03 Jastel04 Jastel05"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Jastel", kParts, rows, SCENARIO_RUNNER));
}

// The ADC page (parts with an ADC) lists P0.0 to P2.5 only on Jastel04 (device id 194).
TEST(JastelPartRules, AdcInputsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC inputs end at P2.5", 33613, "ADC", nullptr,
         "expect-no-item 1606 \"P2.6\"\nexpect-no-item 1606 \"P2.7\"\nexpect-no-item 1606 \"P3.0\"\nexpect-no-item "
         "1606 \"P3.7\"\nexpect-item 1606 \"P2.5\"",
         "expect-item 1606 \"P2.6\"\nexpect-item 1606 \"P2.7\"\nexpect-item 1606 \"P3.0\"\nexpect-item 1606 \"P3.7\"",
         "Jastel04"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart(
        "Jastel", std::vector<std::string>{"Jastel02", "Jastel03", "Jastel04", "Jastel05"}, rows, SCENARIO_RUNNER));
}

// The Port I/O sheet has no port 3 page on Jastel04 and Jastel07 (22 multiplexed pins); their mux
// grid has 22 pin columns, the buttons of P2.6 and P2.7 are hidden and the pin table that OK writes
// (a weak pull-up box set, so that the port function is written) ends at P2.5.
TEST(JastelPartRules, PortIOPagesByPart) {
    const auto table = [](const char* lastPin) {
        return partrule::PinTableAfterOk(33601, "Port I/O", "", 1879, lastPin, "    PRT2MX    = 0x80;");
    };
    const std::string table22 = table("P2.5  -  Unassigned,  Open-Drain  Digital"),
                      table24 = table("P2.7  -  Unassigned,  Open-Drain  Digital");
    const std::vector<PartRuleRow> rows = {
        {"no \"Ports 3 Input/Output\" page", 33601, "Port I/O", nullptr, "expect-pages \"Port I/O Mux\"",
         "expect-pages \"Port I/O Mux\" \"Ports 3 Input/Output\"", "Jastel04 Jastel07"},
        {"22 mux pins", 33601, "Port I/O", nullptr,
         "expect-grid-size 1768 17 23\nexpect-visible 1809\nexpect-visible 1868\nexpect-hidden 1810\n"
         "expect-hidden 1811\nexpect-hidden 1869\nexpect-hidden 1870",
         "expect-grid-size 1768 17 25\nexpect-cell 1768 0 24 \"P2\"\nexpect-cell 1768 1 24 \"7\"\nexpect-visible 1810\n"
         "expect-visible 1811\nexpect-visible 1869\nexpect-visible 1870",
         "Jastel04 Jastel07"},
        {"pin table of 22 mux pins", 0, nullptr, nullptr, table22.c_str(), table24.c_str(), "Jastel04 Jastel07"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Jastel", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
