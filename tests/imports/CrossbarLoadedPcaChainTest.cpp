// The PCA chain of every family's crossbar page in a loaded state past the pin budget, as only a
// file or an import can give, with the first CEX boxes checked by the count field: the boxes that
// the count checks, the next box and the boxes after it are enabled as the family's page leaves
// them; a click on an enabled unchecked CEX box is refused and leaves the count at the boxes that
// stay checked; OK keeps the count field, and the pin table lists the checked CEX outputs and the
// signal after them on its pin.
// - The counting-rule pages keep the box after the last checked one enabled and, but on the
//   Abrel and Brisko page, disable the later ones (the high-resolution Abrel page leaves them as
//   the dialog had them); the low-resolution pages show the PCA boxes once scrolled down, which
//   applies the chain.
// - The pages that fit a box by trial (and the eight-pin pages, whose limit check also holds
//   above the budget) disable every unchecked box: no click.
// Not here: Solvek, whose signals each have a pin of their own range, so that no state is past
// its budget, and Jastel, whose signals have fixed pins.
//
// Then the count a refused CEX box leaves where a loaded count past the boxes left them unchecked
// and enabled: the boxes that stay checked, the count from before the click, or the box's
// number, as each family's page says.
#include "ScenarioBatch.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

enum class Box { Enabled, Disabled };

struct Chain {
    const char* page;
    const char* part;
    unsigned command; // opens the family's "Port I/O" sheet, its crossbar page first
    std::vector<unsigned> cex;
    int checked; // CEX boxes the loaded count checks
    const char* registers;
    Box next, later; // the box after the checked ones, and those after it
    const char* countRegister; // holds the count field; OK keeps its loaded value
    int firstPin;              // the pin of the first signal below, P0.0 = 0
    std::vector<const char*> signals; // pin-table texts of the pins from firstPin on
    // The page of an 800 x 600 screen too, its PCA boxes shown by the vertical scroll bar
    // (0: shown at once).
    bool lowResolution = false;
    unsigned vscroll = 0;
    const char* modes = "Open-Drain, Digital";
};

constexpr Box On = Box::Enabled, Off = Box::Disabled;

// SYSCLK, the CEX outputs, ECI and T0 on the first pins, every later pin skipped: T1 finds no pin.
const std::vector<const char*> kOne = {"SYSCLK,      ", "CEX0 (PCA),  ", "ECI,         ", "T0 (Timr0),  "};
const std::vector<const char*> kOneTimer0 = {"SYSCLK,      ", "CEX0 (PCA),  ", "ECI,         ", "T0 (Timer0), "};
const std::vector<const char*> kTwo = {"SYSCLK,      ", "CEX0 (PCA),  ", "CEX1 (PCA),  ", "ECI,         ",
                                       "T0 (Timr0),  "};
const std::vector<const char*> kTwoTimer0 = {"SYSCLK,      ", "CEX0 (PCA),  ", "CEX1 (PCA),  ", "ECI,         ",
                                             "T0 (Timer0), "};
// The same on the table-driven pages.
const std::vector<const char*> kTableTwo = {"SYSCLK,      ", "CEX0  (PCA), ", "CEX1  (PCA), ", "ECI,         "};
// The 32-pin pages: UART1 on the first free pin after port 0, then the CEX outputs and ECI.
const std::vector<const char*> kBudgetTwo = {"TX1 (UART1), ", "RX1 (UART1), ", "CEX0 (PCA),  ", "CEX1 (PCA),  ",
                                             "ECI,         "};

