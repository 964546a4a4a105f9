// Ostrel rules for some parts only, each tried on every part: the reference page names its pins
// VREF0 and VREF2 on Ostrel01, 03, 05 and 07 (device ids 0x20, 0x22, 0x0D and 0x0F) and VREFA on
// the others; its four reference radios are enabled on Ostrel01 to Ostrel04 (0x20 to 0x23) only.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Ostrel01", "Ostrel02", "Ostrel03", "Ostrel04",
                                         "Ostrel05", "Ostrel06", "Ostrel07", "Ostrel08"};

TEST(OstrelPartRules, ReferencePageByPart) {
    const std::vector<PartRuleRow> rows = {
        {"reference pins named VREF0 and VREF2", 35013, "Voltage Reference", nullptr,
         "expect-text 3480 \"VREF0 Pin\"\nexpect-text 3478 \"VREF2 Pin\"",
         "expect-text 3480 \"VREFA Pin\"\nexpect-text 3478 \"VREFA Pin\"", "Ostrel01 Ostrel03 Ostrel05 Ostrel07"},
        {"reference radios enabled", 35013, "Voltage Reference", nullptr,
         "expect-enabled 3480\nexpect-enabled 3482\nexpect-enabled 3478\nexpect-enabled 3479",
         "expect-disabled 3480\nexpect-disabled 3482\nexpect-disabled 3478\nexpect-disabled 3479",
         "Ostrel01 Ostrel02 Ostrel03 Ostrel04"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Ostrel", kParts, rows, SCENARIO_RUNNER));
}

// The Port I/O sheet has the "Ports 4/5/6/7 Output" page on Ostrel01, 03, 05 and 07 (in both
// resolutions); the ADCs sheet has
// the ADC2 page on Ostrel01 to Ostrel04.
TEST(OstrelPartRules, SheetPagesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"\"Ports 4/5/6/7 Output\" page", 35003, "Port I/O", nullptr,
         "expect-pages \"Priority Crossbar\" \"Ports 4/5/6/7 Output\"", "expect-pages \"Priority Crossbar\"",
         "Ostrel01 Ostrel03 Ostrel05 Ostrel07"},
        {"\"Ports 4/5/6/7 Output\" page (low resolution)", 35003, "Port I/O", nullptr,
         "expect-pages \"Priority Crossbar\" \"Ports 4/5/6/7 Output\"", "expect-pages \"Priority Crossbar\"",
         "Ostrel01 Ostrel03 Ostrel05 Ostrel07", 35000},
        {"ADC2 page", 35021, "ADCs", nullptr, "expect-pages \"ADC0\" \"ADC2\"", "expect-pages \"ADC0\"",
         "Ostrel01 Ostrel02 Ostrel03 Ostrel04"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Ostrel", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
