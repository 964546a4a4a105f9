// The code of every radio of every Quenmar page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "QuenmarView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

// These are the second field of the rows below. StatusTextsTest has its own copies for the sheets
// it visits, so a changed id has to be changed in both.
constexpr int kEmi = 48200, kSpi = 48201, kTimers = 48203, kUart = 48204, kOscillators = 48205, kInterrupts = 48206,
              kReference = 48207, kComparators = 48209, kAdc = 48211, kPca = 48212, kSmbus = 48213, kDac = 48219;
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

// The module pages share their radio ids, starting at 16718, so page and register tell the groups
// apart. The last argument gives steps to take before the radios are clicked; Module 5/WDT passes
// one, which unchecks box 16710, and the others pass nullptr.
#define MODULE_MODES(page, cpm, before) RADIOCODE_PCA_MODULE9(kPca, kPcaSheet, page, cpm, 16718, before)
// Both comparator pages use the same radios from 16567 on, so the register has to match the page:
// CPT0CN with Comparator0, CPT1CN with Comparator1.
#define HYSTERESIS(page, cptcn) RADIOCODE_HYSTERESIS(kComparators, "Comparator", page, cptcn, 16567)
// The page must be a string literal, as it is joined to the group names. Each byte's clock is
// spread over two registers: its first radio sets a CKCON bit, the others clear it and are told
// apart by bit 0 of the timer register. On Timer 2, 16419 sets CKCON 0x10, while 16421 leaves it
// clear and sets TMR2CN 0x01. Both bytes share that bit 0. The high byte groups need 16405 clicked
// first.
#define SPLIT_TIMER(page, tmrcn, low, high, l0, l1, l2, h0, h1, h2)                                                \
    {page " mode", kTimers, "Timers", page, tmrcn, 0x08, {{16404, 0x00}, {16405, 0x08}}},                          \
    {page " low byte clock", kTimers, "Timers", page, "CKCON", low, {{l0, low}, {l1, 0x00}, {l2, 0x00}}},           \
    {page " low byte external clock", kTimers, "Timers", page, tmrcn, 0x01, {{l1, 0x00}, {l2, 0x01}}},             \
    {page " high byte clock", kTimers, "Timers", page, "CKCON", high, {{h0, high}, {h1, 0x00}, {h2, 0x00}},         \
     "click 16405"},                                                                                               \
    {page " high byte external clock", kTimers, "Timers", page, tmrcn, 0x01, {{h1, 0x00}, {h2, 0x01}}, "click 16405"}