const char* const kAbrel = "XBR0=0x08 XBR1=0x3A XBR2=0x40 P0SKIP=0xE0 P1SKIP=0xFF P2SKIP=0x7F";
const char* const kBrisko = "XBR0=0x08 XBR1=0x3A XBR2=0x40 P0SKIP=0xE0 P1SKIP=0xFF P2SKIP=0xFF";
const char* const kSixteen = "XBR0=0x08 XBR1=0x79 P0SKIP=0xF0 P1SKIP=0xFF";
const char* const kFaskin = "XBR0=0x08 XBR1=0x79 P0SKIP=0xF0 P1SKIP=0xFF P2SKIP=0xFF";
const char* const kGorvan = "XBR0=0x08 XBR1=0x3A XBR2=0x40 P0SKIP=0xE0 P1SKIP=0xFF P2SKIP=0xFF";
const char* const kTwenty = "XBR0=0x08 XBR1=0x7A P0SKIP=0xE0 P1SKIP=0xFF P2SKIP=0x0F";
const char* const kYelvik = "XBR0=0x08 XBR1=0x7A P0SKIP=0xE0 P1SKIP=0xFF P2SKIP=0xFF";
const char* const kBudget = "XBR0=0xD7 XBR1=0xFF XBR2=0x7D P1MDIN=0x00 P2MDIN=0x00";
const char* const kEightPins = "XBR0=0x70 XBR1=0x88 XBR2=0x47";
const char* const kDunmarLine = "XBR1=0xEA XBR2=0x40 P0SKIP=0xF0 P1SKIP=0xFF P2SKIP=0xFF";
const char* const kPort4Fixed = "XBR0=0x3F XBR1=0xEA XBR2=0x47 P1SKIP=0xFF P2SKIP=0xFF P3SKIP=0xFF";
const char* const kSingleLine = "XBR0=0x08 XBR1=0x7A P0SKIP=0xF0 P1SKIP=0xFF P2SKIP=0xFF P3SKIP=0xFF";

const std::vector<unsigned> kAbrelCex = {23579, 23580, 23581, 23590, 23591, 23592};

