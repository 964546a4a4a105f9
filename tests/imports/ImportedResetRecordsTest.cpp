// What an import gives the reset records: the state that the Reset Sources sheet's own choices
// would give the same values, so that the code does what the pages show and OK at once on the
// sheet changes no line.
// - WDTCN = 0xDE is the watchdog disabled: the code writes 0xDE and then 0xAD (C and assembler),
//   and the watchdog page shows "Disable Watchdog Timer" ticked.
// - WDTCN = 0xFF is the lockout write, which leaves the interval at its reset value: the page shows
//   "Lockout Watchdog Timer" ticked at the reset interval and the code writes what that gives;
//   unticking it takes the lockout away and leaves the interval.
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

// Every family whose watchdog page has the WDTCN disable and lockout boxes.
struct WatchdogFamily {
    const char* name;
    const char* part;
    unsigned command; // the command whose sheet holds the watchdog page (0: no command opens it)
    const char* sheet;
    unsigned disable, lockout, interval; // "Disable Watchdog Timer", "Lockout Watchdog Timer", the list
    unsigned codeC, codeAsm;             // Code Format > C, Assembler
    const char* function;                // the watchdog record's function
    const char* item3;                   // the list's fourth interval, at the part's clock
    const char* item7;                   // its last, the reset value's interval
    bool disabledShowsReset;             // a disabled watchdog shows the reset interval (else none)
    bool lockoutByValue;                 // the lockout is WDTCN = 0xFF itself, not a line before the interval
    const char* unlocked;                // the WDTCN value written once the lockout is unticked (null: none)
};

const std::vector<WatchdogFamily> kWatchdogFamilies = {
    {"Belvor", "Belvor01", 34011, "Reset Sources", 2423, 2424, 2425, 34012, 34013, "Reset_Sources_Init", "2.0480",
     "524.2880", true, false, nullptr},
    {"Calvet", "Calvet01", 0, nullptr, 19749, 19750, 19751, 50216, 50217, "Reset_Sources_Init", nullptr, nullptr, true,
     false, "07"},
    {"Faskin", "Faskin01", 49009, "Reset Sources", 17074, 17075, 17076, 49016, 49017, "Reset_Sources_Init", "1.6384",
     "419.4304", false, false, "07"},
    {"Jastel", "Jastel02", 33610, "Reset Sources", 1642, 1643, 1644, 33611, 33612, "Reset_Sources_Init", "2.0480",
     "524.2880", true, false, nullptr},
    {"Lorvin", "Lorvin01-GU/IU", 55420, "Watchdog Timer", 4515, 4516, 4517, 55417, 55418, "Watchdog_Timer_Init",
     "51.2000 ms.", "13107.2000 ms.", false, true, "07"},
    {"Nalvor", "Nalvor01", 36014, "Reset Sources", 4515, 4516, 4517, 36015, 36016, "Reset_Sources_Init", "1.3375",
     "342.3922", true, false, nullptr},
    {"Ostrel", "Ostrel01", 35016, "Reset Sources", 3505, 3506, 3507, 35017, 35018, "Reset_Sources_Init", "1.3375",
     "342.3922", true, false, nullptr},
    {"Parvik", "Parvik01", 37013, "Reset Sources", 5405, 5406, 5407, 37014, 37015, "Reset_Sources_Init", "1.3375",
     "342.3922", true, false, nullptr},
    {"Solvek", "Solvek01", 47011, "Reset Sources", 15207, 15208, 15209, 47012, 47013, "Reset_Sources_Init", "2.0480",
     "524.2880", true, false, nullptr},
    {"Zorvan", "Zorvan01", 38013, "Reset Sources", 6432, 6433, 6434, 38014, 38015, "Reset_Sources_Init", "1.3375",
     "342.3922", true, false, nullptr},
};

void PrintTo(const WatchdogFamily& f, std::ostream* os) { *os << f.name; }

// The WDTCN writes, as two-digit hexadecimal values, in C and assembler.
std::string CWrite(const std::string& hex) { return "    WDTCN     = 0x" + hex + ";"; }
std::string AsmWrite(const std::string& hex) { return "    mov  WDTCN,     #0" + hex + "h"; }

