// The code of every radio of every Marrek page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "MarrekView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

// Command ids that select the sheet a row opens; the part rules look for 55211 and 55212 in the
// Peripherals menu. The numbers have gaps, for example at 55210, the Port I/O sheet, which has no
// rows here.
constexpr int kTimers = 55202, kUart = 55203, kOscillators = 55204, kInterrupts = 55205, kReference = 55206,
              kSpi = 55208, kComparator = 55209, kAdc = 55211, kDacs = 55212, kPca = 55213, kSmbus = 55214,
              kTemperature = 55219;
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

// Supplies the arguments that the three module pages share. The last argument is a step to run
// before the radios are clicked: modules 0 and 1 pass nullptr, while module 2, which shares its
// page with the watchdog, passes "uncheck 25059".
#define MODULE_MODES(page, cpm, before) RADIOCODE_PCA_MODULE(kPca, kPcaSheet, page, cpm, 25230, before)
// Timers 2 to 5: TMRnCN (split bit 3, external clock bit 0) and their SYSCLK bits in CKCON or CKCON1.
#define SPLIT_TIMER(page, tmrcn, ckcon, low, high, l0, l1, l2, h0, h1, h2)                                         \
    {page " mode", kTimers, "Timers", page, tmrcn, 0x08, {{24810, 0x00}, {24811, 0x08}}},                          \
    {page " low byte clock", kTimers, "Timers", page, ckcon, low, {{l0, low}, {l1, 0x00}, {l2, 0x00}}},             \
    {page " low byte external clock", kTimers, "Timers", page, tmrcn, 0x01, {{l1, 0x00}, {l2, 0x01}}},             \
    {page " high byte clock", kTimers, "Timers", page, ckcon, high, {{h0, high}, {h1, 0x00}, {h2, 0x00}},           \
     "click 24811"},                                                                                               \
    {page " high byte external clock", kTimers, "Timers", page, tmrcn, 0x01, {{h1, 0x00}, {h2, 0x01}}, "click 24811"}
// Both SMBus pages use the same control ids, so only the page name and the registers tell their
// rows apart. The page argument must be a string literal, because it is joined to the rest of the
// row's name by literal concatenation. The macro yields two rows with no comma at the end; the
// place of use adds it. The general call rows check box 24800 before clicking.
#define SMBUS(page, cf, adr)                                                                                       \
    {page " clock source", kSmbus, "SMBus", page, cf, 0x03, {{25098, 0}, {25099, 1}, {25100, 2}, {25101, 3}}},     \
    {page " general call", kSmbus, "SMBus", page, adr, 0x01, {{25224, 0x00}, {25225, 0x01}}, "check 24800"}
// The update source is a number from 0 to 7 held in bits 6-4, so each code is that number times
// 0x10: 25046 is the sixth radio, number 5, and gives 0x50. The output current is in bits 1-0 of
// the same register, and the two masks keep the rows from seeing each other's bits. The reset
// value 0x72 corresponds to radios 25048 and 25051.
#define IDA(page, idacn)                                                                                           \
    {page " update source", kDacs, "DACs", page, idacn, 0x70,                                                      \
     {{25041, 0x00}, {25042, 0x10}, {25043, 0x20}, {25044, 0x30}, {25045, 0x40}, {25046, 0x50}, {25047, 0x60},      \
      {25048, 0x70}}},                                                                                             \
    {page " output current", kDacs, "DACs", page, idacn, 0x03, {{25049, 0}, {25050, 1}, {25051, 2}}}

