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

#include <algorithm>
#include <cstdio>
#include <functional>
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
// With them Zorvan, whose OK moves nothing (kBitOnly), for the copy cases: where a family's
// comparator reset source repeats registers of the reset sources (VDM0CN or VDDMON, WDTCN, a second
// RSTSRC) that no page edits, `copies` names them, and an import or an opened project leaves them
// at their reset values, so that record writes only the RSTSRC that the Reset Sources page sets.
enum class Page { Sources, Monitor, Watchdog }; // "Reset Sources", "Power-Fail Reset/VDD Monitor", "Watchdog Timer"

constexpr Page kSourcesOnly = Page::Sources, kMonitorPage = Page::Monitor, kWatchdogPage = Page::Watchdog;
constexpr unsigned kPaged = 1;       // RSTSRC is written on its SFR page
constexpr unsigned kBitOnly = 2;     // the box sets RSTSRC bit 5 in both records, and OK moves nothing
constexpr unsigned kKeepsWdtcn = 4;  // Reset on "Reset Sources" leaves WDTCN as it is

struct ResetFamily {
    const char* name;
    const char* part;
    unsigned command;                // "Reset Sources"
    const char* copies = nullptr;    // the copies, imported at other values than their reset values (null: none)
    unsigned box = 0;                // "Enable Comparator 0 as an Active-Low Reset Source"
    unsigned codeC = 0, codeAsm = 0; // Code Format
    Page page = kSourcesOnly;        // the sheet's page after "Reset Sources" (kSourcesOnly: none)
    unsigned monitor = 0;            // "Enable VDD Monitor", on the monitor page or else on "Reset Sources" (0: none)
    unsigned flags = 0;
    const char* copiesPart = nullptr; // the part of the copy cases where it is not `part`
};

