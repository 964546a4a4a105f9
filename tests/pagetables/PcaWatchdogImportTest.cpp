// An imported PCA0MD sets the state of the counter array's watchdog, in every family whose
// watchdog lives in the PCA: the code the import gives, what the watchdog module's page shows, and
// the code after OK without a touch, which keeps the import's.
#include "ScenarioBatch.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

enum class State {
    // The enable bit clear (0x08): off as unticking "Enable Watchdog Timer" leaves it. The code
    // stops it and writes PCA0MD, both boxes unticked, the lock box disabled; OK writes no line
    // that starts it again and no compare register.
    Off,
    // PCA0MD at its reset value: the watchdog off still writes PCA0MD with its stop line.
    OffAtReset,
    // The lock bit set (with or without the enable bit), as the lock box sets it: both boxes ticked,
    // PCA0MD and the watchdog's compare register written with the lock line after them.
    Locked,
    // The enable bit set: on, not locked; the import writes what the watchdog's rule writes for a
    // changed PCA0MD.
    On,
};
// Locked and On: the enable and lock bits leave the value written, which therefore does not start
// the watchdog before its compare is written.

struct Import {
    const char* part;
    unsigned pca0md;
    State state;
    int command;
    const char* page; // the watchdog module's page
    int watchdog;     // "Enable Watchdog Timer"
    int lock;
    const char* compare; // the watchdog's compare register
    bool stops = true;   // the PCA0MD lines start with the stop line (not Quenmar's)
    const char* more = nullptr; // lines run on the sheet after the boxes are looked at
    const char* sheet = "Programmable Counter Array";
};

const std::vector<Import> kImports = {
    {"Abrel01", 0x08, State::Off, 55023, "Module 5/WDT", 23732, 23731, "PCA0CPL5"},
    // A three-module Abrel part: its module 2 page shows the watchdog of PCA0CPL5.
    {"Abrel18", 0x08, State::Off, 55023, "Module 2", 23732, 23731, "PCA0CPL5"},
    {"Brisko01", 0x08, State::Off, 55023, "Module 5/WDT", 23732, 23731, "PCA0CPL5"},
    {"Dunmar01", 0x08, State::Off, 50121, "Module 5/WDT", 19362, 19361, "PCA0CPL5"},
    {"Erwold01", 0x08, State::Off, 39023, "Module 5/WDT", 7554, 7553, "PCA0CPL5", true, nullptr, "Programmable Counter Array 0"},
    {"Gorvan01", 0x08, State::Off, 55323, "Module 5/WDT", 26201, 26200, "PCA0CPL5"},
    {"Helvik01", 0x08, State::Off, 46021, "Module 5/WDT", 19362, 19361, "PCA0CPL5"},
    {"Jorvek01", 0x08, State::Off, 55122, "Module 5/WDT", 24547, 24546, "PCA0CPL5"},
    {"Rivask01", 0x08, State::Off, 50019, "Module 5/WDT", 18344, 18343, "PCA0CPL5"},
    {"Yelvik01", 0x08, State::Off, 45019, "Module 5/WDT", 13346, 13345, "PCA0CPL5"},
    // Quenmar's PCA0MD carries no stop line.
    {"Quenmar01", 0x08, State::Off, 48212, "Module 4", 16710, 16709, "PCA0CPL4", false},
    {"Imbral01", 0x08, State::Off, 50316, "Module 4/WDT", 21067, 21066, "PCA0CPL4"},
    {"Kelmar01", 0x08, State::Off, 43016, "Module 4/WDT", 11334, 11333, "PCA0CPL4"},
    {"Tarven01", 0x08, State::Off, 50415, "Module 4/WDT", 21757, 21756, "PCA0CPL4"},
    {"Vantor01", 0x08, State::Off, 41511, "Module 4/WDT", 9610, 9609, "PCA0CPL4"},
    {"Wendal01", 0x08, State::Off, 40011, "Module 4/WDT", 8306, 8305, "PCA0CPL4"},
    {"Hennik01", 0x08, State::Off, 40514, "Module 4/WDT", 8806, 8805, "PCA0CPL4"},
    {"Calvet01", 0x08, State::Off, 50213, "Module 2", 20329, 20331, "PCA0CPL2"},
    {"Marrek01", 0x08, State::Off, 55213, "Module 2/WDT", 25059, 25058, "PCA0CPL2"},
    {"Ulvric01", 0x08, State::Off, 44511, "Module 2/WDT", 12746, 12745, "PCA0CPL2"},
    {"Ambrek01", 0x08, State::Off, 42512, "Module 2/WDT", 10877, 10876, "PCA0CPL2"},
    {"Corvish01", 0x08, State::Off, 42013, "Module 2/WDT", 10400, 10399, "PCA0CPL2"},
    {"Dravik01", 0x08, State::Off, 41012, "Module 2/WDT", 9277, 9276, "PCA0CPL2"},
    {"Elvrin01", 0x08, State::Off, 43510, "Module 2/WDT", 11708, 11707, "PCA0CPL2"},
    {"Forsk01", 0x08, State::Off, 44009, "Module 2/WDT", 12289, 12288, "PCA0CPL2"},
    {"Galmor01", 0x08, State::Off, 50502, "Module 2", 22504, 22505, "PCA0CPL2"},
    {"Isvar01", 0x08, State::Off, 33210, "Module 2/WDT", 1424, 1423, "PCA0CPL2"},
    {"Rivask01", 0x00, State::OffAtReset, 50019, "Module 5/WDT", 18344, 0, ""},
    {"Rivask01", 0x60, State::Locked, 50019, "Module 5/WDT", 18344, 18343, "PCA0CPL5"},
    {"Abrel01", 0x20, State::Locked, 55023, "Module 5/WDT", 23732, 23731, "PCA0CPL5"},
    {"Tarven01", 0x60, State::Locked, 50415, "Module 4/WDT", 21757, 21756, "PCA0CPL4"},
    {"Ulvric01", 0x60, State::Locked, 44511, "Module 2/WDT", 12746, 12745, "PCA0CPL2"},
    {"Abrel01", 0x48, State::On, 55023, "Module 5/WDT", 23732, 23731, "PCA0CPL5"},
    {"Imbral01", 0x48, State::On, 50316, "Module 4/WDT", 21067, 21066, "PCA0CPL4"},
    {"Calvet01", 0x48, State::On, 50213, "Module 2", 20329, 20331, "PCA0CPL2"},
    // A new Quenmar part has its watchdog off; an imported enable bit turns module 4's on.
    {"Quenmar01", 0x48, State::On, 48212, "Module 4", 16710, 16709, "PCA0CPL4", true,
     "page \"Module 5/WDT\"\nexpect-unchecked 16710"},
};

