// Parvik rules for some parts only, each tried on every part: the reference page names its pins
// VREF0 and VREF2 on Parvik01, 03, 05 and 07 and VREFA on the others.
#include "PartRuleCheck.h"

namespace {

using partrule::PartRuleRow;

const std::vector<std::string> kParts = {"Parvik01", "Parvik02", "Parvik03", "Parvik04",
                                         "Parvik05", "Parvik06", "Parvik07", "Parvik08"};

TEST(ParvikPartRules, ReferencePageByPart) {
    const std::vector<PartRuleRow> rows = {
        {"reference pins named VREF0 and VREF2", 37011, "Voltage Reference", nullptr,
         "expect-text 5381 \"VREF0 Pin\"\nexpect-text 5378 \"VREF2 Pin\"",
         "expect-text 5381 \"VREFA Pin\"\nexpect-text 5378 \"VREFA Pin\"", "Parvik01 Parvik03 Parvik05 Parvik07"},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Parvik", kParts, rows, SCENARIO_RUNNER));
}

// The Port I/O sheet has the "Ports 4/5/6/7 Output" page on Parvik01, 03, 05 and 07 only, in both
// resolutions.
TEST(ParvikPartRules, SheetPagesByPart) {
    const std::vector<PartRuleRow> rows = {
        {"\"Ports 4/5/6/7 Output\" page", 37001, "Port I/O", nullptr,
         "expect-pages \"Priority Crossbar\" \"Ports 4/5/6/7 Output\"", "expect-pages \"Priority Crossbar\"",
         "Parvik01 Parvik03 Parvik05 Parvik07"},
        {"\"Ports 4/5/6/7 Output\" page (low resolution)", 37001, "Port I/O", nullptr,
         "expect-pages \"Priority Crossbar\" \"Ports 4/5/6/7 Output\"", "expect-pages \"Priority Crossbar\"",
         "Parvik01 Parvik03 Parvik05 Parvik07", 37004},
    };
    EXPECT_TRUE(partrule::EveryRuleOnEveryPart("Parvik", kParts, rows, SCENARIO_RUNNER));
}

} // namespace