const std::vector<ResetFamily> kResetFamilies = {
    {"Abrel", "Abrel01", 55016, "VDM0CN=0x80", 23480, 55020, 55021, kSourcesOnly, 23486},
    {"Ambrek", "Ambrek01", 42506, "VDM0CN=0x80", 10583, 42516, 42517, kMonitorPage, 10587},
    {"Belvor", "Belvor01", 34011, "WDTCN=0xDE", 2510, 34012, 34013, kWatchdogPage},
    {"Brisko", "Brisko02", 55016, "VDM0CN=0x80", 23480, 55020, 55021, kSourcesOnly, 23486},
    {"Calvet", "Calvet01", 50209, "VDM0CN=0x80 WDTCN=0xDE", 19966, 50216, 50217, kSourcesOnly, 19969, kKeepsWdtcn},
    {"Corvish", "Corvish01", 42007, "VDM0CN=0x80", 10026, 42017, 42018, kMonitorPage, 10033},
    {"Dravik", "Dravik01", 41006, "VDM0CN=0x80", 9180, 41016, 41017, kMonitorPage, 9219},
    {"Dunmar", "Dunmar01", 50116, "VDM0CN=0x00", 19192, 50119, 50120, kMonitorPage, 19271},
    {"Elvrin", "Elvrin01", 43506},
    {"Erwold", "Erwold01", 39014, "VDM0CN=0x00", 7693, 39003, 39002, kMonitorPage, 7698},
    {"Faskin", "Faskin01", 49009, "VDM0CN=0x80 WDTCN=0xDE", 17291, 49016, 49017, kWatchdogPage, 17294, kKeepsWdtcn},
    {"Forsk", "Forsk01", 44017, "VDM0CN=0x80", 20624, 44004, 44005, kMonitorPage, 20628},
    {"Gorvan", "Gorvan07", 55316, "VDM0CN=0x80", 25947, 55320, 55321, kSourcesOnly, 25953},
    {"Helvik", "Helvik01", 46016, "VDM0CN=0x00", 14209, 46019, 46020, kMonitorPage, 19271},
    {"Hennik", "Hennik01", 40510},
    {"Imbral", "Imbral01", 50312, "VDM0CN=0x80", 20624, 50318, 50319, kMonitorPage, 20628},
    {"Isvar", "Isvar01", 33206},
    {"Jastel", "Jastel02", 33610, "WDTCN=0xDE", 15201, 33611, 33612, kWatchdogPage},
    {"Jorvek", "Jorvek07", 55115, "VDM0CN=0x80", 24277, 55119, 55120, kSourcesOnly, 24283},
    {"Kelmar", "Kelmar04", 43012, "VDM0CN=0x80", 20624, 43018, 43019, kMonitorPage, 20628},
    {"Lorvin", "Lorvin02-GU/IU", 55407, "VDM0CN=0x00", 26738, 55417, 55418, kMonitorPage, 26742},
    {"Marrek", "Marrek01", 55207, "VDM0CN=0x80", 24960, 55217, 55218, kMonitorPage, 24964},
    {"Nalvor", "Nalvor01", 36014, "WDTCN=0xDE", 4109, 36015, 36016, kWatchdogPage, 0, kPaged},
    {"Ostrel", "Ostrel01", 35016, "WDTCN=0xDE", 3163, 35017, 35018, kWatchdogPage, 0, kPaged},
    {"Parvik", "Parvik01", 37013, "WDTCN=0xDE", 5111, 37014, 37015, kWatchdogPage, 0, kPaged},
    {"Quenmar", "Quenmar01", 48208, "VDM0CN=0x80", 16540, 48216, 48217, kMonitorPage, 16543, 0, "Quenmar03"},
    {"Rivask", "Rivask01", 50014, "VDM0CN=0x00", 18067, 50017, 50018, kMonitorPage, 18146},
    {"Solvek", "Solvek01", 47011, "WDTCN=0xDE", 15201, 47012, 47013, kWatchdogPage},
    {"Tarven", "Tarven05", 50411, "VDM0CN=0x80", 21674, 50418, 50419, kMonitorPage, 21678},
    {"Ulvric", "Ulvric08", 44507, "VDDMON=0x80", 12691, 44514, 44515, kMonitorPage, 12696},
    {"Vantor", "Vantor01", 41506, "VDM0CN=0x80", 9572, 41515, 41516, kMonitorPage, 9575},
    {"Wendal", "Wendal01", 40006, "VDM0CN=0x80", 8142, 40015, 40016, kMonitorPage, 8145},
    {"Yelvik", "Yelvik01", 45027, "VDM0CN=0x80", 13192, 45014, 45015, kMonitorPage, 13198},
    {"Zorvan", "Zorvan01", 38013, "WDTCN=0xDE", 6156, 38014, 38015, kWatchdogPage, 0, kPaged | kBitOnly},
};

void PrintTo(const ResetFamily& f, std::ostream* os) { *os << f.name; }

std::vector<ResetFamily> FamiliesWhere(bool (*keep)(const ResetFamily&)) {
    std::vector<ResetFamily> families;
    for (const ResetFamily& f : kResetFamilies)
        if (keep(f)) families.push_back(f);
    return families;
}

// The families whose OK moves the comparator reset bit, and those with copies.
const std::vector<ResetFamily> kSplitFamilies =
    FamiliesWhere([](const ResetFamily& f) { return !(f.flags & kBitOnly); });
const std::vector<ResetFamily> kCopyFamilies =
    FamiliesWhere([](const ResetFamily& f) { return f.copies != nullptr; });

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

std::vector<scenariobatch::Case> Splits(const ResetFamily& f) {
    std::vector<scenariobatch::Case> cases;
    for (const Split& s : kSplits) {
        std::string script = Import(f.part, std::string("RSTSRC=") + s.value);
        for (const char* line : s.lines) script += Code(line);
        script += "expect-look-keeps-code " + std::to_string(f.command) + "\n";
        cases.push_back({std::string(f.name) + ": RSTSRC=" + s.value + " imported", script});
    }
    return cases;
}

