// One rule for the always-written lines of a counter array's watchdog, in every family whose
// watchdog lives in the PCA: with the watchdog on, a change of PCA0MD, the counter, the watchdog's
// PCA0CPLn or any bit of its PCA0CPMn, on whichever page holds the control or by an import, writes
// the line that stops the watchdog before them and the line that starts it after the compare;
// changed back by the same control, neither is written; and the code does not depend on which
// page was changed last. A project opened from a file gets the lines the rule gives it.
#include "DeviceData.h"
#include "ScenarioBatch.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Family {
    const char* part;
    int command;
    const char* page; // the watchdog's page
    int enable, lock; // "Enable Watchdog Timer", "Lock Watchdog Timer Enable"
    // PCA0 page: idle suspend, CF interrupt, the first timebase radio, PCA0L, PCA0H.
    int idle, cf, timebase, pca0l, pca0h;
    // The watchdog's page: the boxes of the watchdog's PCA0CPLn and PCA0CPHn and its CCF interrupt
    // box (0: the page edits another module's registers).
    int cpl, cph, ccf;
    int module; // the watchdog's module
    // Quenmar: the PCA0MD lines carry no stop line, and a new part has the watchdog off, so the
    // watchdog is ticked on first and its compare and start line are always written.
    bool startsOff = false;
    const char* sheet = "Programmable Counter Array";
    // A second watchdog module, its page and its PCA0CPLn box (-1: none).
    int secondModule = -1;
    const char* secondPage = "";
    int secondCpl = 0;
};

const std::vector<Family> kFamilies = {
    {"Abrel01", 55023, "Module 5/WDT", 23732, 23731, 23733, 23730, 23734, 23743, 23742, 23293, 23744, 23778, 5},
    // A three-module part: the module 2 page holds the watchdog of module 5, which has no page.
    {"Abrel18", 55023, "Module 2", 23732, 23731, 23733, 23730, 23734, 23743, 23742, 0, 0, 0, 5},
    {"Brisko01", 55023, "Module 5/WDT", 23732, 23731, 23733, 23730, 23734, 23743, 23742, 23293, 23744, 23778, 5},
    {"Ambrek01", 42512, "Module 2/WDT", 10877, 10876, 10878, 10875, 10879, 10887, 10886, 10889, 10888, 10925, 2},
    {"Calvet01", 50213, "Module 2", 20329, 20331, 20243, 20242, 20244, 20253, 20252, 19812, 19811, 20273, 2},
    {"Corvish04", 42013, "Module 2/WDT", 10400, 10399, 10401, 10398, 10402, 10419, 10418, 10423, 10421, 10462, 2},
    {"Dravik01", 41012, "Module 2/WDT", 9277, 9276, 9278, 9275, 9279, 9287, 9286, 9289, 9288, 9325, 2},
    {"Dunmar01", 50121, "Module 5/WDT", 19362, 19361, 19363, 19399, 19364, 19372, 19371, 19347, 19373, 19385, 5},
    {"Elvrin01", 43510, "Module 2/WDT", 11708, 11707, 11709, 11706, 11710, 11727, 11726, 11729, 11728, 11755, 2},
    {"Erwold01", 39023, "Module 5/WDT", 7554, 7553, 7555, 7590, 7556, 7566, 7565, 7541, 7567, 7576, 5, false,
     "Programmable Counter Array 0"},
    {"Forsk01", 44009, "Module 2/WDT", 12289, 12288, 12290, 12287, 12291, 12308, 12307, 12310, 12309, 12419, 2},
    {"Galmor02", 50502, "Module 2", 22504, 22505, 22832, 22831, 22833, 22849, 22848, 22883, 22882, 22903, 2},
    {"Gorvan01", 55323, "Module 5/WDT", 26201, 26200, 26202, 26199, 26203, 26212, 26211, 25760, 26213, 26247, 5},
    {"Helvik01", 46021, "Module 5/WDT", 19362, 19361, 14640, 14717, 14641, 14649, 14648, 19347, 19373, 14683, 5},
    {"Hennik01", 40514, "Module 4/WDT", 8806, 8805, 8807, 8804, 8808, 8825, 8824, 8827, 8826, 8946, 4},
    {"Imbral01", 50316, "Module 4/WDT", 21067, 21066, 21068, 21065, 21069, 21086, 21085, 21088, 21087, 21110, 4},
    {"Isvar01", 33210, "Module 2/WDT", 1424, 1423, 1425, 1422, 1426, 1443, 1442, 1445, 1444, 1518, 2},
    {"Jorvek01", 55122, "Module 5/WDT", 24547, 24546, 24548, 24545, 24549, 24558, 24557, 24064, 24559, 24593, 5},
    {"Kelmar01", 43016, "Module 4/WDT", 11334, 11333, 11335, 11332, 11336, 11353, 11352, 11355, 11354, 11441, 4},
    {"Marrek01", 55213, "Module 2/WDT", 25059, 25058, 25060, 25057, 25061, 25069, 25068, 25071, 25070, 25107, 2},
    {"Quenmar01", 48212, "Module 4", 16710, 16709, 16711, 16708, 16712, 16729, 16728, 16731, 16730, 16829, 4, true,
     "Programmable Counter Array", 5, "Module 5/WDT", 16275},
    {"Rivask01", 50019, "Module 5/WDT", 18344, 18343, 18345, 18381, 18346, 18354, 18353, 18329, 18355, 18367, 5},
    {"Tarven01", 50415, "Module 4/WDT", 21757, 21756, 21758, 21755, 21759, 21775, 21774, 21777, 21776, 21857, 4},
    {"Ulvric01", 44511, "Module 2/WDT", 12746, 12745, 12747, 12744, 12748, 12765, 12764, 12767, 12766, 12793, 2},
    {"Vantor01", 41511, "Module 4/WDT", 9610, 9609, 9611, 9608, 9612, 9629, 9628, 9631, 9630, 9695, 4},
    {"Wendal01", 40011, "Module 4/WDT", 8306, 8305, 8307, 8304, 8308, 8325, 8324, 8327, 8326, 8429, 4},
    {"Yelvik03", 45019, "Module 5/WDT", 13346, 13345, 13347, 13344, 13551, 13350, 13349, 13352, 13351, 13417, 5},
};

