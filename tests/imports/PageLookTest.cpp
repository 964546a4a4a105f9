// Configurations made on the pages: after a few changes on the PCA pages and OK, the sheet
// opened again and ended with OK at once, or with any one of its pages shown before OK, keeps
// every code line. The changes are those that made a look drop lines: the watchdog turned off
// with its module in 9-bit PWM (a rule clearing the watchdog register's mark), the watchdog's
// compare-low byte typed (a rule leaving it out would drop the stop lines), the watchdog module's
// interrupt box ticked and a PCA0 page box clicked twice (a rule leaving that bit out), and, where
// a changed low compare byte marks the high one, a Reset after a typed low byte (Reset keeps the
// mark, a look must too). The watchdog's one rule counts the compare on every page: a PCA0 page
// box clicked twice after the compare-low byte was typed keeps the watchdog lines, and so does
// showing the watchdog module's page.
#include "ScenarioBatch.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

struct Family {
    const char* name;
    const char* part;
    unsigned command;
    const char* sheet;
    const char* page;       // the watchdog module's page, or the module page of the low byte
    unsigned lowBox;        // its PCA0CPLn box
    unsigned enable = 0;    // "Enable Watchdog Timer" (0: no watchdog)
    unsigned interrupt = 0; // "Enable CCF Interrupt"
    unsigned idle = 0;      // the PCA0 page's idle suspend box
    unsigned nineBit = 0;   // "9-Bit Pulse Width Modulator" (0: the family has none)
    // The watchdog is on only after a Reset (the part's new document has it off).
    bool resetFirst = false;
};

constexpr const char* kPca = "Programmable Counter Array";

// Every family whose PCA binds the engine with a watchdog, and those whose low compare byte marks
// the high one.
const std::vector<Family> kFamilies = {
    {"Abrel", "Abrel01", 55023, kPca, "Module 5/WDT", 23293, 23732, 23778, 23733, 23789},
    {"Ambrek", "Ambrek01", 42512, kPca, "Module 2/WDT", 10889, 10877, 10925, 10878, 10944},
    {"Brisko", "Brisko01", 55023, kPca, "Module 5/WDT", 23293, 23732, 23778, 23733, 23789},
    {"Calvet", "Calvet01", 50213, kPca, "Module 2", 19812, 20329, 20273, 20243, 20282},
    {"Corvish", "Corvish01", 42013, kPca, "Module 2/WDT", 10423, 10400, 10462, 10401},
    {"Dravik", "Dravik01", 41012, kPca, "Module 2/WDT", 9289, 9277, 9325, 9278, 9462},
    {"Dunmar", "Dunmar01", 50121, kPca, "Module 5/WDT", 19347, 19362, 19385, 19363, 19394},
    {"Elvrin", "Elvrin01", 43510, kPca, "Module 2/WDT", 11729, 11708, 11755, 11709},
    {"Erwold", "Erwold01", 39023, "Programmable Counter Array 0", "Module 5/WDT", 7541, 7554, 7576, 7555, 7585},
    {"Forsk", "Forsk01", 44009, kPca, "Module 2/WDT", 12310, 12289, 12419, 12290},
    {"Galmor", "Galmor01", 50502, kPca, "Module 2", 22883, 22504, 22903, 22832, 22623},
    {"Gorvan", "Gorvan01", 55323, kPca, "Module 5/WDT", 25760, 26201, 26247, 26202, 26258},
    {"Helvik", "Helvik01", 46021, kPca, "Module 5/WDT", 19347, 19362, 14683, 14640, 14694},
    {"Hennik", "Hennik01", 40514, kPca, "Module 4/WDT", 8827, 8806, 8946, 8807},
    {"Imbral", "Imbral01", 50316, kPca, "Module 4/WDT", 21088, 21067, 21110, 21068},
    {"Isvar", "Isvar01", 33210, kPca, "Module 2/WDT", 1445, 1424, 1518, 1425},
    {"Jorvek", "Jorvek01", 55122, kPca, "Module 5/WDT", 24064, 24547, 24593, 24548, 24604},
    {"Kelmar", "Kelmar01", 43016, kPca, "Module 4/WDT", 11355, 11334, 11441, 11335},
    {"Marrek", "Marrek01", 55213, kPca, "Module 2/WDT", 25071, 25059, 25107, 25060, 25238},
    {"Quenmar", "Quenmar01", 48212, kPca, "Module 4", 16731, 16710, 16829, 16711, 0, true},
    {"Rivask", "Rivask01", 50019, kPca, "Module 5/WDT", 18329, 18344, 18367, 18345, 18376},
    {"Tarven", "Tarven05", 50415, kPca, "Module 4/WDT", 21777, 21757, 21857, 21758, 21484},
    {"Ulvric", "Ulvric08", 44511, kPca, "Module 2/WDT", 12767, 12746, 12793, 12747},
    {"Vantor", "Vantor01", 41511, kPca, "Module 4/WDT", 9631, 9610, 9695, 9611},
    {"Wendal", "Wendal01", 40011, kPca, "Module 4/WDT", 8327, 8306, 8429, 8307},
    {"Yelvik", "Yelvik01", 45019, kPca, "Module 5/WDT", 13352, 13346, 13417, 13347},
    {"Belvor", "Belvor01", 34014, kPca, "Module 3", 2432},
    {"Nalvor", "Nalvor08", 36017, kPca, "Module 3", 4524},
    {"Solvek", "Solvek01", 47014, kPca, "Module 3", 15320},
    {"Zorvan", "Zorvan01", 38016, kPca, "Module 3", 6441},
};