class ImportedResetSources : public ::testing::TestWithParam<ResetFamily> {};

TEST_P(ImportedResetSources, OkAtOnceKeepsTheImportedSplit) {
    EXPECT_TRUE(scenariobatch::AllPass(Splits(GetParam()), SCENARIO_RUNNER, "setwise-import-rstsrc"));
}

INSTANTIATE_TEST_SUITE_P(Families, ImportedResetSources, ::testing::ValuesIn(kSplitFamilies),
                         [](const ::testing::TestParamInfo<ResetFamily>& info) { return std::string(info.param.name); });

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
    for (const ResetFamily& f : kSplitFamilies) {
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

const char* CopiesPart(const ResetFamily& f) { return f.copiesPart ? f.copiesPart : f.part; }

std::string NoCode(const std::string& line) { return "expect-no-code " + scenariobatch::Quoted(line) + "\n"; }

std::string CodeLines(const std::vector<std::string>& all) {
    std::string text = "expect-code-lines " + std::to_string(all.size());
    for (const std::string& l : all) text.append(" ").append(scenariobatch::Quoted(l));
    return text + "\n";
}

// The line that writes `value` into `reg`, in C or assembler.
std::string Write(const std::string& reg, unsigned long value, bool assembler) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02lX", value & 0xFF);
    if (assembler) {
        std::string operand = reg + ",";
        operand.resize(std::max<size_t>(operand.size(), 11), ' ');
        return "    mov  " + operand + "#0" + hex + "h";
    }
    std::string name = reg;
    name.resize(std::max<size_t>(name.size(), 10), ' ');
    return "    " + name + "= 0x" + hex + ";";
}

// `checks` of the C, then of the assembler (Code Format), and back to C.
std::string InCAndAssembler(const ResetFamily& f, const std::function<std::string(bool assembler)>& checks) {
    return checks(false) + "command " + std::to_string(f.codeAsm) + "\n" + checks(true) + "command " +
           std::to_string(f.codeC) + "\n";
}

// The comparator reset source as the code must write it: with the comparator a reset source beside
// the missing clock detector, its one RSTSRC line (the comparator bit alone where the box sets only
// that bit there); else no function at all.
std::string ComparatorResetFunction(const ResetFamily& f, bool on, bool assembler) {
    if (!on && assembler) return NoCode("Comparator_Reset_Source_Init:");
    if (!on) return NoCode("void Comparator_Reset_Source_Init()") + NoCode("    Comparator_Reset_Source_Init();");
    std::vector<std::string> lines;
    if (assembler)
        lines = {"Comparator_Reset_Source_Init:"};
    else
        lines = {"void Comparator_Reset_Source_Init()", "{"};
    if (f.flags & kPaged)
        lines.push_back(assembler ? "    mov  SFRPAGE,   #LEGACY_PAGE;" : "    SFRPAGE   = LEGACY_PAGE;");
    lines.push_back(Write("RSTSRC", f.flags & kBitOnly ? 0x20 : 0x24, assembler));
    lines.push_back(assembler ? "    ret" : "}");
    return CodeLines(lines);
}

std::string ComparatorResetCode(const ResetFamily& f, bool on) {
    return InCAndAssembler(f, [&](bool assembler) { return ComparatorResetFunction(f, on, assembler); });
}

// What the pages show after a step: the comparator a reset source or not, the registers of the
// import (but RSTSRC) whose imported values they show, and whether the reset sources write anything.
struct Shown {
    bool comparator;
    std::vector<std::string> kept;
    bool sources = true;
};

// Every imported register as imported.
Shown AsImported(const std::string& imports, bool comparator) {
    Shown shown{comparator, {}};
    for (const auto& [reg, value] : scenariobatch::Registers(imports.c_str()))
        if (reg != "RSTSRC") shown.kept.push_back(reg);
    return shown;
}