std::string Hex(unsigned v) {
    char b[16];
    std::snprintf(b, sizeof b, "0x%02X", v);
    return b;
}

std::string Cpl(const Family& f) { return "PCA0CPL" + std::to_string(f.module); }
std::string Cpm(const Family& f) { return "PCA0CPM" + std::to_string(f.module); }

// A code line writing `name` (in a column of ten) as the scenario language quotes it.
std::string Line(const std::string& name, const std::string& rest) {
    return "\"    " + name + std::string(name.size() < 10 ? 10 - name.size() : 0, ' ') + rest + "\"";
}

const std::string kStop = Line("PCA0MD", "&= ~0x40;"), kStart = Line("PCA0MD", "|= 0x40;"),
                  kLock = Line("PCA0MD", "|= 0x20;");
// The program started without a part window.
const std::string kStarted = "start\n  dialog \"New Project\"\n    cancel\n";

struct Write {
    std::string reg;
    unsigned value;
};

// The check that the PCA function writes `writes` (PCA0MD and the compare included, in the
// registers' order) between the stop line and `after` (the start line by default, "" none), and
// nothing after it.
std::string Watched(const Family& f, std::vector<Write> writes, const std::string& after = kStart) {
    std::vector<std::string> lines;
    if (!f.startsOff) lines.push_back(kStop);
    for (const Write& w : writes) lines.push_back(Line(w.reg, "= " + Hex(w.value) + ";"));
    if (!after.empty()) lines.push_back(after);
    lines.push_back("\"}\"");
    std::string out = "expect-code-lines " + std::to_string(lines.size());
    for (const std::string& l : lines) out += " " + l;
    return out + "\n";
}

// The check that no watchdog line is written: for Quenmar its enabled watchdog's compare alone
// (`cpl`, the first watchdog's by default).
std::string Unwatched(const Family& f, const std::string& cpl = "") {
    if (f.startsOff)
        return "expect-code-lines 5 \"void PCA_Init()\" \"{\" " + Line(cpl.empty() ? Cpl(f) : cpl, "= 0x00;") + " " +
               kStart + " \"}\"\n";
    return "expect-no-code " + kStop + "\nexpect-no-code " + kStart + "\n";
}

