// The code of every radio of every Imbral page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "ImbralView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

// The numbers that open each sheet, given in every row next to the sheet's caption. The part rules
// use the same ones, for instance 50310 for the ADC sheet and its menu item.
constexpr int kPrefetch = 50300, kEmi = 50301, kInterrupts = 50303, kUart = 50304, kSpi = 50306, kTimers = 50307,
              kOscillators = 50308, kSmbus = 50309, kAdc = 50310, kComparators = 50311, kReference = 50313,
              kRegulator = 50314, kPca = 50316;
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

// The last argument is a script for the page, or nullptr. Only Module 4/WDT needs one: its row
// unchecks 21067 before the modes are tried.
#define MODULE_MODES(page, cpm, before) RADIOCODE_PCA_MODULE9(kPca, kPcaSheet, page, cpm, 21075, before)
// Both comparator pages use the same control ids from 20648, so the page name and the register are
// what tell the two uses apart.
#define HYSTERESIS(page, cptcn) RADIOCODE_HYSTERESIS(kComparators, "Comparator", page, cptcn, 20648)
// Timers 2 to 5: TMRnCN (split bit 3, external clock bit 0) and their SYSCLK bits in CKCON or CKCON1.
#define SPLIT_TIMER(page, tmrcn, ckcon, low, high, l0, l1, l2, h0, h1, h2)                                         \
    {page " mode", kTimers, "Timers", page, tmrcn, 0x08, {{20592, 0x00}, {20593, 0x08}}},                          \
    {page " low byte clock", kTimers, "Timers", page, ckcon, low, {{l0, low}, {l1, 0x00}, {l2, 0x00}}},             \
    {page " low byte external clock", kTimers, "Timers", page, tmrcn, 0x01, {{l1, 0x00}, {l2, 0x01}}},             \
    {page " high byte clock", kTimers, "Timers", page, ckcon, high, {{h0, high}, {h1, 0x00}, {h2, 0x00}},           \
     "click 20593"},                                                                                               \
    {page " high byte external clock", kTimers, "Timers", page, tmrcn, 0x01, {{h1, 0x00}, {h2, 0x01}}, "click 20593"}
