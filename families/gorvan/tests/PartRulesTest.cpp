// Gorvan rules for some parts only, each tried on every part: the DC-DC converter's low power
// mode and the ADC's 12-bit and low power modes on Gorvan07 to Gorvan12, the reset sources'
// early-warning boxes on Gorvan07 alone.
// The Peripherals menu's items that some parts lack are tried the same way.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Gorvan01", "Gorvan02", "Gorvan03", "Gorvan04", "Gorvan05", "Gorvan06",
                                         "Gorvan07", "Gorvan08", "Gorvan09", "Gorvan10", "Gorvan11", "Gorvan12"};

TEST(GorvanPartRules, ControlsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"DC-DC \"Enable Low Power Mode\" enabled", 55305, "DC-DC Converter", nullptr, "expect-enabled 25788",
         "expect-disabled 25788", "Gorvan07 Gorvan08 Gorvan09 Gorvan10 Gorvan11 Gorvan12"},
        {"ADC 12-bit and low power boxes shown", 55322, "ADC", nullptr, "expect-visible 26178\nexpect-visible 26180",
         "expect-hidden 26178\nexpect-hidden 26180", "Gorvan07 Gorvan08 Gorvan09 Gorvan10 Gorvan11 Gorvan12"},
        {"early-warning boxes enabled", 55316, "Reset Sources", nullptr,
         "expect-enabled 25955\nexpect-enabled 25957\nexpect-enabled 25959",
         "expect-disabled 25955\nexpect-disabled 25957\nexpect-disabled 25959", "Gorvan07"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Gorvan", kParts, rows, SCENARIO_RUNNER));
}

// The Peripherals menu offers these items on the listed parts only.
TEST(GorvanPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"EMI", 0, nullptr, nullptr, "expect-menu 55307 present", "expect-menu 55307 absent",
         "Gorvan01 Gorvan02 Gorvan03 Gorvan04 Gorvan05 Gorvan06"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Gorvan", kParts, rows, SCENARIO_RUNNER));
}

// The crossbar page hides P2.0 to P2.6 on Gorvan07 to Gorvan12 (16 crossbar pins), in both
// resolutions.
TEST(GorvanPartRules, CrossbarPinsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"P2.0 to P2.6 skip boxes hidden", 55310, "Port I/O", "Priority Crossbar",
         "expect-hidden 26105\nexpect-hidden 26108\nexpect-hidden 26111",
         "expect-visible 26105\nexpect-visible 26108\nexpect-visible 26111",
         "Gorvan07 Gorvan08 Gorvan09 Gorvan10 Gorvan11 Gorvan12"},
        {"P2.0 to P2.6 skip boxes hidden (low resolution, right-hand window)", 55310, "Port I/O", "Priority Crossbar",
         "scroll 25712 1\nexpect-hidden 26105\nexpect-hidden 26108\nexpect-hidden 26111",
         "scroll 25712 1\nexpect-visible 26105\nexpect-visible 26108\nexpect-visible 26111",
         "Gorvan07 Gorvan08 Gorvan09 Gorvan10 Gorvan11 Gorvan12", 55302},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Gorvan", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
