// Ulvric rules for some parts only, each tried on every part: the interrupt pages disable the LIN
// box and its group box on the parts without LIN (Ulvric02, 04, 06, 08, 10 and 12), and so does the
// crossbar page with its LIN box; the six-pin parts (Ulvric01 to Ulvric06) get a crossbar grid of
// six pins without the controls of P0.6 to P1.7, their own pin labels, a pin table of six lines and
// a port match page without P0.6, P0.7 and port 1.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Ulvric01", "Ulvric02", "Ulvric03", "Ulvric04", "Ulvric05", "Ulvric06",
                                         "Ulvric07", "Ulvric08", "Ulvric09", "Ulvric10", "Ulvric11", "Ulvric12"};

TEST(UlvricPartRules, InterruptBoxesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"LIN interrupt box disabled", 44505, "Interrupts", nullptr, "expect-disabled 12659\nexpect-disabled 12913",
         "expect-enabled 12659\nexpect-enabled 12913", "Ulvric02 Ulvric04 Ulvric06 Ulvric08 Ulvric10 Ulvric12"},
        {"LIN interrupt box disabled (Interrupt Priority)", 44505, "Interrupts", "Interrupt Priority",
         "expect-disabled 12660\nexpect-disabled 12914", "expect-enabled 12660\nexpect-enabled 12914",
         "Ulvric02 Ulvric04 Ulvric06 Ulvric08 Ulvric10 Ulvric12"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Ulvric", kParts, rows, SCENARIO_RUNNER));
}

// In a crystal mode the external oscillator page names XTAL1 on P0.2 on the six-pin parts (Ulvric01 to
// Ulvric06), on P0.7 on the sixteen-pin parts.
TEST(UlvricPartRules, CrystalPinsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"XTAL1 on P0.2", 44504, "Oscillators", "External Oscillator",
         "click 12813\nexpect-text 12823 \"P0.2 for XTAL1 is Digital and Not Skipped: NOT Configured Properly\"",
         "click 12813\nexpect-text 12823 \"P0.7 for XTAL1 is Digital and Not Skipped: NOT Configured Properly\"",
         "Ulvric01 Ulvric02 Ulvric03 Ulvric04 Ulvric05 Ulvric06"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Ulvric", kParts, rows, SCENARIO_RUNNER));
}