std::string Hex(unsigned v) {
    char b[16];
    std::snprintf(b, sizeof b, "0x%02X", v);
    return b;
}

// A code line that writes `name`: the name in a column of ten.
std::string Line(const std::string& name, const std::string& rest) {
    return "\"    " + name + std::string(name.size() < 10 ? 10 - name.size() : 0, ' ') + rest + "\"";
}

std::string Script(const Import& i) {
    using scenariobatch::Quoted;
    const std::string stop = Line("PCA0MD", "&= ~0x40;"), value = Line("PCA0MD", "= " + Hex(i.pca0md & ~0x60u) + ";"),
                      start = Line("PCA0MD", "|= 0x40;");
    std::string code, after, boxes;
    auto box = [&](const char* state, int id) { boxes += "    expect-" + std::string(state) + " " + std::to_string(id) + "\n"; };
    switch (i.state) {
    case State::Off:
        code = std::string(i.stops ? "expect-code " : "expect-no-code ") + stop + "\nexpect-code " + value +
               "\nexpect-no-code " + start + "\n";
        after = code + "expect-no-code " + Line(i.compare, "= 0x00;") + "\n";
        box("unchecked", i.watchdog);
        box("unchecked", i.lock);
        box("disabled", i.lock);
        break;
    case State::OffAtReset:
        code = "expect-code-lines 4 \"void PCA_Init()\" \"{\" " + stop + " " + value + "\n";
        after = "expect-code-lines 5 \"void PCA_Init()\" \"{\" " + stop + " " + value + " \"}\"\n";
        box("unchecked", i.watchdog);
        break;
    case State::Locked:
    case State::On:
        code = after = "expect-code-lines 3 " + value + " " + Line(i.compare, "= 0x00;") + " " +
                       (i.state == State::Locked ? Line("PCA0MD", "|= 0x20;") : start) + "\n";
        box("checked", i.watchdog);
        box(i.state == State::Locked ? "checked" : "unchecked", i.lock);
        box("enabled", i.lock);
        break;
    }
    return "import " + Quoted(i.part) + " PCA0MD=" + Hex(i.pca0md) + "\n" + code + "command " + std::to_string(i.command) +
           "\n  dialog " + Quoted(i.sheet) + "\n    page " + Quoted(i.page) + "\n" + boxes +
           scenariobatch::Indented(i.more, "    ") + "    ok\n" + after;
}

TEST(PcaWatchdogImport, AnImportedPca0mdSetsTheWatchdogsState) {
    std::vector<scenariobatch::Case> cases;
    for (const Import& i : kImports)
        cases.push_back({std::string(i.part) + " PCA0MD=" + Hex(i.pca0md),
                         "start\n  dialog \"New Project\"\n    cancel\n" + Script(i)});
    EXPECT_TRUE(scenariobatch::AllPass(cases, SCENARIO_RUNNER, "setwise-pca-watchdog"));
}

} // namespace
