// The code of every radio of every Tarven page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "TarvenView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

// These repeat the ID_TARVEN_ command values of TarvenView.h as plain numbers, for example 50406
// for ID_TARVEN_TIMERS, so a command renumbered there has to be changed here as well. 50402 and
// 50411 have no constant because no row opens the Port I/O or Reset Sources sheet.
constexpr int kPrefetch = 50400, kEmi = 50401, kInterrupts = 50403, kUarts = 50404, kSpi = 50405, kTimers = 50406,
              kOscillators = 50407, kSmbus = 50408, kAdc = 50409, kComparators = 50410, kReference = 50412,
              kRegulator = 50413, kPca = 50415;
// The timebase page and all five module pages are on this sheet. The four PWM length radios share
// the mode code 0x42, so a second row per module reads PCA0PWM to tell them apart: 21485 must give
// 0x42 in the module's mode register and 2 in PCA0PWM. Module 4 is also the watchdog, and its rows
// uncheck 21757 before the radios are clicked.
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

// The module modes keep bits 0 and 3; the 8- to 11-bit PWM radios write 0x42 and their cycle length.
#define MODULE_MODES(page, cpm, before)                                                                            \
    {page " mode", kPca, kPcaSheet, page, cpm, 0xF6,                                                               \
     {{21765, 0x00}, {21766, 0x20}, {21767, 0x10}, {21768, 0x30}, {21769, 0x40}, {21770, 0x44}, {21771, 0x46},      \
      {21483, 0x42}, {21484, 0x42}, {21485, 0x42}, {21486, 0x42}, {21772, 0xC2}},                                    \
     before},                                                                                                      \
    {page " PWM cycle length", kPca, kPcaSheet, page, "PCA0PWM", 0x03,                                             \
     {{21483, 0}, {21484, 1}, {21485, 2}, {21486, 3}}, before}
// Both comparator pages use the same hysteresis radio ids, starting at 21870, so the page name and
// the register, CPT0CN or CPT1CN, are what separate their rows.
#define HYSTERESIS(page, cptcn) RADIOCODE_HYSTERESIS(kComparators, "Comparator", page, cptcn, 21870)
// Timers 2 and 3: TMRnCN (split bit 3, capture source bit 1, external clock bit 0) and their CKCON bits.
#define SPLIT_TIMER(page, tmrcn, low, high, l0, l1, l2, h0, h1, h2)                                                \
    {page " mode", kTimers, "Timers", page, tmrcn, 0x08, {{21567, 0x00}, {21568, 0x08}}},                          \
    {page " capture source", kTimers, "Timers", page, tmrcn, 0x02, {{21487, 0x00}, {21488, 0x02}}},                \
    {page " low byte clock", kTimers, "Timers", page, "CKCON", low, {{l0, low}, {l1, 0x00}, {l2, 0x00}}},           \
    {page " low byte external clock", kTimers, "Timers", page, tmrcn, 0x01, {{l1, 0x00}, {l2, 0x01}}},             \
    {page " high byte clock", kTimers, "Timers", page, "CKCON", high, {{h0, high}, {h1, 0x00}, {h2, 0x00}},         \
     "click 21568"},                                                                                               \
    {page " high byte external clock", kTimers, "Timers", page, tmrcn, 0x01, {{h1, 0x00}, {h2, 0x01}}, "click 21568"}

