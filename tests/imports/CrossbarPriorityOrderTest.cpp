// The priority order of every family's crossbar decoder: two neighbouring signal rows (or signal
// groups) swapped in a family's table must fail here. Each family's grid names its signal rows from
// row 2 on in the order in which the signals take the free pins; where the grid rows, the pin walk
// and the pin-table texts come from one table, the row names show the order. One part of each
// family with its longest list, and a part of another list where the family builds one. The SPI NSS
// row reads as a new document's SPI mode has it.
#include "ScenarioBatch.h"

#include <cctype>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Crossbar {
    const char* family;
    const char* part;
    unsigned command; // opens the family's "Port I/O" sheet, its crossbar page first
    unsigned grid;
    const char* rows; // the names of grid rows 2, 3, ... separated by blanks
};

const std::vector<Crossbar> kCrossbars = {
    {"Abrel", "Abrel05", 55010, 23531,
     "TX0 RX0 SCK1 MISO1 MOSI1 NSS1 SCK0 MISO0 MOSI0 NSS0 SDA SCL CP0 CP0A CP1 CP1A SYSCLK "
     "CEX0 CEX1 CEX2 CEX3 CEX4 CEX5 ECI T0 T1"},
    {"Ambrek", "Ambrek01", 42509, 10621,
     "TX0 RX0 SCK MISO MOSI NSS SDA SCL CP0 CP0A SYSCLK CEX0 CEX1 CEX2 ECI T0 T1"},
    {"Belvor", "Belvor01", 34001, 2215,
     "TX0 RX0 SCK MISO MOSI NSS SDA SCL TX1 RX1 CEX0 CEX1 CEX2 CEX3 CEX4 ECI CP0 CP1 T0 /INT0 T1 /INT1 T2 T2EX "
     "T4 T4EX /SYSCLK CNVSTR"},
    {"Calvet", "Calvet01", 50211, 20009,
     "TX0 RX0 SCK MISO MOSI NSS SDA SCL CP0 CP0A SYSCLK CEX0 CEX1 CEX2 ECI T0 T1"},
    {"Corvish", "Corvish01", 42010, 10271,
     "TX0 RX0 SCK MISO MOSI NSS SDA SCL CP0 CP0A SYSCLK CEX0 CEX1 CEX2 ECI T0 T1"},
    {"Dravik", "Dravik01", 41009, 9333,
     "TX0 RX0 SCK MISO MOSI NSS SDA SCL CP0 CP0A SYSCLK CEX0 CEX1 CEX2 ECI T0 T1"},
    {"Dunmar", "Dunmar01", 50110, 19609,
     "UART_TX UART_RX CAN_TX CAN_RX SCK MISO MOSI NSS SDA SCL CP0 CP0A CP1 CP1A SYSCLK "
     "CEX0 CEX1 CEX2 CEX3 CEX4 CEX5 ECI T0 T1 LIN_TX LIN_RX"},
    {"Elvrin", "Elvrin01", 43508, 11520, "TX0 RX0 SDA SCL CP0 CP0A SYSCLK CEX0 CEX1 CEX2 ECI T0 T1"},
    {"Erwold", "Erwold01", 39012, 7320,
     "UART0_TX UART0_RX CAN_TX CAN_RX SCK MISO MOSI NSS SDA SCL CP0 CP0A CP1 CP1A SYSCLK "
     "CEX0 CEX1 CEX2 CEX3 CEX4 CEX5 ECI0 T0 T1 LIN_TX LIN_RX UART1_TX UART1_RX CP2 CP2A "
     "CEX6 CEX7 CEX8 CEX9 CEX10 CEX11 ECI1 T4 T4EX T5 T5EX"},
    {"Faskin", "Faskin01", 49011, 17334,
     "TX0 RX0 SCK MISO MOSI NSS SDA SCL CP0 CP0A SYSCLK CEX0 CEX1 CEX2 ECI T0 T1"},
    {"Forsk", "Forsk01", 44006, 12176,
     "TX0 RX0 CP0A CP0 SCK MISO MOSI NSS SDA SCL SYSCLK CEX0 CEX1 CEX2 ECI T0 T1"},
    {"Galmor", "Galmor01", 50510, 22797,
     "TX0 RX0 SCK MISO MOSI NSS SDA SCL SYSCLK CEX0 CEX1 CEX2 ECI T0 T1 TX1 RX1"},
    {"Gorvan", "Gorvan01", 55310, 25998,
     "TX0 RX0 SCK1 MISO1 MOSI1 NSS1 SCK0 MISO0 MOSI0 NSS0 SDA SCL CP0 CP0A CP1 CP1A SYSCLK "
     "CEX0 CEX1 CEX2 CEX3 CEX4 CEX5 ECI T0 T1"},
    {"Helvik", "Helvik01", 46010, 14418,
     "UART_TX UART_RX CAN_TX CAN_RX SCK MISO MOSI NSS SDA SCL CP0 CP0A CP1 CP1A SYSCLK "
     "CEX0 CEX1 CEX2 CEX3 CEX4 CEX5 ECI T0 T1 LIN_TX LIN_RX"},
    {"Hennik", "Hennik01", 40500, 8683,
     "TX0 RX0 SCK MISO MOSI NSS SDA SCL CP0 CP0A CP1 CP1A SYSCLK CEX0 CEX1 CEX2 CEX3 CEX4 ECI T0 T1"},
    {"Imbral", "Imbral01", 50302, 20662,
     "TX0 RX0 SCK MISO MOSI NSS SDA SCL CP0 CP0A CP1 CP1A SYSCLK CEX0 CEX1 CEX2 CEX3 CEX4 ECI T0 T1 TX1 RX1 "
     "SDA1 SCL1"},
    {"Isvar", "Isvar01", 33208, 1346, "TX0 RX0 SDA SCL CP0 CP0A SYSCLK CEX0 CEX1 CEX2 ECI T0 T1"},
    {"Jorvek", "Jorvek01", 55109, 24328,
     "TX0 RX0 SCK1 MISO1 MOSI1 NSS1 SCK0 MISO0 MOSI0 NSS0 SDA SCL CP0 CP0A CP1 CP1A SYSCLK "
     "CEX0 CEX1 CEX2 CEX3 CEX4 CEX5 ECI T0 T1"},
    {"Kelmar", "Kelmar01", 43002, 11271,
     "TX0 RX0 SCK MISO MOSI NSS SDA SCL CP0 CP0A CP1 CP1A SYSCLK CEX0 CEX1 CEX2 CEX3 CEX4 ECI T0 T1 TX1 RX1"},
    {"Kelmar", "Kelmar03", 43002, 11271, // no second UART
     "TX0 RX0 SCK MISO MOSI NSS SDA SCL CP0 CP0A CP1 CP1A SYSCLK CEX0 CEX1 CEX2 CEX3 CEX4 ECI T0 T1"},
    {"Lorvin", "Lorvin01-GU/IU", 55410, 26885,
     "TX0 RX0 SCK MISO MOSI NSS SDA0 SCL0 CP0 CP0A CP1 CP1A SYSCLK CEX0 CEX1 CEX2 ECI T0 T1 T2"},
    {"Marrek", "Marrek01", 55210, 25109,
     "TX0 RX0 SCK MISO MOSI NSS SDA0 SCL0 CP0 CP0A SYSCLK CEX0 CEX1 CEX2 ECI T0 T1 SDA1 SCL1"},
    {"Nalvor", "Nalvor01", 36001, 4148,
     "TX0 RX0 SCK MISO MOSI NSS SDA SCL TX1 RX1 CEX0 CEX1 CEX2 CEX3 CEX4 CEX5 ECI CP0 CP1 CP2 "
     "T0 /INT0 T1 /INT1 T2 T2EX T3 T3EX T4 T4EX /SYSCLK CNVSTR2"},
    {"Ostrel", "Ostrel01", 35003, 3205,
     "TX0 RX0 SCK MISO MOSI NSS SDA SCL TX1 RX1 CEX0 CEX1 CEX2 CEX3 CEX4 CEX5 ECI CP0 CP1 CP2 "
     "T0 /INT0 T1 /INT1 T2 T2EX T3 T3EX T4 T4EX /SYSCLK CNVSTR0 CNVSTR2"},
    {"Parvik", "Parvik01", 37001, 5149,
     "TX0 RX0 SCK MISO MOSI NSS SDA SCL TX1 RX1 CEX0 CEX1 CEX2 CEX3 CEX4 CEX5 ECI CP0 CP1 "
     "T0 /INT0 T1 /INT1 T2 T2EX T4 T4EX /SYSCLK CNVSTR0 CNVSTR2"},
    {"Quenmar", "Quenmar01", 48210, 16581,
     "TX0 RX0 SCK MISO MOSI NSS SDA SCL CP0 CP0A CP1 CP1A SYSCLK CEX0 CEX1 CEX2 CEX3 CEX4 CEX5 ECI T0 T1"},
    {"Rivask", "Rivask01", 50008, 18555,
     "UART_TX UART_RX SCK MISO MOSI NSS SDA SCL CP0 CP0A CP1 CP1A SYSCLK CEX0 CEX1 CEX2 CEX3 CEX4 CEX5 "
     "ECI T0 T1 LIN_TX LIN_RX"},
    {"Solvek", "Solvek01", 47001, 15082,
     "SDA SCL SCK MISO MOSI NSS TX RX CEX0 CEX1 CEX2 CEX3 CEX4 ECI CP0 CP1 T0 /INT0 T1 /INT1 T2 T2EX "
     "SYSCLK CNVSTR"},
    {"Solvek", "Solvek03", 47001, 15082, // eight pins
     "SDA SCL SCK MISO MOSI NSS TX RX CEX0 CEX1 CEX2 CEX3 CEX4 ECI CP0 CP1* T0 /INT0 T1 /INT1 T2 T2EX "
     "SYSCLK CNVSTR"},
    {"Tarven", "Tarven01", 50402, 21701,
     "TX0 RX0 SCK MISO MOSI NSS SDA SCL CP0 CP0A CP1 CP1A SYSCLK CEX0 CEX1 CEX2 CEX3 CEX4 ECI T0 T1 TX1 RX1"},
    {"Ulvric", "Ulvric01", 44509, 12591,
     "TX RX SCK MISO MOSI NSS LIN-TX LIN-RX CP0 CP0A SYSCLK CEX0 CEX1 CEX2 ECI T0 T1"},
    {"Vantor", "Vantor01", 41509, 9769,
     "TX0 RX0 SCK MISO MOSI NSS SDA SCL CP0 CP0A CP1 CP1A SYSCLK CEX0 CEX1 CEX2 CEX3 CEX4 ECI T0 T1"},
    {"Wendal", "Wendal01", 40009, 8183,
     "TX0 RX0 SCK MISO MOSI NSS SDA SCL CP0 CP0A CP1 CP1A SYSCLK CEX0 CEX1 CEX2 CEX3 CEX4 ECI T0 T1"},
    {"Yelvik", "Yelvik01", 45016, 13220,
     "TX0 RX0 SCK MISO MOSI NSS SDA SCL CP0 CP0A CP1 CP1A SYSCLK CEX0 CEX1 CEX2 CEX3 CEX4 CEX5 ECI T0 T1"},
    {"Zorvan", "Zorvan01", 38001, 6194,
     "TX0 RX0 SCK MISO MOSI NSS SDA SCL TX1 RX1 CEX0 CEX1 CEX2 CEX3 CEX4 CEX5 ECI CP0 CP1 "
     "T0 /INT0 T1 /INT1 T2 T2EX T4 T4EX /SYSCLK CNVSTR0"},
};