const std::vector<Chain> kChains = {
    {"Abrel", "Abrel05", 55010, kAbrelCex, 2, kAbrel, On, On, "XBR1", 0, kTwoTimer0, true, 23246},
    {"Brisko", "Brisko03", 55010, kAbrelCex, 2, kBrisko, On, On, "XBR1", 0, kTwoTimer0},
    {"Ambrek", "Ambrek01", 42509, {10668, 10669, 10670}, 1, kSixteen, On, Off, "XBR1", 0, kOne},
    {"Ambrek, XBR1 bit 2 no part of the count", "Ambrek01", 42509, {10668, 10669, 10670}, 1,
     "XBR0=0x08 XBR1=0x7D P0SKIP=0xF0 P1SKIP=0xFF", On, Off, "XBR1", 0, kOne},
    // Comparator 0 first: P2.0 has no skip box and takes T0.
    {"Calvet", "Calvet01", 50211, {20057, 20058, 20059}, 1, "XBR0=0x18 XBR1=0x79 P0SKIP=0xF0 P1SKIP=0xFF", On, Off,
     "XBR1", 0, {"CP0 (Cmp0),  ", "SYSCLK,      ", "CEX0 (PCA),  ", "ECI,         "}},
    {"Corvish", "Corvish01", 42010, {10320, 10321, 10322}, 1, kSixteen, On, Off, "XBR1", 0, kOne},
    {"Faskin", "Faskin01", 49011, {17382, 17383, 17384}, 1, kFaskin, On, Off, "XBR1", 0, kOneTimer0, true,
     17110},
    {"Forsk", "Forsk01", 44006, {12223, 12224, 12225}, 1, kSixteen, On, Off, "XBR1", 0, kOne},
    {"Galmor", "Galmor01", 50510, {22810, 22811, 22812}, 1, kSixteen, On, Off, "XBR1", 0, kOne},
    {"Gorvan", "Gorvan01", 55310, {26046, 26047, 26048, 26058, 26059, 26060}, 2, kGorvan, On, Off, "XBR1", 0,
     kTwoTimer0, true, 25713},
    {"Hennik", "Hennik01", 40500, {8731, 8732, 8733, 8755, 8757}, 2, kTwenty, On, Off, "XBR1", 0, kTwo},
    {"Jorvek", "Jorvek01", 55109, {24376, 24377, 24378, 24387, 24388, 24389}, 2, kGorvan, On, Off, "XBR1", 0,
     kTwoTimer0, true, 24005},
    // 25 pins claimed or skipped, one past the budget.
    {"Tarven", "Tarven07", 50402, {21715, 21716, 21717, 21726, 21728}, 3, "XBR0=0xFF XBR1=0x7B XBR2=0x01 P0SKIP=0x0F",
     On, Off, "XBR1", 16, {"SYSCLK,      ", "CEX0 (PCA),  ", "CEX1 (PCA),  ", "CEX2 (PCA),  ", "ECI,         "}},
    {"Tarven", "Tarven01", 50402, {21715, 21716, 21717, 21726, 21728}, 2, kYelvik, On, Off, "XBR1", 0, kTwo},
    {"Vantor", "Vantor01", 41509, {9812, 9813, 9814, 9835, 9837}, 2, kTwenty, On, Off, "XBR1", 0, kTwo},
    {"Wendal", "Wendal01", 40009, {8231, 8232, 8233, 8255, 8257}, 2, kTwenty, On, Off, "XBR1", 0, kTwo},
    {"Yelvik", "Yelvik01", 45016, {13268, 13269, 13270, 13280, 13281, 13283}, 2, kYelvik, On, Off, "XBR1", 0,
     kTwoTimer0, true, 13381},
    // The 32-pin pages, P1 and P2 analog: past the budget every further box is refused.
    {"Nalvor", "Nalvor01", 36001, {4190, 4191, 4192, 4201, 4202, 4203}, 2, kBudget, On, Off, "XBR0", 24,
     kBudgetTwo, true},
    {"Ostrel", "Ostrel01", 35003, {3249, 3250, 3251, 3266, 3268, 3270}, 2, kBudget, On, Off, "XBR0", 24,
     kBudgetTwo, true},
    {"Parvik", "Parvik01", 37001, {5169, 5170, 5171, 5180, 5181, 5182}, 2, kBudget, On, Off, "XBR0", 16,
     kBudgetTwo, true},
    {"Zorvan", "Zorvan01", 38001, {6214, 6215, 6216, 6224, 6225, 6226}, 2, kBudget, On, Off, "XBR0", 16,
     kBudgetTwo, true},
    {"Belvor", "Belvor01", 34001, {2235, 2236, 2237, 2246, 2247}, 2, kBudget, On, Off, "XBR0", 16, kBudgetTwo,
     true},
    // Eight pins: SYSCLK, the CEX outputs and ECI before the skipped P0.4 to P0.6, T0 on P0.7.
    {"Elvrin", "Elvrin01", 43508, {11558, 11559, 11560}, 2, kEightPins, Off, Off, "XBR1", 0,
     {"SYSCLK,      ", "CEX0 (PCA),  ", "CEX1 (PCA),  ", "ECI,         "}},
    {"Isvar", "Isvar01", 33208, {1378, 1379, 1380}, 2, kEightPins, Off, Off, "XBR1", 0,
     {"SYSCLK,      ", "CEX0 (PCA),  ", "CEX1 (PCA),  ", "ECI,         "}},
    // Fit by trial: T0 and T1 find no pin, so no unchecked box fits.
    {"Dunmar", "Dunmar01", 50110, {19503, 19504, 19505, 19506, 19507, 19612}, 2, kDunmarLine, Off, Off, "XBR1", 0,
     kTableTwo, true},
    {"Rivask", "Rivask01", 50008, {18470, 18471, 18472, 18473, 18474, 18558}, 2, kDunmarLine, Off, Off, "XBR1", 0,
     kTableTwo, true},
    // Port 4 has no skip bits: SPI0, UART0 and CAN0 fill port 0, the rest lands on port 4.
    {"Erwold", "Erwold01", 39012, {7069, 7070, 7071, 7072, 7073}, 2, kPort4Fixed, Off, Off, "XBR1", 36,
     {"SYSCLK,      ", "CEX0 (PCA0), ", "CEX1 (PCA0), ", "ECI0,        "}, true, 0, "Open-Drain, Digital [Fixed]"},
    {"Helvik", "Helvik01", 46010, {14311, 14312, 14313, 14314, 14315, 14421}, 2, kPort4Fixed, Off, Off, "XBR1", 36,
     kTableTwo, true, 0, "Open-Drain, Digital [Fixed]"},
    {"Imbral", "Imbral01", 50302, {20723, 20724, 20725, 20726, 20727}, 2, kSingleLine, Off, Off, "XBR1", 0,
     kTableTwo},
    {"Kelmar", "Kelmar01", 43002, {11454, 11455, 11456, 11457, 11458}, 2, kSingleLine, Off, Off, "XBR1", 0,
     kTableTwo},
    {"Quenmar", "Quenmar01", 48210, {16289, 16290, 16291, 16292, 16293, 16634}, 2, kSingleLine, Off, Off, "XBR1", 0,
     kTableTwo},
    {"Lorvin", "Lorvin01-GU/IU", 55410, {26896, 26897, 26898}, 2,
     "XBR0=0x80 XBR1=0x1E XBR2=0x40 P0SKIP=0xF0 P1SKIP=0xFF P2SKIP=0xFF", Off, Off, "XBR1", 0, kTableTwo},
    {"Marrek", "Marrek01", 55210, {25118, 25119, 25120}, 2, "XBR0=0x08 XBR1=0x7A P0SKIP=0xF0 P1SKIP=0xFF P2SKIP=0xFF",
     Off, Off, "XBR1", 0, kTableTwo},
    {"Dravik", "Dravik01", 41009, {9342, 9343, 9344}, 2, "XBR0=0x08 XBR1=0x7A P0SKIP=0xF0 P1SKIP=0xFF P2SKIP=0xFF",
     Off, Off, "XBR1", 0, kTableTwo},
    {"Ulvric", "Ulvric01", 44509, {12598, 12599, 12600}, 2, "XBR0=0x08 XBR1=0x7A P0SKIP=0xF0 P1SKIP=0xFF", Off, Off,
     "XBR1", 0, kTableTwo},
};

