// The code of every radio of every Hennik page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "HennikView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

// Command ids that open the sheets; the rows below pair each with its sheet title and page
// caption.
constexpr int kInterrupts = 40501, kUart = 40502, kSpi = 40504, kTimers = 40505, kOscillators = 40506,
              kSmbus = 40507, kAdc = 40508, kComparators = 40509, kReference = 40511, kRegulator = 40512, kPca = 40514;
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

// The five module pages reuse the same radio ids from 8814 on, so the rows differ only in page,
// register and the step to run first. That step is nullptr except for Module 4/WDT, where 8806 is
// unchecked before the radios are tried.
#define MODULE_MODES(page, cpm, before) RADIOCODE_PCA_MODULE9(kPca, kPcaSheet, page, cpm, 8814, before)
// Both comparator pages share the radio ids from 8669 on, so just the page and its register vary.
#define HYSTERESIS(page, cptcn) RADIOCODE_HYSTERESIS(kComparators, "Comparator", page, cptcn, 8669)

// A row names the command, sheet, page, register, mask and each radio's code; an optional script
// step, such as a click on 8503 for split mode, comes first. A choice spread over two registers
// needs two rows. For TL2, 8517 sets CKCON bit 0x10, while 8518 and 8519 both leave it 0x00 and
// differ only in TMR2CN bit 0x01. Codes need not follow id order: on the ADC0 page 8779 stores 3
// and 8781 stores 2. The SYSCLK sources have a row each because two of them bring up a message.
const std::vector<RadioGroupRow> kRows = radiocode::Join({
    // Oscillators
    {
        {"internal oscillator divider", kOscillators, "Oscillators", "Internal Oscillator", "OSCICN", 0x03,
         {{8571, 0}, {8572, 1}, {8573, 2}, {8574, 3}}},
    },
    radiocode::ExternalOscillatorRows(kOscillators, 8588, 8595),
    {
        {"clock multiplier input", kOscillators, "Oscillators", "Clock Multiplier", "CLKMUL", 0x03,
         {{8870, 0}, {8871, 1}, {8872, 2}}},
        {"USB clock source", kOscillators, "Oscillators", "USB Clock Source", "CLKSEL", 0x70,
         {{8870, 0x00}, {8871, 0x10}, {8872, 0x20}, {8873, 0x30}, {8874, 0x40}, {8875, 0x50}}},
        {"SYSCLK source external", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x03, {{8944, 1}}, nullptr,
         nullptr, nullptr, radiocode::kInvalidSysclkOk},
        {"SYSCLK source multiplier", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x03, {{8945, 2}}, nullptr,
         nullptr, "msgbox \"Do you want to enable the Clock Multiplier?\\nNote: system may be unstable if not enabled.\" no"},
        {"SYSCLK source internal", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x03, {{8943, 0}}},
    },
    // Timers
    radiocode::Timer01Rows({kTimers, 8502, 8506, 8512, 8514, 8539, 8537, 8522}),
    {
        {"Timer 2 mode", kTimers, "Timers", "Timer 2", "TMR2CN", 0x08, {{8502, 0x00}, {8503, 0x08}}},
        {"TL2 clock", kTimers, "Timers", "Timer 2", "CKCON", 0x10, {{8517, 0x10}, {8518, 0x00}, {8519, 0x00}}},
        {"TL2 external clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x01, {{8518, 0x00}, {8519, 0x01}}},
        {"TH2 clock", kTimers, "Timers", "Timer 2", "CKCON", 0x20, {{8558, 0x20}, {8559, 0x00}, {8560, 0x00}}, "click 8503"},
        {"TH2 external clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x01, {{8559, 0x00}, {8560, 0x01}}, "click 8503"},
        {"Timer 3 mode", kTimers, "Timers", "Timer 3", "TMR3CN", 0x08, {{8502, 0x00}, {8503, 0x08}}},
        {"TL3 clock", kTimers, "Timers", "Timer 3", "CKCON", 0x40, {{8555, 0x40}, {8556, 0x00}, {8557, 0x00}}},
        {"TL3 external clock", kTimers, "Timers", "Timer 3", "TMR3CN", 0x01, {{8556, 0x00}, {8557, 0x01}}},
        {"TH3 clock", kTimers, "Timers", "Timer 3", "CKCON", 0x80, {{8552, 0x80}, {8553, 0x00}, {8554, 0x00}}, "click 8503"},
        {"TH3 external clock", kTimers, "Timers", "Timer 3", "TMR3CN", 0x01, {{8553, 0x00}, {8554, 0x01}}, "click 8503"},
    },
    // PCA
    radiocode::PcaTimebaseRows(kPca, kPcaSheet, 8808),
    {
        MODULE_MODES("Module 0", "PCA0CPM0", nullptr),
        MODULE_MODES("Module 1", "PCA0CPM1", nullptr),
        MODULE_MODES("Module 2", "PCA0CPM2", nullptr),
        MODULE_MODES("Module 3", "PCA0CPM3", nullptr),
        MODULE_MODES("Module 4/WDT", "PCA0CPM4", "uncheck 8806"),
        // UART0
        {"UART0 mode", kUart, "UARTs", "UART0", "SCON0", 0x80, {{8502, 0x00}, {8503, 0x80}}},
        {"UART0 stop bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{8561, 0x00}, {8562, 0x20}}},
        {"UART0 ninth bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{8563, 0x00}, {8564, 0x20}}, "click 8503"},
        // SMBus, SPI0
        {"SMBus clock source", kSmbus, "SMBus", "SMBus", "SMB0CF", 0x03, {{8856, 0}, {8857, 1}, {8858, 2}, {8859, 3}}},
    },
    radiocode::Spi0Rows(kSpi, kSpiSheet, 8646, 8648, 8652, 8655),
    // ADC0, comparators, reference, regulator, interrupts
    {
        {"ADC0 start of conversion", kAdc, "ADC", "ADC0", "ADC0CN", 0x07,
         {{8775, 0}, {8777, 1}, {8779, 3}, {8781, 2}, {8783, 5}, {8785, 4}}},
        HYSTERESIS("Comparator0", "CPT0CN"),
        HYSTERESIS("Comparator1", "CPT1CN"),
        {"reference source", kReference, "Voltage Reference", "Reference Control", "REF0CN", 0x08, {{8636, 0x00}, {8637, 0x08}}},
        {"regulator mode", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG0CN", 0x10, {{9021, 0x00}, {9022, 0x10}}},
        {"VBUS interrupt polarity", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG0CN", 0x20,
         {{9023, 0x00}, {9024, 0x20}}},
    },
    radiocode::IntPolarityRows(kInterrupts, 9030, 9032),
});

// Runs the rows on Hennik01 only; differences between the parts are tried in PartRulesTest.cpp.
TEST(HennikRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Hennik", "Hennik01", kRows, SCENARIO_RUNNER)); }

// Guards the hand-written table above: a radio added to a dialog without a row for it fails here,
// although the row test would still pass.
TEST(HennikRadioCodes, EveryRadioTried) {
    CResourceModule module("hennik-radio-codes-test");
    // The radios are taken from the registered templates and not from a second list, so this check
    // follows the dialogs as they change.
    hennik::Registry().AddTemplates(module);
    // Adds one non-fatal failure for each radio left over, so a single run names them all. Dialog
    // 8931 is listed as an exception together with its reason: its radios steer a calculation, so
    // there is no register code to compare.
    for (const std::string& u : radiocode::Untried(
             module, kRows, {{8931, {}, "the timeout calculator's choice of the timebase it computes for"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