// PCA0MD at its reset value, written only by its always-emit flag (with the stop line where the
// family has one).
const char* const kStopLine = "    PCA0MD    = 0x00;";

const char* const kResetYes = "reset\n  msgbox \"Reset all registers to default for this peripheral?\" yes\n";

// The part made new, the sheet changed by `actions` and ended with OK, then looked at.
scenariobatch::Case Made(const Family& f, const std::string& what, const std::string& actions,
                         const std::string& after = "") {
    const std::string id = std::to_string(f.command);
    return {std::string(f.name) + ": " + what,
            "start\n  dialog \"New Project\"\n    cancel\nnew " + scenariobatch::Quoted(f.name) + " " +
                scenariobatch::Quoted(f.part) + "\ncommand " + id + "\n  dialog " + scenariobatch::Quoted(f.sheet) +
                "\n" + scenariobatch::Indented((std::string(f.resetFirst ? kResetYes : "") + actions).c_str(), "    ") +
                "    ok\n" + (after.empty() ? "expect-look-keeps-code " + id + "\n" : after)};
}

std::vector<scenariobatch::Case> Cases(const Family& f) {
    const std::string page = "page " + scenariobatch::Quoted(f.page) + "\n";
    if (!f.enable)
        return {Made(f, "low byte typed, then Reset on the PCA0 page",
                     page + "type " + std::to_string(f.lowBox) + " \"12\"\npage \"PCA0\"\n" + kResetYes)};
    std::vector<scenariobatch::Case> cases = {
        Made(f, "watchdog on, its low compare byte typed", page + "type " + std::to_string(f.lowBox) + " \"01\"\n"),
        Made(f, "watchdog on, its interrupt box ticked, a PCA0 page box clicked twice",
             page + "click " + std::to_string(f.interrupt) + "\npage \"PCA0\"\nclick " + std::to_string(f.idle) +
                 "\nclick " + std::to_string(f.idle) + "\n")};
    // The PCA0 page's clicks keep the stop lines the typed byte gave; the look keeps them too.
    const std::string click = "click " + std::to_string(f.idle) + "\n";
    const std::string look =
        "command " + std::to_string(f.command) + "\n  dialog " + scenariobatch::Quoted(f.sheet) + "\n    " + page + "    ok\n";
    const std::string kept = "expect-code " + scenariobatch::Quoted(kStopLine) + "\n";
    cases.push_back(Made(f, "the PCA0 page clicked after the low compare byte, then the watchdog module's page shown",
                         page + "type " + std::to_string(f.lowBox) + " \"01\"\npage \"PCA0\"\n" + click + click,
                         kept + look + kept));
    if (f.nineBit)
        cases.push_back(Made(f, "watchdog off, its module in 9-bit PWM",
                             page + "uncheck " + std::to_string(f.enable) + "\nclick " + std::to_string(f.nineBit) + "\n"));
    return cases;
}

void PrintTo(const Family& f, std::ostream* os) { *os << f.name; }

class PageLook : public ::testing::TestWithParam<Family> {};

TEST_P(PageLook, ALookAtTheSheetKeepsTheCodeThePagesMade) {
    EXPECT_TRUE(scenariobatch::AllPass(Cases(GetParam()), SCENARIO_RUNNER, "setwise-page-look"));
}

INSTANTIATE_TEST_SUITE_P(Families, PageLook, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

} // namespace
