// Boxes of the Timers sheet that show a bit another page sets, as each family's refresh shows it.
// Timer 1's "Gate Timer Depending on /INT1" shows TMOD bit 7, first with Timer 0 in mode 3 ("Two 8
// Bit Counter/Timers"), then with Timer 1 in mode 3 ("Timer 1 Disabled"). Timer 0's "Enable Timer
// TH0 (Mode 3 Only)" follows Timer 1's "Enable Timer" (TCON bit 6) in every mode and is disabled
// outside mode 3.
#include "ScenarioBatch.h"

#include <string>
#include <vector>

namespace {

// Where the gate box shows the bit unticked.
enum class Gate {
    Timer0Mode3, // while Timer 0 is in mode 3
    Timer1Mode3, // while Timer 1 is in mode 3
    EveryMode,   // never: it shows the bit in every mode
};

struct Timers {
    const char* family;
    const char* part;
    int command;
    int mode3; // the mode 3 radio, on the Timer 0 page and on the Timer 1 page
    int mode0; // Timer 0's mode 0 radio
    int gate;  // Timer 1's gate box
    Gate unticked;
    int enable1; // Timer 1's "Enable Timer"
    int th0;     // Timer 0's TH0 box; 0 where the refresh sets it in mode 3 only (timer0-th0-box-mode3-only.scn)
};

const std::vector<Timers> kFamilies = {
    {"Abrel", "Abrel01", 55012, 23351, 23348, 23376, Gate::Timer0Mode3, 23377, 23384},
    {"Ambrek", "Ambrek01", 42501, 10770, 10767, 10798, Gate::EveryMode, 0, 0},
    {"Belvor", "Belvor01", 34004, 2091, 2088, 2111, Gate::EveryMode, 2112, 2117},
    {"Calvet", "Calvet01", 50204, 19859, 19856, 19880, Gate::Timer0Mode3, 19881, 19888},
    {"Corvish", "Corvish01", 42002, 10009, 10006, 10068, Gate::EveryMode, 0, 0},
    {"Dravik", "Dravik01", 41001, 9017, 9014, 9059, Gate::EveryMode, 0, 0},
    {"Dunmar", "Dunmar01", 50115, 19210, 19207, 19232, Gate::EveryMode, 19233, 19240},
    {"Elvrin", "Elvrin01", 43501, 11576, 11573, 11599, Gate::EveryMode, 11600, 11607},
    {"Erwold", "Erwold01", 39017, 7363, 7360, 7114, Gate::EveryMode, 7106, 7105},
    {"Faskin", "Faskin01", 49004, 17184, 17181, 17205, Gate::Timer0Mode3, 17206, 17213},
    {"Forsk", "Forsk01", 44008, 12008, 12005, 12032, Gate::EveryMode, 12033, 12040},
    {"Galmor", "Galmor01", 50505, 22629, 22626, 22652, Gate::EveryMode, 0, 0},
    {"Gorvan", "Gorvan01", 55312, 25818, 25815, 25843, Gate::Timer0Mode3, 25844, 25851},
    {"Helvik", "Helvik01", 46015, 14429, 14426, 14451, Gate::EveryMode, 14452, 14459},
    {"Hennik", "Hennik01", 40505, 8505, 8502, 8529, Gate::EveryMode, 0, 0},
    {"Imbral", "Imbral01", 50307, 20595, 20592, 20927, Gate::EveryMode, 20928, 20935},
    {"Isvar", "Isvar01", 33201, 1209, 1206, 1233, Gate::EveryMode, 1234, 1241},
    {"Jastel", "Jastel02", 33604, 1656, 1653, 1673, Gate::EveryMode, 1674, 1677},
    {"Jorvek", "Jorvek01", 55111, 24148, 24145, 24173, Gate::Timer0Mode3, 24174, 24181},
    {"Kelmar", "Kelmar01", 43007, 11094, 11091, 11118, Gate::EveryMode, 11119, 11126},
    {"Kovrin", "Kovrin01", 35703, 3763, 3760, 3778, Gate::EveryMode, 3779, 3783},
    {"Lorvin", "Lorvin01-GU/IU", 55402, 26624, 26621, 26648, Gate::EveryMode, 26649, 26656},
    {"Marrek", "Marrek01", 55202, 24813, 24810, 24855, Gate::EveryMode, 24856, 24864},
    {"Nalvor", "Nalvor01", 36006, 4011, 4008, 4032, Gate::EveryMode, 4033, 4038},
    {"Ostrel", "Ostrel01", 35008, 3012, 3007, 3070, Gate::EveryMode, 3073, 3087},
    {"Parvik", "Parvik01", 37006, 5015, 5012, 5036, Gate::EveryMode, 5037, 5042},
    {"Quenmar", "Quenmar01", 48203, 16407, 16404, 16431, Gate::EveryMode, 16432, 16439},
    {"Rivask", "Rivask01", 50013, 18085, 18082, 18107, Gate::EveryMode, 0, 0},
    {"Solvek", "Solvek01", 47004, 15228, 15225, 15245, Gate::EveryMode, 15246, 15249},
    {"Tarven", "Tarven01", 50406, 21570, 21567, 21593, Gate::EveryMode, 0, 0},
    {"Ulvric", "Ulvric01", 44502, 12855, 12852, 12877, Gate::Timer0Mode3, 0, 0},
    {"Vantor", "Vantor01", 41501, 9503, 9500, 9526, Gate::EveryMode, 9527, 9534},
    {"Wendal", "Wendal01", 40001, 8009, 8006, 8033, Gate::EveryMode, 8034, 8041},
    {"Yelvik", "Yelvik01", 45018, 13452, 13449, 13123, Gate::Timer1Mode3, 0, 0},
    {"Zorvan", "Zorvan01", 38006, 6061, 6058, 6082, Gate::EveryMode, 6083, 6088},
};

std::string Open(const Timers& t) {
    using scenariobatch::Quoted;
    return "new " + Quoted(t.family) + " " + Quoted(t.part) + "\ncommand " + std::to_string(t.command) +
           "\n  dialog \"Timers\"\n";
}

std::string Id(int id) { return std::to_string(id); }

// The gate box ticked with Timer 0 in mode 3, then Timer 1 put in mode 3 and Timer 0 back in mode 0.
std::string GateScript(const Timers& t) {
    const char* t0mode3 = t.unticked == Gate::Timer0Mode3 ? "expect-unchecked " : "expect-checked ";
    const char* t1mode3 = t.unticked == Gate::Timer1Mode3 ? "expect-unchecked " : "expect-checked ";
    return Open(t) + "    page \"Timer 0\"\n    click " + Id(t.mode3) + "\n    page \"Timer 1\"\n    check " + Id(t.gate) +
           "\n    page \"Timer 0\"\n    page \"Timer 1\"\n    " + t0mode3 + Id(t.gate) + "\n    click " + Id(t.mode3) +
           "\n    page \"Timer 0\"\n    click " + Id(t.mode0) + "\n    page \"Timer 1\"\n    " + t1mode3 + Id(t.gate) +
           "\n    cancel\n";
}

// Timer 1's "Enable Timer" ticked: TH0 ticked in mode 0; ticked in mode 3, back in mode 0 with Timer
// 1's box unticked: unticked and disabled; in mode 3 again after Timer 1's page was shown: unticked.
std::string Th0Script(const Timers& t) {
    const std::string th0 = Id(t.th0);
    return Open(t) + "    page \"Timer 1\"\n    check " + Id(t.enable1) + "\n    page \"Timer 0\"\n    expect-checked " + th0 +
           "\n    click " + Id(t.mode3) + "\n    check " + th0 + "\n    click " + Id(t.mode0) + "\n    page \"Timer 1\"\n    uncheck " +
           Id(t.enable1) + "\n    page \"Timer 0\"\n    expect-unchecked " + th0 + "\n    expect-disabled " + th0 +
           "\n    click " + Id(t.mode3) + "\n    page \"Timer 1\"\n    page \"Timer 0\"\n    expect-unchecked " + th0 +
           "\n    cancel\n";
}

TEST(TimerBoxes, TheGateBoxShowsTmodBit7AsEachFamilysRefreshDoes) {
    std::vector<scenariobatch::Case> cases;
    for (const Timers& t : kFamilies) cases.push_back({std::string(t.part) + " gate box", GateScript(t)});
    EXPECT_TRUE(scenariobatch::AllPass(cases, SCENARIO_RUNNER, "setwise-timer-boxes"));
}

TEST(TimerBoxes, TheTh0BoxFollowsTimer1sEnableInEveryMode) {
    std::vector<scenariobatch::Case> cases;
    for (const Timers& t : kFamilies)
        if (t.th0) cases.push_back({std::string(t.part) + " TH0 box", Th0Script(t)});
    EXPECT_TRUE(scenariobatch::AllPass(cases, SCENARIO_RUNNER, "setwise-timer-boxes"));
}

} // namespace
