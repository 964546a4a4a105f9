// A page's refresh only reads. For every family, every part that an import can name is
// imported with every register of its tables at once (0x01, 0xFE, 0x55, 0xAA, 0x14, and every bit of
// each reset value flipped), and with each register on its own (bit 0 flipped, every bit
// flipped); each sheet, ended with OK as it opened, must then keep the code line for line. What
// a family's own rule writes whatever the user chose is listed with its family below: the lines of
// that register, after OK on that command, may change.
#include "ScenarioBatch.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

// The rules, as the families' pages have them.

// Quenmar's PCA0 page, shown with no watchdog line after PCA0CPL4 (a new document's state),
// marks PCA0MD to be written always: the watchdog turned off is written off.
constexpr const char* kQuenmarWatchdogOff = "the PCA0 page marks PCA0MD written always while the watchdog is off";
// The module pages, whenever they show a low compare byte that differs from its reset value, mark
// the module's high compare byte to be written always, so that it follows the low byte.
constexpr const char* kHighByteFollows = "a changed PCA0CPLn marks PCA0CPHn written always";
// Jastel's Port I/O Mux page runs its port 0 latch rule whenever it is shown: PRT0CF is written
// always, followed by "P0 |= mask", for the routed timer pins P0.4 to P0.7 that are open-drain.
constexpr const char* kPort0Latch = "the port 0 latch rule writes P0 after PRT0CF";
// Elvrin07's crossbar page always skips P0.0 and P0.6: it sets both bits of XBR0 whenever it
// loads, as for a new document.
constexpr const char* kElvrin07Skips = "Elvrin07 always skips P0.0 and P0.6 in XBR0";

enum class When { Always, Alone }; // the imports that need the rule: all, or single registers only

struct Rule {
    unsigned command;
    const char* registers; // a name ending in "*" covers the registers it begins
    const char* rule;
    When when = When::Always;
    const char* part = nullptr; // null: every part of the family
};

struct Family {
    const char* name;
    std::vector<Rule> rules;
};

// Every family of the New Project dialog.
const std::vector<Family> kFamilies = {
    {"Abrel", {}},
    {"Ambrek", {}},
    {"Belvor", {{34014, "PCA0CPH*", kHighByteFollows, When::Alone}}},
    {"Brisko", {}},
    {"Calvet", {}},
    {"Corvish", {}},
    {"Dravik", {}},
    {"Dunmar", {}},
    {"Elvrin", {{43508, "XBR0", kElvrin07Skips, When::Always, "Elvrin07"}}},
    {"Erwold", {}},
    {"Faskin", {}},
    {"Forsk", {}},
    {"Galmor", {}},
    {"Gorvan", {}},
    {"Helvik", {}},
    {"Hennik", {}},
    {"Imbral", {}},
    {"Isvar", {}},
    {"Jastel", {{33601, "PRT0CF", kPort0Latch, When::Alone}, {33601, "P0", kPort0Latch, When::Alone}}},
    {"Jorvek", {}},
    {"Kelmar", {}},
    {"Kovrin", {}},
    {"Lorvin", {}},
    {"Marrek", {}},
    {"Nalvor", {{36017, "PCA0CPH*", kHighByteFollows, When::Alone}}},
    {"Ostrel", {}},
    {"Parvik", {}},
    {"Quenmar", {{48212, "PCA0MD", kQuenmarWatchdogOff, When::Alone}}},
    {"Rivask", {}},
    {"Solvek", {{47014, "PCA0CPH*", kHighByteFollows, When::Alone}}},
    {"Tarven", {}},
    {"Ulvric", {}},
    {"Vantor", {}},
    {"Wendal", {}},
    {"Yelvik", {}},
    {"Zorvan", {{38016, "PCA0CPH*", kHighByteFollows, When::Alone}}},
};

std::string Exceptions(const Family& f, bool alone) {
    std::string out;
    for (const Rule& r : f.rules)
        if (r.when == When::Always || alone)
            out += " except=" + std::to_string(r.command) + ":" + r.registers +
                   (r.part ? std::string(":") + r.part : "");
    return out;
}

scenariobatch::Case Imported(const Family& f, bool alone) {
    const char* values = alone ? " ^0x01 ^0xFF alone" : " 0x01 0xFE 0x55 0xAA 0x14 ^0xFF";
    return {std::string(f.name) + (alone ? ", each register alone" : ", every register at once"),
            "start\n  dialog \"New Project\"\n    cancel\nexpect-import-ok-keeps-code " + scenariobatch::Quoted(f.name) +
                values + Exceptions(f, alone) + "\n"};
}

void PrintTo(const Family& f, std::ostream* os) { *os << f.name; }

class ImportOk : public ::testing::TestWithParam<Family> {};

TEST_P(ImportOk, OkOnEverySheetAsItOpenedKeepsTheImportedCode) {
    EXPECT_TRUE(scenariobatch::AllPass({Imported(GetParam(), false), Imported(GetParam(), true)}, SCENARIO_RUNNER,
                                       "setwise-import-ok"));
}

INSTANTIATE_TEST_SUITE_P(Families, ImportOk, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

} // namespace