// A row gives its name, command, sheet, page, register, mask, the radios with their codes and,
// where needed, steps to run first. Codes are already shifted into the mask. A radio that sets
// bits in two registers gets two rows: on Timer 0, 24835 sets 0x04 in TMOD and clears 0x04 in
// CKCON. Codes do not always follow the ids: ADC0's 25030 gives 3 and 25031 gives 2. Macros stand
// inside a braced block because they expand to rows; the helper functions are separate arguments
// to Join.
const std::vector<RadioGroupRow> kRows = radiocode::Join({
    // Oscillators
    {
        {"HF oscillator divider", kOscillators, "Oscillators", "Internal High Frequency Oscillator", "OSCICN", 0x03,
         {{24904, 0}, {24905, 1}, {24906, 2}, {24907, 3}}},
        {"HF oscillator clock select", kOscillators, "Oscillators", "Internal High Frequency Oscillator", "CLKSEL", 0x03,
         {{25316, 3}, {24904, 0}}},
        {"LF oscillator divider", kOscillators, "Oscillators", "Internal Low Frequency Oscillator", "OSCLCN", 0x03,
         {{24904, 0}, {24905, 1}, {24906, 2}, {24907, 3}}},
        {"external oscillator mode", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x70,
         {{24922, 0x00}, {24923, 0x20}, {24924, 0x30}, {24925, 0x40}, {24926, 0x50}, {24927, 0x60}, {24928, 0x70}}},
        {"external oscillator drive", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x07,
         {{24929, 0}, {24930, 1}, {24931, 2}, {24932, 3}, {24933, 4}, {24934, 5}, {24935, 6}, {24936, 7}}, "click 24927"},
        // Timers
        {"Timer 0 mode", kTimers, "Timers", "Timer 0", "TMOD", 0x03, {{24810, 0}, {24811, 1}, {24812, 2}, {24813, 3}}},
        {"Timer 0 prescale", kTimers, "Timers", "Timer 0", "CKCON", 0x03, {{24814, 0}, {24815, 1}, {24816, 2}, {24817, 3}}},
        {"/INT0 trigger", kTimers, "Timers", "Timer 0", "TCON", 0x01, {{24823, 0x00}, {24825, 0x01}}},
        {"TL0 source (C/T)", kTimers, "Timers", "Timer 0", "TMOD", 0x04, {{24831, 0x00}, {24833, 0x00}, {24835, 0x04}}},
        {"TL0 source (clock)", kTimers, "Timers", "Timer 0", "CKCON", 0x04, {{24831, 0x04}, {24833, 0x00}, {24835, 0x00}}},
        {"TH0 source", kTimers, "Timers", "Timer 0", "CKCON", 0x04, {{24866, 0x04}, {24868, 0x00}}, "click 24813\ncheck 24864"},
        {"Timer 1 mode", kTimers, "Timers", "Timer 1", "TMOD", 0x30,
         {{24810, 0x00}, {24811, 0x10}, {24812, 0x20}, {24813, 0x30}}},
        {"Timer 1 prescale", kTimers, "Timers", "Timer 1", "CKCON", 0x03, {{24814, 0}, {24815, 1}, {24816, 2}, {24817, 3}}},
        {"/INT1 trigger", kTimers, "Timers", "Timer 1", "TCON", 0x04, {{24848, 0x00}, {24849, 0x04}}},
        {"Timer 1 source (C/T)", kTimers, "Timers", "Timer 1", "TMOD", 0x40, {{24831, 0x00}, {24833, 0x00}, {24835, 0x40}}},
        {"Timer 1 source (clock)", kTimers, "Timers", "Timer 1", "CKCON", 0x08, {{24831, 0x08}, {24833, 0x00}, {24835, 0x00}}},
        SPLIT_TIMER("Timer 2", "TMR2CN", "CKCON", 0x10, 0x20, 24837, 24839, 24841, 24891, 24892, 24893),
        SPLIT_TIMER("Timer 3", "TMR3CN", "CKCON", 0x40, 0x80, 25220, 25221, 25222, 25216, 25217, 25218),
        SPLIT_TIMER("Timer 4", "TMR4CN", "CKCON1", 0x01, 0x02, 25242, 25243, 25244, 25245, 25246, 25247),
        SPLIT_TIMER("Timer 5", "TMR5CN", "CKCON1", 0x04, 0x08, 25255, 25256, 25257, 25258, 25259, 25260),
    },
    // PCA
    radiocode::PcaTimebaseRows(kPca, kPcaSheet, 25061),
    {
        {"PCA comparator clear polarity", kPca, kPcaSheet, "PCA0", "PCA0CLR", 0x80, {{25339, 0x00}, {25340, 0x80}}},
        MODULE_MODES("Module 0", "PCA0CPM0", nullptr),
        MODULE_MODES("Module 1", "PCA0CPM1", nullptr),
        MODULE_MODES("Module 2/WDT", "PCA0CPM2", "uncheck 25059"),
        // UART0, SMBus, SPI0
        {"UART0 mode", kUart, "UARTs", "UART0", "SCON0", 0x80, {{24810, 0x00}, {24811, 0x80}}},
        {"UART0 stop bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{24894, 0x00}, {24895, 0x20}}},
        {"UART0 ninth bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{24896, 0x00}, {24897, 0x20}}, "click 24811"},
        SMBUS("SMBus0", "SMB0CF", "SMB0ADR"),
        SMBUS("SMBus1", "SMB1CF", "SMB1ADR"),
    },
    radiocode::Spi0Rows(kSpi, kSpiSheet, 24965, 24967, 24971, 24974),
    // ADC0, comparator, IDAs, reference, temperature sensor, interrupts
    {
        {"ADC0 start of conversion", kAdc, "ADC", "ADC0", "ADC0CN", 0x07,
         {{25028, 0}, {25029, 1}, {25030, 3}, {25031, 2}, {25032, 5}, {25033, 4}}},
        {"CP0 positive hysteresis", kComparator, "Comparator", "Comparator0", "CPT0CN", 0x0C,
         {{24988, 0x00}, {24989, 0x04}, {24990, 0x08}, {24991, 0x0C}}},
        {"CP0 negative hysteresis", kComparator, "Comparator", "Comparator0", "CPT0CN", 0x03,
         {{24992, 0}, {24993, 1}, {24994, 2}, {24995, 3}}},
        IDA("IDA0", "IDA0CN"),
        IDA("IDA1", "IDA1CN"),
        {"reference select", kReference, "Voltage Reference", "Reference Control", "REF0CN", 0xF9,
         {{25344, 0x00}, {25345, 0x01}, {25346, 0x81}, {25347, 0x08}, {25348, 0x10}}},
        {"temperature sensor conversion time", kTemperature, "Temperature Sensor", "Precision Temperature Sensor", "TS0CN", 0x07,
         {{25317, 0}, {25318, 1}, {25319, 2}, {25320, 3}, {25321, 4}, {25322, 5}, {25323, 6}, {25324, 7}}},
    },
    radiocode::IntPolarityRows(kInterrupts, 24952, 24954),
});

// Marrek01 has the ADC, the DACs and the temperature sensor, and package flag 1, so the sheets
// named in the rows can all be opened on this one part. An even-numbered part would lack at least
// the temperature sensor.
TEST(MarrekRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Marrek", "Marrek01", kRows, SCENARIO_RUNNER)); }

// Guards the table itself: EveryGroup only tries radios that have a row, so a radio added to a
// page without one would go unnoticed there.
TEST(MarrekRadioCodes, EveryRadioTried) {
    CResourceModule module("marrek-radio-codes-test");
    // Fills the empty module with the family's dialogs. Untried looks for radios in this module,
    // so the templates must be added before the loop.
    marrek::Registry().AddTemplates(module);
    // Each exception gives a dialog, the radios excused and the reason. The first lists no radio
    // ids; the second names just two, 25219 and 25223, the ids that follow the Timer 3 clock
    // radios 25216 to 25218 and 25220 to 25222. ADD_FAILURE does not stop the test, so one run
    // reports every untried radio.
    for (const std::string& u : radiocode::Untried(
             module, kRows,
             {{24884, {}, "the timeout calculator's choice of the timebase it computes for"},
              {24824, {25219, 25223}, "the Timer 3 low frequency oscillator radios have no handler"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