// After Reset on `page`: the Reset of "Reset Sources" brings back the monitor and, unless the family
// keeps it, WDTCN; the monitor page's the monitor; the watchdog page's WDTCN; each of them the RSTSRC
// of both records.
Shown AfterReset(const ResetFamily& f, Page page) {
    Shown shown{false, {}};
    for (const auto& [reg, value] : scenariobatch::Registers(f.copies)) {
        const bool watchdog = reg == "WDTCN";
        const bool back =
            page == Page::Sources ? !(watchdog && (f.flags & kKeepsWdtcn)) : watchdog == (page == Page::Watchdog);
        if (!back) shown.kept.push_back(reg);
    }
    shown.sources = !shown.kept.empty();
    return shown;
}

// The code after a step, in one language: the comparator reset source's function; each imported
// value written where the pages show it (WDTCN = 0xDE as the disable pair; a copy's value other
// than the family's copies value is its reset value, which no line writes) and nowhere else, and
// RSTSRC with the comparator bit nowhere while the box is unticked; Init_Device calls only the
// functions of the two records.
std::string AfterStep(const ResetFamily& f, const std::string& imports, const Shown& shown, bool assembler) {
    std::string checks = ComparatorResetFunction(f, shown.comparator, assembler);
    const auto copies = scenariobatch::Registers(f.copies);
    for (const auto& imported : scenariobatch::Registers(imports.c_str())) {
        const auto& [reg, value] = imported;
        const std::string line = Write(reg, value, assembler);
        if (reg == "RSTSRC") {
            if ((value & 0x20) && !shown.comparator) checks += NoCode(line);
        } else if (std::find(shown.kept.begin(), shown.kept.end(), reg) == shown.kept.end()) {
            checks += NoCode(line);
        } else if (std::find(copies.begin(), copies.end(), imported) != copies.end()) {
            checks += reg == "WDTCN" && value == 0xDE ? CodeLines({line, Write(reg, 0xAD, assembler)}) : Code(line);
        }
    }
    std::vector<std::string> init;
    if (assembler)
        init = {"Init_Device:"};
    else
        init = {"void Init_Device(void)", "{"};
    if (shown.sources) init.push_back(assembler ? "    lcall Reset_Sources_Init" : "    Reset_Sources_Init();");
    if (shown.comparator)
        init.push_back(assembler ? "    lcall Comparator_Reset_Source_Init" : "    Comparator_Reset_Source_Init();");
    init.push_back(assembler ? "    ret" : "}");
    return checks + CodeLines(init);
}

std::string After(const ResetFamily& f, const std::string& imports, const Shown& shown) {
    return InCAndAssembler(f, [&](bool assembler) { return AfterStep(f, imports, shown, assembler); });
}

const char* Caption(Page page) {
    if (page == Page::Monitor) return "Power-Fail Reset/VDD Monitor";
    return page == Page::Watchdog ? "Watchdog Timer" : "Reset Sources";
}

// The Reset Sources sheet with `actions` on its page `page`, then OK.
std::string OnPage(const ResetFamily& f, Page page, const std::string& actions) {
    return "command " + std::to_string(f.command) + "\n  dialog \"Reset Sources\"\n    page " +
           scenariobatch::Quoted(Caption(page)) + "\n" + actions + "    ok\n";
}

const std::string kReset = "    reset\n      msgbox \"Reset all registers to default for this peripheral?\" yes\n";

// The box as the page must show it, clicked.
std::string Click(unsigned box, bool ticked) {
    const std::string id = std::to_string(box);
    return std::string(ticked ? "    expect-checked " : "    expect-unchecked ") + id + "\n    click " + id + "\n";
}

// The copy of the monitor's register (VDM0CN or VDDMON).
std::string MonitorRegister(const ResetFamily& f) {
    for (const auto& [reg, value] : scenariobatch::Registers(f.copies))
        if (reg != "WDTCN") return reg;
    return "";
}

