// Hennik rules for some parts only, each tried on both parts: Hennik01 alone offers P2.4 to P2.7
// among the ADC's inputs and as the fourth comparator input, and shows the P2 boxes of the Ports
// 2/3 page (Hennik02 keeps P3.0 only).
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Hennik01", "Hennik02"};

TEST(HennikPartRules, PinsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC inputs P2.4 to P2.7", 40508, "ADC", nullptr,
         "expect-item 8750 \"P2.4\"\nexpect-item 8750 \"P2.5\"\nexpect-item 8750 \"P2.6\"\nexpect-item 8750 "
         "\"P2.7\"\nexpect-item 8752 \"P2.4\"\nexpect-item 8752 \"P2.5\"\nexpect-item 8752 \"P2.6\"\nexpect-item 8752 "
         "\"P2.7\"",
         "expect-no-item 8750 \"P2.4\"\nexpect-no-item 8750 \"P2.5\"\nexpect-no-item 8750 \"P2.6\"\nexpect-no-item "
         "8750 \"P2.7\"\nexpect-no-item 8752 \"P2.4\"\nexpect-no-item 8752 \"P2.5\"\nexpect-no-item 8752 "
         "\"P2.6\"\nexpect-no-item 8752 \"P2.7\"",
         "Hennik01"},
        {"comparator inputs P2.4 and P2.5", 40509, "Comparator", "Comparator0",
         "expect-item 8750 \"P2.4\"\nexpect-item 8752 \"P2.5\"",
         "expect-no-item 8750 \"P2.4\"\nexpect-no-item 8752 \"P2.5\"\nexpect-item 8750 \"P2.0\"", "Hennik01"},
        {"comparator inputs P2.6 and P2.7", 40509, "Comparator", "Comparator1",
         "expect-item 8750 \"P2.6\"\nexpect-item 8752 \"P2.7\"",
         "expect-no-item 8750 \"P2.6\"\nexpect-no-item 8752 \"P2.7\"\nexpect-item 8750 \"P2.2\"", "Hennik01"},
        {"P2 boxes of the Ports 2/3 page hidden", 40500, "Port I/O", "Ports 2/3 Input/Output",
         "expect-hidden 8886\nexpect-hidden 8885\nexpect-hidden 8884\nexpect-hidden 8883\nexpect-hidden "
         "8894\nexpect-hidden 8892\nexpect-hidden 8890\nexpect-hidden 8947\nexpect-hidden 8914\nexpect-hidden 8915",
         "expect-visible 8886\nexpect-visible 8885\nexpect-visible 8884\nexpect-visible 8883\nexpect-visible "
         "8894\nexpect-visible 8892\nexpect-visible 8890\nexpect-visible 8947\nexpect-visible 8914\nexpect-visible "
         "8915",
         "Hennik02"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Hennik", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
