// A value that a file or an import brings into an edit box beyond what typing accepts there: the
// page shows it when it fills the box (on opening, or after a nested dialog), says nothing and
// writes nothing, so OK keeps it as it came; typing the same text still gives the box's message.
#include "ScenarioBatch.h"

#include <string>
#include <vector>

namespace {

struct TypingRuleRow {
    const char* part;    // the imported configuration's part
    const char* sfrs;    // its registers, "NAME=VALUE ..."
    int command;         // the view command that opens the sheet
    const char* sheet;
    const char* page;
    int box;
    const char* shown;   // the box's text after the fill
    const char* code;    // a code line that keeps the value after OK
    const char* message; // what typing `shown` into the box says
    // Lines run on the page before the box is looked at, each indented as under a dialog line
    // (null: none); they fill the box again.
    const char* refill = nullptr;
};

constexpr const char* kPllTooLarge = "Error: PLL0DIV Value Too Large. Defaulting to 0x01";
constexpr const char* kSmb0crLimit = "Error: SMB0CR exceeds maximum frequency limit, resetting to 0x00";
constexpr const char* kDecTooLarge = "Error: DEC[10:0] Value Too Large. Defaulting to 0x7FF";

const std::vector<TypingRuleRow> kRows = {
    // The PLL page's pre-divider box takes values below 0x20.
    {"Parvik01", "PLL0DIV=0x20", 37005, "Oscillators", "PLL Setup", 5478, "20", "    PLL0DIV   = 0x20;", kPllTooLarge},
    {"Quenmar01", "PLL0DIV=0xFF", 48205, "Oscillators", "PLL Setup", 16202, "FF", "    PLL0DIV   = 0xFF;", kPllTooLarge},
    {"Parvik11", "PLL0DIV=0x3F", 38005, "Oscillators", "PLL Setup", 6495, "3F", "    PLL0DIV   = 0x3F;", kPllTooLarge},
    // The SMB0CR box takes values below the limit that SYSCLK sets.
    {"Nalvor01", "SMB0CR=0xFF", 36018, "SMBus", "SMBus", 4529, "FF", "    SMB0CR    = 0xFF;", kSmb0crLimit},
    {"Ostrel01", "SMB0CR=0xFF", 35020, "SMBus", "SMBus", 3519, "FF", "    SMB0CR    = 0xFF;", kSmb0crLimit},
    {"Parvik01", "SMB0CR=0xFF", 37017, "SMBus", "SMBus", 5419, "FF", "    SMB0CR    = 0xFF;", kSmb0crLimit},
    {"Parvik11", "SMB0CR=0xFF", 38017, "SMBus", "SMBus", 6446, "FF", "    SMB0CR    = 0xFF;", kSmb0crLimit},
    {"Belvor01", "SMB0CR=0xFF", 34015, "SMBus", "SMBus", 2435, "FF", "    SMB0CR    = 0xFF;", kSmb0crLimit},
    {"Solvek01", "SMB0CR=0xFF", 47015, "SMBus", "SMBus", 15342, "FF", "    SMB0CR    = 0xFF;", kSmb0crLimit},
    // Forsk's decimation box takes at most 0x7FF; the calculator's OK fills it again.
    {"Forsk01", "ADC0DECH=0x0F ADC0DECL=0xFF", 44013, "ADC", "ADC0", 12247, "FFF", "    ADC0DECH  = 0x0F;", kDecTooLarge},
    {"Forsk01", "ADC0DECH=0x0F ADC0DECL=0xFF", 44013, "ADC", "ADC0", 12247, "FFF", "    ADC0DECH  = 0x0F;", kDecTooLarge,
     "click 12237\n"
     "  dialog \"Calculate ADC0 Clock Properties\"\n"
     "    ok\n"
     "      msgbox \"Warning:\\n\\nSYSCLK should be a minimum of\\n7.3728 MHz or a value in close range to\\n"
     "2.4576 MHz to obtain a frequency that will\\nbe within range of 2.4576 MHz.\\nContinue anyway?\" no"},
};

// Every line of `lines` indented by `by`.
std::string Scenario(const TypingRuleRow& r) {
    const std::string open = "command " + std::to_string(r.command) + "\n  dialog " + scenariobatch::Quoted(r.sheet) +
                             "\n    page " + scenariobatch::Quoted(r.page) + "\n";
    const std::string box = std::to_string(r.box);
    return "start\n  dialog \"New Project\"\n    cancel\nimport " + scenariobatch::Quoted(r.part) + " " + r.sfrs + "\n" + open +
           scenariobatch::Indented(r.refill, "    ") + "    expect-text " + box + " " + scenariobatch::Quoted(r.shown) +
           "\n    ok\nexpect-code " + scenariobatch::Quoted(r.code) + "\n" + open + "    type " + box + " " +
           scenariobatch::Quoted(r.shown) + "\n      msgbox " + scenariobatch::Quoted(r.message) +
           " ok icon=warning caption=\"\"\n    cancel\nexpect-code " + scenariobatch::Quoted(r.code) + "\n";
}

TEST(TypingRules, AFillShowsWhatTypingWouldRefuse) {
    std::vector<scenariobatch::Case> cases;
    for (const TypingRuleRow& r : kRows)
        cases.push_back({std::string(r.part) + " " + r.sfrs + ", box " + std::to_string(r.box) + (r.refill ? " refilled" : ""),
                         Scenario(r)});
    EXPECT_TRUE(scenariobatch::AllPass(cases, SCENARIO_RUNNER, "setwise-typing"));
}

} // namespace