// The page must be a string literal, since the row names are made by joining literals. #ack turns
// the id into text, so 20997 gives the script "check 20997", which runs before the general call
// radios are tried. The clock source ids are shared by both pages; the general call ids are not.
#define SMBUS(page, cf, adr, ack, call0, call1)                                                                    \
    {page " clock source", kSmbus, "SMBus", page, cf, 0x03, {{21016, 0}, {21017, 1}, {21018, 2}, {21019, 3}}},     \
    {page " general call", kSmbus, "SMBus", page, adr, 0x01, {{call0, 0x00}, {call1, 0x01}}, "check " #ack}

// A row names its sheet, page and register, the mask of the group's bits, each radio with its
// code, and an optional script that first puts the page in the needed state. Radios spread over
// two registers need two rows: for Timer 2's low byte, 20916 sets CKCON to 0x10, while 20917 and
// 20918 both leave 0 there and differ only in TMR2CN bit 0. High byte clocks need split mode,
// hence "click 20593". UART0 uses bit 0x20 for the stop bit in one mode and the ninth bit in the
// other, so it has a row for each.
const std::vector<RadioGroupRow> kRows = radiocode::Join({
    // Oscillators
    {
        {"H-F oscillator divider", kOscillators, "Oscillators", "Internal H-F Oscillator", "OSCICN", 0x03,
         {{20596, 0}, {20597, 1}, {20598, 2}, {20599, 3}}},
        {"L-F oscillator divider", kOscillators, "Oscillators", "Internal L-F Oscillator", "OSCLCN", 0x03,
         {{20596, 0}, {20597, 1}, {20598, 2}, {20599, 3}}},
    },
    radiocode::ExternalOscillatorRows(kOscillators, 20605, 20612),
    {
        {"USB clock source", kOscillators, "Oscillators", "USB Clock Source", "CLKSEL", 0x70,
         {{20676, 0x00}, {20677, 0x10}, {20678, 0x20}, {20679, 0x30}, {20680, 0x40}, {20681, 0x50}, {20685, 0x60}}},
        {"SYSCLK source", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x07,
         {{20831, 0}, {20833, 2}, {20834, 3}, {20835, 4}}},
        {"SYSCLK source external", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x07, {{20832, 1}}, nullptr,
         nullptr, nullptr, radiocode::kInvalidSysclkOk},
        {"SYSCLK signal sync", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x08, {{20564, 0x00}, {20565, 0x08}}},
    },
    // Timers
    radiocode::Timer01Rows({kTimers, 20592, 20905, 20911, 20913, 20937, 20935, 20920}),
    {
        SPLIT_TIMER("Timer 2", "TMR2CN", "CKCON", 0x10, 0x20, 20916, 20917, 20918, 20954, 20955, 20956),
        {"Timer 2 capture source", kTimers, "Timers", "Timer 2", "TMR2CN", 0x02, {{20870, 0x00}, {20871, 0x02}}},
        SPLIT_TIMER("Timer 3", "TMR3CN", "CKCON", 0x40, 0x80, 20951, 20952, 20953, 20948, 20949, 20950),
        {"Timer 3 capture source", kTimers, "Timers", "Timer 3", "TMR3CN", 0x02, {{20870, 0x00}, {20871, 0x02}}},
        SPLIT_TIMER("Timer 4", "TMR4CN", "CKCON1", 0x01, 0x02, 20844, 20845, 20846, 20847, 20848, 20849),
        SPLIT_TIMER("Timer 5", "TMR5CN", "CKCON1", 0x04, 0x08, 20857, 20858, 20859, 20860, 20861, 20862),
    },
    // PCA
    radiocode::PcaTimebaseRows(kPca, kPcaSheet, 21069),
    {
        MODULE_MODES("Module 0", "PCA0CPM0", nullptr),
        MODULE_MODES("Module 1", "PCA0CPM1", nullptr),
        MODULE_MODES("Module 2", "PCA0CPM2", nullptr),
        MODULE_MODES("Module 3", "PCA0CPM3", nullptr),
        MODULE_MODES("Module 4/WDT", "PCA0CPM4", "uncheck 21067"),
        // UARTs, SMBus, SPI0
        {"UART0 mode", kUart, "UARTs", "UART0", "SCON0", 0x80, {{20592, 0x00}, {20593, 0x80}}},
        {"UART0 stop bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{20957, 0x00}, {20958, 0x20}}},
        {"UART0 ninth bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{20959, 0x00}, {20960, 0x20}}, "click 20593"},
        {"UART1 receive condition", kUart, "UARTs", "UART1", "SMOD1", 0x80, {{20881, 0x00}, {20882, 0x80}}, "check 20887"},
        {"UART1 stop bit length", kUart, "UARTs", "UART1", "SMOD1", 0x01, {{20888, 0x00}, {20889, 0x01}}},
        {"UART1 prescaler", kUart, "UARTs", "UART1", "SBCON1", 0x03, {{20893, 0}, {20894, 1}, {20895, 2}, {20896, 3}}},
        {"UART1 parity", kUart, "UARTs", "UART1", "SMOD1", 0x60, {{20876, 0x00}, {20877, 0x20}, {20878, 0x40}, {20879, 0x60}},
         "check 20880"},
        {"UART1 data length", kUart, "UARTs", "UART1", "SMOD1", 0x0C,
         {{20883, 0x00}, {20884, 0x04}, {20885, 0x08}, {20886, 0x0C}}},
        SMBUS("SMBus0", "SMB0CF", "SMB0ADR", 20997, 21021, 21022),
        SMBUS("SMBus1", "SMB1CF", "SMB1ADR", 21111, 20985, 20986),
    },
    radiocode::Spi0Rows(kSpi, kSpiSheet, 20630, 20632, 20636, 20639),
    // ADC0, comparators, reference, regulators, interrupts, EMI0, prefetch
    {
        {"ADC0 start of conversion", kAdc, "ADC", "ADC0", "ADC0CN", 0x07,
         {{21054, 0}, {21055, 1}, {21057, 2}, {21056, 3}, {21061, 4}, {21058, 5}, {21059, 6}, {21060, 7}}},
        HYSTERESIS("Comparator0", "CPT0CN"),
        HYSTERESIS("Comparator1", "CPT1CN"),
        {"reference source", kReference, "Voltage Reference", "Reference Control", "REF0CN", 0x08, {{20620, 0x00}, {20621, 0x08}}},
        {"reference gain", kReference, "Voltage Reference", "Reference Control", "REF0CN", 0x80, {{20562, 0x00}, {20563, 0x80}}},
        {"REG0 mode", kRegulator, "Voltage Regulators", "Voltage Regulator", "REG01CN", 0x10, {{20705, 0x00}, {20706, 0x10}}},
        {"VBUS interrupt polarity", kRegulator, "Voltage Regulators", "Voltage Regulator", "REG01CN", 0x20,
         {{20707, 0x00}, {20708, 0x20}}},
        {"REG1 mode", kRegulator, "Voltage Regulators", "Voltage Regulator", "REG01CN", 0x02, {{20710, 0x00}, {20711, 0x02}}},
        {"REG1 bit 3", kRegulator, "Voltage Regulators", "Voltage Regulator", "REG01CN", 0x08, {{20712, 0x00}, {20713, 0x08}}},
    },
    radiocode::IntPolarityRows(kInterrupts, 20543, 20545),
    {
        {"EMI0 memory mode", kEmi, "EMI", "EMI0", "EMI0CF", 0x0C, {{20592, 0x00}, {20593, 0x04}, {20594, 0x08}, {20595, 0x0C}}},
        {"EMI0 multiplexing", kEmi, "EMI", "EMI0", "EMI0CF", 0x10, {{20586, 0x00}, {20587, 0x10}}},
        {"flash write grouping", kPrefetch, "Prefetch Engine", "Prefetch Engine", "PFE0CN", 0x01, {{20836, 0x00}, {20837, 0x01}}},
    },
});

// Imbral01 has port 4, an ADC and the USB clock, so the sheets and pages that other parts lack,
// such as EMI, ADC and USB Clock Source, can all be opened. A part without one of them could not
// run every row.
TEST(ImbralRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Imbral", "Imbral01", kRows, SCENARIO_RUNNER)); }

// Guards the table above: a radio added to a dialog without a row in kRows is reported here, where
// EveryGroup alone would still pass.
TEST(ImbralRadioCodes, EveryRadioTried) {
    CResourceModule module("imbral-radio-codes-test");
    // The templates must be in the module before Untried is called, since it finds the radios
    // there.
    imbral::Registry().AddTemplates(module);
    // 21031 is excused, with its reason, because it only steers the calculator and has no register
    // code to compare. Each untried radio adds its own failure without ending the loop, so one run
    // lists them all.
    for (const std::string& u : radiocode::Untried(
             module, kRows, {{21031, {}, "the timeout calculator's choice of the timebase it computes for"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
