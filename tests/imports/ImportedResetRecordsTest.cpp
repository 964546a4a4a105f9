// What an import gives the reset records: the state that the Reset Sources sheet's own choices
// would give the same values, so that the code does what the pages show and OK at once on the
// sheet changes no line.
// - WDTCN = 0xDE is the watchdog disabled: the code writes 0xDE and then 0xAD (C and assembler),
//   and the watchdog page shows "Disable Watchdog Timer" ticked.
// - RSTSRC is split between the reset sources and the comparator reset source as OK splits it:
//   with bit 5 set, the reset sources write it without bit 5 and the comparator reset source
//   writes the whole value; with bit 5 clear, the comparator reset source writes no RSTSRC of the
//   page's.
#include "DeviceData.h"
#include "ScenarioBatch.h"

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string kStart = "start\n  dialog \"New Project\"\n    cancel\n";

std::string Import(const char* part, const std::string& sfrs) {
    return kStart + "import " + scenariobatch::Quoted(part) + " " + sfrs + "\n";
}

std::string Code(const std::string& line) { return "expect-code " + scenariobatch::Quoted(line) + "\n"; }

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

// Every family whose Reset Sources sheet moves the comparator reset bit on OK.
struct SplitFamily {
    const char* name;
    const char* part;
    unsigned command; // "Reset Sources"
};

const std::vector<SplitFamily> kSplitFamilies = {
    {"Abrel", "Abrel01", 55016},     {"Ambrek", "Ambrek01", 42506},   {"Belvor", "Belvor01", 34011},
    {"Brisko", "Brisko02", 55016},   {"Calvet", "Calvet01", 50209},   {"Corvish", "Corvish01", 42007},
    {"Dravik", "Dravik01", 41006},   {"Dunmar", "Dunmar01", 50116},   {"Elvrin", "Elvrin01", 43506},
    {"Erwold", "Erwold01", 39014},   {"Faskin", "Faskin01", 49009},   {"Forsk", "Forsk01", 44017},
    {"Gorvan", "Gorvan07", 55316},   {"Helvik", "Helvik01", 46016},   {"Hennik", "Hennik01", 40510},
    {"Imbral", "Imbral01", 50312},   {"Isvar", "Isvar01", 33206},     {"Jastel", "Jastel02", 33610},
    {"Jorvek", "Jorvek07", 55115},   {"Kelmar", "Kelmar04", 43012},   {"Lorvin", "Lorvin02-GU/IU", 55407},
    {"Marrek", "Marrek01", 55207},   {"Nalvor", "Nalvor01", 36014},   {"Ostrel", "Ostrel01", 35016},
    {"Parvik", "Parvik01", 37013},   {"Quenmar", "Quenmar01", 48208}, {"Rivask", "Rivask01", 50014},
    {"Solvek", "Solvek01", 47011},   {"Tarven", "Tarven05", 50411},   {"Ulvric", "Ulvric08", 44507},
    {"Vantor", "Vantor01", 41506},   {"Wendal", "Wendal01", 40006},   {"Yelvik", "Yelvik01", 45027},
};

void PrintTo(const SplitFamily& f, std::ostream* os) { *os << f.name; }

// The imported RSTSRC and the lines it must give: the reset sources' value, then (bit 5 set) the
// comparator reset source's.
struct Split {
    const char* value;
    std::vector<const char*> lines;
};

const std::vector<Split> kSplits = {
    {"0x04", {"    RSTSRC    = 0x04;"}},                          // missing clock alone
    {"0x20", {"    RSTSRC    = 0x20;"}},                          // comparator alone
    {"0x26", {"    RSTSRC    = 0x06;", "    RSTSRC    = 0x26;"}}, // comparator, missing clock, VDD monitor
};

std::vector<scenariobatch::Case> Splits(const SplitFamily& f) {
    std::vector<scenariobatch::Case> cases;
    for (const Split& s : kSplits) {
        std::string script = Import(f.part, std::string("RSTSRC=") + s.value);
        for (const char* line : s.lines) script += Code(line);
        script += "expect-look-keeps-code " + std::to_string(f.command) + "\n";
        cases.push_back({std::string(f.name) + ": RSTSRC=" + s.value + " imported", script});
    }
    return cases;
}

class ImportedResetSources : public ::testing::TestWithParam<SplitFamily> {};