// The watchdog record's function is exactly these writes (C or assembler), or absent with none.
// Only its own function: the comparator reset source's copy of WDTCN is not the page's.
std::string Function(const WatchdogFamily& f, bool assembler, const std::vector<std::string>& values) {
    const std::string head = assembler ? std::string(f.function) + ":" : "void " + std::string(f.function) + "()";
    if (values.empty()) return "expect-no-code " + scenariobatch::Quoted(head) + "\n";
    std::vector<std::string> lines = {head};
    if (!assembler) lines.push_back("{");
    for (const std::string& v : values) lines.push_back(assembler ? AsmWrite(v) : CWrite(v));
    lines.push_back(assembler ? "    ret" : "}");
    std::string out = "expect-code-lines " + std::to_string(lines.size());
    for (const std::string& l : lines) out.append(" ").append(scenariobatch::Quoted(l));
    return out + "\n";
}

std::string BothLanguages(const WatchdogFamily& f, const std::vector<std::string>& values) {
    return Function(f, false, values) + "command " + std::to_string(f.codeAsm) + "\n" + Function(f, true, values) +
           "command " + std::to_string(f.codeC) + "\n";
}

// What an imported WDTCN gives: the writes, and what the page shows.
struct ImportedWdtcn {
    const char* value;
    std::vector<std::string> writes;
    bool disabled, locked;
    const char* selected; // the list's selection
};

std::vector<ImportedWdtcn> Imports(const WatchdogFamily& f) {
    std::vector<std::string> locked = {"FF"};
    if (!f.lockoutByValue) locked.push_back("07");
    return {
        {"0xDE", {"DE", "AD"}, true, false, f.disabledShowsReset ? f.item7 : ""},
        {"0xFF", locked, false, true, f.item7},
        {"0x03", {"03"}, false, false, f.item3},
    };
}

std::string OnWatchdogPage(const WatchdogFamily& f, const std::string& actions, const char* end) {
    return "command " + std::to_string(f.command) + "\n  dialog " + scenariobatch::Quoted(f.sheet) +
           "\n    page \"Watchdog Timer\"\n" + actions + "    " + end + "\n";
}

std::string Checked(unsigned id, bool on) {
    return std::string(on ? "    expect-checked " : "    expect-unchecked ") + std::to_string(id) + "\n";
}

std::string Selected(const WatchdogFamily& f, const char* item) {
    return "    expect-selected " + std::to_string(f.interval) + " " + scenariobatch::Quoted(item) + "\n";
}

// What the page and the code show for WDTCN as `i` leaves it, and what unticking the lockout then
// writes.
std::string WatchdogChecks(const WatchdogFamily& f, const ImportedWdtcn& i) {
    std::string script = BothLanguages(f, i.writes);
    if (!f.command) return script;
    const std::string shown = Checked(f.disable, i.disabled) + Checked(f.lockout, i.locked) +
                              (i.disabled ? "    expect-disabled " : "    expect-enabled ") + std::to_string(f.interval) +
                              "\n" + Selected(f, i.selected);
    script += OnWatchdogPage(f, shown, "cancel") + "expect-look-keeps-code " + std::to_string(f.command) + "\n" +
              BothLanguages(f, i.writes);
    if (!i.locked) return script;
    // Unticked, the lockout goes and the interval stays.
    const std::string untick =
        "    click " + std::to_string(f.lockout) + "\n" + Checked(f.lockout, false) + Selected(f, f.item7);
    std::vector<std::string> unlocked;
    if (f.unlocked) unlocked.push_back(f.unlocked);
    return script + OnWatchdogPage(f, untick, "ok") + BothLanguages(f, unlocked);
}

std::vector<scenariobatch::Case> ImportedWatchdogCases(const WatchdogFamily& f) {
    std::vector<scenariobatch::Case> cases;
    for (const ImportedWdtcn& i : Imports(f))
        cases.push_back({std::string(f.name) + ": WDTCN=" + i.value + " imported",
                         Import(f.part, std::string("WDTCN=") + i.value) + WatchdogChecks(f, i)});
    if (!f.command) return cases;
    // Another interval picked while locked out: a lockout written before the interval stays; one
    // that is the value itself gives way to it, and its box shows that.
    std::vector<std::string> picked = {"03"};
    if (!f.lockoutByValue) picked.insert(picked.begin(), "FF");
    cases.push_back({std::string(f.name) + ": WDTCN=0xFF imported, another interval picked",
                     Import(f.part, "WDTCN=0xFF") +
                         OnWatchdogPage(f,
                                        "    select " + std::to_string(f.interval) + " #3\n" +
                                            Checked(f.lockout, !f.lockoutByValue) + Selected(f, f.item3),
                                        "ok") +
                         BothLanguages(f, picked)});
    return cases;
}

