// Belvor rules for some parts only, each tried on every part: the Port I/O sheet has the "Ports
// 4/5/6/7 Output" page on Belvor01 and Belvor03 (device ids 0x30 and 0x32) only, in both
// resolutions.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Belvor01", "Belvor02", "Belvor03", "Belvor04"};

TEST(BelvorPartRules, PortIOPagesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"\"Ports 4/5/6/7 Output\" page", 34001, "Port I/O", nullptr,
         "expect-pages \"Priority Crossbar\" \"Ports 4/5/6/7 Output\"", "expect-pages \"Priority Crossbar\"",
         "Belvor01 Belvor03"},
        {"\"Ports 4/5/6/7 Output\" page (low resolution)", 34001, "Port I/O", nullptr,
         "expect-pages \"Priority Crossbar\" \"Ports 4/5/6/7 Output\"", "expect-pages \"Priority Crossbar\"",
         "Belvor01 Belvor03", 34020},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Belvor", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
