// What an import gives the reset records: the state that the Reset Sources sheet's own choices
// would give the same values, so that the code does what the pages show and OK at once on the
// sheet changes no line.
// - WDTCN = 0xDE is the watchdog disabled: the code writes 0xDE and then 0xAD (C and assembler),
//   and the watchdog page shows "Disable Watchdog Timer" ticked.
#include "ScenarioBatch.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string kStart = "start\n  dialog \"New Project\"\n    cancel\n";

std::string Import(const char* part, const std::string& sfrs) {
    return kStart + "import " + scenariobatch::Quoted(part) + " " + sfrs + "\n";
}

// Every family whose watchdog page has the WDTCN disable box.
struct WatchdogFamily {
    const char* name;
    const char* part;
    unsigned command; // the command whose sheet holds the watchdog page (0: no command opens it)
    const char* sheet;
    unsigned disable; // "Disable Watchdog Timer"
    unsigned codeAsm; // Code Format > Assembler
};

const std::vector<WatchdogFamily> kWatchdogFamilies = {
    {"Belvor", "Belvor01", 34011, "Reset Sources", 2423, 34013},
    {"Calvet", "Calvet01", 0, nullptr, 19749, 50217},
    {"Faskin", "Faskin01", 49009, "Reset Sources", 17074, 49017},
    {"Jastel", "Jastel02", 33610, "Reset Sources", 1642, 33612},
    {"Lorvin", "Lorvin01-GU/IU", 55420, "Watchdog Timer", 4515, 55418},
    {"Nalvor", "Nalvor01", 36014, "Reset Sources", 4515, 36016},
    {"Ostrel", "Ostrel01", 35016, "Reset Sources", 3505, 35018},
    {"Parvik", "Parvik01", 37013, "Reset Sources", 5405, 37015},
    {"Solvek", "Solvek01", 47011, "Reset Sources", 15207, 47013},
    {"Zorvan", "Zorvan01", 38013, "Reset Sources", 6432, 38015},
};

void PrintTo(const WatchdogFamily& f, std::ostream* os) { *os << f.name; }

scenariobatch::Case WatchdogDisabled(const WatchdogFamily& f) {
    std::string script = Import(f.part, "WDTCN=0xDE") + "expect-code-lines 2 \"    WDTCN     = 0xDE;\" \"    WDTCN     = 0xAD;\"\n";
    if (f.command) {
        const std::string command = std::to_string(f.command);
        script += "command " + command + "\n  dialog " + scenariobatch::Quoted(f.sheet) +
                  "\n    page \"Watchdog Timer\"\n    expect-checked " + std::to_string(f.disable) +
                  "\n    cancel\nexpect-look-keeps-code " + command + "\n";
    }
    script += "command " + std::to_string(f.codeAsm) +
              "\nexpect-code-lines 2 \"    mov  WDTCN,     #0DEh\" \"    mov  WDTCN,     #0ADh\"\n";
    return {std::string(f.name) + ": WDTCN=0xDE imported", script};
}

class ImportedWatchdog : public ::testing::TestWithParam<WatchdogFamily> {};

TEST_P(ImportedWatchdog, AnImportedDisableWritesTheWholeSequence) {
    EXPECT_TRUE(scenariobatch::AllPass({WatchdogDisabled(GetParam())}, SCENARIO_RUNNER, "setwise-import-wdtcn"));
}

INSTANTIATE_TEST_SUITE_P(Families, ImportedWatchdog, ::testing::ValuesIn(kWatchdogFamilies),
                         [](const ::testing::TestParamInfo<WatchdogFamily>& info) { return std::string(info.param.name); });

} // namespace