// A sheet run: the watchdog ticked on first where a new part has it off, then `actions`, OK.
std::string Sheet(const Family& f, const std::string& actions, bool tick) {
    std::string s = "command " + std::to_string(f.command) + "\n  dialog " + scenariobatch::Quoted(f.sheet) + "\n";
    if (tick && f.startsOff) s += "    page " + scenariobatch::Quoted(f.page) + "\n    check " + std::to_string(f.enable) + "\n";
    return s + scenariobatch::Indented(actions.c_str(), "    ") + "    ok\n";
}

// A new part: its family is its name without the number.
std::string NewPart(const Family& f) {
    const std::string part = f.part;
    return "new " + scenariobatch::Quoted(part.substr(0, part.find_first_of("0123456789"))) + " " + scenariobatch::Quoted(part) + "\n";
}

struct Control {
    const char* what;
    bool modulePage;
    std::string change, back; // the actions on the page
    std::vector<Write> writes;
};

std::vector<Control> Controls(const Family& f) {
    auto click = [](int id) { return "click " + std::to_string(id) + "\n"; };
    auto type = [](int id, const char* text) { return "type " + std::to_string(id) + " \"" + text + "\"\n"; };
    std::vector<Control> c = {
        {"the idle box", false, click(f.idle), click(f.idle), {{"PCA0MD", 0x80}, {Cpl(f), 0}}},
        {"the CF box", false, click(f.cf), click(f.cf), {{"PCA0MD", 0x01}, {Cpl(f), 0}}},
        {"a timebase radio", false, click(f.timebase + 1), click(f.timebase), {{"PCA0MD", 0x02}, {Cpl(f), 0}}},
        {"PCA0L", false, type(f.pca0l, "01"), type(f.pca0l, "00"), {{"PCA0MD", 0}, {"PCA0L", 1}, {Cpl(f), 0}}},
        {"PCA0H", false, type(f.pca0h, "01"), type(f.pca0h, "00"), {{"PCA0MD", 0}, {"PCA0H", 1}, {Cpl(f), 0}}},
    };
    if (f.cpl) {
        c.push_back({"the compare", true, type(f.cpl, "10"), type(f.cpl, "00"), {{"PCA0MD", 0}, {Cpl(f), 0x10}}});
        c.push_back({"the CCF box", true, click(f.ccf), click(f.ccf), {{"PCA0MD", 0}, {Cpm(f), 0x01}, {Cpl(f), 0}}});
    }
    return c;
}

std::string Page(const Family& f, bool modulePage) {
    return "page " + scenariobatch::Quoted(modulePage ? f.page : "PCA0") + "\n";
}

// Each counted register changed alone on the page that holds its control, then changed back by
// the same control.
void AddPageCases(const Family& f, std::vector<scenariobatch::Case>& cases) {
    for (const Control& c : Controls(f)) {
        const std::string page = Page(f, c.modulePage);
        cases.push_back({std::string(f.part) + ": " + c.what + " changed and back",
                         NewPart(f) + Sheet(f, page + c.change, true) + Watched(f, c.writes) + Sheet(f, page + c.back, false) +
                             Unwatched(f)});
    }
}

// Each counted register imported alone (Quenmar's with PCA0MD's enable bit, its watchdog being
// off otherwise); the enable and lock bits of an imported PCA0MD go into the watchdog's state and
// out of the value written after the stop line.
void AddImportCases(const Family& f, std::vector<scenariobatch::Case>& cases) {
    const std::string on = f.startsOff ? " PCA0MD=0x40" : "";
    std::string script = kStarted;
    auto import = [&](const std::string& regs, const std::vector<Write>& writes) {
        script += "import " + scenariobatch::Quoted(f.part) + " " + regs + "\n" + Watched(f, writes);
    };
    import("PCA0L=0x01" + on, {{"PCA0MD", 0}, {"PCA0L", 1}, {Cpl(f), 0}});
    import("PCA0H=0x01" + on, {{"PCA0MD", 0}, {"PCA0H", 1}, {Cpl(f), 0}});
    import(Cpl(f) + "=0x10" + on, {{"PCA0MD", 0}, {Cpl(f), 0x10}});
    for (int bit = 0; bit < 8; ++bit)
        import(Cpm(f) + "=" + Hex(1u << bit) + on, {{"PCA0MD", 0}, {Cpm(f), 1u << bit}, {Cpl(f), 0}});
    import("PCA0MD=0x48", {{"PCA0MD", 0x08}, {Cpl(f), 0}});
    import("PCA0MD=0x48 " + Cpl(f) + "=0x10", {{"PCA0MD", 0x08}, {Cpl(f), 0x10}});
    cases.push_back({std::string(f.part) + ": imports", script});
}

