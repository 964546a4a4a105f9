// The code of every radio of every Kelmar page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "KelmarView.h"
#include "RadioCodeCheck.h"

namespace {

using radiocode::RadioGroupRow;

const std::vector<RadioGroupRow> kRows = {
};

TEST(KelmarRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Kelmar", "Kelmar01", kRows, SCENARIO_RUNNER)); }

TEST(KelmarRadioCodes, EveryRadioTried) {
    CResourceModule module("kelmar-radio-codes-test");
    kelmar::Registry().AddTemplates(module);
    for (const std::string& u : radiocode::Untried(module, kRows, {})) ADD_FAILURE() << "untried " << u;
}

} // namespace
