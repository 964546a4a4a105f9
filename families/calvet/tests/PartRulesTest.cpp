// Calvet rules for some parts only, each tried on every part: the comparator's input lists offer
// P1.4 and P1.6 (positive) and P1.5 and P1.7 (negative) on Calvet01-03, 07-09, 13-15 and 19-21
// (device ids 0x1000000 to 0x1000002, 0x1000006 to 0x1000008, 0x100000C to 0x100000E and
// 0x1000012 to 0x1000014) only, and on these parts the crossbar has 17 pins, 13 on the others.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {
    "Calvet01", "Calvet02", "Calvet03", "Calvet04", "Calvet05", "Calvet06", "Calvet07", "Calvet08", "Calvet09",
    "Calvet10", "Calvet11", "Calvet12", "Calvet13", "Calvet14", "Calvet15", "Calvet16", "Calvet17", "Calvet18",
    "Calvet19", "Calvet20", "Calvet21", "Calvet22", "Calvet23", "Calvet24", "Calvet25", "Calvet26", "Calvet27",
    "Calvet28", "Calvet29", "Calvet30", "Calvet31", "Calvet32", "Calvet33", "Calvet34", "Calvet35", "Calvet36"};

TEST(CalvetPartRules, ComparatorListsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"comparator inputs P1.4 to P1.7", 50210, "Comparator", nullptr,
         "expect-item 20072 \"P1.4\"\nexpect-item 20072 \"P1.6\"\nexpect-item 20073 \"P1.5\"\nexpect-item 20073 "
         "\"P1.7\"",
         "expect-no-item 20072 \"P1.4\"\nexpect-no-item 20072 \"P1.6\"\nexpect-no-item 20073 \"P1.5\"\nexpect-no-item "
         "20073 \"P1.7\"\nexpect-item 20072 \"P1.2\"\nexpect-item 20072 \"VREG\"",
         "Calvet01 Calvet02 Calvet03 Calvet07 Calvet08 Calvet09 Calvet13 Calvet14 Calvet15 Calvet19 Calvet20 Calvet21"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Calvet", kParts, rows, SCENARIO_RUNNER));
}

// The capacitive sense channel list holds P0.0 to P1.7 on Calvet01, 07, 13 and 19, P0.0 to P1.3 on
// Calvet04, 10, 16, 22, 25, 28, 31 and 34 and P0.0 to P0.7 on Calvet02, 05, 08, 11, 14, 17, 20, 23,
// 26, 29, 32 and 35; the scan lists always hold P0.0 to P1.7.
TEST(CalvetPartRules, CapacitiveSenseChannelsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"CS0 channels P1.4 to P1.7", 50200, "Capacitive Touch Sense", nullptr,
         "expect-item 20288 \"P1.4\"\nexpect-item 20288 \"P1.7\"",
         "expect-no-item 20288 \"P1.4\"\nexpect-no-item 20288 \"P1.7\"\nexpect-item 20288 \"P0.0\"\nexpect-item 20288 "
         "\"P0.7\"\nexpect-item 20291 \"P0.0\"\nexpect-item 20291 \"P1.7\"",
         "Calvet01 Calvet07 Calvet13 Calvet19"},
        {"CS0 channels P1.0 to P1.3", 50200, "Capacitive Touch Sense", nullptr,
         "expect-item 20288 \"P1.0\"\nexpect-item 20288 \"P1.3\"",
         "expect-no-item 20288 \"P1.0\"\nexpect-no-item 20288 \"P1.3\"",
         "Calvet01 Calvet04 Calvet07 Calvet10 Calvet13 Calvet16 Calvet19 Calvet22 Calvet25 Calvet28 Calvet31 Calvet34"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart(
        "Calvet", std::vector<std::string>{"Calvet01", "Calvet02", "Calvet04", "Calvet05", "Calvet07", "Calvet08",
                                           "Calvet10", "Calvet11", "Calvet13", "Calvet14", "Calvet16", "Calvet17",
                                           "Calvet19", "Calvet20", "Calvet22", "Calvet23", "Calvet25", "Calvet26",
                                           "Calvet28", "Calvet29", "Calvet31", "Calvet32", "Calvet34", "Calvet35"},
        rows, SCENARIO_RUNNER));
}

// The Peripherals menu offers Capacitive Sense on the parts with a channel list only.
TEST(CalvetPartRules, MenuItemsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"Capacitive Sense in the menu", 0, nullptr, nullptr, "expect-menu 50200 present", "expect-menu 50200 absent",
         "Calvet01 Calvet02 Calvet04 Calvet05 Calvet07 Calvet08 Calvet10 Calvet11 Calvet13 Calvet14 Calvet16 Calvet17 "
         "Calvet19 Calvet20 Calvet22 Calvet23 Calvet25 Calvet26 Calvet28 Calvet29 Calvet31 Calvet32 Calvet34 Calvet35"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Calvet", kParts, rows, SCENARIO_RUNNER));
}

// The crossbar page keeps all 17 pin columns and their controls on every part; the pin count (17
// on Calvet01 to 03, 07 to 09, 13 to 15 and 19 to 21, 13 on the others) bounds the pins the
// signals may take, the skipped columns that the grid paints and the pin table that OK writes.
TEST(CalvetPartRules, CrossbarPinCountByPart) {
    constexpr const char* k17Pins =
        "Calvet01 Calvet02 Calvet03 Calvet07 Calvet08 Calvet09 Calvet13 Calvet14 Calvet15 Calvet19 Calvet20 Calvet21";
    // P1.5 skipped (so that the port function is written), then OK.
    const auto table = [](const char* lastPin) {
        return partrule::PinTableAfterOk(50211, "Port I/O", "", 20052, lastPin, "    P1SKIP    = 0x20;");
    };
    const std::string table17 = table("P2.0  -  Unassigned,  Open-Drain, Digital") +
                                "expect-code \"    // P1.5  -  Skipped,     Open-Drain, Digital\"",
                      table13 = table("P1.4  -  Unassigned,  Open-Drain, Digital");
    // Eleven pins skipped (P0.0-P0.3, P0.6, P0.7, P1.0-P1.4) and UART0 on P0.4 and P0.5.
    constexpr const char* kThirteenTaken = "click 20074\nclick 20075\nclick 20076\nclick 20077\nclick 20112\n"
                                           "click 20113\nclick 20047\nclick 20048\nclick 20049\nclick 20050\n"
                                           "click 20051\nclick 20010\nexpect-checked 20010\n";
    const std::string full = std::string(kThirteenTaken) + "expect-disabled 20060\nexpect-disabled 20052";
    const std::string free = std::string(kThirteenTaken) + "expect-enabled 20060\nexpect-enabled 20052";
    const std::vector<PartRuleRow> rows = {
        {"P1.5's skipped column painted", 50211, "Port I/O", nullptr,
         "click 20052\nexpect-checked 20052\nexpect-cell-color 20009 2 14 0x808040",
         "click 20052\nexpect-checked 20052\nexpect-cell-color 20009 2 14 0xFFFFFF\nexpect-visible 20052\n"
         "expect-cell 20009 0 17 \"P2\"",
         k17Pins},
        {"pin table of 17 pins", 0, nullptr, nullptr, table17.c_str(), table13.c_str(), k17Pins},
        {"13 pins taken leave pins free", 50211, "Port I/O", nullptr, free.c_str(), full.c_str(), k17Pins},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Calvet", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