// One configuration reached in two orders: the watchdog's page changed last, or the PCA0 page (its
// idle box ticked and unticked, PCA0L typed and typed back), in one sheet or the PCA0 page in a
// sheet of its own; the configuration holds the compare, or the CCF bit.
void AddOrderCases(const Family& f, std::vector<scenariobatch::Case>& cases) {
    if (!f.cpl) return;
    const std::string counter = Page(f, false) + "click " + std::to_string(f.idle) + "\nclick " + std::to_string(f.idle) +
                                "\ntype " + std::to_string(f.pca0l) + " \"01\"\ntype " + std::to_string(f.pca0l) + " \"00\"\n";
    const struct {
        const char* what;
        std::string module;
        std::vector<Write> writes;
    } configurations[] = {
        {"the compare", Page(f, true) + "type " + std::to_string(f.cpl) + " \"11\"\n", {{"PCA0MD", 0}, {Cpl(f), 0x11}}},
        {"the CCF bit", Page(f, true) + "click " + std::to_string(f.ccf) + "\n", {{"PCA0MD", 0}, {Cpm(f), 0x01}, {Cpl(f), 0}}},
    };
    for (const auto& c : configurations) {
        const std::string what = std::string(f.part) + ": " + c.what + ", ", code = Watched(f, c.writes);
        cases.push_back({what + "the PCA0 page last", NewPart(f) + Sheet(f, c.module + counter, true) + code});
        cases.push_back({what + "the watchdog's page last", NewPart(f) + Sheet(f, counter + c.module, true) + code});
        cases.push_back({what + "the PCA0 page in a sheet of its own", NewPart(f) + Sheet(f, c.module, true) + Sheet(f, counter, false) + code});
    }
}

// Controls on the watchdog's page that change no counted register keep the lines an import gave
// each bit of the watchdog's mode: the high byte typed and typed back, the lock ticked and unticked.
void AddKeptCases(const Family& f, std::vector<scenariobatch::Case>& cases) {
    const std::string on = f.startsOff ? " PCA0MD=0x40" : "";
    const struct {
        const char* what;
        std::string actions;
    } kept[] = {
        {"the high byte typed and back",
         f.cph ? "type " + std::to_string(f.cph) + " \"01\"\ntype " + std::to_string(f.cph) + " \"00\"\n" : ""},
        {"the lock ticked and unticked", "click " + std::to_string(f.lock) + "\nclick " + std::to_string(f.lock) + "\n"},
    };
    for (const auto& k : kept) {
        if (k.actions.empty()) continue;
        std::string script = kStarted;
        for (int bit = 0; bit < 8; ++bit)
            script += "import " + scenariobatch::Quoted(f.part) + " " + Cpm(f) + "=" + Hex(1u << bit) + on + "\n" +
                      Sheet(f, Page(f, true) + k.actions, false) + Watched(f, {{"PCA0MD", 0}, {Cpm(f), 1u << bit}, {Cpl(f), 0}});
        cases.push_back({std::string(f.part) + ": " + k.what + " after imports of each mode bit", script});
    }
}

// Where the match box stays enabled on the watchdog's page (its tick kept in the mode byte), an
// imported match bit unticked there writes neither line.
struct MatchBox {
    const char* part;
    int match;
};
const MatchBox kMatchBoxes[] = {{"Galmor02", 22619}};

void AddMatchCases(const Family& f, std::vector<scenariobatch::Case>& cases) {
    for (const MatchBox& m : kMatchBoxes)
        if (std::string(m.part) == f.part)
            cases.push_back({std::string(f.part) + ": an imported match bit unticked",
                             kStarted + "import " + scenariobatch::Quoted(f.part) + " " +
                                 Cpm(f) + "=0x08\n" + Watched(f, {{"PCA0MD", 0}, {Cpm(f), 0x08}, {Cpl(f), 0}}) +
                                 Sheet(f, Page(f, true) + "click " + std::to_string(m.match) + "\n", false) + Unwatched(f)});
}

