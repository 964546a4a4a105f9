// Elvrin rules for some parts only, each tried on every part: the interrupt pages hide the ADC
// groups and boxes on Elvrin07 alone (the other parts without an ADC show them), and its
// comparator's positive list names P0.0 and P0.6 "N/A" and its crossbar keeps both pins skipped.
// The Peripherals menu's items that some parts lack are tried the same way.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Elvrin01", "Elvrin02", "Elvrin03", "Elvrin04",
                                         "Elvrin05", "Elvrin06", "Elvrin07"};

TEST(ElvrinPartRules, InterruptBoxesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC interrupt controls hidden", 43504, "Interrupts", nullptr,
         "expect-hidden 11820\nexpect-hidden 11636\nexpect-hidden 11821\nexpect-hidden 11635",
         "expect-visible 11820\nexpect-visible 11636\nexpect-visible 11821\nexpect-visible 11635", "Elvrin07"},
        {"ADC interrupt controls hidden (Interrupt Priority)", 43504, "Interrupts", "Interrupt Priority",
         "expect-hidden 11823\nexpect-hidden 11640\nexpect-hidden 11822\nexpect-hidden 11641",
         "expect-visible 11823\nexpect-visible 11640\nexpect-visible 11822\nexpect-visible 11641", "Elvrin07"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Elvrin", kParts, rows, SCENARIO_RUNNER));
}

// The Peripherals menu offers these items on the listed parts only.
TEST(ElvrinPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC and Voltage Reference", 0, nullptr, nullptr, "expect-menu 43509 present\nexpect-menu 43505 present",
         "expect-menu 43509 absent\nexpect-menu 43505 absent", "Elvrin01 Elvrin03 Elvrin05"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Elvrin", kParts, rows, SCENARIO_RUNNER));
}

// The /INT0 and /INT1 pin lists name P0.0 and P0.6 "N/A" on Elvrin07, where they are not bonded out.
TEST(ElvrinPartRules, IntPinListsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"/INT0 and /INT1 pins P0.0 and P0.6 not bonded", 43504, "Interrupts", "INT0/INT1 Configuration",
         "expect-item 11656 \"N/A\"\nexpect-no-item 11656 \"P0.0\"\nexpect-no-item 11656 \"P0.6\"\nexpect-item 11657 "
         "\"N/A\"",
         "expect-no-item 11656 \"N/A\"\nexpect-item 11656 \"P0.0\"\nexpect-item 11656 \"P0.6\"\nexpect-item 11657 "
         "\"P0.0\"\nexpect-item 11657 \"P0.6\"",
         "Elvrin07"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Elvrin", kParts, rows, SCENARIO_RUNNER));
}

// The comparator's positive list names P0.0 and P0.6 "N/A" on Elvrin07.
TEST(ElvrinPartRules, ComparatorListsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"comparator's positive list without P0.0 and P0.6", 43507, "Comparator", nullptr,
         "expect-items 11774 \"N/A\" \"P0.2\" \"P0.4\" \"N/A\"\nexpect-items 11775 \"P0.1\" \"P0.3\" \"P0.5\" \"P0.7\"",
         "expect-items 11774 \"P0.0\" \"P0.2\" \"P0.4\" \"P0.6\"\nexpect-items 11775 \"P0.1\" \"P0.3\" \"P0.5\" \"P0.7\"",
         "Elvrin07"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Elvrin", kParts, rows, SCENARIO_RUNNER));
}

// The crossbar page of Elvrin07 keeps P0.0 and P0.6 skipped (boxes checked and disabled) and hides
// their "VREF" and "CNV STR" labels.
TEST(ElvrinPartRules, CrossbarByPart) {
    const std::vector<PartRuleRow> rows = {
        {"P0.0 and P0.6 always skipped", 43508, "Port I/O", nullptr,
         "expect-checked 11550\nexpect-disabled 11550\nexpect-checked 11556\nexpect-disabled 11556\n"
         "expect-hidden 11786\nexpect-hidden 11824",
         "expect-unchecked 11550\nexpect-enabled 11550\nexpect-unchecked 11556\nexpect-enabled 11556\n"
         "expect-visible 11786\nexpect-visible 11824",
         "Elvrin07"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Elvrin", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
