// D7: a page's refresh only reads. For every family, every part that an import can name is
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

// The Reset Sources page's OK hands the comparator reset over: with RSTSRC bit 5 set,
// "Comparator_Reset_Source_Init" writes the whole RSTSRC after the comparators and
// "Reset_Sources_Init" writes it without bit 5; with bit 5 clear, "Comparator_Reset_Source_Init"
// writes no RSTSRC. An import gives both records the imported value.
constexpr const char* kResetHandOver = "OK moves the comparator reset bit between the two RSTSRC records";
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
    {"Abrel", {{55016, "RSTSRC", kResetHandOver}}},
    {"Ambrek", {{42506, "RSTSRC", kResetHandOver}}},
    {"Belvor", {{34011, "RSTSRC", kResetHandOver}, {34014, "PCA0CPH*", kHighByteFollows, When::Alone}}},
    {"Brisko", {{55016, "RSTSRC", kResetHandOver}}},
    {"Calvet", {{50209, "RSTSRC", kResetHandOver}}},
    {"Corvish", {{42007, "RSTSRC", kResetHandOver}}},
    {"Dravik", {{41006, "RSTSRC", kResetHandOver}}},
    {"Dunmar", {{50116, "RSTSRC", kResetHandOver}}},
    {"Elvrin", {{43506, "RSTSRC", kResetHandOver},
                {43508, "XBR0", kElvrin07Skips, When::Always, "Elvrin07"}}},
    {"Erwold", {{39014, "RSTSRC", kResetHandOver}}},
    {"Faskin", {{49009, "RSTSRC", kResetHandOver}}},
    {"Forsk", {{44017, "RSTSRC", kResetHandOver}}},
    {"Galmor", {}},
    {"Gorvan", {{55316, "RSTSRC", kResetHandOver}}},
    {"Helvik", {{46016, "RSTSRC", kResetHandOver}}},
    {"Hennik", {{40510, "RSTSRC", kResetHandOver}}},
    {"Imbral", {{50312, "RSTSRC", kResetHandOver}}},
    {"Isvar", {{33206, "RSTSRC", kResetHandOver}}},
    {"Jastel", {{33601, "PRT0CF", kPort0Latch, When::Alone}, {33601, "P0", kPort0Latch, When::Alone}}},
    {"Jorvek", {{55115, "RSTSRC", kResetHandOver}}},
    {"Kelmar", {{43012, "RSTSRC", kResetHandOver}}},
    {"Kovrin", {}},
    {"Lorvin", {{55407, "RSTSRC", kResetHandOver}}},
    {"Marrek", {{55207, "RSTSRC", kResetHandOver}}},
    {"Nalvor", {{36014, "RSTSRC", kResetHandOver}, {36017, "PCA0CPH*", kHighByteFollows, When::Alone}}},
    {"Ostrel", {{35016, "RSTSRC", kResetHandOver}}},
    {"Parvik", {{37013, "RSTSRC", kResetHandOver}}},
    {"Quenmar", {{48208, "RSTSRC", kResetHandOver}, {48212, "PCA0MD", kQuenmarWatchdogOff, When::Alone}}},
    {"Rivask", {{50014, "RSTSRC", kResetHandOver}}},
    {"Solvek", {{47011, "RSTSRC", kResetHandOver}, {47014, "PCA0CPH*", kHighByteFollows, When::Alone}}},
    {"Tarven", {{50411, "RSTSRC", kResetHandOver}}},
    {"Ulvric", {{44507, "RSTSRC", kResetHandOver}}},
    {"Vantor", {{41506, "RSTSRC", kResetHandOver}}},
    {"Wendal", {{40006, "RSTSRC", kResetHandOver}}},
    {"Yelvik", {{45027, "RSTSRC", kResetHandOver}}},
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