// Reset of a new part on the PCA0 page, a watchdog's page or another module's page, where no box
// changes its text: the watchdog on with every register at reset writes no watchdog line (Quenmar,
// whose part starts with the watchdog off: that watchdog's compare and the start line).
void AddResetCases(const Family& f, std::vector<scenariobatch::Case>& cases) {
    const std::string reset = "reset\n  msgbox \"Reset all registers to default for this peripheral?\" yes\n";
    const struct {
        std::string page, cpl;
    } pages[] = {{"PCA0", ""},
                 {f.page, ""},
                 {f.secondPage, "PCA0CPL" + std::to_string(f.secondModule)},
                 {"Module 0", ""}};
    for (const auto& p : pages)
        if (!p.page.empty())
            cases.push_back({std::string(f.part) + ": Reset on the " + p.page + " page",
                             NewPart(f) + Sheet(f, "page " + scenariobatch::Quoted(p.page) + "\n" + reset, false) +
                                 Unwatched(f, p.cpl)});
}

TEST(PcaWatchdogRule, OneRuleOnEveryPageAndForImports) {
    std::vector<scenariobatch::Case> cases;
    for (const Family& f : kFamilies) {
        AddPageCases(f, cases);
        AddImportCases(f, cases);
        AddOrderCases(f, cases);
        AddKeptCases(f, cases);
        AddMatchCases(f, cases);
        AddResetCases(f, cases);
    }
    EXPECT_TRUE(scenariobatch::AllPass(cases, SCENARIO_RUNNER, "setwise-pca-watchdog-rule"));
}

const std::string kSaved = "saved.tqn";

Reg* Find(Periph& p, const std::string& name) {
    for (Reg& r : p.regs)
        if (r.name == name.c_str()) return &r;
    return nullptr;
}

// Changes the record holding PCA0MD and the watchdog's PCA0CPLn (`wdt`); true when it changed
// what the case needs changed.
using Patch = std::function<bool(Reg& md, Reg& wdt, Periph& pca)>;

// A saved project's bytes patched ("" when the patch found nothing to change).
std::string Patched(const std::string& bytes, const std::string& cpl, const Patch& patch) {
    return scenariobatch::PatchedProject(bytes, [&](CDeviceData& data) {
        bool patched = false;
        for (auto& [id, p] : data.periphs)
            if (Reg* md = Find(p, "PCA0MD"), *wdt = Find(p, cpl); md && wdt) patched = patch(*md, *wdt, p) || patched;
        return patched;
    });
}

// A project file as an earlier version saved it, made from one this version saves: `script`
// configures the part, `patch` turns its saved file into the earlier form. Opened, its code is
// `code`; saved again, it is the file this version saved (`kept`: the opened file itself).
struct OldProject {
    std::string what;
    const Family& f;
    std::string script;
    Patch patch;
    std::string code;
    bool kept = false;
    std::string then = ""; // what the case does and checks after saving the opened project again
    // Saved again, the file is no earlier one (the open changed a value): opened, it gives `code`.
    bool changed = false;
};

struct RunBox {
    const char* part;
    int box;
};
const RunBox kRunBoxes[] = {{"Hennik01", 8801}};

// A changed PCA0L or watchdog compare whose PCA0MD and PCA0CPLn lack their always-emit marks (as
// a version whose rule left the stop line out saved it): the watchdog is stopped before them and
// started after the compare. A new project with both marks set beyond the rule keeps its lines.
void AddMarks(const Family& f, std::vector<OldProject>& projects) {
    for (const Control& c : Controls(f)) {
        if (c.what != std::string("PCA0L") && c.what != std::string("the compare")) continue;
        projects.push_back({c.what + std::string(" without the marks"), f,
                            NewPart(f) + Sheet(f, Page(f, c.modulePage) + c.change, true),
                            [](Reg& md, Reg& wdt, Periph&) {
                                const bool marked = md.alwaysEmit && wdt.alwaysEmit;
                                md.alwaysEmit = wdt.alwaysEmit = 0;
                                return marked;
                            },
                            Watched(f, c.writes)});
    }
    OldProject marked{"a new project with both marks", f, NewPart(f) + (f.startsOff ? Sheet(f, "", true) : ""),
                      [](Reg& md, Reg& wdt, Periph&) {
                          const bool unmarked = !md.alwaysEmit || !wdt.alwaysEmit;
                          md.alwaysEmit = wdt.alwaysEmit = 1;
                          return unmarked;
                      },
                      Watched(f, {{"PCA0MD", 0}, {Cpl(f), 0}}), true};
    projects.push_back(marked);
    // Where "Enable PCA0" runs the watchdog's rule too, ticking it drops the marks kept beyond it.
    for (const RunBox& r : kRunBoxes)
        if (std::string(r.part) == f.part) {
            marked.what += ", \"Enable PCA0\" ticked";
            marked.then = Sheet(f, Page(f, false) + "click " + std::to_string(r.box) + "\n", false) + Unwatched(f);
            projects.push_back(marked);
        }
}