std::vector<std::string> Words(const char* text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

scenariobatch::Case PriorityOrder(const Crossbar& c) {
    std::string script = "new " + scenariobatch::Quoted(c.family) + " " + scenariobatch::Quoted(c.part) +
                         "\ncommand " + std::to_string(c.command) + "\n  dialog \"Port I/O\"\n";
    const std::vector<std::string> rows = Words(c.rows);
    for (size_t i = 0; i < rows.size(); ++i)
        script += "    expect-cell " + std::to_string(c.grid) + " " + std::to_string(i + 2) + " 0 " +
                  scenariobatch::Quoted(rows[i]) + "\n";
    script += "    cancel\n";
    return {std::string(c.family) + " " + c.part + ": crossbar signal rows in priority order", script};
}

// The page of the eight-pin families keeps its grid rows, its pin walk and its pin-table texts in
// three lists: the enabled signals, clicked in another order, take the pins from P0.0 in priority
// order, in the grid and in the pin table. The walk finds a signal's grid row by its place, so two
// neighbours both on look the same swapped: the walks with every other signal on see that, the
// full walks see the pin-table texts.
struct Walk {
    const char* family;
    const char* part;
    unsigned command, grid;
    std::vector<unsigned> clicks;
    std::vector<const char*> signals; // grid row names, the pins from P0.0 on
};

const char* const kEnableQuestion = "You have enabled peripherals on the crossbar or set\n a pin to push-pull but have "
                                    "not enabled the crossbar,\n would you like to do so now?";

// The pin-table text of a signal.
std::string PinText(const std::string& name) {
    static const std::vector<std::pair<std::string, std::string>> texts = {
        {"SDA", "SDA (SMBus), "}, {"SCL", "SCL (SMBus), "}, {"CP0", "CP0 (Cmp0),  "},  {"CP0A", "CP0A (Cp0A), "},
        {"SYSCLK", "SYSCLK,      "}, {"CEX0", "CEX0 (PCA),  "}, {"CEX1", "CEX1 (PCA),  "}, {"CEX2", "CEX2 (PCA),  "},
        {"ECI", "ECI,         "},  {"T0", "T0 (Timr0),  "},  {"T1", "T1 (Timr1),  "}};
    for (const auto& [n, text] : texts)
        if (n == name) return text;
    return "?";
}

// SMBus, CP0, CP0A, SYSCLK and the CEX outputs fill the eight pins; then the CEX outputs, ECI, T0 and
// T1; then every other signal, twice. The CEX boxes follow one another.
const std::vector<Walk> kWalks = {
    {"Elvrin", "Elvrin01", 43508, 11520, {11539, 11557, 11538, 11537, 11558, 11559, 11560},
     {"SDA", "SCL", "CP0", "CP0A", "SYSCLK", "CEX0", "CEX1", "CEX2"}},
    {"Elvrin", "Elvrin01", 43508, 11520, {11563, 11562, 11561, 11558, 11559, 11560},
     {"CEX0", "CEX1", "CEX2", "ECI", "T0", "T1"}},
    {"Elvrin", "Elvrin01", 43508, 11520, {11563, 11561, 11557, 11537, 11558},
     {"SDA", "SCL", "CP0A", "CEX0", "ECI", "T1"}},
    {"Elvrin", "Elvrin01", 43508, 11520, {11562, 11539, 11538, 11558, 11559}, {"CP0", "SYSCLK", "CEX0", "CEX1", "T0"}},
    {"Isvar", "Isvar01", 33208, 1346, {1351, 1377, 1350, 1349, 1378, 1379, 1380},
     {"SDA", "SCL", "CP0", "CP0A", "SYSCLK", "CEX0", "CEX1", "CEX2"}},
    {"Isvar", "Isvar01", 33208, 1346, {1385, 1383, 1382, 1378, 1379, 1380},
     {"CEX0", "CEX1", "CEX2", "ECI", "T0", "T1"}},
    {"Isvar", "Isvar01", 33208, 1346, {1385, 1382, 1377, 1349, 1378}, {"SDA", "SCL", "CP0A", "CEX0", "ECI", "T1"}},
    {"Isvar", "Isvar01", 33208, 1346, {1383, 1351, 1350, 1378, 1379}, {"CP0", "SYSCLK", "CEX0", "CEX1", "T0"}},
};

scenariobatch::Case PinWalk(const Walk& w) {
    std::vector<std::string> rows;
    for (const Crossbar& c : kCrossbars)
        if (rows.empty() && std::string(c.family) == w.family) rows = Words(c.rows);
    std::string script = "new " + scenariobatch::Quoted(w.family) + " " + scenariobatch::Quoted(w.part) +
                         "\ncommand " + std::to_string(w.command) + "\n  dialog \"Port I/O\"\n";
    for (unsigned id : w.clicks) script += "    click " + std::to_string(id) + "\n";
    std::string lines;
    for (size_t pin = 0; pin < w.signals.size(); ++pin) {
        size_t row = 0;
        while (row < rows.size() && rows[row] != w.signals[pin]) ++row;
        script += "    expect-cell-color " + std::to_string(w.grid) + " " + std::to_string(row + 2) + " " +
                  std::to_string(pin + 1) + " 0x0000EA\n";
        const std::string line = "    // P0." + std::to_string(pin) + "  -  " + PinText(w.signals[pin]);
        lines += ' ';
        lines += scenariobatch::Quoted(line + "Open-Drain, Digital");
    }
    script += "    ok\n      msgbox " + scenariobatch::Quoted(kEnableQuestion) + " no\n";
    script += "expect-code-lines " + std::to_string(w.signals.size()) + lines + "\n";
    return {std::string(w.family) + " " + w.part + ": " + w.signals.front() + " to " + w.signals.back() +
                " take P0.0 on in priority order",
            script};
}

void PrintTo(const Crossbar& c, std::ostream* os) { *os << c.family << " " << c.part; }

class CrossbarPriorityOrder : public ::testing::TestWithParam<Crossbar> {};

TEST_P(CrossbarPriorityOrder, GridRowsFollowThePriorityOrder) {
    EXPECT_TRUE(scenariobatch::AllPass({PriorityOrder(GetParam())}, SCENARIO_RUNNER, "setwise-crossbar-order"));
}

TEST(CrossbarPriorityWalk, SignalsTakeThePinsInPriorityOrder) {
    std::vector<scenariobatch::Case> cases;
    for (const Walk& w : kWalks) cases.push_back(PinWalk(w));
    EXPECT_TRUE(scenariobatch::AllPass(cases, SCENARIO_RUNNER, "setwise-crossbar-walk"));
}

INSTANTIATE_TEST_SUITE_P(Families, CrossbarPriorityOrder, ::testing::ValuesIn(kCrossbars),
                         [](const ::testing::TestParamInfo<Crossbar>& info) {
                             std::string name = info.param.part;
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

} // namespace
