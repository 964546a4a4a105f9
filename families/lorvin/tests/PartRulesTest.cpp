// Lorvin rules for some parts only, each tried on every part: the interrupt pages hide the ADC
// controls on the parts without an ADC (device ids 0x1000096 to 0x100009B and 0x100009F to
// 0x10000A1); the crossbar page of the part's package (24 pins on the -GU/IU parts, 20 on the
// -GM/IM parts, 16 on the -GS/IS parts) hides the controls of the pins the package lacks, marks
// them, greys their columns and leaves them out of the pin table; the comparator lists of the
// package.
// The Peripherals menu's items that some parts lack are tried the same way.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;
using partrule::PartSplitRow;

const std::vector<std::string> kParts = {
    "Lorvin01-GU/IU", "Lorvin01-GM/IM", "Lorvin02-GU/IU", "Lorvin02-GM/IM", "Lorvin03-GU/IU", "Lorvin03-GM/IM",
    "Lorvin04-GU/IU", "Lorvin04-GM/IM", "Lorvin05-GU/IU", "Lorvin05-GM/IM", "Lorvin06-GU/IU", "Lorvin06-GM/IM",
    "Lorvin07-GS/IS", "Lorvin08-GS/IS", "Lorvin09-GS/IS", "Lorvin10-GS/IS", "Lorvin11-GS/IS", "Lorvin12-GS/IS"};

TEST(LorvinPartRules, InterruptBoxesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC interrupt controls hidden", 55405, "Interrupts", nullptr, "expect-hidden 26729\nexpect-hidden 26730",
         "expect-visible 26729\nexpect-visible 26730",
         "Lorvin04-GU/IU Lorvin04-GM/IM Lorvin05-GU/IU Lorvin05-GM/IM Lorvin06-GU/IU Lorvin06-GM/IM Lorvin10-GS/IS "
         "Lorvin11-GS/IS Lorvin12-GS/IS"},
        {"ADC interrupt controls hidden (Interrupt Priority)", 55405, "Interrupts", "Interrupt Priority",
         "expect-hidden 27053\nexpect-hidden 27054", "expect-visible 27053\nexpect-visible 27054",
         "Lorvin04-GU/IU Lorvin04-GM/IM Lorvin05-GU/IU Lorvin05-GM/IM Lorvin06-GU/IU Lorvin06-GM/IM Lorvin10-GS/IS "
         "Lorvin11-GS/IS Lorvin12-GS/IS"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Lorvin", kParts, rows, SCENARIO_RUNNER));
}

// The Peripherals menu offers these items on the listed parts only.
TEST(LorvinPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC and Voltage Reference", 0, nullptr, nullptr, "expect-menu 55411 present\nexpect-menu 55406 present",
         "expect-menu 55411 absent\nexpect-menu 55406 absent",
         "Lorvin01-GU/IU Lorvin01-GM/IM Lorvin02-GU/IU Lorvin02-GM/IM Lorvin03-GU/IU Lorvin03-GM/IM Lorvin07-GS/IS "
         "Lorvin08-GS/IS Lorvin09-GS/IS"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Lorvin", kParts, rows, SCENARIO_RUNNER));
}

// The ADC page (parts with an ADC) lists 16 pins on the 24-pin packages, 15 on the 20-pin and 12 on
// the 16-pin packages.
TEST(LorvinPartRules, AdcInputsByPackage) {
    const std::vector<PartRuleRow> rows = {
        {"ADC input P1.7", 55411, "ADC", nullptr, "expect-item 26793 \"P1.7\"", "expect-no-item 26793 \"P1.7\"",
         "Lorvin01-GU/IU Lorvin02-GU/IU Lorvin03-GU/IU"},
        {"ADC inputs P1.4 to P1.6", 55411, "ADC", nullptr, "expect-item 26793 \"P1.4\"\nexpect-item 26793 \"P1.6\"",
         "expect-no-item 26793 \"P1.4\"\nexpect-no-item 26793 \"P1.6\"\nexpect-item 26793 \"P1.3\"",
         "Lorvin01-GU/IU Lorvin02-GU/IU Lorvin03-GU/IU Lorvin01-GM/IM Lorvin02-GM/IM Lorvin03-GM/IM"},
    };
    EXPECT_TRUE(
        partrule::EveryRuleOnEveryPart("Lorvin",
                                       std::vector<std::string>{"Lorvin01-GU/IU", "Lorvin02-GU/IU", "Lorvin03-GU/IU",
                                                                "Lorvin01-GM/IM", "Lorvin02-GM/IM", "Lorvin03-GM/IM",
                                                                "Lorvin07-GS/IS", "Lorvin08-GS/IS", "Lorvin09-GS/IS"},
                                       rows, SCENARIO_RUNNER));
}

constexpr const char* k24Pins =
    "Lorvin01-GU/IU Lorvin02-GU/IU Lorvin03-GU/IU Lorvin04-GU/IU Lorvin05-GU/IU Lorvin06-GU/IU";
constexpr const char* k20Pins =
    "Lorvin01-GM/IM Lorvin02-GM/IM Lorvin03-GM/IM Lorvin04-GM/IM Lorvin05-GM/IM Lorvin06-GM/IM";
constexpr const char* k16Pins =
    "Lorvin07-GS/IS Lorvin08-GS/IS Lorvin09-GS/IS Lorvin10-GS/IS Lorvin11-GS/IS Lorvin12-GS/IS";

