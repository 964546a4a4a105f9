// Helvik rules for some parts only, each tried on every part: the menus of Helvik03, 04, 07 and 08
// lack EMIF; those of Helvik02, 04, 06, 08, 10 and 12 lack LIN and CAN, whose interrupt boxes are
// disabled there. The Port I/O sheet's crossbar page of the part's package (48 pins on Helvik01,
// 02, 05 and 06, 40 on Helvik09 to Helvik12, 32 on the others) in both resolutions, the port match
// page without P3.1 to P3.7 on the 32-pin parts, and the CAN0 and LIN0 boxes that stay disabled on
// the parts without them.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;
using partrule::PartSplitRow;

const std::vector<std::string> kParts = {"Helvik01", "Helvik02", "Helvik03", "Helvik04", "Helvik05", "Helvik06",
                                         "Helvik07", "Helvik08", "Helvik09", "Helvik10", "Helvik11", "Helvik12"};

// The Peripherals menu offers these items on the listed parts only.
TEST(HelvikPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"EMIF", 0, nullptr, nullptr, "expect-menu 46003 present", "expect-menu 46003 absent",
         "Helvik01 Helvik02 Helvik05 Helvik06 Helvik09 Helvik10 Helvik11 Helvik12"},
        {"LIN and CAN", 0, nullptr, nullptr, "expect-menu 46000 present\nexpect-menu 46001 present",
         "expect-menu 46000 absent\nexpect-menu 46001 absent", "Helvik01 Helvik03 Helvik05 Helvik07 Helvik09 Helvik11"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Helvik", kParts, rows, SCENARIO_RUNNER));
}

// The ADC's input list ends at P3.0 on the 32-pin parts and at P3.7 on the 48-pin and 40-pin parts.
TEST(HelvikPartRules, AdcInputsByPackage) {
    const std::vector<PartRuleRow> rows = {
        {"ADC inputs P3.1 to P3.7", 46008, "ADC", nullptr, "expect-item 14235 \"P3.1\"\nexpect-item 14235 \"P3.7\"",
         "expect-no-item 14235 \"P3.1\"\nexpect-no-item 14235 \"P3.7\"\nexpect-item 14235 \"P3.0\"",
         "Helvik01 Helvik02 Helvik05 Helvik06 Helvik09 Helvik10 Helvik11 Helvik12"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Helvik", kParts, rows, SCENARIO_RUNNER));
}

constexpr const char* k48Pins = "Helvik01 Helvik02 Helvik05 Helvik06";
constexpr const char* k40Pins = "Helvik09 Helvik10 Helvik11 Helvik12";
constexpr const char* k32Pins = "Helvik03 Helvik04 Helvik07 Helvik08";
constexpr int kLowRes = 46012;

// The crossbar page of the package: its grid's last pin column and the pin past the package, whose
// controls the page does not have (P3.1 on 32 pins, P4.1 on 40); the low-resolution page shows the
// last pin in its right-hand window.
TEST(HelvikPartRules, PortIOPagesByPackage) {
    const std::vector<PartSplitRow> rows = {
        {"crossbar pins by package", 0, 46010, "Port I/O", nullptr,
         {{k32Pins, "expect-grid-size 14418 28 26\nexpect-cell 14418 0 25 \"P3\"\nexpect-cell 14418 1 25 \"0\"\n"
                    "expect-visible 14344\nexpect-no-control 14345"},
          {k40Pins, "expect-grid-size 14418 28 34\nexpect-cell 14418 0 33 \"P4\"\nexpect-cell 14418 1 33 \"0\"\n"
                    "expect-visible 14351\nexpect-visible 14637\nexpect-no-control 14704"},
          {k48Pins, "expect-grid-size 14418 28 41\nexpect-cell 14418 0 40 \"P4\"\nexpect-cell 14418 1 40 \"7\"\n"
                    "expect-visible 14351\nexpect-visible 14714"}}},
        {"low-resolution crossbar pins by package", kLowRes, 46010, "Port I/O", nullptr,
         {{k32Pins, "expect-grid-size 14418 15 14\nscroll 14485 1\nexpect-cell 14418 0 13 \"P3\"\n"
                    "expect-cell 14418 1 13 \"0\"\nexpect-visible 14344\nexpect-no-control 14345"},
          {k40Pins, "expect-grid-size 14418 15 18\nscroll 14485 1\nexpect-cell 14418 0 17 \"P4\"\n"
                    "expect-cell 14418 1 17 \"0\"\nexpect-visible 14637\nexpect-no-control 14704"},
          {k48Pins, "expect-grid-size 14418 15 21\nscroll 14485 1\nexpect-cell 14418 0 20 \"P4\"\n"
                    "expect-cell 14418 1 20 \"7\"\nexpect-visible 14714"}}},
    };
    EXPECT_TRUE(partrule::EverySplitOnEveryPart("Helvik", kParts, rows, SCENARIO_RUNNER));
}

// The port match page hides P3.1 to P3.7 on the 32-pin parts; at reset every pin is free, so the
// CAN0 and LIN0 boxes are enabled on the parts with LIN and CAN and stay disabled on the others, in
// both resolutions.
TEST(HelvikPartRules, PortIOControlsByPart) {
    constexpr const char* kCanLin = "Helvik01 Helvik03 Helvik05 Helvik07 Helvik09 Helvik11";
    const std::vector<PartRuleRow> rows = {
        {"port match P3.1 to P3.7 hidden", 46010, "Port I/O", "Port Match",
         "expect-visible 14761\nexpect-hidden 14760\nexpect-hidden 14754",
         "expect-visible 14761\nexpect-visible 14760\nexpect-visible 14754", k32Pins},
        {"CAN0 and LIN0 boxes enabled", 46010, "Port I/O", nullptr, "expect-enabled 14319\nexpect-enabled 14416",
         "expect-disabled 14319\nexpect-disabled 14416", kCanLin},
        {"CAN0 and LIN0 boxes enabled (low resolution)", 46010, "Port I/O", nullptr,
         "expect-enabled 14319\nexpect-enabled 14416", "expect-disabled 14319\nexpect-disabled 14416", kCanLin,
         kLowRes},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Helvik", kParts, rows, SCENARIO_RUNNER));
}

// Both interrupt pages disable the LIN0 and CAN0 groups and boxes on the parts without them.
TEST(HelvikPartRules, InterruptBoxesByPart) {
    constexpr const char* kCanLin = "Helvik01 Helvik03 Helvik05 Helvik07 Helvik09 Helvik11";
    const std::vector<PartRuleRow> rows = {
        {"LIN0 and CAN0 interrupt boxes enabled", 46005, "Interrupts", nullptr,
         "expect-enabled 14078\nexpect-enabled 14720\nexpect-enabled 14084\nexpect-enabled 14721",
         "expect-disabled 14078\nexpect-disabled 14720\nexpect-disabled 14084\nexpect-disabled 14721", kCanLin},
        {"LIN0 and CAN0 interrupt boxes enabled (Interrupt Priority)", 46005, "Interrupts", "Interrupt Priority",
         "expect-enabled 14088\nexpect-enabled 14722\nexpect-enabled 14098\nexpect-enabled 14723",
         "expect-disabled 14088\nexpect-disabled 14722\nexpect-disabled 14098\nexpect-disabled 14723", kCanLin},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Helvik", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