std::vector<scenariobatch::Case> CopyCases(const ResetFamily& f) {
    const std::string box = std::to_string(f.box), copies = std::string(" ") + f.copies;
    const std::string on = "RSTSRC=0x24" + copies, off = "RSTSRC=0x04" + copies;
    const std::string name = f.name;
    std::vector<scenariobatch::Case> cases = {
        {name + ": RSTSRC=0x24 and the copies imported, the box unticked, ticked, Reset",
         Import(CopiesPart(f), on) + After(f, on, AsImported(on, true)) +
             OnPage(f, Page::Sources, "    uncheck " + box + "\n") + After(f, on, AsImported(on, false)) +
             OnPage(f, Page::Sources, "    check " + box + "\n") + After(f, on, AsImported(on, true)) +
             OnPage(f, Page::Sources, kReset) + After(f, on, AfterReset(f, Page::Sources))},
        {name + ": RSTSRC=0x04 and the copies imported, the box ticked",
         Import(CopiesPart(f), off) + After(f, off, AsImported(off, false)) +
             OnPage(f, Page::Sources, "    check " + box + "\n") + After(f, off, AsImported(off, true))},
        {name + ": the copies imported alone",
         Import(CopiesPart(f), f.copies) + After(f, f.copies, AsImported(f.copies, false))},
    };
    // Reset on the sheet's other page.
    if (f.page != Page::Sources)
        cases.push_back({name + ": RSTSRC=0x24 and the copies imported, Reset on \"" + Caption(f.page) + "\"",
                         Import(CopiesPart(f), on) + OnPage(f, f.page, kReset) + After(f, on, AfterReset(f, f.page))});
    // The monitor imported on and off, switched on its page and back.
    if (f.monitor) {
        const Page page = f.page == Page::Monitor ? Page::Monitor : Page::Sources;
        for (const bool monitorOn : {true, false}) {
            const std::string imports = "RSTSRC=0x24 " + MonitorRegister(f) + (monitorOn ? "=0x80" : "=0x00");
            cases.push_back({name + ": " + imports + " imported, \"Enable VDD Monitor\" clicked twice",
                             Import(CopiesPart(f), imports) + After(f, imports, AsImported(imports, true)) +
                                 OnPage(f, page, Click(f.monitor, monitorOn)) + After(f, imports, {true, {}}) +
                                 OnPage(f, page, Click(f.monitor, !monitorOn)) +
                                 After(f, imports, AsImported(imports, true))});
        }
    }
    return cases;
}

class ComparatorResetCopies : public ::testing::TestWithParam<ResetFamily> {};

TEST_P(ComparatorResetCopies, AnImportGivesThemNothing) {
    EXPECT_TRUE(scenariobatch::AllPass(CopyCases(GetParam()), SCENARIO_RUNNER, "setwise-import-copies"));
}

// A project saved with the comparator a reset source, its copies then set to other values (as an
// import of an earlier version left them): opened, it writes the page's RSTSRC alone.
TEST_P(ComparatorResetCopies, AnOpenedProjectWritesThemNot) {
    const ResetFamily& f = GetParam();
    std::vector<std::string> failures;
    const std::string part = CopiesPart(f);
    const std::vector<std::string> saved = scenariobatch::SavedFiles(
        {{part + ": saved", Import(part.c_str(), "RSTSRC=0x24") + "save-project \"$SCN/" + kSaved + "\"\n"}}, kSaved,
        SCENARIO_RUNNER, "setwise-opened-copies", failures);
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
    EXPECT_TRUE(scenariobatch::AllPass({{part + ": opened with the copies at other values",
                                         kStart + "open \"$SCN/project.tqn\"\n" + ComparatorResetCode(f, true),
                                         {{"project.tqn", project}}}},
                                       SCENARIO_RUNNER, "setwise-opened-copies"));
}

INSTANTIATE_TEST_SUITE_P(Families, ComparatorResetCopies, ::testing::ValuesIn(kCopyFamilies),
                         [](const ::testing::TestParamInfo<ResetFamily>& info) { return std::string(info.param.name); });

} // namespace