// 24 pins: P1.7's skip box, "A"/"D" and "O"/"P" buttons, no marks; 20 pins: P1.7's controls hidden
// and marked, the P1.7 and P2.1 columns grey; 16 pins: the same from P1.4 on. The pin table written
// on OK (the crossbar enabled, so that the port function is written) ends at the last pin.
TEST(LorvinPartRules, CrossbarByPackage) {
    const auto table = [](const char* lastPin) {
        return partrule::PinTableAfterOk(55410, "Port I/O", "", 26886, lastPin, "    XBR2      = 0x40;");
    };
    const std::string table24 = table("P1.7  -  Unassigned,  Open-Drain, Digital"),
                      table20 = table("P1.6  -  Unassigned,  Open-Drain, Digital"),
                      table16 = table("P1.3  -  Unassigned,  Open-Drain, Digital");
    const std::vector<PartSplitRow> rows = {
        {"crossbar pins by package", 0, 55410, "Port I/O", nullptr,
         {{k24Pins, "expect-visible 26956\nexpect-visible 26936\nexpect-visible 26915\nexpect-hidden 27138\n"
                    "expect-hidden 27142\nexpect-cell-color 26885 2 16 0xFFFFFF\nexpect-cell-color 26885 2 18 0xFFFFFF"},
          {k20Pins, "expect-hidden 26956\nexpect-hidden 26936\nexpect-hidden 26915\nexpect-visible 26955\n"
                    "expect-visible 27138\nexpect-visible 27141\nexpect-hidden 27142\n"
                    "expect-cell-color 26885 2 15 0xFFFFFF\nexpect-cell-color 26885 2 16 0x999999\n"
                    "expect-cell-color 26885 2 18 0x999999"},
          {k16Pins, "expect-hidden 26953\nexpect-hidden 26933\nexpect-hidden 26912\nexpect-visible 26952\n"
                    "expect-visible 26932\nexpect-visible 26911\nexpect-visible 27142\nexpect-visible 27150\n"
                    "expect-visible 27138\nexpect-cell-color 26885 2 12 0xFFFFFF\n"
                    "expect-cell-color 26885 2 13 0x999999\nexpect-cell-color 26885 2 18 0x999999"}}},
        {"pin table by package", 0, 0, nullptr, nullptr,
         {{k24Pins, table24.c_str()}, {k20Pins, table20.c_str()}, {k16Pins, table16.c_str()}}},
    };
    EXPECT_TRUE(partrule::EverySplitOnEveryPart("Lorvin", kParts, rows, SCENARIO_RUNNER));
}

// Comparator0 lists P0.0 to P0.5 on 16 pins, P0.0 to P0.7 on the others; Comparator1 lists P1.0 to
// P1.7 on 24 pins, P1.0 to P1.6 on 20 and P0.6, P0.7, P1.0 to P1.3 on 16.
TEST(LorvinPartRules, ComparatorListsByPackage) {
    const std::vector<PartSplitRow> rows = {
        {"Comparator0 lists", 0, 55409, "Comparators", nullptr,
         {{k16Pins, "expect-items 26793 \"None\" \"P0.0\" \"P0.1\" \"P0.2\" \"P0.3\" \"P0.4\" \"P0.5\" \"LDO\"\n"
                    "expect-items 26794 \"None\" \"P0.0\" \"P0.1\" \"P0.2\" \"P0.3\" \"P0.4\" \"P0.5\" \"GND\""},
          {nullptr, "expect-items 26793 \"None\" \"P0.0\" \"P0.1\" \"P0.2\" \"P0.3\" \"P0.4\" \"P0.5\" \"P0.6\" "
                    "\"P0.7\" \"LDO\"\nexpect-items 26794 \"None\" \"P0.0\" \"P0.1\" \"P0.2\" \"P0.3\" \"P0.4\" "
                    "\"P0.5\" \"P0.6\" \"P0.7\" \"GND\""}}},
        {"Comparator1 lists", 0, 55409, "Comparators", "Comparator1",
         {{k24Pins, "expect-items 26793 \"None\" \"P1.0\" \"P1.1\" \"P1.2\" \"P1.3\" \"P1.4\" \"P1.5\" \"P1.6\" "
                    "\"P1.7\" \"LDO\"\nexpect-items 26794 \"None\" \"P1.0\" \"P1.1\" \"P1.2\" \"P1.3\" \"P1.4\" "
                    "\"P1.5\" \"P1.6\" \"P1.7\" \"GND\""},
          {k20Pins, "expect-items 26793 \"None\" \"P1.0\" \"P1.1\" \"P1.2\" \"P1.3\" \"P1.4\" \"P1.5\" \"P1.6\" "
                    "\"LDO\"\nexpect-items 26794 \"None\" \"P1.0\" \"P1.1\" \"P1.2\" \"P1.3\" \"P1.4\" \"P1.5\" "
                    "\"P1.6\" \"GND\""},
          {k16Pins, "expect-items 26793 \"None\" \"P0.6\" \"P0.7\" \"P1.0\" \"P1.1\" \"P1.2\" \"P1.3\" \"LDO\"\n"
                    "expect-items 26794 \"None\" \"P0.6\" \"P0.7\" \"P1.0\" \"P1.1\" \"P1.2\" \"P1.3\" \"GND\""}}},
    };
    EXPECT_TRUE(partrule::EverySplitOnEveryPart("Lorvin", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
