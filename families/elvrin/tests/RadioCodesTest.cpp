// The code of every radio of every Elvrin page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "ElvrinView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

// Page ids, given as the second field of a row. Control ids repeat between pages: 11573 is a Timer
// 2 radio on kTimers and a UART0 radio on kUart, so a control id identifies a radio only together
// with its page.
constexpr int kTimers = 43501, kUart = 43502, kOscillators = 43503, kInterrupts = 43504, kReference = 43505,
              kComparator = 43507, kAdc = 43509, kPca = 43510, kSmbus = 43511, kRegulator = 43516;
constexpr const char* kPcaSheet = "Programmable Counter Array";

// Fixes the arguments that the three PCA modules share, so that a use gives only its tab, its
// register and the steps to run before the clicks. Modules 0 and 1 pass nullptr for no steps.
#define MODULE_MODES(page, cpm, before) RADIOCODE_PCA_MODULE9(kPca, kPcaSheet, page, cpm, 11716, before)

// Codes are written in place under the mask, not shifted down: 11517 expects 0x30 within OSCXCN's
// 0x70. They need not follow the id order: 11807 has code 2 and 11806 has code 3. A choice spread
// over two registers takes two rows: 11589 and 11590 both expect CKCON bit 0x20 clear, and the
// TMR2CN row tells them apart by bit 0x01. The regulator's 0x40 bit has one row for each radio, so
// that the warning argument applies to 11817 alone.
const std::vector<RadioGroupRow> kRows = radiocode::Join({
    // Oscillators
    {
        {"internal oscillator divider", kOscillators, "Oscillators", "Internal Oscillator", "OSCICN", 0x03,
         {{11507, 0}, {11508, 1}, {11509, 2}, {11510, 3}}},
        {"external oscillator mode", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x70,
         {{11515, 0x00}, {11516, 0x20}, {11517, 0x30}, {11518, 0x40}, {11519, 0x50}}},
        {"external oscillator frequency control", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x07,
         {{11522, 0}, {11523, 1}, {11524, 2}, {11525, 3}, {11526, 4}, {11527, 5}, {11528, 6}, {11529, 7}}, "click 11518"},
    },
    // Timers
    radiocode::Timer01Rows({kTimers, 11573, 11577, 11583, 11585, 11609, 11607, 11592, 0x08, 0x10}),
    {
        {"Timer 2 mode", kTimers, "Timers", "Timer 2", "TMR2CN", 0x08, {{11573, 0x00}, {11574, 0x08}}},
        {"TL2 clock", kTimers, "Timers", "Timer 2", "CKCON", 0x20, {{11588, 0x20}, {11589, 0x00}, {11590, 0x00}}},
        {"TL2 external clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x01, {{11589, 0x00}, {11590, 0x01}}},
        {"TH2 clock", kTimers, "Timers", "Timer 2", "CKCON", 0x40, {{11614, 0x40}, {11615, 0x00}, {11616, 0x00}}, "click 11574"},
        {"TH2 external clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x01, {{11615, 0x00}, {11616, 0x01}}, "click 11574"},
    },
    // PCA
    radiocode::PcaTimebaseRows(kPca, kPcaSheet, 11710),
    {
        MODULE_MODES("Module 0", "PCA0CPM0", nullptr),
        MODULE_MODES("Module 1", "PCA0CPM1", nullptr),
        MODULE_MODES("Module 2/WDT", "PCA0CPM2", "uncheck 11708"),
        // UART0, SMBus
        {"UART0 mode", kUart, "UARTs", "UART0", "SCON0", 0x80, {{11573, 0x00}, {11574, 0x80}}},
        {"UART0 stop bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{11690, 0x00}, {11691, 0x20}}},
        {"UART0 ninth bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{11692, 0x00}, {11693, 0x20}}, "click 11574"},
        {"SMBus clock source", kSmbus, "SMBus", "SMBus", "SMB0CF", 0x03, {{11684, 0}, {11685, 1}, {11686, 2}, {11687, 3}}},
        // ADC0, comparator, reference, regulator, interrupts
        {"ADC0 start of conversion", kAdc, "ADC", "ADC0", "ADC0CN", 0x07,
         {{11804, 0}, {11805, 1}, {11807, 2}, {11806, 3}, {11808, 4}}},
        {"ADC0 gain", kAdc, "ADC", "ADC0", "ADC0CF", 0x03, {{11809, 0}, {11810, 1}}},
        {"CP0 positive hysteresis", kComparator, "Comparator", "Comparator0", "CPT0CN", 0x0C,
         {{11758, 0x00}, {11759, 0x04}, {11760, 0x08}, {11761, 0x0C}}},
        {"CP0 negative hysteresis", kComparator, "Comparator", "Comparator0", "CPT0CN", 0x03,
         {{11762, 0}, {11763, 1}, {11764, 2}, {11765, 3}}},
        {"reference source", kReference, "Voltage Reference", "Reference Control", "REF0CN", 0x08,
         {{11783, 0x00}, {11784, 0x08}}},
        {"regulator in STOP mode", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG0CN", 0x80,
         {{11814, 0x00}, {11815, 0x80}}},
        {"regulator bypass", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG0CN", 0x40, {{11817, 0x40}}, nullptr,
         nullptr, radiocode::kBypassWarningOk},
        {"regulator normal", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG0CN", 0x40, {{11816, 0x00}}},
        {"OTP power controller", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG0CN", 0x01,
         {{11818, 0x00}, {11819, 0x01}}},
    },
    radiocode::IntPolarityRows(kInterrupts, 11648, 11650),
});

// Elvrin01 is one of the parts whose Peripherals menu has 43509 and 43505, the pages that the ADC0
// and reference rows work on. A part without those items could not serve for the whole table.
TEST(ElvrinRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Elvrin", "Elvrin01", kRows, SCENARIO_RUNNER)); }

// Checks kRows against the family's dialog templates, so a radio added to a page without a row is
// reported here, while EveryGroup tries only what the table lists.
TEST(ElvrinRadioCodes, EveryRadioTried) {
    CResourceModule module("elvrin-radio-codes-test");
    elvrin::Registry().AddTemplates(module);
    // The list exempts 11754 and carries the reason as text. ADD_FAILURE does not end the test, so
    // one run names the untried radios together.
    for (const std::string& u : radiocode::Untried(
             module, kRows, {{11754, {}, "the timeout calculator's choice of the timebase it computes for"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
