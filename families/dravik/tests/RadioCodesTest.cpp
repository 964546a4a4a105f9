// The code of every radio of every Dravik page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "DravikView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

// Each row needs its page id and captions as well as its control ids, because control ids repeat
// between pages: 9014 is a mode radio on the four timer pages and on the UART0 page.
constexpr int kTimers = 41001, kUart = 41002, kOscillators = 41003, kInterrupts = 41004, kReference = 41005,
              kSpi = 41007, kComparator = 41008, kAdc = 41010, kDac = 41011, kPca = 41012, kSmbus = 41013;
// Shared by the module rows and the timebase rows, so that both name the sheet in the same words.
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

// Bit 3 is clear before the PWM radios, which keep it.
#define MODULE_MODES(page, cpm, before)                                                                            \
    {page " mode", kPca, kPcaSheet, page, cpm, 0xFE,                                                               \
     {{9454, 0x00}, {9455, 0x20}, {9456, 0x10}, {9457, 0x30}, {9458, 0x48}, {9459, 0x4C}, {9460, 0x46},             \
      {9461, 0x42}, {9462, 0x42}, {9463, 0x42}, {9464, 0x42}, {9465, 0xC2}},                                         \
     before},                                                                                                      \
    {page " PWM cycle length", kPca, kPcaSheet, page, "PCA0PWM", 0x03, {{9461, 0}, {9462, 1}, {9463, 2}, {9464, 3}},  \
     before}

