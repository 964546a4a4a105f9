// Yelvik rules for some parts only, each tried on every part: the ADC's input list lacks P2.3 to
// P2.6 on Yelvik02 and Yelvik04 (device ids 0x91 and 0x93), and both comparators' lists lack P2.4
// and P2.6 (positive), P2.3 and P2.5 (negative) there.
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

TEST(YelvikPartRules, ComparatorListsByPart) {
    constexpr const char* kSmall =
        "expect-no-item 13285 \"P2.4\"\nexpect-no-item 13285 \"P2.6\"\nexpect-no-item 13286 \"P2.3\"\n"
        "expect-no-item 13286 \"P2.5\"\nexpect-item 13285 \"P2.2\"\nexpect-item 13286 \"P2.7\"\nexpect-item 13285 "
        "\"None\"";
    constexpr const char* kFull = "expect-item 13285 \"P2.4\"\nexpect-item 13285 \"P2.6\"\nexpect-item 13286 "
                                  "\"P2.3\"\nexpect-item 13286 \"P2.5\"";
    const std::vector<PartRuleRow> rows = {
        {"Comparator0 lists of the small package", 45025, "Comparator", nullptr, kSmall, kFull, "Yelvik02 Yelvik04"},
        {"Comparator1 lists of the small package", 45025, "Comparator", "Comparator1", kSmall, kFull,
         "Yelvik02 Yelvik04"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Yelvik", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
