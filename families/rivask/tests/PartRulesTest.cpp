// Rivask rules for some parts only, each tried on every part: the interrupt pages disable the LIN
// box and its group box on the parts without LIN0 (Rivask02, 04, 06 and 08).
// The Peripherals menu's items that some parts lack are tried the same way.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Rivask01", "Rivask02", "Rivask03", "Rivask04",
                                         "Rivask05", "Rivask06", "Rivask07", "Rivask08"};

TEST(RivaskPartRules, InterruptBoxesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"LIN interrupt box disabled", 50003, "Interrupts", nullptr, "expect-disabled 18240\nexpect-disabled 18582",
         "expect-enabled 18240\nexpect-enabled 18582", "Rivask02 Rivask04 Rivask06 Rivask08"},
        {"LIN interrupt box disabled (Interrupt Priority)", 50003, "Interrupts", "Interrupt Priority",
         "expect-disabled 18249\nexpect-disabled 18583", "expect-enabled 18249\nexpect-enabled 18583",
         "Rivask02 Rivask04 Rivask06 Rivask08"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Rivask", kParts, rows, SCENARIO_RUNNER));
}

// The Peripherals menu offers these items on the listed parts only.
TEST(RivaskPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"LIN", 0, nullptr, nullptr, "expect-menu 50000 present", "expect-menu 50000 absent",
         "Rivask01 Rivask03 Rivask05 Rivask07"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Rivask", kParts, rows, SCENARIO_RUNNER));
}

// The ADC's input list ends at P2.1 on the 24-pin parts (Rivask03, 04, 07 and 08), at P3.0 on the others.
TEST(RivaskPartRules, AdcInputsByPackage) {
    const std::vector<PartRuleRow> rows = {
        {"ADC inputs P2.2 to P3.0", 50006, "ADC", nullptr, "expect-item 18302 \"P2.2\"\nexpect-item 18302 \"P3.0\"",
         "expect-no-item 18302 \"P2.2\"\nexpect-no-item 18302 \"P3.0\"\nexpect-item 18302 \"P2.1\"",
         "Rivask01 Rivask02 Rivask05 Rivask06"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Rivask", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
