// Erwold rules for some parts only, each tried on every part: the Peripherals menu offers EMIF on
// the 48-pin and 40-pin parts, LIN and CAN on the odd-numbered parts, whose interrupt boxes are
// disabled on the others; the Port I/O sheet's crossbar page of the part's package (48 pins on
// Erwold01, 02, 05 and 06, 40 on Erwold09 to Erwold12, 32 on the others) in both resolutions, the
// port match page without P3.1 to P3.7 on the 32-pin parts, and the CAN0 and LIN0 boxes that stay
// disabled on the even-numbered parts.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;
using partrule::PartSplitRow;

const std::vector<std::string> kParts = {"Erwold01", "Erwold02", "Erwold03", "Erwold04", "Erwold05", "Erwold06",
                                         "Erwold07", "Erwold08", "Erwold09", "Erwold10", "Erwold11", "Erwold12"};

// The Peripherals menu offers these items on the listed parts only.
TEST(ErwoldPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"EMIF", 0, nullptr, nullptr, "expect-menu 39007 present", "expect-menu 39007 absent",
         "Erwold01 Erwold02 Erwold05 Erwold06 Erwold09 Erwold10 Erwold11 Erwold12"},
        {"LIN and CAN", 0, nullptr, nullptr, "expect-menu 39009 present\nexpect-menu 39005 present",
         "expect-menu 39009 absent\nexpect-menu 39005 absent", "Erwold01 Erwold03 Erwold05 Erwold07 Erwold09 Erwold11"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Erwold", kParts, rows, SCENARIO_RUNNER));
}

// The ADC's input list ends at P3.0 on the 32-pin parts and at P3.7 on the 48-pin and 40-pin parts.
TEST(ErwoldPartRules, AdcInputsByPackage) {
    const std::vector<PartRuleRow> rows = {
        {"ADC inputs P3.1 to P3.7", 39004, "ADC", nullptr, "expect-item 7514 \"P3.1\"\nexpect-item 7514 \"P3.7\"",
         "expect-no-item 7514 \"P3.1\"\nexpect-no-item 7514 \"P3.7\"\nexpect-item 7514 \"P3.0\"",
         "Erwold01 Erwold02 Erwold05 Erwold06 Erwold09 Erwold10 Erwold11 Erwold12"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Erwold", kParts, rows, SCENARIO_RUNNER));
}

constexpr const char* k48Pins = "Erwold01 Erwold02 Erwold05 Erwold06";
constexpr const char* k40Pins = "Erwold09 Erwold10 Erwold11 Erwold12";
constexpr const char* k32Pins = "Erwold03 Erwold04 Erwold07 Erwold08";
constexpr int kLowRes = 39022;

// The crossbar page of the package: its grid's last pin column and the pin past the package, whose
// controls the page does not have (P3.1 on 32 pins, P4.1 on 40); the low-resolution page shows the
// last pin in its right-hand window.
TEST(ErwoldPartRules, PortIOPagesByPackage) {
    const std::vector<PartSplitRow> rows = {
        {"crossbar pins by package", 0, 39012, "Port I/O", nullptr,
         {{k32Pins, "expect-grid-size 7320 43 26\nexpect-cell 7320 0 25 \"P3\"\nexpect-cell 7320 1 25 \"0\"\n"
                    "expect-visible 7234\nexpect-no-control 7235"},
          {k40Pins, "expect-grid-size 7320 43 34\nexpect-cell 7320 0 33 \"P4\"\nexpect-cell 7320 1 33 \"0\"\n"
                    "expect-visible 7241\nexpect-visible 7160\nexpect-no-control 7161"},
          {k48Pins, "expect-grid-size 7320 43 41\nexpect-cell 7320 0 40 \"P4\"\nexpect-cell 7320 1 40 \"7\"\n"
                    "expect-visible 7241\nexpect-visible 7167"}}},
        {"low-resolution crossbar pins by package", kLowRes, 39012, "Port I/O", nullptr,
         {{k32Pins, "expect-grid-size 7320 23 14\nscroll 7423 1\nexpect-cell 7320 0 13 \"P3\"\n"
                    "expect-cell 7320 1 13 \"0\"\nexpect-visible 7234\nexpect-no-control 7235"},
          {k40Pins, "expect-grid-size 7320 23 18\nscroll 7423 1\nexpect-cell 7320 0 17 \"P4\"\n"
                    "expect-cell 7320 1 17 \"0\"\nexpect-visible 7160\nexpect-no-control 7161"},
          {k48Pins, "expect-grid-size 7320 23 21\nscroll 7423 1\nexpect-cell 7320 0 20 \"P4\"\n"
                    "expect-cell 7320 1 20 \"7\"\nexpect-visible 7167"}}},
    };
    EXPECT_TRUE(partrule::EverySplitOnEveryPart("Erwold", kParts, rows, SCENARIO_RUNNER));
}

// The port match page hides P3.1 to P3.7 on the 32-pin parts; at reset every pin is free, so the
// CAN0 and LIN0 boxes are enabled on the parts with LIN and CAN and stay disabled on the others, in
// both resolutions.
TEST(ErwoldPartRules, PortIOControlsByPart) {
    constexpr const char* kCanLin = "Erwold01 Erwold03 Erwold05 Erwold07 Erwold09 Erwold11";
    const std::vector<PartRuleRow> rows = {
        {"port match P3.1 to P3.7 hidden", 39012, "Port I/O", "Port Match",
         "expect-visible 7196\nexpect-hidden 7197\nexpect-hidden 7203",
         "expect-visible 7196\nexpect-visible 7197\nexpect-visible 7203", k32Pins},
        {"CAN0 and LIN0 boxes enabled", 39012, "Port I/O", nullptr, "expect-enabled 7066\nexpect-enabled 7120",
         "expect-disabled 7066\nexpect-disabled 7120", kCanLin},
        {"CAN0 and LIN0 boxes enabled (low resolution)", 39012, "Port I/O", nullptr,
         "expect-enabled 7066\nexpect-enabled 7120", "expect-disabled 7066\nexpect-disabled 7120", kCanLin, kLowRes},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Erwold", kParts, rows, SCENARIO_RUNNER));
}

// Both interrupt pages disable the LIN0 and CAN0 groups and boxes on the even-numbered parts.
TEST(ErwoldPartRules, InterruptBoxesByPart) {
    constexpr const char* kCanLin = "Erwold01 Erwold03 Erwold05 Erwold07 Erwold09 Erwold11";
    const std::vector<PartRuleRow> rows = {
        {"LIN0 and CAN0 interrupt boxes enabled", 39008, "Interrupts", nullptr,
         "expect-enabled 7121\nexpect-enabled 7728\nexpect-enabled 7067\nexpect-enabled 7729",
         "expect-disabled 7121\nexpect-disabled 7728\nexpect-disabled 7067\nexpect-disabled 7729", kCanLin},
        {"LIN0 and CAN0 interrupt boxes enabled (Interrupt Priority)", 39008, "Interrupts", "Interrupt Priority",
         "expect-enabled 7122\nexpect-enabled 7730\nexpect-enabled 7068\nexpect-enabled 7731",
         "expect-disabled 7122\nexpect-disabled 7730\nexpect-disabled 7068\nexpect-disabled 7731", kCanLin},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Erwold", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
