// Jorvek rules for some parts only, each tried on every part: the DC-DC converter's low power
// mode, the reset sources' early-warning boxes and the ADC's 12-bit and low power modes on
// Jorvek08, Jorvek10 and Jorvek12.
// The Peripherals menu's items that some parts lack are tried the same way.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Jorvek01", "Jorvek02", "Jorvek03", "Jorvek04", "Jorvek05", "Jorvek06",
                                         "Jorvek07", "Jorvek08", "Jorvek09", "Jorvek10", "Jorvek11", "Jorvek12"};

TEST(JorvekPartRules, ControlsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"DC-DC \"Enable Low Power Mode\" enabled", 55104, "DC-DC Converter", nullptr, "expect-enabled 24092",
         "expect-disabled 24092", "Jorvek08 Jorvek10 Jorvek12"},
        {"ADC 12-bit and low power boxes shown", 55121, "ADC", nullptr, "expect-visible 24507\nexpect-visible 24510",
         "expect-hidden 24507\nexpect-hidden 24510", "Jorvek08 Jorvek10 Jorvek12"},
        {"early-warning boxes enabled", 55115, "Reset Sources", nullptr,
         "expect-enabled 24285\nexpect-enabled 24287\nexpect-enabled 24289",
         "expect-disabled 24285\nexpect-disabled 24287\nexpect-disabled 24289", "Jorvek08 Jorvek10 Jorvek12"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Jorvek", kParts, rows, SCENARIO_RUNNER));
}

// The Peripherals menu offers these items on the listed parts only.
TEST(JorvekPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"EMI", 0, nullptr, nullptr, "expect-menu 55106 present", "expect-menu 55106 absent",
         "Jorvek01 Jorvek02 Jorvek03 Jorvek04 Jorvek05 Jorvek06"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Jorvek", kParts, rows, SCENARIO_RUNNER));
}

// The crossbar page hides the skip boxes of P2.0 to P2.6 on Jorvek07 to Jorvek12.
TEST(JorvekPartRules, CrossbarPinsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"P2.0 to P2.6 skip boxes hidden", 55109, "Port I/O", nullptr,
         "expect-hidden 24434\nexpect-hidden 24437\nexpect-hidden 24440",
         "expect-visible 24434\nexpect-visible 24437\nexpect-visible 24440",
         "Jorvek07 Jorvek08 Jorvek09 Jorvek10 Jorvek11 Jorvek12"},
        {"P2.0 to P2.6 skip boxes hidden (low resolution, right-hand window)", 55109, "Port I/O", nullptr,
         "scroll 24004 1\nexpect-hidden 24434\nexpect-hidden 24437\nexpect-hidden 24440",
         "scroll 24004 1\nexpect-visible 24434\nexpect-visible 24437\nexpect-visible 24440",
         "Jorvek07 Jorvek08 Jorvek09 Jorvek10 Jorvek11 Jorvek12", 55101},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Jorvek", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
