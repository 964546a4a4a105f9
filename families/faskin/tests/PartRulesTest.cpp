// Faskin rules for some parts only, each tried on every part: the Ports 3/4/5/6 page disables the
// buttons of the pins a package lacks: P3.7, port 4 and P6.0 to P6.2 on Faskin17 (device id
// 0x3000000), ports 3 and 5 and P6.0 to P6.2 on Faskin18 (0x3000001); the comparator lists by
// part.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;
using partrule::PartSplitRow;

const std::vector<std::string> kParts = {"Faskin01", "Faskin02", "Faskin03", "Faskin04", "Faskin05", "Faskin06",
                                         "Faskin07", "Faskin08", "Faskin09", "Faskin10", "Faskin11", "Faskin12",
                                         "Faskin13", "Faskin14", "Faskin15", "Faskin16", "Faskin17", "Faskin18"};

TEST(FaskinPartRules, PortButtonsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"P4 buttons disabled", 49011, "Port I/O", "Ports 3/4/5/6 Input/Output",
         "expect-disabled 17005\nexpect-disabled 17086", "expect-enabled 17005\nexpect-enabled 17086", "Faskin17"},
        {"P5 buttons disabled", 49011, "Port I/O", "Ports 3/4/5/6 Input/Output",
         "expect-disabled 17016\nexpect-disabled 17078", "expect-enabled 17016\nexpect-enabled 17078", "Faskin18"},
        {"P3.7 and P6.0 buttons disabled", 49011, "Port I/O", "Ports 3/4/5/6 Input/Output",
         "expect-disabled 17000\nexpect-disabled 17101\nexpect-disabled 17024\nexpect-disabled 17099",
         "expect-enabled 17000\nexpect-enabled 17101\nexpect-enabled 17024\nexpect-enabled 17099", "Faskin17 Faskin18"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Faskin", kParts, rows, SCENARIO_RUNNER));
}

// The capacitive sense channel list holds P2.0 to P5.7 on Faskin01 to 04 and 09 to 12, the same without
// P3.0 to P3.3 and P4.4 to P4.7 on Faskin05 to 08 and 13 to 16, and nothing on Faskin17 and Faskin18;
// the scan lists always hold P2.0 to P5.7.
TEST(FaskinPartRules, CapacitiveSenseChannelsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"CS0 channels P3.0 to P3.3 and P4.4 to P4.7", 49000, "Capacitive Sense", nullptr,
         "expect-item 17613 \"P3.0\"\nexpect-item 17613 \"P3.3\"\nexpect-item 17613 \"P4.4\"\nexpect-item 17613 "
         "\"P4.7\"",
         "expect-no-item 17613 \"P3.0\"\nexpect-no-item 17613 \"P3.3\"\nexpect-no-item 17613 \"P4.4\"\nexpect-no-item "
         "17613 \"P4.7\"",
         "Faskin01 Faskin02 Faskin03 Faskin04 Faskin09 Faskin10 Faskin11 Faskin12"},
        {"CS0 channels P2.0 to P2.7, P3.4 to P4.3 and port 5", 49000, "Capacitive Sense", nullptr,
         "expect-item 17613 \"P2.0\"\nexpect-item 17613 \"P3.4\"\nexpect-item 17613 \"P4.3\"\nexpect-item 17613 "
         "\"P5.7\"",
         "expect-no-item 17613 \"P2.0\"\nexpect-no-item 17613 \"P3.4\"\nexpect-no-item 17613 \"P4.3\"\nexpect-no-item "
         "17613 \"P5.7\"\nexpect-item 17616 \"P2.0\"\nexpect-item 17616 \"P5.7\"",
         "Faskin01 Faskin02 Faskin03 Faskin04 Faskin09 Faskin10 Faskin11 Faskin12 Faskin05 Faskin06 Faskin07 Faskin08 "
         "Faskin13 Faskin14 Faskin15 Faskin16"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Faskin", kParts, rows, SCENARIO_RUNNER));
}

// The view's crossbar page hides P0.0 to P0.2, P0.6, P0.7 and port 1 on Faskin17 and Faskin18 and P0.3
// on Faskin18 too, in high resolution; the low-resolution page removes no pin.
TEST(FaskinPartRules, CrossbarPinsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"P0.0 and port 1 skip boxes hidden", 49011, "Port I/O", "Priority Crossbar",
         "expect-hidden 17399\nexpect-hidden 17438\nexpect-hidden 17372\nexpect-hidden 17379\nexpect-visible "
         "17424\nexpect-visible 17439",
         "expect-visible 17399\nexpect-visible 17438\nexpect-visible 17372\nexpect-visible 17379\nexpect-visible 17424",
         "Faskin17 Faskin18"},
        {"P0.3 skip box hidden", 49011, "Port I/O", "Priority Crossbar", "expect-hidden 17402", "expect-visible 17402",
         "Faskin18"},
        // The low-resolution page reads no device id: it offers all 24 pins on every part, Faskin17
        // and Faskin18 included.
        {"every pin on the low-resolution page", 49011, "Port I/O", "Priority Crossbar", "",
         "expect-visible 17399\nexpect-visible 17402\nexpect-visible 17438\nexpect-visible 17372\n"
         "expect-visible 17424\nscroll 17108 1\nexpect-visible 17379\nexpect-visible 17439",
         "", 49019},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Faskin", kParts, rows, SCENARIO_RUNNER));
}

// The comparator lists all of P1 on Faskin01, 03, 09 and 11, P1.0 to P1.3 on Faskin05, 07, 13 and 15,
// and "None" alone on the other parts.
TEST(FaskinPartRules, ComparatorListsByPart) {
    const std::vector<PartSplitRow> rows = {
        {"comparator lists", 0, 49010, "Comparator", nullptr,
         {{"Faskin01 Faskin03 Faskin09 Faskin11",
           "expect-items 17397 \"P1.0\" \"P1.2\" \"P1.4\" \"P1.6\"\nexpect-items 17398 \"P1.1\" \"P1.3\" \"P1.5\" \"P1.7\""},
          {"Faskin05 Faskin07 Faskin13 Faskin15",
           "expect-items 17397 \"P1.0\" \"P1.2\" \"None\"\nexpect-items 17398 \"P1.1\" \"P1.3\""},
          {nullptr, "expect-items 17397 \"None\"\nexpect-items 17398 \"None\""}}},
    };
    EXPECT_TRUE(partrule::EverySplitOnEveryPart("Faskin", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
