// A project saved and opened again: closing asks "Save changes to TITLE?" after each
// command that changed it (each page of each Peripherals sheet changed on its own and OK, Reset All
// answered Yes), and asks nothing after a sheet ended with OK as it opened or Reset All answered
// No. Every part of every family, saved as a new project; and one part of each family saved with
// an imported value, so that Reset All has one to take back.
#include "ScenarioBatch.h"

#include <string>
#include <vector>

namespace {

struct Family {
    const char* name;
    const char* part; // saved with an imported value
};

const std::vector<Family> kFamilies = {
    {"Abrel", "Abrel01"},     {"Ambrek", "Ambrek01"}, {"Belvor", "Belvor01"},   {"Brisko", "Brisko01"},
    {"Calvet", "Calvet01"},   {"Corvish", "Corvish01"}, {"Dravik", "Dravik01"}, {"Dunmar", "Dunmar01"},
    {"Elvrin", "Elvrin01"},   {"Erwold", "Erwold01"}, {"Faskin", "Faskin01"},   {"Forsk", "Forsk01"},
    {"Galmor", "Galmor01"},   {"Gorvan", "Gorvan01"}, {"Helvik", "Helvik01"},   {"Hennik", "Hennik01"},
    {"Imbral", "Imbral01"},   {"Isvar", "Isvar01"},   {"Jastel", "Jastel02"},   {"Jorvek", "Jorvek01"},
    {"Kelmar", "Kelmar01"},   {"Kovrin", "Kovrin01"}, {"Lorvin", "Lorvin01-GU/IU"}, {"Marrek", "Marrek01"},
    {"Nalvor", "Nalvor01"},   {"Ostrel", "Ostrel01"}, {"Parvik", "Parvik01"},   {"Quenmar", "Quenmar01"},
    {"Rivask", "Rivask01"},   {"Solvek", "Solvek01"}, {"Tarven", "Tarven01"},   {"Ulvric", "Ulvric01"},
    {"Vantor", "Vantor01"},   {"Wendal", "Wendal01"}, {"Yelvik", "Yelvik01"},   {"Zorvan", "Zorvan01"},
};

constexpr const char* kStart = "start\n  dialog \"New Project\"\n    cancel\n";

std::vector<scenariobatch::Case> Cases(const Family& f) {
    using scenariobatch::Quoted;
    return {
        {std::string(f.name) + ", every part new", std::string(kStart) + "expect-changes-mark " + Quoted(f.name) + "\n"},
        {std::string(f.part) + " with TMOD imported",
         std::string(kStart) + "import " + Quoted(f.part) + " TMOD=0x21\nexpect-code \"    TMOD      = 0x21;\"\n" +
             "expect-changes-mark\nexpect-code \"    TMOD      = 0x21;\"\n"},
    };
}

void PrintTo(const Family& f, std::ostream* os) { *os << f.name; }

class ModifiedFlag : public ::testing::TestWithParam<Family> {};

TEST_P(ModifiedFlag, ClosingASavedProjectAsksAfterEachChangeOnly) {
    EXPECT_TRUE(scenariobatch::AllPass(Cases(GetParam()), SCENARIO_RUNNER, "setwise-modified"));
}

INSTANTIATE_TEST_SUITE_P(Families, ModifiedFlag, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

} // namespace
