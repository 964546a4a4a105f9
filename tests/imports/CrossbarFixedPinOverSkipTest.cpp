// A fixed-pin signal on a pin whose skip bit is also set, as only an import can give: UART0 with
// P0.4 or P0.5 skipped (XBR0 bit 0 and the pin's P0SKIP bit), on every family whose crossbar page
// walks the signals with the counting rule. Each family's decoder says which of the two the
// column shows:
// - Held: the UART0 columns belong to UART0 while it is on; the TX0 or RX0 cell keeps the
//   assigned colour (Ambrek, Corvish, Forsk, Galmor, Hennik, Tarven, Vantor, Wendal, Yelvik;
//   Forsk's comparator outputs on their fixed pins P1.4 and P1.5 alike).
// - Skipped: every skipped pin's column is painted skipped after the walk, the UART0 cell
//   included (Abrel, Brisko, Calvet, Faskin, Gorvan, Jorvek).
#include "ScenarioBatch.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kAssigned = "0x0000EA";
constexpr const char* kSkipped = "0x808040";

enum class Column { Held, Skipped };

struct Crossbar {
    const char* family;
    const char* part;
    unsigned command; // opens the family's "Port I/O" sheet, its crossbar page first
    unsigned grid;
    Column rule;
    bool lores = false; // on an 800 x 600 screen: the low-resolution page
};

const std::vector<Crossbar> kCrossbars = {
    {"Abrel", "Abrel05", 55010, 23531, Column::Skipped},
    {"Abrel", "Abrel05", 55010, 23531, Column::Skipped, true},
    {"Brisko", "Brisko03", 55010, 23531, Column::Skipped},
    {"Ambrek", "Ambrek01", 42509, 10621, Column::Held},
    {"Calvet", "Calvet01", 50211, 20009, Column::Skipped},
    {"Corvish", "Corvish01", 42010, 10271, Column::Held},
    {"Faskin", "Faskin01", 49011, 17334, Column::Skipped},
    {"Faskin", "Faskin01", 49011, 17334, Column::Skipped, true},
    {"Forsk", "Forsk01", 44006, 12176, Column::Held},
    {"Galmor", "Galmor01", 50510, 22797, Column::Held},
    {"Gorvan", "Gorvan01", 55310, 25998, Column::Skipped},
    {"Gorvan", "Gorvan01", 55310, 25998, Column::Skipped, true},
    {"Hennik", "Hennik01", 40500, 8683, Column::Held},
    {"Jorvek", "Jorvek01", 55109, 24328, Column::Skipped},
    {"Jorvek", "Jorvek01", 55109, 24328, Column::Skipped, true},
    {"Tarven", "Tarven01", 50402, 21701, Column::Held},
    {"Vantor", "Vantor01", 41509, 9769, Column::Held},
    {"Wendal", "Wendal01", 40009, 8183, Column::Held},
    {"Yelvik", "Yelvik01", 45016, 13220, Column::Held},
    {"Yelvik", "Yelvik01", 45016, 13220, Column::Held, true},
};

// A fixed signal's grid cell with its pin's skip bit imported.
struct FixedSignal {
    const char* name;
    const char* registers;
    int row, column;
};

const FixedSignal kUart[] = {{"TX0", "XBR0=0x01 P0SKIP=0x10", 2, 5}, {"RX0", "XBR0=0x01 P0SKIP=0x20", 3, 6}};
// Forsk's comparator outputs: CP0A on P1.5 in row 4, CP0 on P1.4 in row 5.
const FixedSignal kForskComparators[] = {{"CP0A", "XBR0=0x20 P1SKIP=0x20", 4, 14},
                                         {"CP0", "XBR0=0x10 P1SKIP=0x10", 5, 13}};

scenariobatch::Case CellOverSkip(const Crossbar& c, const FixedSignal& s) {
    const bool held = c.rule == Column::Held;
    std::string script = c.lores ? "screen 800 600\n" : "";
    script += "start\n  dialog \"New Project\"\n    cancel\nimport " + scenariobatch::Quoted(c.part) + " " +
              s.registers + "\ncommand " + std::to_string(c.command) + "\n  dialog \"Port I/O\"\n";
    script += "    expect-cell-color " + std::to_string(c.grid) + " " + std::to_string(s.row) + " " +
              std::to_string(s.column) + " " + (held ? kAssigned : kSkipped) + "\n    cancel\n";
    return {std::string(c.part) + (c.lores ? " (low resolution)" : "") + ", " + s.registers + ": the " + s.name +
                " cell shows " + (held ? "the assigned" : "the skipped") + " colour",
            script};
}

TEST(CrossbarFixedPinOverSkip, EachFamilysDecoderPaintsTheFixedColumnByItsRule) {
    std::vector<scenariobatch::Case> cases;
    for (const Crossbar& c : kCrossbars) {
        for (const FixedSignal& s : kUart) cases.push_back(CellOverSkip(c, s));
        if (std::string(c.family) == "Forsk")
            for (const FixedSignal& s : kForskComparators) cases.push_back(CellOverSkip(c, s));
    }
    EXPECT_TRUE(scenariobatch::AllPass(cases, SCENARIO_RUNNER, "setwise-crossbar-over-skip"));
}

} // namespace
