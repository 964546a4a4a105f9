// Zorvan module rules for some parts only, each tried on every part: the Port I/O sheet has the
// "Ports 4/5/6/7 Output" page on Parvik11 and Zorvan01 (device ids 72 and 74) only, in both
// resolutions.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Parvik11", "Parvik12", "Zorvan01", "Zorvan02"};

TEST(ZorvanPartRules, PortIOPagesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"\"Ports 4/5/6/7 Output\" page", 38001, "Port I/O", nullptr,
         "expect-pages \"Priority Crossbar\" \"Ports 4/5/6/7 Output\"", "expect-pages \"Priority Crossbar\"",
         "Parvik11 Zorvan01"},
        {"\"Ports 4/5/6/7 Output\" page (low resolution)", 38001, "Port I/O", nullptr,
         "expect-pages \"Priority Crossbar\" \"Ports 4/5/6/7 Output\"", "expect-pages \"Priority Crossbar\"",
         "Parvik11 Zorvan01", 38004},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Zorvan", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