// Codes are given in place under the mask, not shifted down: SYSCLK divider radio 16837 expects
// 0x20 under 0x30. They need not follow the ids, as 16678 and 16680 of ADC0 have 3 and 2. PCA
// radio 16715 has its own row because clicking it opens a dialog that must be cancelled. The UART0
// stop bit and ninth bit rows test the same bit 0x20, the latter after 16405 is clicked.
const std::vector<RadioGroupRow> kRows = radiocode::Join({
    // Oscillators
    {
        {"HF oscillator divider", kOscillators, "Oscillators", "Internal High Frequency Oscillator", "OSCICN", 0x03,
         {{16473, 0}, {16474, 1}, {16475, 2}, {16476, 3}}},
        {"LF oscillator divider", kOscillators, "Oscillators", "Internal Low Frequency Oscillator", "OSCLCN", 0x03,
         {{16473, 0}, {16474, 1}, {16475, 2}, {16476, 3}}},
    },
    radiocode::ExternalOscillatorRows(kOscillators, 16490, 16497),
    {
        {"PLL reference", kOscillators, "Oscillators", "PLL Setup", "PLL0CN", 0x04, {{16200, 0x00}, {16201, 0x04}}},
        {"SYSCLK divider", kOscillators, "Oscillators", "SYSCLK", "CLKSEL", 0x30,
         {{16835, 0x00}, {16836, 0x10}, {16837, 0x20}, {16838, 0x30}}},
    },
    // Timers
    radiocode::Timer01Rows({kTimers, 16404, 16408, 16414, 16416, 16441, 16439, 16424}),
    {
        SPLIT_TIMER("Timer 2", "TMR2CN", 0x10, 0x20, 16419, 16420, 16421, 16460, 16461, 16462),
        SPLIT_TIMER("Timer 3", "TMR3CN", 0x40, 0x80, 16457, 16458, 16459, 16454, 16455, 16456),
        // PCA
        {"PCA timebase", kPca, kPcaSheet, "PCA0", "PCA0MD", 0x0E,
         {{16712, 0}, {16713, 2}, {16714, 4}, {16716, 8}, {16717, 10}}},
        {"PCA timebase ECI", kPca, kPcaSheet, "PCA0", "PCA0MD", 0x0E, {{16715, 6}}, nullptr, nullptr,
         "dialog \"ECI Frequency\"\n  cancel"},
        MODULE_MODES("Module 0", "PCA0CPM0", nullptr),
        MODULE_MODES("Module 1", "PCA0CPM1", nullptr),
        MODULE_MODES("Module 2", "PCA0CPM2", nullptr),
        MODULE_MODES("Module 3", "PCA0CPM3", nullptr),
        MODULE_MODES("Module 4", "PCA0CPM4", nullptr),
        MODULE_MODES("Module 5/WDT", "PCA0CPM5", "uncheck 16710"),
        // UART0, SMBus, SPI0
        {"UART0 mode", kUart, "UARTs", "UART0", "SCON0", 0x80, {{16404, 0x00}, {16405, 0x80}}},
        {"UART0 stop bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{16463, 0x00}, {16464, 0x20}}},
        {"UART0 ninth bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{16465, 0x00}, {16466, 0x20}}, "click 16405"},
        {"SMBus clock source", kSmbus, "SMBus", "SMBus", "SMB0CF", 0x03, {{16758, 0}, {16759, 1}, {16760, 2}, {16761, 3}}},
    },
    radiocode::Spi0Rows(kSpi, kSpiSheet, 16544, 16546, 16550, 16553),
    // ADC0, comparators, IDA0, reference, interrupts, EMI0
    {
        {"ADC0 start of conversion", kAdc, "ADC", "ADC0", "ADC0CN", 0x07,
         {{16674, 0}, {16676, 1}, {16678, 3}, {16680, 2}, {16682, 5}, {16684, 4}}},
        HYSTERESIS("Comparator0", "CPT0CN"),
        HYSTERESIS("Comparator1", "CPT1CN"),
        {"IDA0 output current", kDac, "DAC", "IDA0", "IDA0CN", 0x03, {{16268, 0}, {16269, 1}, {16270, 2}}},
        {"IDA0 update source", kDac, "DAC", "IDA0", "IDA0CN", 0x70,
         {{16260, 0x00}, {16261, 0x10}, {16262, 0x20}, {16263, 0x30}, {16264, 0x40}, {16265, 0x50}, {16266, 0x60},
          {16267, 0x70}}},
        {"reference source", kReference, "Voltage Reference", "Voltage Reference", "REF0CN", 0x08, {{16536, 0x00}, {16537, 0x08}}},
    },
    radiocode::IntPolarityRows(kInterrupts, 16532, 16534),
    {
        {"EMI0 memory mode", kEmi, "EMI", "EMI0", "EMI0CF", 0x0C, {{16404, 0x00}, {16405, 0x04}, {16406, 0x08}, {16407, 0x0C}}},
        {"EMI0 multiplexing", kEmi, "EMI", "EMI0", "EMI0CF", 0x10, {{16237, 0x00}, {16238, 0x10}}},
    },
});

// Runs on Quenmar01, a part that has both port 4 and the analog commands, so the ADC, DAC,
// comparator and reference sheets can be reached.
TEST(QuenmarRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Quenmar", "Quenmar01", kRows, SCENARIO_RUNNER)); }

// Guards the completeness of kRows: a radio that the templates contain but no row names is
// reported, so a new radio on a page needs a row above.
TEST(QuenmarRadioCodes, EveryRadioTried) {
    CResourceModule module("quenmar-radio-codes-test");
    quenmar::Registry().AddTemplates(module);
    // The timeout calculator 16818 is exempted with its reason, since its radios choose an input
    // of a calculation. Each remaining radio is a failure of its own and does not stop the loop,
    // so one run lists them all.
    for (const std::string& u : radiocode::Untried(
             module, kRows, {{16818, {}, "the timeout calculator's choice of the timebase it computes for"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
