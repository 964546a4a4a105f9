// The code of every radio of every Kelmar page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "KelmarView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

// Ties radio buttons to register codes in a table and plays that table through the scenario
// runner. A row names a dialog, a page, a register, a bit mask and the code expected for each
// radio id; macros and radiocode helpers produce the groups that recur, and Join merges them into
// kRows. The second test works from the other side: it takes the family's dialog templates and
// reports radios that kRows does not try. A radio added to a template therefore needs a row here
// or a stated exception.
constexpr int kPrefetch = 43000, kEmi = 43001, kInterrupts = 43003, kUart = 43004, kSpi = 43006, kTimers = 43007,
              kOscillators = 43008, kSmbus = 43009, kAdc = 43010, kComparators = 43011, kReference = 43013,
              kRegulator = 43014, kPca = 43016;
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

// The last argument is a step to play first: only Module 4/WDT passes one, "uncheck 11334", and
// the other modules pass nullptr.
#define MODULE_MODES(page, cpm, before) RADIOCODE_PCA_MODULE9(kPca, kPcaSheet, page, cpm, 11342, before)
// Both comparator pages use the same control ids, so only the page name and the register tell
// their rows apart.
#define HYSTERESIS(page, cptcn) RADIOCODE_HYSTERESIS(kComparators, "Comparator", page, cptcn, 11257)
// Expands to six rows, and page must be a string literal because the row names are joined to it.
// Two of the three clock radios leave the CKCON bit clear, so a second row separates them by bit
// 0x01 of the timer's own register. For Timer 2, 11106 gives CKCON 0x10, while 11107 and 11108
// both give 0x00 and then differ as 0x00 and 0x01 in TMR2CN. The high byte rows click 11092 first,
// the radio that sets mode bit 0x08.
#define SPLIT_TIMER(page, tmrcn, low, high, l0, l1, l2, h0, h1, h2)                                                \
    {page " mode", kTimers, "Timers", page, tmrcn, 0x08, {{11091, 0x00}, {11092, 0x08}}},                          \
    {page " capture source", kTimers, "Timers", page, tmrcn, 0x02, {{11006, 0x00}, {11008, 0x02}}},                \
    {page " low byte clock", kTimers, "Timers", page, "CKCON", low, {{l0, low}, {l1, 0x00}, {l2, 0x00}}},           \
    {page " low byte external clock", kTimers, "Timers", page, tmrcn, 0x01, {{l1, 0x00}, {l2, 0x01}}},             \
    {page " high byte clock", kTimers, "Timers", page, "CKCON", high, {{h0, high}, {h1, 0x00}, {h2, 0x00}},         \
     "click 11092"},                                                                                               \
    {page " high byte external clock", kTimers, "Timers", page, tmrcn, 0x01, {{h1, 0x00}, {h2, 0x01}}, "click 11092"}