class ImportedWatchdog : public ::testing::TestWithParam<WatchdogFamily> {};

TEST_P(ImportedWatchdog, ThePageShowsWhatTheCodeWrites) {
    EXPECT_TRUE(scenariobatch::AllPass(ImportedWatchdogCases(GetParam()), SCENARIO_RUNNER, "setwise-import-wdtcn"));
}

INSTANTIATE_TEST_SUITE_P(Families, ImportedWatchdog, ::testing::ValuesIn(kWatchdogFamilies),
                         [](const ::testing::TestParamInfo<WatchdogFamily>& info) { return std::string(info.param.name); });

const std::string kSaved = "saved.tqn";

// A project saved after an import by an earlier version holds the imported 0xDE or 0xFF in WDTCN
// without the texts and flag the page gives them: opened, it is read as the import now reads it.
TEST_P(ImportedWatchdog, AnOpenedProjectIsReadAsTheImportIs) {
    const WatchdogFamily& f = GetParam();
    std::vector<std::string> failures;
    const std::vector<std::string> saved = scenariobatch::SavedFiles(
        {{std::string(f.part) + ": saved",
          kStart + "new " + scenariobatch::Quoted(f.name) + " " + scenariobatch::Quoted(f.part) + "\nsave-project \"$SCN/" +
              kSaved + "\"\n"}},
        kSaved, SCENARIO_RUNNER, "setwise-opened-wdtcn", failures);
    ASSERT_TRUE(failures.empty()) << failures.front();
    std::vector<scenariobatch::Case> cases;
    for (const ImportedWdtcn& i : Imports(f)) {
        const BYTE value = BYTE(std::stoi(i.value, nullptr, 16));
        const std::string project = scenariobatch::PatchedProject(saved[0], [&](CDeviceData& data) {
            for (auto& [id, p] : data.periphs)
                if (p.cHeader.Find(CString("void ") + f.function + "()") == 0)
                    for (Reg& r : p.regs)
                        if (r.name == "WDTCN") {
                            r.value = value;
                            return true;
                        }
            return false;
        });
        ASSERT_FALSE(project.empty()) << f.part << ": the saved project has no WDTCN in " << f.function;
        cases.push_back({std::string(f.part) + ": opened with WDTCN = " + i.value + " stored alone",
                         kStart + "open \"$SCN/project.tqn\"\n" + WatchdogChecks(f, i), {{"project.tqn", project}}});
    }
    EXPECT_TRUE(scenariobatch::AllPass(cases, SCENARIO_RUNNER, "setwise-opened-wdtcn"));
}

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

