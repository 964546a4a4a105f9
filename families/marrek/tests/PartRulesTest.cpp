// Marrek rules for some parts only, each tried on every part: the interrupt pages hide the
// temperature sensor's controls on Marrek02, 04, 06, 08, 10, 12 and 14.
// The Peripherals menu's items that some parts lack are tried the same way, and so are the
// comparator's lists without P2.0 to P2.3 on the smaller package.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Marrek01", "Marrek02", "Marrek03", "Marrek04", "Marrek05",
                                         "Marrek06", "Marrek07", "Marrek08", "Marrek09", "Marrek10",
                                         "Marrek11", "Marrek12", "Marrek13", "Marrek14"};

TEST(MarrekPartRules, InterruptBoxesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"temperature sensor interrupt controls hidden", 55205, "Interrupts", nullptr,
         "expect-hidden 25315\nexpect-hidden 24949\nexpect-hidden 24950",
         "expect-visible 25315\nexpect-visible 24949\nexpect-visible 24950",
         "Marrek02 Marrek04 Marrek06 Marrek08 Marrek10 Marrek12 Marrek14"},
        {"temperature sensor interrupt controls hidden (Interrupt Priority)", 55205, "Interrupts", "Interrupt Priority",
         "expect-hidden 25304\nexpect-hidden 25305\nexpect-hidden 25308",
         "expect-visible 25304\nexpect-visible 25305\nexpect-visible 25308",
         "Marrek02 Marrek04 Marrek06 Marrek08 Marrek10 Marrek12 Marrek14"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Marrek", kParts, rows, SCENARIO_RUNNER));
}

// The Peripherals menu offers these items on the listed parts only.
TEST(MarrekPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC, DAC, Voltage Reference and Temperature Sensor", 0, nullptr, nullptr,
         "expect-menu 55211 present\nexpect-menu 55212 present", "expect-menu 55211 absent\nexpect-menu 55212 absent",
         "Marrek01 Marrek03 Marrek05 Marrek07 Marrek09 Marrek11 Marrek13"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Marrek", kParts, rows, SCENARIO_RUNNER));
}

// With package flag 0 (Marrek07, 08 and 11 to 14) the crossbar page hides the skip, analog/digital and
// output controls of P2.0 to P2.3 but P2.0's output button.
TEST(MarrekPartRules, Port2ByPackage) {
    const std::vector<PartRuleRow> rows = {
        {"P2.0 to P2.3 crossbar controls hidden", 55210, "Port I/O", "Priority Crossbar",
         "expect-hidden 25181\nexpect-hidden 25184\nexpect-hidden 25161\nexpect-hidden 25141\nexpect-visible 25140",
         "expect-visible 25181\nexpect-visible 25184\nexpect-visible 25161\nexpect-visible 25141",
         "Marrek07 Marrek08 Marrek11 Marrek12 Marrek13 Marrek14"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Marrek", kParts, rows, SCENARIO_RUNNER));
}

// The ADC page (parts with an ADC) offers P2.0 to P2.3 with package flag 1 only.
TEST(MarrekPartRules, AdcPort2InputsByPackage) {
    const std::vector<PartRuleRow> rows = {
        {"ADC inputs P2.0 to P2.3", 55211, "ADC", nullptr, "expect-item 25015 \"P2.0\"\nexpect-item 25015 \"P2.3\"",
         "expect-no-item 25015 \"P2.0\"\nexpect-no-item 25015 \"P2.3\"\nexpect-item 25015 \"P1.7\"",
         "Marrek01 Marrek03 Marrek05 Marrek09"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart(
        "Marrek",
        std::vector<std::string>{"Marrek01", "Marrek03", "Marrek05", "Marrek07", "Marrek09", "Marrek11", "Marrek13"},
        rows, SCENARIO_RUNNER));
}

// The comparator's lists end at P1.6 and P1.7 on the smaller package (Marrek07, 08 and 11 to 14).
TEST(MarrekPartRules, ComparatorListsByPackage) {
    const std::vector<PartRuleRow> rows = {
        {"comparator lists without P2.0 to P2.3", 55209, "Comparator", nullptr,
         "expect-no-item 25015 \"P2.0\"\nexpect-no-item 25015 \"P2.2\"\nexpect-no-item 25016 \"P2.1\"\n"
         "expect-no-item 25016 \"P2.3\"\nexpect-item 25015 \"P1.6\"\nexpect-item 25016 \"P1.7\"",
         "expect-item 25015 \"P2.0\"\nexpect-item 25015 \"P2.2\"\nexpect-item 25016 \"P2.1\"\nexpect-item 25016 \"P2.3\"",
         "Marrek07 Marrek08 Marrek11 Marrek12 Marrek13 Marrek14"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Marrek", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
