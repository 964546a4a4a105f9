// The code of every radio of every Faskin page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "FaskinView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

// Each id goes into a row together with the sheet title and page name it belongs to, so the three
// have to be changed together. Port I/O has no id here because no row covers it.
constexpr int kCapSense = 49000, kSpi = 49002, kTimers = 49004, kUart = 49005, kOscillators = 49006, kInterrupts = 49007,
              kReference = 49008, kComparator = 49010, kAdc = 49012, kPca = 49013, kRegulator = 49018, kSmbus = 49021;
// Shared by the timebase rows and, through MODULE_MODES, by the module rows, so the PCA groups all
// name the same sheet.
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

// The three modules differ only in page name and mode register; the radio id 17599 is the same for
// each. One id can therefore occur on several pages, and a radio is identified by its page and id
// together.
#define MODULE_MODES(page, cpm) RADIOCODE_PCA_MODULE(kPca, kPcaSheet, page, cpm, 17599, nullptr)
// A timer of two 8-bit halves: each half's clock in CKCON, its external clock in TMRnCN bit 0.
#define SPLIT_TIMER(page, tmrcn, low, high, l12, lExt, lSys, h12, hExt, hSys)                                     \
    {page " mode", kTimers, "Timers", page, tmrcn, 0x08, {{17181, 0x00}, {17182, 0x08}}},                          \
    {page " low byte clock", kTimers, "Timers", page, "CKCON", low, {{lSys, low}, {l12, 0x00}, {lExt, 0x00}}},     \
    {page " low byte external clock", kTimers, "Timers", page, tmrcn, 0x01, {{l12, 0x00}, {lExt, 0x01}}},          \
    {page " high byte clock", kTimers, "Timers", page, "CKCON", high, {{hSys, high}, {h12, 0x00}, {hExt, 0x00}},    \
     "click 17182"},                                                                                               \
    {page " high byte external clock", kTimers, "Timers", page, tmrcn, 0x01, {{h12, 0x00}, {hExt, 0x01}}, "click 17182"}

