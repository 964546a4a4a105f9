// Dunmar rules for some parts only, each tried on every part: the Peripherals menu offers EMIF on
// the 40-pin parts, LIN and CAN on the parts that have them, whose interrupt boxes are disabled on
// the others; the Port I/O sheet's crossbar page of the part's package (24 pins on Dunmar01 to
// Dunmar08, 40 on Dunmar17 to Dunmar24, 32 on the others) in both resolutions, its port match
// page's package flag, and the CAN0 and LIN0 boxes that stay disabled on the parts without them;
// the comparator lists that end at P2.0 and P2.1 on the 24-pin parts.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;
using partrule::PartSplitRow;

const std::vector<std::string> kParts = {"Dunmar01", "Dunmar02", "Dunmar03", "Dunmar04", "Dunmar05", "Dunmar06",
                                         "Dunmar07", "Dunmar08", "Dunmar09", "Dunmar10", "Dunmar11", "Dunmar12",
                                         "Dunmar13", "Dunmar14", "Dunmar15", "Dunmar16", "Dunmar17", "Dunmar18",
                                         "Dunmar19", "Dunmar20", "Dunmar21", "Dunmar22", "Dunmar23", "Dunmar24"};

// The Peripherals menu offers these items on the listed parts only.
TEST(DunmarPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"EMIF", 0, nullptr, nullptr, "expect-menu 50103 present", "expect-menu 50103 absent",
         "Dunmar17 Dunmar18 Dunmar19 Dunmar20 Dunmar21 Dunmar22 Dunmar23 Dunmar24"},
        {"LIN", 0, nullptr, nullptr, "expect-menu 50100 present", "expect-menu 50100 absent",
         "Dunmar01 Dunmar03 Dunmar05 Dunmar07 Dunmar09 Dunmar11 Dunmar13 Dunmar15 Dunmar17 Dunmar19 Dunmar21 Dunmar23"},
        {"CAN", 0, nullptr, nullptr, "expect-menu 50101 present", "expect-menu 50101 absent",
         "Dunmar01 Dunmar02 Dunmar05 Dunmar06 Dunmar09 Dunmar10 Dunmar13 Dunmar14 Dunmar17 Dunmar18 Dunmar21 Dunmar22"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Dunmar", kParts, rows, SCENARIO_RUNNER));
}