std::string PinName(int pin) {
    char name[16];
    std::snprintf(name, sizeof name, "P%d.%d", pin / 8, pin % 8);
    return name;
}

std::string Expect(const char* state, unsigned id) {
    return std::string("    ") + state + " " + std::to_string(id) + "\n";
}

std::string Opened(const char* part, const char* registers, unsigned command, bool lores) {
    std::string script = lores ? "screen 800 600\n" : "";
    return script + "start\n  dialog \"New Project\"\n    cancel\nimport " + scenariobatch::Quoted(part) + " " +
           registers + "\ncommand " + std::to_string(command) + "\n  dialog \"Port I/O\"\n";
}

// The value that the registers give `name`.
unsigned long Loaded(const char* registers, const std::string& name) {
    for (const auto& [reg, value] : scenariobatch::Registers(registers))
        if (reg == name) return value;
    return 0;
}

// The page of the row, or its low-resolution form: scrolling down there applies the chain.
scenariobatch::Case LoadedChain(const Chain& c, bool lores) {
    std::string script = Opened(c.part, c.registers, c.command, lores);
    const bool scrolled = lores && c.vscroll;
    if (scrolled) script += "    scroll " + std::to_string(c.vscroll) + " 1\n";
    const Box later = scrolled ? Off : c.later;
    for (size_t k = 0; k < c.cex.size(); ++k) {
        const int n = int(k);
        script += Expect(n < c.checked ? "expect-checked" : "expect-unchecked", c.cex[k]);
        const Box want = n == c.checked ? c.next : later;
        if (n >= c.checked) script += Expect(want == On ? "expect-enabled" : "expect-disabled", c.cex[k]);
        if (n >= c.checked && want == On) {
            script += "    click " + std::to_string(c.cex[k]) + "\n";
            script += Expect("expect-unchecked", c.cex[k]);
        }
    }
    script += "    ok\n";
    char value[8];
    std::snprintf(value, sizeof value, "0x%02lX", Loaded(c.registers, c.countRegister));
    script += "expect-register " + scenariobatch::Quoted(c.countRegister) + " 0xFF " + value + "\n";
    script += "expect-code-lines " + std::to_string(c.signals.size());
    for (size_t i = 0; i < c.signals.size(); ++i) {
        std::string line = "    // ";
        line += PinName(c.firstPin + int(i));
        line += "  -  ";
        line += c.signals[i];
        line += c.modes;
        script += ' ';
        script += scenariobatch::Quoted(line);
    }
    script += "\n";
    return {std::string(c.page) + (lores ? " (low resolution) " : " ") + c.part + ", " + c.registers + ": " +
                std::to_string(c.checked) + " CEX boxes checked, the others and the count as loaded",
            script};
}

TEST(CrossbarLoadedPcaChain, PastThePinBudgetTheChainKeepsTheLoadedCount) {
    std::vector<scenariobatch::Case> cases;
    for (const Chain& c : kChains) {
        cases.push_back(LoadedChain(c, false));
        if (c.lowResolution) cases.push_back(LoadedChain(c, true));
    }
    EXPECT_TRUE(scenariobatch::AllPass(cases, SCENARIO_RUNNER, "setwise-crossbar-loaded-chain"));
}