// PCA0MD stored with the enable or lock bit in its value (as an import of an earlier version left
// it), the watchdog on, locked or off: opened, the bits leave the value, so the value written after
// the stop line neither starts nor locks the watchdog before its compare. The lock bit locks a
// watchdog that is on, the enable bit adds nothing to it, and a watchdog the stored texts show off
// stays off. Quenmar's second watchdog module takes the lock alike, alone or beside the first.
void AddBitsInValue(const Family& f, std::vector<OldProject>& projects) {
    enum class State { On, Locked, Off };
    const std::string enable = "check " + std::to_string(f.enable) + "\n";
    struct Stored {
        const char* what;
        State state;
        std::string script;
        std::vector<Write> writes;       // the registers written with the watchdog on
        std::vector<std::string> pages; // the pages whose boxes show the watchdog
    };
    std::vector<Stored> stored = {
        {"the watchdog on", State::On, NewPart(f) + (f.startsOff ? Sheet(f, "", true) : ""), {{Cpl(f), 0}}, {f.page}},
        {"the watchdog locked", State::Locked,
         NewPart(f) + Sheet(f, Page(f, true) + "check " + std::to_string(f.lock) + "\n", true), {{Cpl(f), 0}}, {f.page}},
        {"the watchdog ticked off", State::Off,
         NewPart(f) + (f.startsOff ? "" : Sheet(f, Page(f, true) + "uncheck " + std::to_string(f.enable) + "\n", true)),
         {},
         {f.page}},
    };
    if (f.secondModule >= 0) {
        const std::string five = "PCA0CPL" + std::to_string(f.secondModule),
                          second = "page " + scenariobatch::Quoted(f.secondPage) + "\n" + enable;
        stored.push_back(
            {"the second watchdog on", State::On, NewPart(f) + Sheet(f, second, false), {{five, 0}}, {f.secondPage}});
        stored.push_back({"both watchdogs on", State::On, NewPart(f) + Sheet(f, second, true), {{Cpl(f), 0}, {five, 0}},
                          {f.page, f.secondPage}});
    }
    auto box = [](bool checked, int id) {
        return std::string(checked ? "expect-checked " : "expect-unchecked ") + std::to_string(id) + "\n";
    };
    for (const Stored& s : stored)
        for (unsigned value : {0x48u, 0x28u, 0x68u}) {
            const State state = s.state == State::On && (value & 0x20) ? State::Locked : s.state;
            std::vector<Write> writes = {{"PCA0MD", 0x08}};
            if (state != State::Off) writes.insert(writes.end(), s.writes.begin(), s.writes.end());
            const std::string after = state == State::On ? kStart : state == State::Locked ? kLock : "";
            // The boxes show the state the code has.
            std::string boxes;
            for (const std::string& page : s.pages)
                boxes += "page " + scenariobatch::Quoted(page) + "\n" + box(state != State::Off, f.enable) +
                         box(state == State::Locked, f.lock);
            projects.push_back({"PCA0MD = " + Hex(value) + " stored, " + s.what, f, s.script,
                                [value](Reg& md, Reg&, Periph&) {
                                    const bool clear = (md.value & 0x60) == 0;
                                    md.value = BYTE(value);
                                    return clear;
                                },
                                Watched(f, writes, after), false, Sheet(f, boxes, false), true});
        }
}

// A watchdog line as Quenmar writes it after a compare (C, assembler).
struct After {
    const char *c, *assembler;
};
const After kEnableAfter{"    PCA0MD    |= 0x40;\r\n", "    orl  PCA0MD,    #040h;\r\n"},
    kLockAfter{"    PCA0MD    |= 0x20;\r\n", "    orl  PCA0MD,    #020h;\r\n"};

