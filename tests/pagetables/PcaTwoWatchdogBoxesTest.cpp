// Quenmar's two watchdog modules, each switched on its own page: whatever the order of the clicks
// and whichever page holds the last one, the boxes of both pages show the state the code has (a
// module turned on beside a locked one is locked, one turned off leaves the other as it was).
#include "ScenarioBatch.h"

#include <string>
#include <vector>

namespace {

enum class State { Off, On, Locked };

struct Click {
    int module; // 4 or 5: the page
    int box;    // "Enable Watchdog Timer" or "Lock Watchdog Timer Enable"
    bool tick;
};

constexpr int kEnable = 16710, kLock = 16709, kWatchdogRadio = 16718, kCaptureRadio = 16719;

const char* PageOf(int module) { return module == 4 ? "Module 4" : "Module 5/WDT"; }

// A code line as the scenario language quotes it.
std::string Line(const std::string& name, const std::string& rest) {
    return "\"    " + name + std::string(10 - name.size(), ' ') + rest + "\"";
}

// The checks of one page's boxes for its module's state (on: the "Watchdog Timer" radio chosen
// and the other mode radios disabled; off: the radios enabled, the kept mode chosen).
std::string Boxes(State s) {
    const bool on = s != State::Off;
    return std::string(on ? "expect-checked " : "expect-unchecked ") + std::to_string(kEnable) + "\n" +
           (s == State::Locked ? "expect-checked " : "expect-unchecked ") + std::to_string(kLock) + "\n" +
           (on ? "expect-enabled " : "expect-disabled ") + std::to_string(kLock) + "\n" +
           (on ? "expect-checked " + std::to_string(kWatchdogRadio) + "\n" : "") +
           (on ? "expect-disabled " : "expect-enabled ") + std::to_string(kCaptureRadio) + "\n";
}

// PCA_Init: PCA0MD when the watchdog is locked or both modules are off, each enabled module's
// compare, and one start or lock line after the last of them.
std::string Code(State four, State five) {
    const bool locked = four == State::Locked || five == State::Locked;
    const bool off = four == State::Off && five == State::Off;
    std::vector<std::string> lines = {"\"void PCA_Init()\"", "\"{\""};
    if (locked || off) lines.push_back(Line("PCA0MD", "= 0x00;"));
    if (four != State::Off) lines.push_back(Line("PCA0CPL4", "= 0x00;"));
    if (five != State::Off) lines.push_back(Line("PCA0CPL5", "= 0x00;"));
    if (!off) lines.push_back(Line("PCA0MD", locked ? "|= 0x20;" : "|= 0x40;"));
    lines.push_back("\"}\"");
    std::string out = "expect-code-lines " + std::to_string(lines.size());
    for (const std::string& l : lines) out += " " + l;
    return out + "\n";
}

TEST(PcaTwoWatchdogBoxes, EveryBoxShowsTheStateTheCodeHas) {
    const Click on4{4, kEnable, true}, off4{4, kEnable, false}, lock4{4, kLock, true};
    const Click on5{5, kEnable, true}, off5{5, kEnable, false}, lock5{5, kLock, true}, unlock5{5, kLock, false};
    const struct {
        const char* what;
        std::vector<Click> clicks;
        State four, five;
    } cases[] = {
        {"module 4 locked, then module 5 on", {on4, lock4, on5}, State::Locked, State::Locked},
        {"module 5 locked, then module 4 on", {on5, lock5, on4}, State::Locked, State::Locked},
        {"module 5 on, module 4 on and locked", {on5, on4, lock4}, State::Locked, State::Locked},
        {"module 4 on, module 5 on and locked", {on4, on5, lock5}, State::Locked, State::Locked},
        {"both on", {on4, on5}, State::On, State::On},
        {"both locked, unlocked on module 5", {on4, lock4, on5, unlock5}, State::On, State::On},
        {"both locked, module 4 off", {on4, lock4, on5, off4}, State::Off, State::Locked},
        {"both locked, module 5 off", {on4, lock4, on5, off5}, State::Locked, State::Off},
        {"both locked, module 5 off and on again", {on4, lock4, on5, off5, on5}, State::Locked, State::Locked},
        {"both locked, both off", {on4, lock4, on5, off4, off5}, State::Off, State::Off},
    };
    std::vector<scenariobatch::Case> batch;
    for (const auto& c : cases) {
        std::string actions;
        int page = 0;
        for (const Click& k : c.clicks) {
            if (k.module != page) actions += "page " + scenariobatch::Quoted(PageOf(k.module)) + "\n";
            page = k.module;
            actions += (k.tick ? "check " : "uncheck ") + std::to_string(k.box) + "\n";
        }
        // The page of the last click at once, then the other one.
        const int other = page == 4 ? 5 : 4;
        actions += Boxes(page == 4 ? c.four : c.five) + "page " + scenariobatch::Quoted(PageOf(other)) + "\n" +
                   Boxes(other == 4 ? c.four : c.five) + "ok\n";
        batch.push_back({c.what, "new \"Quenmar\" \"Quenmar01\"\ncommand 48212\n  dialog \"Programmable Counter Array\"\n" +
                                     scenariobatch::Indented(actions.c_str(), "    ") + Code(c.four, c.five)});
    }
    EXPECT_TRUE(scenariobatch::AllPass(batch, SCENARIO_RUNNER, "setwise-pca-two-watchdog-boxes"));
}

} // namespace