// A loaded count past the boxes leaves them unchecked and enabled and counts no pin; the skipped
// pins and the other signals are past the budget, so a click on CEX1 is refused.
struct PastTheBoxes {
    const char* family;
    const char* part;
    unsigned command;
    unsigned cex1;
    const char* registers;
    unsigned count; // XBR1 after the refused click and OK
};

const std::vector<PastTheBoxes> kPastTheBoxes = {
    // The boxes that stay checked: none.
    {"Abrel", "Abrel05", 55010, 23580, "XBR0=0x08 XBR1=0x3F XBR2=0x40 P0SKIP=0xF8 P1SKIP=0xFF P2SKIP=0x7F", 0x38},
    {"Tarven", "Tarven01", 50402, 21716, "XBR0=0x08 XBR1=0x7F P0SKIP=0xF8 P1SKIP=0xFF P2SKIP=0xFF", 0x78},
    // The box's number.
    {"Calvet", "Calvet01", 50211, 20058, "XBR0=0x18 XBR1=0x7F P0SKIP=0xF8 P1SKIP=0xFF", 0x79},
    // The count from before the click.
    {"Faskin", "Faskin01", 49011, 17383, "XBR0=0x08 XBR1=0x7F P0SKIP=0xF8 P1SKIP=0xFF P2SKIP=0xFF", 0x7F},
    {"Galmor", "Galmor01", 50510, 22811, "XBR0=0x08 XBR1=0x7C P0SKIP=0xF8 P1SKIP=0xFF", 0x7C},
    {"Gorvan", "Gorvan01", 55310, 26047, "XBR0=0x08 XBR1=0x3F XBR2=0x40 P0SKIP=0xF8 P1SKIP=0xFF P2SKIP=0xFF", 0x3F},
    {"Hennik", "Hennik01", 40500, 8732, "XBR0=0x08 XBR1=0x7E P0SKIP=0xF8 P1SKIP=0xFF P2SKIP=0x0F", 0x7E},
    {"Jorvek", "Jorvek01", 55109, 24377, "XBR0=0x08 XBR1=0x3F XBR2=0x40 P0SKIP=0xF8 P1SKIP=0xFF P2SKIP=0xFF", 0x3F},
    {"Vantor", "Vantor01", 41509, 9813, "XBR0=0x08 XBR1=0x7F P0SKIP=0xF8 P1SKIP=0xFF P2SKIP=0x0F", 0x7F},
    {"Wendal", "Wendal01", 40009, 8232, "XBR0=0x08 XBR1=0x7E P0SKIP=0xF8 P1SKIP=0xFF P2SKIP=0x0F", 0x7E},
    {"Yelvik", "Yelvik01", 45016, 13269, "XBR0=0x08 XBR1=0x7F P0SKIP=0xF8 P1SKIP=0xFF P2SKIP=0xFF", 0x7F},
};

scenariobatch::Case RefusedPastTheBoxes(const PastTheBoxes& p) {
    std::string script = Opened(p.part, p.registers, p.command, false);
    script += Expect("expect-unchecked", p.cex1) + Expect("expect-enabled", p.cex1);
    script += "    click " + std::to_string(p.cex1) + "\n" + Expect("expect-unchecked", p.cex1) + "    ok\n";
    char value[8];
    std::snprintf(value, sizeof value, "0x%02X", p.count);
    script += std::string("expect-register \"XBR1\" 0xFF ") + value + "\n";
    return {std::string(p.family) + " " + p.part + ", " + p.registers + ": CEX1 refused, XBR1 " + value, script};
}

TEST(CrossbarLoadedPcaChain, ARefusedBoxPastTheLoadedCountLeavesTheFamilysCount) {
    std::vector<scenariobatch::Case> cases;
    for (const PastTheBoxes& p : kPastTheBoxes) cases.push_back(RefusedPastTheBoxes(p));
    EXPECT_TRUE(scenariobatch::AllPass(cases, SCENARIO_RUNNER, "setwise-crossbar-past-the-boxes"));
}

} // namespace