// A row gives the register, the mask of the group's bits and the code of each radio, which must
// lie inside the mask: 17449 gives 0x10 under 0x70. Codes that no radio sets, such as 0x50 in
// CS0CF, have no entry. A trailing "click" prepares the page: 17182 selects split mode before the
// high byte radios are tried. SPLIT_TIMER needs two rows per half because CKCON is 0 for two of
// the three clocks: on Timer 2, 17631 and 17632 both leave bit 0x10 clear, and TMR2CN bit 0 tells
// them apart. Its page argument must be a string literal, since the macro joins text to it.
const std::vector<RadioGroupRow> kRows = radiocode::Join({
    // Oscillators
    {
        {"internal oscillator divider", kOscillators, "Oscillators", "Internal Oscillator", "OSCICN", 0x03,
         {{17144, 0}, {17145, 1}, {17146, 2}, {17147, 3}}},
        {"external oscillator mode", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x70,
         {{17244, 0x00}, {17245, 0x20}, {17246, 0x30}, {17247, 0x40}, {17248, 0x50}, {17249, 0x60}, {17250, 0x70}}},
        {"external oscillator frequency control", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x07,
         {{17251, 0}, {17252, 1}, {17253, 2}, {17254, 3}, {17255, 4}, {17256, 5}, {17257, 6}, {17258, 7}}, "click 17247"},
        {"SYSCLK source internal", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x07, {{17459, 0}}},
        {"SYSCLK source external", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x07, {{17460, 1}}, nullptr,
         nullptr, nullptr, radiocode::kInvalidSysclkSemicolonOk},
        {"SYSCLK divider", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x70,
         {{17447, 0x00}, {17449, 0x10}, {17451, 0x20}, {17453, 0x30}, {17448, 0x40}, {17450, 0x50}, {17452, 0x60},
          {17454, 0x70}}},
    },
    // Timers
    radiocode::Timer01Rows({kTimers, 17181, 17185, 17191, 17193, 17215, 17213, 17198}),
    {
        SPLIT_TIMER("Timer 2", "TMR2CN", 0x10, 0x20, 17631, 17632, 17633, 17634, 17635, 17637),
        SPLIT_TIMER("Timer 3", "TMR3CN", 0x40, 0x80, 17636, 17638, 17639, 17640, 17641, 17642),
    },
    // PCA
    radiocode::PcaTimebaseRows(kPca, kPcaSheet, 17569),
    {
        MODULE_MODES("Module 0", "PCA0CPM0"),
        MODULE_MODES("Module 1", "PCA0CPM1"),
        MODULE_MODES("Module 2", "PCA0CPM2"),
        // UART0, SMBus, SPI0
        {"UART0 mode", kUart, "UARTs", "UART0", "SCON0", 0x80, {{17181, 0x00}, {17182, 0x80}}},
        {"UART0 8-bit stop bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{17226, 0x00}, {17227, 0x20}}},
        {"UART0 9-bit ninth bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{17228, 0x00}, {17229, 0x20}}, "click 17182"},
    },
    radiocode::SmbusRows(kSmbus, 17662, 17667, 17643),
    radiocode::SpiRows(kSpi, kSpiSheet, "SPI0", "SPI0CFG", "SPI0CN",
                       {17295, 17297, 17299, 17300, 17303, 17304, 17306, 17307, 17308}),
    {
        // ADC0, comparator, reference, regulator, interrupts, capacitive sense
        {"ADC0 start of conversion", kAdc, "ADC", "ADC0", "ADC0CN", 0x07,
         {{17515, 0}, {17517, 1}, {17519, 2}, {17521, 3}, {17523, 4}, {17525, 5}}},
        {"ADC0 gain", kAdc, "ADC", "ADC0", "ADC0CF", 0x01, {{17533, 0x00}, {17535, 0x01}}},
        {"Comparator0 positive hysteresis", kComparator, "Comparator", "Comparator0", "CPT0CN", 0x0C,
         {{17320, 0x00}, {17321, 0x04}, {17322, 0x08}, {17323, 0x0C}}},
        {"Comparator0 negative hysteresis", kComparator, "Comparator", "Comparator0", "CPT0CN", 0x03,
         {{17324, 0}, {17325, 1}, {17326, 2}, {17327, 3}}},
        {"reference ground", kReference, "Voltage Reference", "Voltage Reference", "REF0CN", 0x20,
         {{17296, 0x00}, {17298, 0x20}}},
        {"regulator state", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG0CN", 0x80, {{17104, 0x00}, {17106, 0x80}}},
        {"regulator mode", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG0CN", 0x40, {{17032, 0x00}, {17034, 0x40}}},
    },
    radiocode::IntPolarityRows(kInterrupts, 17286, 17288),
    {
        {"CS0 start of conversion", kCapSense, "Capacitive Sense", "Capacitive Sense", "CS0CF", 0x70,
         {{17050, 0x00}, {17052, 0x10}, {17054, 0x20}, {17055, 0x30}, {17056, 0x40}, {17057, 0x60}, {17058, 0x70}}},
        {"CS0 accumulator", kCapSense, "Capacitive Sense", "Capacitive Sense", "CS0CF", 0x03,
         {{17059, 0}, {17060, 1}, {17061, 2}, {17063, 3}}},
    },
});

// The rows run on Faskin01 alone, so each page and radio they name has to exist on that part.
TEST(FaskinRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Faskin", "Faskin01", kRows, SCENARIO_RUNNER)); }

// Guards the table itself: a radio found in the family's templates but in no row is reported, so
// adding one to a page calls for a new entry in kRows.
TEST(FaskinRadioCodes, EveryRadioTried) {
    CResourceModule module("faskin-radio-codes-test");
    // Has to come before Untried, which looks for radios in the module; without the templates
    // there would be none to report and the test would pass without checking anything.
    faskin::Registry().AddTemplates(module);
    // ADD_FAILURE does not end the test, so one run names all the radios that are left over.
    for (const std::string& u : radiocode::Untried(module, kRows, {})) ADD_FAILURE() << "untried " << u;
}

} // namespace