// Codes are written in place under the mask, not shifted down: the third USB clock radio is 0x20
// under mask 0x70. They need not follow the id order either, as ADC0's 11318 is 3 and 11319 is 2.
// The SYSCLK radios are split over several rows because some choices bring up a message that the
// row must name and answer. UART0 bit 0x20 has two rows since each mode has its own pair of radios
// for it, the second pair reached by clicking 11092.
const std::vector<RadioGroupRow> kRows = radiocode::Join({
    // Oscillators
    {
        {"H-F oscillator divider", kOscillators, "Oscillators", "Internal H-F Oscillator", "OSCICN", 0x03,
         {{11160, 0}, {11161, 1}, {11162, 2}, {11163, 3}}},
        {"L-F oscillator divider", kOscillators, "Oscillators", "Internal L-F Oscillator", "OSCLCN", 0x03,
         {{11160, 0}, {11161, 1}, {11162, 2}, {11163, 3}}},
    },
    radiocode::ExternalOscillatorRows(kOscillators, 11176, 11183),
    {
        {"clock multiplier input", kOscillators, "Oscillators", "Clock Multiplier", "CLKMUL", 0x03,
         {{11396, 0}, {11397, 1}, {11398, 2}}},
        {"USB clock source", kOscillators, "Oscillators", "USB Clock Source", "CLKSEL", 0x70,
         {{11396, 0x00}, {11397, 0x10}, {11398, 0x20}, {11399, 0x30}, {11400, 0x40}, {11401, 0x50}}},
        {"SYSCLK source", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x07, {{11437, 0}, {11442, 4}}},
        {"SYSCLK source external", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x07, {{11438, 1}}, nullptr,
         nullptr, nullptr, radiocode::kInvalidSysclkOk},
        {"SYSCLK source multiplier / 2", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x07, {{11439, 2}}, nullptr,
         nullptr, "msgbox \"Do you want to enable the Clock Multiplier?\\nNote: system may be unstable if not enabled.\" no"},
        {"SYSCLK source multiplier", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x07, {{11440, 3}}, nullptr,
         nullptr, "msgbox \"Do you want to enable the Clock Multiplier?\\nNote: system may be unstable if not enabled.\" no"},
    },
    // Timers
    radiocode::Timer01Rows({kTimers, 11091, 11095, 11101, 11103, 11128, 11126, 11111}),
    {
        SPLIT_TIMER("Timer 2", "TMR2CN", 0x10, 0x20, 11106, 11107, 11108, 11147, 11148, 11149),
        SPLIT_TIMER("Timer 3", "TMR3CN", 0x40, 0x80, 11144, 11145, 11146, 11141, 11142, 11143),
    },
    // PCA
    radiocode::PcaTimebaseRows(kPca, kPcaSheet, 11336),
    {
        MODULE_MODES("Module 0", "PCA0CPM0", nullptr),
        MODULE_MODES("Module 1", "PCA0CPM1", nullptr),
        MODULE_MODES("Module 2", "PCA0CPM2", nullptr),
        MODULE_MODES("Module 3", "PCA0CPM3", nullptr),
        MODULE_MODES("Module 4/WDT", "PCA0CPM4", "uncheck 11334"),
        // UARTs, SMBus, SPI0
        {"UART0 mode", kUart, "UARTs", "UART0", "SCON0", 0x80, {{11091, 0x00}, {11092, 0x80}}},
        {"UART0 stop bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{11150, 0x00}, {11151, 0x20}}},
        {"UART0 ninth bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{11152, 0x00}, {11153, 0x20}}, "click 11092"},
        {"UART1 receive condition", kUart, "UARTs", "UART1", "SMOD1", 0x80, {{11021, 0x00}, {11022, 0x80}}, "check 11027"},
        {"UART1 stop bit length", kUart, "UARTs", "UART1", "SMOD1", 0x01, {{11028, 0x00}, {11029, 0x01}}},
        {"UART1 prescaler", kUart, "UARTs", "UART1", "SBCON1", 0x03, {{11033, 0}, {11034, 1}, {11035, 2}, {11036, 3}}},
        {"UART1 parity", kUart, "UARTs", "UART1", "SMOD1", 0x60, {{11016, 0x00}, {11017, 0x20}, {11018, 0x40}, {11019, 0x60}},
         "check 11020"},
        {"UART1 data length", kUart, "UARTs", "UART1", "SMOD1", 0x0C,
         {{11023, 0x00}, {11024, 0x04}, {11025, 0x08}, {11026, 0x0C}}},
        {"SMBus clock source", kSmbus, "SMBus", "SMBus", "SMB0CF", 0x03, {{11382, 0}, {11383, 1}, {11384, 2}, {11385, 3}}},
    },
    radiocode::Spi0Rows(kSpi, kSpiSheet, 11234, 11236, 11240, 11243),
    // ADC0, comparators, reference, regulator, interrupts, EMI0, prefetch
    {
        {"ADC0 start of conversion", kAdc, "ADC", "ADC0", "ADC0CN", 0x07,
         {{11316, 0}, {11317, 1}, {11318, 3}, {11319, 2}, {11320, 5}, {11321, 4}}},
        HYSTERESIS("Comparator0", "CPT0CN"),
        HYSTERESIS("Comparator1", "CPT1CN"),
        {"reference source", kReference, "Voltage Reference", "Reference Control", "REF0CN", 0x08, {{11224, 0x00}, {11225, 0x08}}},
        {"regulator mode", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG0CN", 0x10, {{11429, 0x00}, {11430, 0x10}}},
        {"VBUS interrupt polarity", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG0CN", 0x20,
         {{11431, 0x00}, {11432, 0x20}}},
    },
    radiocode::IntPolarityRows(kInterrupts, 11220, 11222),
    {
        {"EMI0 memory mode", kEmi, "EMI", "EMI0", "EMI0CF", 0x0C, {{11091, 0x00}, {11092, 0x04}, {11093, 0x08}, {11094, 0x0C}}},
        {"EMI0 multiplexing", kEmi, "EMI", "EMI0", "EMI0CF", 0x10, {{11081, 0x00}, {11082, 0x10}}},
        {"flash write grouping", kPrefetch, "Prefetch Engine", "Prefetch Engine", "PFE0CN", 0x01, {{20836, 0x00}, {20837, 0x01}}},
    },
});

// Kelmar01 has port 4, UART1, the ADC, EMI and the L-F oscillator, so the pages that other parts
// lack can be opened on it.
TEST(KelmarRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Kelmar", "Kelmar01", kRows, SCENARIO_RUNNER)); }

// Guards the completeness of kRows, which the test above cannot do because it only plays the rows
// it is given.
TEST(KelmarRadioCodes, EveryRadioTried) {
    CResourceModule module("kelmar-radio-codes-test");
    // The templates must be in the module before Untried runs, as they are what the rows are
    // compared with.
    kelmar::Registry().AddTemplates(module);
    // Dialog 11068 is the one exception, listed with its reason. ADD_FAILURE does not end the
    // loop, so one run names all the radios still missing.
    for (const std::string& u : radiocode::Untried(
             module, kRows, {{11068, {}, "the timeout calculator's choice of the timebase it computes for"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
