// Tarven rules for some parts only, each tried on every part: both interrupt pages hide the ADC
// controls on the parts without an ADC (Tarven03, Tarven04, Tarven06).
// The Peripherals menu's items that some parts lack are tried the same way.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Tarven01", "Tarven02", "Tarven03", "Tarven04",
                                         "Tarven05", "Tarven06", "Tarven07", "Tarven08"};

TEST(TarvenPartRules, InterruptBoxesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC interrupt controls hidden", 50403, "Interrupts", nullptr,
         "expect-hidden 21925\nexpect-hidden 21909\nexpect-hidden 21926\nexpect-hidden 21908",
         "expect-visible 21925\nexpect-visible 21909\nexpect-visible 21926\nexpect-visible 21908",
         "Tarven03 Tarven04 Tarven06"},
        {"ADC interrupt controls hidden (Interrupt Priority)", 50403, "Interrupts", "Interrupt Priority",
         "expect-hidden 21927\nexpect-hidden 21915\nexpect-hidden 21928\nexpect-hidden 21916",
         "expect-visible 21927\nexpect-visible 21915\nexpect-visible 21928\nexpect-visible 21916",
         "Tarven03 Tarven04 Tarven06"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Tarven", kParts, rows, SCENARIO_RUNNER));
}

// The Peripherals menu offers these items on the listed parts only.
TEST(TarvenPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC and Voltage Reference", 0, nullptr, nullptr, "expect-menu 50409 present\nexpect-menu 50412 present",
         "expect-menu 50409 absent\nexpect-menu 50412 absent", "Tarven01 Tarven02 Tarven05 Tarven07 Tarven08"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Tarven", kParts, rows, SCENARIO_RUNNER));
}

// The crossbar page hides P2.4 to P2.7 on Tarven02 and Tarven04 (device ids 0x2D and 0x2F).
TEST(TarvenPartRules, CrossbarPinsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"P2.4 to P2.7 skip boxes hidden", 50402, "Port I/O", "Priority Crossbar",
         "expect-hidden 21935\nexpect-hidden 21937\nexpect-hidden 21938\nexpect-hidden 21939",
         "expect-visible 21935\nexpect-visible 21937\nexpect-visible 21938\nexpect-visible 21939", "Tarven02 Tarven04"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Tarven", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
