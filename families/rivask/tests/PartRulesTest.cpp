// Rivask rules for some parts only, each tried on every part: the interrupt pages disable the LIN
// box and its group box on the parts without LIN0 (Rivask02, 04, 06 and 08), and so does the
// crossbar page with its LIN0 box; the Port I/O sheet's crossbar page and port match page of the
// part's package (24 pins on Rivask03, 04, 07 and 08, 32 on the others) in both resolutions, and
// the comparator lists that end at P2.0 and P2.1 on the 24-pin parts.
// The Peripherals menu's items that some parts lack are tried the same way.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;
using partrule::PartSplitRow;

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

constexpr const char* k24Pins = "Rivask03 Rivask04 Rivask07 Rivask08";
constexpr const char* k32Pins = "Rivask01 Rivask02 Rivask05 Rivask06";
constexpr int kLowRes = 50010;

// The crossbar page of the package: its grid's last pin column and, on 24 pins, P2.2, whose controls
// the page does not have; the low-resolution page shows the last pin in its right-hand window. The port match page hides the pins its package flag names.
TEST(RivaskPartRules, PortIOPagesByPackage) {
    const std::vector<PartSplitRow> rows = {
        {"crossbar pins by package", 0, 50008, "Port I/O", nullptr,
         {{k24Pins, "expect-grid-size 18555 26 19\nexpect-cell 18555 0 18 \"P2\"\nexpect-cell 18555 1 18 \"1\"\n"
                    "expect-visible 18496\nexpect-no-control 18497"},
          {k32Pins, "expect-grid-size 18555 26 26\nexpect-cell 18555 0 25 \"P3\"\nexpect-cell 18555 1 25 \"0\"\n"
                    "expect-visible 18503"}}},
        {"low-resolution crossbar pins by package", kLowRes, 50008, "Port I/O", nullptr,
         {{k24Pins, "expect-grid-size 18555 14 11\nscroll 18559 1\nexpect-cell 18555 0 10 \"P2\"\n"
                    "expect-cell 18555 1 10 \"1\"\nexpect-visible 18496\nexpect-no-control 18497"},
          {k32Pins, "expect-grid-size 18555 14 14\nscroll 18559 1\nexpect-cell 18555 0 13 \"P3\"\n"
                    "expect-cell 18555 1 13 \"0\"\nexpect-visible 18503"}}},
        {"port match pins by package", 0, 50008, "Port I/O", "Port Match",
         {{k24Pins, "expect-visible 18451\nexpect-hidden 18450\nexpect-hidden 18445\nexpect-hidden 18453\n"
                    "expect-hidden 18567"},
          {k32Pins, "expect-visible 18445\nexpect-visible 18453\nexpect-visible 18567\nexpect-hidden 18454\n"
                    "expect-hidden 18460"}}},
    };
    EXPECT_TRUE(partrule::EverySplitOnEveryPart("Rivask", kParts, rows, SCENARIO_RUNNER));
}

// At reset every pin is free: the LIN0 box is enabled on the parts with LIN0 and stays disabled on
// the others, in both resolutions.
TEST(RivaskPartRules, CrossbarLinByPart) {
    constexpr const char* kLin = "Rivask01 Rivask03 Rivask05 Rivask07";
    const std::vector<PartRuleRow> rows = {
        {"LIN0 box enabled", 50008, "Port I/O", nullptr, "expect-enabled 18554", "expect-disabled 18554", kLin},
        {"LIN0 box enabled (low resolution)", 50008, "Port I/O", nullptr, "expect-enabled 18554",
         "expect-disabled 18554", kLin, kLowRes},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Rivask", kParts, rows, SCENARIO_RUNNER));
}

// Both comparator pages of the Comparators sheet, and Comparator0 opened from the reset sources
// page, list the pins to P2.0 and P2.1 only on the 24-pin parts.
TEST(RivaskPartRules, ComparatorListsByPackage) {
    constexpr const char* kShort = "expect-item 18166 \"P2.0\"\nexpect-no-item 18166 \"P2.2\"\nexpect-item 18167 "
                                   "\"P2.1\"\nexpect-no-item 18167 \"P2.3\"\nexpect-item 18167 \"NONE\"";
    constexpr const char* kFull = "expect-item 18166 \"P2.2\"\nexpect-item 18166 \"P2.6\"\nexpect-item 18167 "
                                  "\"P2.7\"\nexpect-item 18167 \"NONE\"";
    const std::string shortNested = partrule::InDialog(18075, "Comparator", kShort),
                      fullNested = partrule::InDialog(18075, "Comparator", kFull);
    const std::vector<PartRuleRow> rows = {
        {"Comparator0 lists end at P2.1", 50012, "Comparators", nullptr, kShort, kFull, k24Pins},
        {"Comparator1 lists end at P2.1", 50012, "Comparators", "Comparator1", kShort, kFull, k24Pins},
        {"reset sources' Comparator0 lists end at P2.1", 50014, "Reset Sources", nullptr, shortNested.c_str(),
         fullNested.c_str(), k24Pins},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Rivask", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