// The ADC's input list ends at P0.5 on the six-pin parts and at P1.7 on the sixteen-pin parts.
TEST(UlvricPartRules, AdcInputsByPackage) {
    const std::vector<PartRuleRow> rows = {
        {"ADC inputs P0.6 to P1.7", 44510, "ADC", nullptr,
         "expect-item 12718 \"P0.6\"\nexpect-item 12718 \"P1.7\"\nexpect-item 12718 \"P0.5\"",
         "expect-no-item 12718 \"P0.6\"\nexpect-no-item 12718 \"P1.7\"",
         "Ulvric07 Ulvric08 Ulvric09 Ulvric10 Ulvric11 Ulvric12"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Ulvric", kParts, rows, SCENARIO_RUNNER));
}

// With conversion start on CNVSTR the ADC page names P0.5 on the six-pin parts, P1.2 on the
// sixteen-pin parts.
TEST(UlvricPartRules, CnvstrPinByPart) {
    const std::vector<PartRuleRow> rows = {
        {"CNVSTR on P0.5", 44510, "ADC", nullptr,
         "click 12726\nexpect-text 12722 \"P0.5 for CNVSTR is Not Skipped, NOT Configured Properly\"",
         "click 12726\nexpect-text 12722 \"P1.2 for CNVSTR is Not Skipped, NOT Configured Properly\"",
         "Ulvric01 Ulvric02 Ulvric03 Ulvric04 Ulvric05 Ulvric06"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Ulvric", kParts, rows, SCENARIO_RUNNER));
}

// The /INT0 and /INT1 pin lists end at P0.5 on the six-pin parts, at P0.7 on the others.
TEST(UlvricPartRules, IntPinListsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"/INT0 and /INT1 pins P0.6 and P0.7", 44505, "Interrupts", "INT0/INT1 Configuration",
         "expect-no-item 12552 \"P0.6\"\nexpect-no-item 12552 \"P0.7\"\nexpect-no-item 12553 \"P0.6\"\nexpect-no-item "
         "12553 \"P0.7\"\nexpect-item 12552 \"P0.5\"",
         "expect-item 12552 \"P0.6\"\nexpect-item 12552 \"P0.7\"\nexpect-item 12553 \"P0.6\"\nexpect-item 12553 "
         "\"P0.7\"",
         "Ulvric01 Ulvric02 Ulvric03 Ulvric04 Ulvric05 Ulvric06"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Ulvric", kParts, rows, SCENARIO_RUNNER));
}

constexpr const char* kSixPins = "Ulvric01 Ulvric02 Ulvric03 Ulvric04 Ulvric05 Ulvric06";

TEST(UlvricPartRules, PortIOPagesByPart) {
    // The crossbar enabled, so that the port function and its pin table are written on OK.
    const auto table = [](const char* lastPin) {
        return partrule::PinTableAfterOk(44509, "Port I/O", "", 12654, lastPin, "    XBR1      = 0x40;");
    };
    const std::string six = table("P0.5  -  Unassigned,  Open-Drain, Digital"),
                      sixteen = table("P1.7  -  Unassigned,  Open-Drain, Digital");
    const std::vector<PartRuleRow> rows = {
        {"six-pin crossbar", 44509, "Port I/O", nullptr,
         "expect-grid-size 12591 19 7\nexpect-visible 12609\nexpect-visible 12626\nexpect-visible 12643\n"
         "expect-hidden 12610\nexpect-hidden 12627\nexpect-hidden 12644\nexpect-hidden 12619\nexpect-hidden 12653\n"
         "expect-visible 12832\nexpect-visible 12836\nexpect-hidden 12838\nexpect-hidden 12842",
         "expect-grid-size 12591 19 17\nexpect-visible 12610\nexpect-visible 12627\nexpect-visible 12644\n"
         "expect-visible 12619\nexpect-visible 12653\nexpect-hidden 12832\nexpect-hidden 12836\n"
         "expect-visible 12838\nexpect-visible 12842",
         kSixPins},
        {"six-pin pin table", 0, nullptr, nullptr, six.c_str(), sixteen.c_str(), kSixPins},
        {"six-pin port match page", 44509, "Port I/O", "Port Match",
         "expect-visible 12562\nexpect-hidden 12561\nexpect-hidden 12560\nexpect-hidden 12912\nexpect-hidden 12568\n"
         "expect-hidden 12575",
         "expect-visible 12562\nexpect-visible 12561\nexpect-visible 12560\nexpect-visible 12912\nexpect-visible 12568\n"
         "expect-visible 12575",
         kSixPins},
        {"crossbar LIN box enabled", 44509, "Port I/O", nullptr, "expect-enabled 12594", "expect-disabled 12594",
         "Ulvric01 Ulvric03 Ulvric05 Ulvric07 Ulvric09 Ulvric11"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Ulvric", kParts, rows, SCENARIO_RUNNER));
}

// The comparator lists P0.0 to P0.4 and P0.1 to P0.5 on the six-pin parts, to P1.6 and P1.7 on the
// others.
TEST(UlvricPartRules, ComparatorListsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"six-pin comparator lists", 44508, "Comparator", nullptr,
         "expect-items 12521 \"P0.0\" \"P0.2\" \"P0.4\" \"None\"\nexpect-items 12522 \"P0.1\" \"P0.3\" \"P0.5\" \"None\"",
         "expect-items 12521 \"P0.0\" \"P0.2\" \"P0.4\" \"P0.6\" \"P1.0\" \"P1.2\" \"P1.4\" \"P1.6\" \"None\"\n"
         "expect-items 12522 \"P0.1\" \"P0.3\" \"P0.5\" \"P0.7\" \"P1.1\" \"P1.3\" \"P1.5\" \"P1.7\" \"None\"",
         kSixPins},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Ulvric", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
