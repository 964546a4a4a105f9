// The code of every radio of every Corvish page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "CorvishView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

// Menu command ids, the same numbers the part rules expect in the Peripherals menu: kAdc 42011 and
// kReference 42006 are offered on the ADC parts, kDac 42012 on Corvish01 alone.
constexpr int kTimers = 42002, kUart = 42003, kOscillators = 42004, kInterrupts = 42005, kReference = 42006,
              kSpi = 42008, kComparator = 42009, kAdc = 42011, kDac = 42012, kPca = 42013, kSmbus = 42014;
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

// Fixes what the three module pages have in common: command, sheet and 10408, the first radio of
// the run 10408 to 10416. The page, its PCA0CPM register and the setup script vary; nullptr means
// no setup, while Module 2/WDT first unchecks 10400.
#define MODULE_MODES(page, cpm, before) RADIOCODE_PCA_MODULE9(kPca, kPcaSheet, page, cpm, 10408, before)

// A row holds a name, command, sheet, page, register, mask and the radio codes, with an optional
// setup script last. Codes are given in register position, not shifted down: Timer 1 mode has mask
// 0x30, and radio 10008 must leave 0x20. One group can need two rows: the Timer 0 source is split
// between TMOD and CKCON, where 10039 gives 0x00 and 0x04, 10041 gives 0x00 and 0x00, and 10043
// gives 0x04 and 0x00. Radio order is not code order either: on ADC0, 10363 is 3 and 10365 is 2.
const std::vector<RadioGroupRow> kRows = radiocode::Join({
    // Oscillators
    {
        {"HF oscillator divider", kOscillators, "Oscillators", "Internal High Frequency Oscillator", "OSCICN", 0x03,
         {{10125, 0}, {10126, 1}, {10127, 2}, {10128, 3}}},
        {"LF oscillator divider", kOscillators, "Oscillators", "Internal Low Frequency Oscillator", "OSCLCN", 0x03,
         {{10125, 0}, {10126, 1}, {10127, 2}, {10128, 3}}},
    },
    radiocode::ExternalOscillatorRows(kOscillators, 10145, 10152),
    // Timers
    {
        {"Timer 0 mode", kTimers, "Timers", "Timer 0", "TMOD", 0x03, {{10006, 0}, {10007, 1}, {10008, 2}, {10009, 3}}},
        {"Timer 0 prescale", kTimers, "Timers", "Timer 0", "CKCON", 0x03, {{10010, 0}, {10011, 1}, {10012, 2}, {10014, 3}}},
        {"/INT0 trigger", kTimers, "Timers", "Timer 0", "TCON", 0x01, {{10023, 0x00}, {10025, 0x01}}},
        {"TL0 source (C/T)", kTimers, "Timers", "Timer 0", "TMOD", 0x04, {{10039, 0x00}, {10041, 0x00}, {10043, 0x04}}},
        {"TL0 source (clock)", kTimers, "Timers", "Timer 0", "CKCON", 0x04, {{10039, 0x04}, {10041, 0x00}, {10043, 0x00}}},
        {"TH0 source", kTimers, "Timers", "Timer 0", "CKCON", 0x04, {{10081, 0x04}, {10083, 0x00}}, "click 10009\ncheck 10079"},
        {"Timer 1 mode", kTimers, "Timers", "Timer 1", "TMOD", 0x30,
         {{10006, 0x00}, {10007, 0x10}, {10008, 0x20}, {10009, 0x30}}},
        {"Timer 1 prescale", kTimers, "Timers", "Timer 1", "CKCON", 0x03, {{10010, 0}, {10011, 1}, {10012, 2}, {10014, 3}}},
        {"/INT1 trigger", kTimers, "Timers", "Timer 1", "TCON", 0x04, {{10060, 0x00}, {10061, 0x04}}},
        {"Timer 1 source (C/T)", kTimers, "Timers", "Timer 1", "TMOD", 0x40, {{10039, 0x00}, {10041, 0x00}, {10043, 0x40}}},
        {"Timer 1 source (clock)", kTimers, "Timers", "Timer 1", "CKCON", 0x08, {{10039, 0x08}, {10041, 0x00}, {10043, 0x00}}},
        {"Timer 2 mode", kTimers, "Timers", "Timer 2", "TMR2CN", 0x08, {{10006, 0x00}, {10007, 0x08}}},
        {"TL2 clock", kTimers, "Timers", "Timer 2", "CKCON", 0x10, {{10045, 0x10}, {10048, 0x00}, {10050, 0x00}}},
        {"TL2 external clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x01, {{10048, 0x00}, {10050, 0x01}}},
        {"TH2 clock", kTimers, "Timers", "Timer 2", "CKCON", 0x20, {{10112, 0x20}, {10113, 0x00}, {10114, 0x00}}, "click 10007"},
        {"TH2 external clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x01, {{10113, 0x00}, {10114, 0x01}}, "click 10007"},
        {"Timer 3 mode", kTimers, "Timers", "Timer 3", "TMR3CN", 0x08, {{10006, 0x00}, {10007, 0x08}}},
        {"TL3 clock", kTimers, "Timers", "Timer 3", "CKCON", 0x40, {{10108, 0x40}, {10110, 0x00}, {10111, 0x00}}},
        {"TL3 external clock", kTimers, "Timers", "Timer 3", "TMR3CN", 0x01, {{10110, 0x00}, {10111, 0x01}}},
        {"TH3 clock", kTimers, "Timers", "Timer 3", "CKCON", 0x80, {{10102, 0x80}, {10104, 0x00}, {10106, 0x00}}, "click 10007"},
        {"TH3 external clock", kTimers, "Timers", "Timer 3", "TMR3CN", 0x01, {{10104, 0x00}, {10106, 0x01}}, "click 10007"},
    },
    // PCA
    radiocode::PcaTimebaseRows(kPca, kPcaSheet, 10402),
    {
        MODULE_MODES("Module 0", "PCA0CPM0", nullptr),
        MODULE_MODES("Module 1", "PCA0CPM1", nullptr),
        MODULE_MODES("Module 2/WDT", "PCA0CPM2", "uncheck 10400"),
        // UART0, SMBus, SPI0
        {"UART0 mode", kUart, "UARTs", "UART0", "SCON0", 0x80, {{10006, 0x00}, {10007, 0x80}}},
        {"UART0 stop bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{10115, 0x00}, {10116, 0x20}}},
        {"UART0 ninth bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{10117, 0x00}, {10118, 0x20}}, "click 10007"},
        {"SMBus clock source", kSmbus, "SMBus", "SMBus", "SMB0CF", 0x03, {{10453, 0}, {10454, 1}, {10455, 2}, {10456, 3}}},
    },
    radiocode::Spi0Rows(kSpi, kSpiSheet, 10216, 10218, 10222, 10225),
    // ADC0, comparator, IDA0, reference, interrupts
    {
        {"ADC0 start of conversion", kAdc, "ADC", "ADC0", "ADC0CN", 0x07,
         {{10359, 0}, {10361, 1}, {10363, 3}, {10365, 2}, {10367, 5}, {10369, 4}}},
        {"CP0 positive hysteresis", kComparator, "Comparator", "Comparator0", "CPT0CN", 0x0C,
         {{10239, 0x00}, {10240, 0x04}, {10241, 0x08}, {10242, 0x0C}}},
        {"CP0 negative hysteresis", kComparator, "Comparator", "Comparator0", "CPT0CN", 0x03,
         {{10243, 0}, {10244, 1}, {10245, 2}, {10246, 3}}},
        {"IDA0 update source", kDac, "DAC", "IDA0", "IDA0CN", 0x70,
         {{10382, 0x00}, {10383, 0x10}, {10384, 0x20}, {10385, 0x30}, {10386, 0x40}, {10387, 0x50}, {10388, 0x60},
          {10389, 0x70}}},
        {"IDA0 output current", kDac, "DAC", "IDA0", "IDA0CN", 0x03, {{10390, 0}, {10391, 1}, {10392, 2}}},
        {"reference source", kReference, "Voltage Reference", "Reference Control", "REF0CN", 0x08,
         {{10207, 0x00}, {10208, 0x08}}},
    },
    radiocode::IntPolarityRows(kInterrupts, 10187, 10189),
});

// Runs on Corvish01 because the rows open the ADC, DAC and reference pages, and it is the one part
// that offers all three. The setup scripts bring a page into the mode a group needs: the UART0
// stop bit and ninth bit rows test the same SCON0 bit 0x20, and the second clicks 10007 first to
// select the other mode.
TEST(CorvishRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Corvish", "Corvish01", kRows, SCENARIO_RUNNER)); }

// Guards the table above: a radio added to a Corvish template without a row in kRows fails here,
// even though EveryGroup still passes.
TEST(CorvishRadioCodes, EveryRadioTried) {
    CResourceModule module("corvish-radio-codes-test");
    corvish::Registry().AddTemplates(module);
    // Untried compares the radios in the module's dialogs with those in kRows and returns the ones
    // left over. Dialog 10099 is exempt, with its reason beside it. ADD_FAILURE does not stop the
    // loop, so every leftover radio is reported in one run.
    for (const std::string& u : radiocode::Untried(
             module, kRows, {{10099, {}, "the timeout calculator's choice of the timebase it computes for"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