// A row holds its name, the page to open, the register, the mask of the group's bits, each radio
// with its code and, where needed, commands to run first. A choice kept in two registers takes two
// rows: on Timer 0, radio 9035 gives TMOD 0x00 and CKCON 0x04, 9037 gives 0x00 in both, and 9039
// gives TMOD 0x04 and CKCON 0x00. Codes need not follow id order: for ADC0, 9248 is 3 and 9249 is
// 2. The PWM radios 9461 to 9464 share mode 0x42 and differ in PCA0PWM, 0 to 3.
const std::vector<RadioGroupRow> kRows = radiocode::Join({
    // Oscillators
    {
        {"HF oscillator divider", kOscillators, "Oscillators", "Internal High Frequency Oscillator", "OSCICN", 0x03,
         {{9108, 0}, {9109, 1}, {9110, 2}, {9111, 3}}},
        {"LF oscillator divider", kOscillators, "Oscillators", "Internal Low Frequency Oscillator", "OSCLCN", 0x03,
         {{9108, 0}, {9109, 1}, {9110, 2}, {9111, 3}}},
    },
    radiocode::ExternalOscillatorRows(kOscillators, 9126, 9133),
    // Timers
    {
        {"Timer 0 mode", kTimers, "Timers", "Timer 0", "TMOD", 0x03, {{9014, 0}, {9015, 1}, {9016, 2}, {9017, 3}}},
        {"Timer 0 prescale", kTimers, "Timers", "Timer 0", "CKCON", 0x03, {{9018, 0}, {9019, 1}, {9020, 2}, {9021, 3}}},
        {"/INT0 trigger", kTimers, "Timers", "Timer 0", "TCON", 0x01, {{9027, 0x00}, {9029, 0x01}}},
        {"TL0 source (C/T)", kTimers, "Timers", "Timer 0", "TMOD", 0x04, {{9035, 0x00}, {9037, 0x00}, {9039, 0x04}}},
        {"TL0 source (clock)", kTimers, "Timers", "Timer 0", "CKCON", 0x04, {{9035, 0x04}, {9037, 0x00}, {9039, 0x00}}},
        {"TH0 source", kTimers, "Timers", "Timer 0", "CKCON", 0x04, {{9070, 0x04}, {9072, 0x00}}, "click 9017\ncheck 9068"},
        {"Timer 1 mode", kTimers, "Timers", "Timer 1", "TMOD", 0x30, {{9014, 0x00}, {9015, 0x10}, {9016, 0x20}, {9017, 0x30}}},
        {"Timer 1 prescale", kTimers, "Timers", "Timer 1", "CKCON", 0x03, {{9018, 0}, {9019, 1}, {9020, 2}, {9021, 3}}},
        {"/INT1 trigger", kTimers, "Timers", "Timer 1", "TCON", 0x04, {{9052, 0x00}, {9053, 0x04}}},
        {"Timer 1 source (C/T)", kTimers, "Timers", "Timer 1", "TMOD", 0x40, {{9035, 0x00}, {9037, 0x00}, {9039, 0x40}}},
        {"Timer 1 source (clock)", kTimers, "Timers", "Timer 1", "CKCON", 0x08, {{9035, 0x08}, {9037, 0x00}, {9039, 0x00}}},
        {"Timer 2 mode", kTimers, "Timers", "Timer 2", "TMR2CN", 0x08, {{9014, 0x00}, {9015, 0x08}}},
        {"TL2 clock", kTimers, "Timers", "Timer 2", "CKCON", 0x10, {{9041, 0x10}, {9043, 0x00}, {9045, 0x00}}},
        {"TL2 external clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x01, {{9043, 0x00}, {9045, 0x01}}},
        {"TH2 clock", kTimers, "Timers", "Timer 2", "CKCON", 0x20, {{9095, 0x20}, {9096, 0x00}, {9097, 0x00}}, "click 9015"},
        {"TH2 external clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x01, {{9096, 0x00}, {9097, 0x01}}, "click 9015"},
        {"Timer 3 mode", kTimers, "Timers", "Timer 3", "TMR3CN", 0x08, {{9014, 0x00}, {9015, 0x08}}},
        {"TL3 clock", kTimers, "Timers", "Timer 3", "CKCON", 0x40, {{9444, 0x40}, {9445, 0x00}, {9446, 0x00}, {9447, 0x00}}},
        {"TL3 external clock", kTimers, "Timers", "Timer 3", "TMR3CN", 0x03, {{9445, 0}, {9446, 1}, {9447, 3}}},
        {"TH3 clock", kTimers, "Timers", "Timer 3", "CKCON", 0x80, {{9440, 0x80}, {9441, 0x00}, {9442, 0x00}, {9443, 0x00}},
         "click 9015"},
        {"TH3 external clock", kTimers, "Timers", "Timer 3", "TMR3CN", 0x03, {{9441, 0}, {9442, 1}, {9443, 3}}, "click 9015"},
    },
    // PCA
    radiocode::PcaTimebaseRows(kPca, kPcaSheet, 9279),
    {
        MODULE_MODES("Module 0", "PCA0CPM0", nullptr),
        MODULE_MODES("Module 1", "PCA0CPM1", nullptr),
        MODULE_MODES("Module 2/WDT", "PCA0CPM2", "uncheck 9277"),
        // UART0, SMBus, SPI0
        {"UART0 mode", kUart, "UARTs", "UART0", "SCON0", 0x80, {{9014, 0x00}, {9015, 0x80}}},
        {"UART0 stop bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{9098, 0x00}, {9099, 0x20}}},
        {"UART0 ninth bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{9100, 0x00}, {9101, 0x20}}, "click 9015"},
    },
    radiocode::SmbusRows(kSmbus, 9316, 9448, 9004),
    radiocode::Spi0Rows(kSpi, kSpiSheet, 9183, 9185, 9189, 9192),
    // ADC0, comparator, IDA0 (radios in caption order from 9184 and 9190), reference, interrupts
    {
        {"ADC0 start of conversion", kAdc, "ADC", "ADC0", "ADC0CN", 0x07,
         {{9246, 0}, {9247, 1}, {9248, 3}, {9249, 2}, {9250, 5}, {9251, 4}}},
        {"CP0 positive hysteresis", kComparator, "Comparator", "Comparator0", "CPT0CN", 0x0C,
         {{9206, 0x00}, {9207, 0x04}, {9208, 0x08}, {9209, 0x0C}}},
        {"CP0 negative hysteresis", kComparator, "Comparator", "Comparator0", "CPT0CN", 0x03,
         {{9210, 0}, {9211, 1}, {9212, 2}, {9213, 3}}},
        {"IDA0 update source", kDac, "DAC", "IDA0", "IDA0CN", 0x70,
         {{9190, 0x00}, {9191, 0x10}, {9192, 0x20}, {9193, 0x30}, {9194, 0x40}, {9195, 0x50}, {9196, 0x60}, {9197, 0x70}}},
        {"IDA0 output current", kDac, "DAC", "IDA0", "IDA0CN", 0x03, {{9184, 0}, {9185, 1}, {9186, 2}}},
        {"reference source", kReference, "Voltage Reference", "Reference Control", "REF0CN", 0x08, {{9174, 0x00}, {9175, 0x08}}},
        {"/INT0 polarity", kInterrupts, "Interrupts", "INT0/INT1 Configuration", "IT01CF", 0x08, {{9169, 0x00}, {9171, 0x08}}},
        {"/INT1 polarity", kInterrupts, "Interrupts", "INT0/INT1 Configuration", "IT01CF", 0x80, {{9172, 0x00}, {9173, 0x80}}},
    },
});

// Runs on Dravik01 because the rows include the ADC, DAC and Voltage Reference pages, whose menu
// items Dravik02 and Dravik04 lack. Radios that depend on another setting get it from the row's
// commands: "TH0 source" first clicks 9017, code 3 of the Timer 0 mode, and checks 9068. "UART0
// ninth bit" clicks 9015 first, and so tries the same SCON0 bit 0x20 as the stop bit row, but in
// the other mode.
TEST(DravikRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Dravik", "Dravik01", kRows, SCENARIO_RUNNER)); }

// Guards the table itself: EveryGroup tries only the radios that kRows names, so a radio added to
// a page without a row would go unnoticed there. This test compares the page templates with the
// same rows and runs no scenario.
TEST(DravikRadioCodes, EveryRadioTried) {
    CResourceModule module("dravik-radio-codes-test");
    // The templates must be in the module before Untried is called, since it checks the rows
    // against what the module holds.
    dravik::Registry().AddTemplates(module);
    // Radio 9088 is excused, with the reason kept in its entry. A new radio needs a row in kRows
    // or an entry here. ADD_FAILURE does not end the test, so one run reports every string that
    // Untried returns.
    for (const std::string& u : radiocode::Untried(
             module, kRows, {{9088, {}, "the timeout calculator's choice of the timebase it computes for"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