TEST_P(ImportedResetSources, OkAtOnceKeepsTheImportedSplit) {
    EXPECT_TRUE(scenariobatch::AllPass(Splits(GetParam()), SCENARIO_RUNNER, "setwise-import-rstsrc"));
}

INSTANTIATE_TEST_SUITE_P(Families, ImportedResetSources, ::testing::ValuesIn(kSplitFamilies),
                         [](const ::testing::TestParamInfo<SplitFamily>& info) { return std::string(info.param.name); });

// A project file whose reset records are not as the pages leave them (written elsewhere): OK at
// once on the sheet gives the records what the page shows.
// - RSTSRC of the reset sources with bit 5 set while the comparator reset source's is clear: the
//   page shows the comparator reset off, so OK writes the value without bit 5 and no comparator
//   reset source.
// - Galmor, whose page has no comparator reset: OK clears the comparator reset source's first
//   register, so its function goes.
struct OpenedCase {
    const char* family;
    const char* part;
    unsigned command;   // "Reset Sources"
    const char* record; // the record patched, by its C head
    const char* reg;    // its first register of that name
    BYTE value;
    std::string before, after; // the code checks on the opened project and after OK
};

const std::string kSaved = "saved.tqn";

// The project `bytes` with the case's register set; "" when the file has no such register.
std::string Patched(const std::string& bytes, const OpenedCase& c) {
    return scenariobatch::PatchedProject(bytes, [&c](CDeviceData& data) {
        for (auto& [id, p] : data.periphs)
            if (p.cHeader.Find(c.record) == 0)
                for (Reg& r : p.regs)
                    if (r.name == c.reg) {
                        r.value = c.value;
                        return true;
                    }
        return false;
    });
}

std::vector<OpenedCase> OpenedCases() {
    const std::string noComparatorReset = "expect-no-code \"void Comparator_Reset_Source_Init()\"\n";
    std::vector<OpenedCase> cases;
    for (const SplitFamily& f : kSplitFamilies) {
        cases.push_back({f.name, f.part, f.command, "void Reset_Sources_Init()", "RSTSRC", 0x24,
                         Code("    RSTSRC    = 0x24;") + noComparatorReset,
                         Code("    RSTSRC    = 0x04;") + "expect-no-code \"    RSTSRC    = 0x24;\"\n" + noComparatorReset});
    }
    cases.push_back({"Galmor", "Galmor01", 50507, "void Comparator_Reset_Source_Init()", "VDM0CN", 0x80,
                     Code("void Comparator_Reset_Source_Init()"), noComparatorReset});
    return cases;
}

TEST(OpenedResetRecords, OkAtOnceGivesWhatThePageShows) {
    const std::vector<OpenedCase> opened = OpenedCases();
    std::vector<scenariobatch::Case> saving;
    for (const OpenedCase& c : opened)
        saving.push_back({std::string(c.part) + ": saved",
                          kStart + "new " + scenariobatch::Quoted(c.family) + " " + scenariobatch::Quoted(c.part) +
                              "\nsave-project \"$SCN/" + kSaved + "\"\n"});
    std::vector<std::string> failures;
    const std::vector<std::string> saved =
        scenariobatch::SavedFiles(saving, kSaved, SCENARIO_RUNNER, "setwise-opened-reset", failures);
    ASSERT_TRUE(failures.empty()) << failures.front();

    std::vector<scenariobatch::Case> cases;
    for (size_t i = 0; i < opened.size(); ++i) {
        const OpenedCase& c = opened[i];
        char value[8];
        std::snprintf(value, sizeof value, "0x%02X", c.value);
        const std::string what = std::string(c.part) + ": " + c.reg + " of " + c.record + " opened as " + value;
        const std::string project = Patched(saved[i], c);
        if (project.empty()) {
            ADD_FAILURE() << what << ": the saved project has no such register";
            continue;
        }
        cases.push_back({what,
                         kStart + "open \"$SCN/project.tqn\"\n" + c.before + "command " + std::to_string(c.command) +
                             "\n  dialog \"Reset Sources\"\n    ok\n" + c.after,
                         {{"project.tqn", project}}});
    }
    EXPECT_TRUE(scenariobatch::AllPass(cases, SCENARIO_RUNNER, "setwise-opened-reset"));
}

} // namespace