// Quenmar's two watchdog modules on, each with its own line after its compare: one line after
// PCA0CPL5 starts the watchdog, or locks it where either line locks it.
void AddTwoLines(const Family& f, std::vector<OldProject>& projects) {
    if (f.secondModule < 0) return;
    auto on = [&](const std::string& page, int cpl, const char* value) {
        return "page " + scenariobatch::Quoted(page) + "\ncheck " + std::to_string(f.enable) + "\ntype " +
               std::to_string(cpl) + " \"" + value + "\"\n";
    };
    const std::string both = on(f.page, f.cpl, "10") + on(f.secondPage, f.secondCpl, "20");
    const std::string five = "PCA0CPL" + std::to_string(f.secondModule);
    // The lines the patch gives PCA0CPL4 and PCA0CPL5 (null: the saved one kept).
    auto project = [&](const char* what, const std::string& actions, const char* line,
                       const After* fourLine = &kEnableAfter, const After* fiveLine = nullptr) {
        return OldProject{what, f, NewPart(f) + Sheet(f, actions, false),
                          [five, fourLine, fiveLine](Reg&, Reg& four, Periph& p) {
                              Reg* later = Find(p, five);
                              const bool oneLine = four.cAfter.IsEmpty() && later && !later->cAfter.IsEmpty();
                              four.cAfter = fourLine->c;
                              four.asmAfter = fourLine->assembler;
                              if (later && fiveLine) {
                                  later->cAfter = fiveLine->c;
                                  later->asmAfter = fiveLine->assembler;
                              }
                              return oneLine;
                          },
                          "expect-code-lines 7 \"void PCA_Init()\" \"{\" " + Line("PCA0MD", "= 0x00;") + " " +
                              Line(Cpl(f), "= 0x10;") + " " + Line(five, "= 0x20;") + " " + Line("PCA0MD", line) +
                              " \"}\"\n"};
    };
    projects.push_back(project("both watchdogs on, a line after each", both, "|= 0x40;"));
    projects.push_back(
        project("both watchdogs on, the second locked", both + "check " + std::to_string(f.lock) + "\n", "|= 0x20;"));
    projects.push_back(project("both watchdogs on, the first locked", both + "check " + std::to_string(f.lock) + "\n",
                               "|= 0x20;", &kLockAfter, &kEnableAfter));
}

TEST(PcaWatchdogRule, OpenedProjectsFollowTheRule) {
    std::vector<OldProject> projects;
    for (const Family& f : kFamilies) {
        AddMarks(f, projects);
        AddTwoLines(f, projects);
        AddBitsInValue(f, projects);
    }
    std::vector<scenariobatch::Case> saving;
    for (const OldProject& p : projects)
        saving.push_back(
            {std::string(p.f.part) + ": " + p.what + ", saved", p.script + "save-project \"$SCN/" + kSaved + "\"\n"});
    std::vector<std::string> failures;
    const std::vector<std::string> saved =
        scenariobatch::SavedFiles(saving, kSaved, SCENARIO_RUNNER, "setwise-pca-watchdog-open", failures);
    ASSERT_TRUE(failures.empty()) << failures.front();

    std::vector<scenariobatch::Case> cases;
    for (size_t i = 0; i < projects.size(); ++i) {
        const OldProject& p = projects[i];
        const std::string what = std::string(p.f.part) + ": " + p.what, old = Patched(saved[i], Cpl(p.f), p.patch);
        if (old.empty()) {
            ADD_FAILURE() << what << ": the saved project is not in the form the patch changes";
            continue;
        }
        cases.push_back({what,
                         kStarted + "open \"$SCN/old.tqn\"\n" + p.code + "save-project \"again.tqn\"\n" +
                             (p.changed ? "close\nopen \"again.tqn\"\n" + p.code
                                        : "expect-file \"again.tqn\" \"$SCN/" + std::string(p.kept ? "old.tqn" : kSaved) +
                                              "\"\n") +
                             p.then,
                         {{"old.tqn", old}, {kSaved, saved[i]}}});
    }
    // A new project of each part saved and opened again is the same file.
    for (const Family& f : kFamilies)
        cases.push_back({std::string(f.part) + ": a new project saved and opened again",
                         NewPart(f) + "save-project \"a.tqn\"\nclose\nopen \"a.tqn\"\n"
                                      "save-project \"b.tqn\"\nexpect-file \"a.tqn\" \"b.tqn\"\n"});
    EXPECT_TRUE(scenariobatch::AllPass(cases, SCENARIO_RUNNER, "setwise-pca-watchdog-open"));
}

} // namespace