// A row gives the command, sheet, page, register, mask and the code for each radio, then any steps
// needed first. Ids repeat between pages (21567 is on the timer, UART0 and EMI0 pages), so the
// page name matters. A group spread over two registers takes two rows: for Timer 3's high byte,
// 21616 sets CKCON 0x80, while 21617 and 21618 both leave it 0 and differ in TMR3CN bit 0. Those
// rows click 21568 first to enter split mode. Codes need not follow id order: for the ADC0 start
// of conversion, 21742 is 2 and 21741 is 3.
const std::vector<RadioGroupRow> kRows = radiocode::Join({
    // Oscillators
    {
        {"H-F oscillator divider", kOscillators, "Oscillators", "Internal H-F Oscillator", "OSCICN", 0x03,
         {{21635, 0}, {21636, 1}, {21637, 2}, {21638, 3}}},
        {"L-F oscillator divider", kOscillators, "Oscillators", "Internal L-F Oscillator", "OSCLCN", 0x03,
         {{21635, 0}, {21636, 1}, {21637, 2}, {21638, 3}}},
    },
    radiocode::ExternalOscillatorRows(kOscillators, 21651, 21658),
    {
        {"USB clock source", kOscillators, "Oscillators", "USB Clock Source", "CLKSEL", 0x70,
         {{21818, 0x00}, {21819, 0x10}, {21820, 0x20}, {21821, 0x30}, {21822, 0x40}, {21823, 0x50}, {21944, 0x60}}},
        {"SYSCLK source", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x07,
         {{21853, 0}, {21855, 2}, {21856, 3}, {21858, 4}}},
        {"SYSCLK source external", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x07, {{21854, 1}}, nullptr,
         nullptr, nullptr, radiocode::kInvalidSysclkOk},
        {"SYSCLK signal sync", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x08, {{21941, 0x00}, {21942, 0x08}}},
        // Timers
        {"Timer 0 mode", kTimers, "Timers", "Timer 0", "TMOD", 0x03, {{21567, 0}, {21568, 1}, {21569, 2}, {21570, 3}}},
        {"Timer 0 prescale", kTimers, "Timers", "Timer 0", "CKCON", 0x03, {{21571, 0}, {21572, 1}, {21573, 2}, {21574, 3}}},
        {"/INT0 trigger", kTimers, "Timers", "Timer 0", "TCON", 0x01, {{21577, 0x00}, {21578, 0x01}}},
        {"TL0 source (C/T0)", kTimers, "Timers", "Timer 0", "TMOD", 0x04, {{21579, 0x00}, {21580, 0x00}, {21581, 0x04}}},
        {"TL0 source (T0M)", kTimers, "Timers", "Timer 0", "CKCON", 0x04, {{21579, 0x04}, {21580, 0x00}, {21581, 0x00}}},
        {"TH0 source", kTimers, "Timers", "Timer 0", "CKCON", 0x04, {{21603, 0x04}, {21604, 0x00}}, "click 21570\ncheck 21601"},
        {"Timer 1 mode", kTimers, "Timers", "Timer 1", "TMOD", 0x30,
         {{21567, 0x00}, {21568, 0x10}, {21569, 0x20}, {21570, 0x30}}},
        {"Timer 1 prescale", kTimers, "Timers", "Timer 1", "CKCON", 0x03, {{21571, 0}, {21572, 1}, {21573, 2}, {21574, 3}}},
        {"/INT1 trigger", kTimers, "Timers", "Timer 1", "TCON", 0x04, {{21586, 0x00}, {21587, 0x04}}},
        {"Timer 1 source (C/T1)", kTimers, "Timers", "Timer 1", "TMOD", 0x40, {{21579, 0x00}, {21580, 0x00}, {21581, 0x40}}},
        {"Timer 1 source (T1M)", kTimers, "Timers", "Timer 1", "CKCON", 0x08, {{21579, 0x08}, {21580, 0x00}, {21581, 0x00}}},
        SPLIT_TIMER("Timer 2", "TMR2CN", 0x10, 0x20, 21582, 21583, 21584, 21622, 21623, 21624),
        SPLIT_TIMER("Timer 3", "TMR3CN", 0x40, 0x80, 21619, 21620, 21621, 21616, 21617, 21618),
    },
    // PCA
    radiocode::PcaTimebaseRows(kPca, kPcaSheet, 21759),
    {
        MODULE_MODES("Module 0", "PCA0CPM0", nullptr),
        MODULE_MODES("Module 1", "PCA0CPM1", nullptr),
        MODULE_MODES("Module 2", "PCA0CPM2", nullptr),
        MODULE_MODES("Module 3", "PCA0CPM3", nullptr),
        MODULE_MODES("Module 4/WDT", "PCA0CPM4", "uncheck 21757"),
        // UARTs, SMBus, SPI0
        {"UART0 mode", kUarts, "UARTs", "UART0", "SCON0", 0x80, {{21567, 0x00}, {21568, 0x80}}},
        {"UART0 stop bit", kUarts, "UARTs", "UART0", "SCON0", 0x20, {{21625, 0x00}, {21626, 0x20}}},
        {"UART0 ninth bit", kUarts, "UARTs", "UART0", "SCON0", 0x20, {{21627, 0x00}, {21628, 0x20}}, "click 21568"},
        {"UART1 receive condition", kUarts, "UARTs", "UART1", "SMOD1", 0x80, {{21498, 0x00}, {21499, 0x80}}, "check 21504"},
        {"UART1 stop bit length", kUarts, "UARTs", "UART1", "SMOD1", 0x01, {{21505, 0x00}, {21506, 0x01}}},
        {"UART1 parity", kUarts, "UARTs", "UART1", "SMOD1", 0x60, {{21493, 0x00}, {21494, 0x20}, {21495, 0x40}, {21496, 0x60}},
         "check 21497"},
        {"UART1 data length", kUarts, "UARTs", "UART1", "SMOD1", 0x0C,
         {{21500, 0x00}, {21501, 0x04}, {21502, 0x08}, {21503, 0x0C}}},
        {"UART1 prescaler", kUarts, "UARTs", "UART1", "SBCON1", 0x03, {{21510, 0}, {21511, 1}, {21512, 2}, {21513, 3}}},
        {"SMBus clock source", kSmbus, "SMBus", "SMBus", "SMB0CF", 0x03, {{21804, 0}, {21805, 1}, {21806, 2}, {21807, 3}}},
    },
    radiocode::Spi0Rows(kSpi, kSpiSheet, 21680, 21682, 21686, 21689),
    // ADC0, comparators, reference, regulator, interrupts, EMI0, prefetch
    {
        {"ADC0 start of conversion", kAdc, "ADC", "ADC0", "ADC0CN", 0x07,
         {{21739, 0}, {21740, 1}, {21742, 2}, {21741, 3}, {21744, 4}, {21743, 5}}},
        HYSTERESIS("Comparator0", "CPT0CN"),
        HYSTERESIS("Comparator1", "CPT1CN"),
        {"reference source", kReference, "Voltage Reference", "Reference Control", "REF0CN", 0x08, {{21670, 0x00}, {21671, 0x08}}},
        {"regulator mode", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG01CN", 0x10, {{21847, 0x00}, {21848, 0x10}}},
        {"VBUS interrupt polarity", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG01CN", 0x20,
         {{21849, 0x00}, {21850, 0x20}}},
    },
    radiocode::IntPolarityRows(kInterrupts, 21666, 21668),
    {
        {"EMI0 memory mode", kEmi, "EMI", "EMI0", "EMI0CF", 0x0C, {{21567, 0x00}, {21568, 0x04}, {21569, 0x08}, {21570, 0x0C}}},
        {"EMI0 multiplexing", kEmi, "EMI", "EMI0", "EMI0CF", 0x10, {{21558, 0x00}, {21559, 0x10}}},
        {"flash write grouping", kPrefetch, "Prefetch Engine", "Prefetch Engine", "PFE0CN", 0x01, {{21859, 0x00}, {21860, 0x01}}},
    },
});

// The rows are run on Tarven01, which has the ADC and the voltage reference. A part such as
// Tarven03 would not do, because commands 50409 and 50412 are absent from its menu and the ADC0
// and reference rows could not open their sheets.
TEST(TarvenRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Tarven", "Tarven01", kRows, SCENARIO_RUNNER)); }

// Guards the completeness of kRows: the radios are taken from the registered dialog templates, and
// each one without a row is reported. A radio added to a page therefore needs a row above or an
// exception here with its reason. The entry for 21534 excuses only 21481 and 21482; they have no
// register to compare, since InitSMBus creates a record with SMB0CF alone, while the page's clock
// source radios still need their row. ADD_FAILURE does not stop the loop, so one run lists every
// untried radio.
TEST(TarvenRadioCodes, EveryRadioTried) {
    CResourceModule module("tarven-radio-codes-test");
    tarven::Registry().AddTemplates(module);
    for (const std::string& u : radiocode::Untried(
             module, kRows,
             {{21545, {}, "the timeout calculator's choice of the timebase it computes for"},
              {21534, {21481, 21482}, "the general call radios: the SMBus record holds SMB0CF alone"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