namespace {

// Every family whose comparator reset source repeats registers of the reset sources (VDM0CN or
// VDDMON, WDTCN, a second RSTSRC) that no page edits: an import or an opened project leaves them
// at their reset values, so that record writes only the RSTSRC that the Reset Sources page sets.
struct CopyFamily {
    const char* name;
    const char* part;
    unsigned command, box;   // "Reset Sources", its "Enable Comparator 0 as an Active-Low Reset Source"
    unsigned codeC, codeAsm; // Code Format
    const char* copies;      // the registers the record repeats, imported at other values
    bool paged = false;      // RSTSRC is written on its SFR page
    bool bitOnly = false;    // the box sets RSTSRC bit 5 in both records, and OK moves nothing
};

const std::vector<CopyFamily> kCopyFamilies = {
    {"Abrel", "Abrel01", 55016, 23480, 55020, 55021, "VDM0CN=0x80"},
    {"Ambrek", "Ambrek01", 42506, 10583, 42516, 42517, "VDM0CN=0x80"},
    {"Belvor", "Belvor01", 34011, 2510, 34012, 34013, "WDTCN=0xDE"},
    {"Brisko", "Brisko02", 55016, 23480, 55020, 55021, "VDM0CN=0x80"},
    {"Calvet", "Calvet01", 50209, 19966, 50216, 50217, "VDM0CN=0x80 WDTCN=0xDE"},
    {"Corvish", "Corvish01", 42007, 10026, 42017, 42018, "VDM0CN=0x80"},
    {"Dravik", "Dravik01", 41006, 9180, 41016, 41017, "VDM0CN=0x80"},
    {"Dunmar", "Dunmar01", 50116, 19192, 50119, 50120, "VDM0CN=0x00"},
    {"Erwold", "Erwold01", 39014, 7693, 39003, 39002, "VDM0CN=0x00"},
    {"Faskin", "Faskin01", 49009, 17291, 49016, 49017, "VDM0CN=0x80 WDTCN=0xDE"},
    {"Forsk", "Forsk01", 44017, 20624, 44004, 44005, "VDM0CN=0x80"},
    {"Gorvan", "Gorvan07", 55316, 25947, 55320, 55321, "VDM0CN=0x80"},
    {"Helvik", "Helvik01", 46016, 14209, 46019, 46020, "VDM0CN=0x00"},
    {"Imbral", "Imbral01", 50312, 20624, 50318, 50319, "VDM0CN=0x80"},
    {"Jastel", "Jastel02", 33610, 15201, 33611, 33612, "WDTCN=0xDE"},
    {"Jorvek", "Jorvek07", 55115, 24277, 55119, 55120, "VDM0CN=0x80"},
    {"Kelmar", "Kelmar04", 43012, 20624, 43018, 43019, "VDM0CN=0x80"},
    {"Lorvin", "Lorvin02-GU/IU", 55407, 26738, 55417, 55418, "VDM0CN=0x00"},
    {"Marrek", "Marrek01", 55207, 24960, 55217, 55218, "VDM0CN=0x80"},
    {"Nalvor", "Nalvor01", 36014, 4109, 36015, 36016, "WDTCN=0xDE", true},
    {"Ostrel", "Ostrel01", 35016, 3163, 35017, 35018, "WDTCN=0xDE", true},
    {"Parvik", "Parvik01", 37013, 5111, 37014, 37015, "WDTCN=0xDE", true},
    {"Quenmar", "Quenmar03", 48208, 16540, 48216, 48217, "VDM0CN=0x80"},
    {"Rivask", "Rivask01", 50014, 18067, 50017, 50018, "VDM0CN=0x00"},
    {"Solvek", "Solvek01", 47011, 15201, 47012, 47013, "WDTCN=0xDE"},
    {"Tarven", "Tarven05", 50411, 21674, 50418, 50419, "VDM0CN=0x80"},
    {"Ulvric", "Ulvric08", 44507, 12691, 44514, 44515, "VDDMON=0x80"},
    {"Vantor", "Vantor01", 41506, 9572, 41515, 41516, "VDM0CN=0x80"},
    {"Wendal", "Wendal01", 40006, 8142, 40015, 40016, "VDM0CN=0x80"},
    {"Yelvik", "Yelvik01", 45027, 13192, 45014, 45015, "VDM0CN=0x80"},
    {"Zorvan", "Zorvan01", 38013, 6156, 38014, 38015, "WDTCN=0xDE", true, true},
};

void PrintTo(const CopyFamily& f, std::ostream* os) { *os << f.name; }

// The comparator reset source as the code must write it, in C and then in assembler: with the
// comparator a reset source beside the missing clock detector, its one RSTSRC line (the
// comparator bit alone where the box sets only that bit there); else no function at all.
std::string ComparatorResetCode(const CopyFamily& f, bool on) {
    const std::string c = std::to_string(f.codeC), assembler = std::to_string(f.codeAsm);
    if (!on)
        return "expect-no-code \"void Comparator_Reset_Source_Init()\"\nexpect-no-code \"    "
               "Comparator_Reset_Source_Init();\"\ncommand " +
               assembler + "\nexpect-no-code \"Comparator_Reset_Source_Init:\"\ncommand " + c + "\n";
    const char* value = f.bitOnly ? "20" : "24";
    std::vector<std::string> cLines = {"void Comparator_Reset_Source_Init()", "{"},
                             asmLines = {"Comparator_Reset_Source_Init:"};
    if (f.paged) {
        cLines.push_back("    SFRPAGE   = LEGACY_PAGE;");
        asmLines.push_back("    mov  SFRPAGE,   #LEGACY_PAGE;");
    }
    cLines.insert(cLines.end(), {std::string("    RSTSRC    = 0x") + value + ";", "}"});
    asmLines.insert(asmLines.end(), {std::string("    mov  RSTSRC,    #0") + value + "h", "    ret"});
    auto lines = [](const std::vector<std::string>& all) {
        std::string text = "expect-code-lines ";
        text += std::to_string(all.size());
        for (const std::string& l : all) text.append(" ").append(scenariobatch::Quoted(l));
        return text + "\n";
    };
    return lines(cLines) + "command " + assembler + "\n" + lines(asmLines) + "command " + c + "\n";
}

// The Reset Sources sheet with `actions` on its page, then OK.
std::string OnResetSources(const CopyFamily& f, const std::string& actions) {
    return "command " + std::to_string(f.command) + "\n  dialog \"Reset Sources\"\n    page \"Reset Sources\"\n" +
           actions + "    ok\n";
}

std::vector<scenariobatch::Case> CopyCases(const CopyFamily& f) {
    const std::string box = std::to_string(f.box), copies = std::string(" ") + f.copies;
    const std::string reset = "    reset\n      msgbox \"Reset all registers to default for this peripheral?\" yes\n";
    return {
        {std::string(f.name) + ": RSTSRC=0x24 and the copies imported, the box unticked, ticked, Reset",
         Import(f.part, "RSTSRC=0x24" + copies) + ComparatorResetCode(f, true) +
             OnResetSources(f, "    uncheck " + box + "\n") + ComparatorResetCode(f, false) +
             OnResetSources(f, "    check " + box + "\n") + ComparatorResetCode(f, true) + OnResetSources(f, reset) +
             ComparatorResetCode(f, false)},
        {std::string(f.name) + ": RSTSRC=0x04 and the copies imported, the box ticked",
         Import(f.part, "RSTSRC=0x04" + copies) + ComparatorResetCode(f, false) +
             OnResetSources(f, "    check " + box + "\n") + ComparatorResetCode(f, true)},
        {std::string(f.name) + ": the copies imported alone", Import(f.part, f.copies) + ComparatorResetCode(f, false)},
    };
}

class ComparatorResetCopies : public ::testing::TestWithParam<CopyFamily> {};

TEST_P(ComparatorResetCopies, AnImportGivesThemNothing) {
    EXPECT_TRUE(scenariobatch::AllPass(CopyCases(GetParam()), SCENARIO_RUNNER, "setwise-import-copies"));
}

// A project saved with the comparator a reset source, its copies then set to other values (as an
// import of an earlier version left them): opened, it writes the page's RSTSRC alone.
TEST_P(ComparatorResetCopies, AnOpenedProjectWritesThemNot) {
    const CopyFamily& f = GetParam();
    std::vector<std::string> failures;
    const std::vector<std::string> saved = scenariobatch::SavedFiles(
        {{std::string(f.part) + ": saved", Import(f.part, "RSTSRC=0x24") + "save-project \"$SCN/" + kSaved + "\"\n"}},
        kSaved, SCENARIO_RUNNER, "setwise-opened-copies", failures);
    ASSERT_TRUE(failures.empty()) << failures.front();
    const std::string project = scenariobatch::PatchedProject(saved[0], [](CDeviceData& data) {
        for (auto& [id, p] : data.periphs) {
            if (p.cHeader.Find("void Comparator_Reset_Source_Init()") != 0) continue;
            bool pageRstsrc = true; // the first RSTSRC is the one the page edits
            for (Reg& r : p.regs) {
                if (r.name == "RSTSRC" && pageRstsrc)
                    pageRstsrc = false;
                else
                    r.value = BYTE(r.resetValue ^ 0x80);
            }
            return true;
        }
        return false;
    });
    ASSERT_FALSE(project.empty()) << "the saved project has no comparator reset source";
    EXPECT_TRUE(scenariobatch::AllPass({{std::string(f.part) + ": opened with the copies at other values",
                                         kStart + "open \"$SCN/project.tqn\"\n" + ComparatorResetCode(f, true),
                                         {{"project.tqn", project}}}},
                                       SCENARIO_RUNNER, "setwise-opened-copies"));
}

INSTANTIATE_TEST_SUITE_P(Families, ComparatorResetCopies, ::testing::ValuesIn(kCopyFamilies),
                         [](const ::testing::TestParamInfo<CopyFamily>& info) { return std::string(info.param.name); });

} // namespace