// The ADC's input list ends at P2.1 on the 24-pin parts, at P3.0 on the 32-pin parts and at P3.7 on
// the 40-pin parts.
TEST(DunmarPartRules, AdcInputsByPackage) {
    const std::vector<PartRuleRow> rows = {
        {"ADC inputs P2.2 to P3.0", 50108, "ADC", nullptr, "expect-item 19320 \"P2.2\"\nexpect-item 19320 \"P3.0\"",
         "expect-no-item 19320 \"P2.2\"\nexpect-no-item 19320 \"P3.0\"\nexpect-item 19320 \"P2.1\"\nexpect-item 19320 "
         "\"Temp Sensor\"",
         "Dunmar09 Dunmar10 Dunmar11 Dunmar12 Dunmar13 Dunmar14 Dunmar15 Dunmar16 Dunmar17 Dunmar18 Dunmar19 Dunmar20 "
         "Dunmar21 Dunmar22 Dunmar23 Dunmar24"},
        {"ADC inputs P3.1 to P3.7", 50108, "ADC", nullptr, "expect-item 19320 \"P3.1\"\nexpect-item 19320 \"P3.7\"",
         "expect-no-item 19320 \"P3.1\"\nexpect-no-item 19320 \"P3.7\"",
         "Dunmar17 Dunmar18 Dunmar19 Dunmar20 Dunmar21 Dunmar22 Dunmar23 Dunmar24"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Dunmar", kParts, rows, SCENARIO_RUNNER));
}

constexpr const char* k24Pins = "Dunmar01 Dunmar02 Dunmar03 Dunmar04 Dunmar05 Dunmar06 Dunmar07 Dunmar08";
constexpr const char* k32Pins = "Dunmar09 Dunmar10 Dunmar11 Dunmar12 Dunmar13 Dunmar14 Dunmar15 Dunmar16";
constexpr const char* k40Pins = "Dunmar17 Dunmar18 Dunmar19 Dunmar20 Dunmar21 Dunmar22 Dunmar23 Dunmar24";
constexpr int kLowRes = 50112;

// The crossbar page of the package: its grid's last pin column and the pin past the package, whose
// controls the page does not have (P2.2 on 24 pins, P3.1 on 32); the low-resolution page shows the
// last pin in its right-hand window. The port match page hides the pins its package flag names.
TEST(DunmarPartRules, PortIOPagesByPackage) {
    const std::vector<PartSplitRow> rows = {
        {"crossbar pins by package", 0, 50110, "Port I/O", nullptr,
         {{k24Pins, "expect-grid-size 19609 28 19\nexpect-cell 19609 0 18 \"P2\"\nexpect-cell 19609 1 18 \"1\"\n"
                    "expect-visible 19529\nexpect-no-control 19530"},
          {k32Pins, "expect-grid-size 19609 28 26\nexpect-cell 19609 0 25 \"P3\"\nexpect-cell 19609 1 25 \"0\"\n"
                    "expect-visible 19536\nexpect-no-control 19537"},
          {k40Pins, "expect-grid-size 19609 28 34\nexpect-cell 19609 0 33 \"P4\"\nexpect-cell 19609 1 33 \"0\"\n"
                    "expect-visible 19543\nexpect-visible 19622"}}},
        {"low-resolution crossbar pins by package", kLowRes, 50110, "Port I/O", nullptr,
         {{k24Pins, "expect-grid-size 19609 15 11\nscroll 19613 1\nexpect-cell 19609 0 10 \"P2\"\n"
                    "expect-cell 19609 1 10 \"1\"\nexpect-visible 19529\nexpect-no-control 19530"},
          {k32Pins, "expect-grid-size 19609 15 14\nscroll 19613 1\nexpect-cell 19609 0 13 \"P3\"\n"
                    "expect-cell 19609 1 13 \"0\"\nexpect-visible 19536\nexpect-no-control 19537"},
          {k40Pins, "expect-grid-size 19609 15 18\nscroll 19613 1\nexpect-cell 19609 0 17 \"P4\"\n"
                    "expect-cell 19609 1 17 \"0\"\nexpect-visible 19543\nexpect-visible 19622"}}},
        {"port match pins by package", 0, 50110, "Port I/O", "Port Match",
         {{k24Pins, "expect-visible 19484\nexpect-hidden 19483\nexpect-hidden 19478\nexpect-hidden 19486\n"
                    "expect-hidden 19630"},
          {k32Pins, "expect-visible 19478\nexpect-visible 19486\nexpect-visible 19630\nexpect-hidden 19487\n"
                    "expect-hidden 19493"},
          {k40Pins, "expect-visible 19478\nexpect-visible 19486\nexpect-visible 19487\nexpect-visible 19493"}}},
    };
    EXPECT_TRUE(partrule::EverySplitOnEveryPart("Dunmar", kParts, rows, SCENARIO_RUNNER));
}

// At reset every pin is free: the CAN0 and LIN0 boxes are enabled on the parts that have them and
// stay disabled on the others, in both resolutions.
TEST(DunmarPartRules, CrossbarCanAndLinByPart) {
    constexpr const char* kCan =
        "Dunmar01 Dunmar02 Dunmar05 Dunmar06 Dunmar09 Dunmar10 Dunmar13 Dunmar14 Dunmar17 Dunmar18 Dunmar21 Dunmar22";
    constexpr const char* kLin =
        "Dunmar01 Dunmar03 Dunmar05 Dunmar07 Dunmar09 Dunmar11 Dunmar13 Dunmar15 Dunmar17 Dunmar19 Dunmar21 Dunmar23";
    const std::vector<PartRuleRow> rows = {
        {"CAN0 box enabled", 50110, "Port I/O", nullptr, "expect-enabled 19511", "expect-disabled 19511", kCan},
        {"LIN0 box enabled", 50110, "Port I/O", nullptr, "expect-enabled 19608", "expect-disabled 19608", kLin},
        {"CAN0 box enabled (low resolution)", 50110, "Port I/O", nullptr, "expect-enabled 19511",
         "expect-disabled 19511", kCan, kLowRes},
        {"LIN0 box enabled (low resolution)", 50110, "Port I/O", nullptr, "expect-enabled 19608",
         "expect-disabled 19608", kLin, kLowRes},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Dunmar", kParts, rows, SCENARIO_RUNNER));
}

// Both comparator pages of the Comparators sheet, and Comparator0 opened from the reset sources
// page, list the pins to P2.0 and P2.1 only on the 24-pin parts.
TEST(DunmarPartRules, ComparatorListsByPackage) {
    constexpr const char* kShort = "expect-item 19291 \"P2.0\"\nexpect-no-item 19291 \"P2.2\"\nexpect-item 19292 "
                                   "\"P2.1\"\nexpect-no-item 19292 \"P2.3\"\nexpect-item 19292 \"NONE\"";
    constexpr const char* kFull = "expect-item 19291 \"P2.2\"\nexpect-item 19291 \"P2.6\"\nexpect-item 19292 "
                                  "\"P2.7\"\nexpect-item 19292 \"NONE\"";
    const std::string shortNested = partrule::InDialog(19200, "Comparator", kShort),
                      fullNested = partrule::InDialog(19200, "Comparator", kFull);
    const std::vector<PartRuleRow> rows = {
        {"Comparator0 lists end at P2.1", 50114, "Comparators", nullptr, kShort, kFull, k24Pins},
        {"Comparator1 lists end at P2.1", 50114, "Comparators", "Comparator1", kShort, kFull, k24Pins},
        {"reset sources' Comparator0 lists end at P2.1", 50116, "Reset Sources", nullptr, shortNested.c_str(),
         fullNested.c_str(), k24Pins},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Dunmar", kParts, rows, SCENARIO_RUNNER));
}

// Both interrupt pages disable the LIN0 and the CAN0 group and box on the parts without LIN0 or CAN0.
TEST(DunmarPartRules, InterruptBoxesByPart) {
    constexpr const char* kLin =
        "Dunmar01 Dunmar03 Dunmar05 Dunmar07 Dunmar09 Dunmar11 Dunmar13 Dunmar15 Dunmar17 Dunmar19 Dunmar21 Dunmar23";
    constexpr const char* kCan =
        "Dunmar01 Dunmar02 Dunmar05 Dunmar06 Dunmar09 Dunmar10 Dunmar13 Dunmar14 Dunmar17 Dunmar18 Dunmar21 Dunmar22";
    const std::vector<PartRuleRow> rows = {
        {"LIN0 interrupt boxes enabled", 50105, "Interrupts", nullptr, "expect-enabled 19089\nexpect-enabled 19645",
         "expect-disabled 19089\nexpect-disabled 19645", kLin},
        {"LIN0 interrupt boxes enabled (Interrupt Priority)", 50105, "Interrupts", "Interrupt Priority",
         "expect-enabled 19099\nexpect-enabled 19647", "expect-disabled 19099\nexpect-disabled 19647", kLin},
        {"CAN0 interrupt boxes enabled", 50105, "Interrupts", nullptr, "expect-enabled 19095\nexpect-enabled 19646",
         "expect-disabled 19095\nexpect-disabled 19646", kCan},
        {"CAN0 interrupt boxes enabled (Interrupt Priority)", 50105, "Interrupts", "Interrupt Priority",
         "expect-enabled 19109\nexpect-enabled 19648", "expect-disabled 19109\nexpect-disabled 19648", kCan},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Dunmar", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
