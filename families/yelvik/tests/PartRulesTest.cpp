// Yelvik rules for some parts only, each tried on every part: the ADC's input list lacks P2.3 to
// P2.6 on Yelvik02 and Yelvik04 (device ids 0x91 and 0x93).
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Yelvik01", "Yelvik02", "Yelvik03", "Yelvik04"};

TEST(YelvikPartRules, AdcInputsByPart) {
    const std::vector<PartRuleRow> rows = {
        {"ADC inputs without P2.3 to P2.6", 45023, "ADC", nullptr,
         "expect-no-item 13284 \"P2.3\"\nexpect-no-item 13284 \"P2.4\"\nexpect-no-item 13284 \"P2.5\"\nexpect-no-item "
         "13284 \"P2.6\"\nexpect-item 13284 \"P2.2\"\nexpect-item 13284 \"P2.7\"",
         "expect-item 13284 \"P2.3\"\nexpect-item 13284 \"P2.4\"\nexpect-item 13284 \"P2.5\"\nexpect-item 13284 "
         "\"P2.6\"",
         "Yelvik02 Yelvik04"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Yelvik", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
