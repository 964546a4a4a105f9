// The code of every radio of every Forsk page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "ForskView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

constexpr int kOscillators = 44007, kTimers = 44008, kPca = 44009, kUart = 44010, kSmbus = 44011, kSpi = 44012,
              kAdc = 44013, kDacs = 44014, kComparator = 44015, kInterrupts = 44018,
              kPrefetch = 44020;

const char* const watchdogOff = "uncheck 12289";
const std::vector<RadioGroupRow> kRows = radiocode::Join({
        // ADC0
    {
            {"ADC0 polarity", kAdc, "ADC", "ADC0", "ADC0CN", 0x10, {{12356, 0x00}, {12358, 0x10}}},
            {"ADC0 filter", kAdc, "ADC", "ADC0", "ADC0CF", 0x10, {{12354, 0x00}, {12355, 0x10}}},
            {"ADC0 reference", kAdc, "ADC", "ADC0", "ADC0CF", 0x04, {{12359, 0x00}, {12360, 0x04}}},
            {"ADC0 positive buffer", kAdc, "ADC", "ADC0", "ADC0BUF", 0x30, {{12368, 0x00}, {12370, 0x10}, {12371, 0x20}}},
            {"ADC0 negative buffer", kAdc, "ADC", "ADC0", "ADC0BUF", 0x03, {{12373, 0}, {12376, 1}, {12378, 2}}},
            // IDA0 and IDA1
            {"IDA0 output current", kDacs, "DAC", "IDA0", "IDA0CN", 0x03, {{12284, 0}, {12278, 1}, {12279, 2}, {12280, 3}}},
            {"IDA1 output current", kDacs, "DAC", "IDA1", "IDA1CN", 0x03, {{12284, 0}, {12278, 1}, {12279, 2}, {12280, 3}}},
            {"IDA0 output word", kDacs, "DAC", "IDA0", "IDA0CN", 0x08, {{12352, 0x00}, {12353, 0x08}}},
            {"IDA1 output word", kDacs, "DAC", "IDA1", "IDA1CN", 0x08, {{12352, 0x00}, {12353, 0x08}}},
            {"IDA0 update source", kDacs, "DAC", "IDA0", "IDA0CN", 0x70,
             {{12270, 0x00}, {12271, 0x10}, {12272, 0x20}, {12273, 0x30}, {12274, 0x40}, {12275, 0x50}, {12276, 0x60},
              {12277, 0x70}}},
            {"IDA1 update source", kDacs, "DAC", "IDA1", "IDA1CN", 0x70,
             {{12270, 0x00}, {12271, 0x10}, {12272, 0x20}, {12273, 0x30}, {12274, 0x40}, {12275, 0x50}, {12276, 0x60},
              {12277, 0x70}}},
            // Comparator
            {"CP0 positive hysteresis", kComparator, "Comparator", "Comparator0", "CPT0CN", 0x0C,
             {{12162, 0x00}, {12163, 0x04}, {12164, 0x08}, {12165, 0x0C}}},
            {"CP0 negative hysteresis", kComparator, "Comparator", "Comparator0", "CPT0CN", 0x03,
             {{12166, 0}, {12167, 1}, {12168, 2}, {12169, 3}}},
            // Oscillators
            {"internal oscillator divider", kOscillators, "Oscillators", "Internal Oscillator", "OSCICN", 0x03,
             {{12072, 0}, {12073, 1}, {12074, 2}, {12075, 3}}},
    },
    radiocode::ExternalOscillatorRows(kOscillators, 12089, 12096),
    {
            {"clock multiplier factor", kOscillators, "Oscillators", "Clock Multiplier", "CLKMUL", 0x03,
             {{12349, 0}, {12350, 1}, {12351, 2}}},
            // Timers
            {"Timer 0 mode", kTimers, "Timers", "Timer 0", "TMOD", 0x03, {{12005, 0}, {12006, 1}, {12007, 2}, {12008, 3}}},
            {"Timer 0 prescale", kTimers, "Timers", "Timer 0", "CKCON", 0x03, {{12009, 0}, {12010, 1}, {12011, 2}, {12012, 3}}},
            {"/INT0 trigger", kTimers, "Timers", "Timer 0", "TCON", 0x01, {{12015, 0x00}, {12016, 0x01}}},
            {"TL0 source (C/T)", kTimers, "Timers", "Timer 0", "TMOD", 0x04, {{12017, 0x00}, {12018, 0x00}, {12019, 0x04}}},
            {"TL0 source (clock)", kTimers, "Timers", "Timer 0", "CKCON", 0x04, {{12017, 0x04}, {12018, 0x00}, {12019, 0x00}}},
            {"TH0 source", kTimers, "Timers", "Timer 0", "CKCON", 0x04, {{12042, 0x04}, {12043, 0x00}}, "click 12008"},
            {"Timer 1 mode", kTimers, "Timers", "Timer 1", "TMOD", 0x30,
             {{12005, 0x00}, {12006, 0x10}, {12007, 0x20}, {12008, 0x30}}},
            {"Timer 1 prescale", kTimers, "Timers", "Timer 1", "CKCON", 0x03, {{12009, 0}, {12010, 1}, {12011, 2}, {12012, 3}}},
            {"/INT1 trigger", kTimers, "Timers", "Timer 1", "TCON", 0x04, {{12025, 0x00}, {12026, 0x04}}},
            {"Timer 1 source (C/T)", kTimers, "Timers", "Timer 1", "TMOD", 0x40, {{12017, 0x00}, {12018, 0x00}, {12019, 0x40}}},
            {"Timer 1 source (clock)", kTimers, "Timers", "Timer 1", "CKCON", 0x08,
             {{12017, 0x08}, {12018, 0x00}, {12019, 0x00}}},
            {"Timer 2 mode", kTimers, "Timers", "Timer 2", "TMR2CN", 0x08, {{12005, 0x00}, {12006, 0x08}}},
            {"Timer 2 low byte clock", kTimers, "Timers", "Timer 2", "CKCON", 0x10, {{12020, 0x10}, {12021, 0x00}, {12022, 0x00}}},
            {"Timer 2 low byte external clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x01, {{12021, 0x00}, {12022, 0x01}}},
            {"Timer 2 high byte clock", kTimers, "Timers", "Timer 2", "CKCON", 0x20, {{12059, 0x20}, {12060, 0x00}, {12061, 0x00}},
             "click 12006"},
            {"Timer 2 high byte external clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x01, {{12060, 0x00}, {12061, 0x01}},
             "click 12006"},
            {"Timer 3 mode", kTimers, "Timers", "Timer 3", "TMR3CN", 0x08, {{12005, 0x00}, {12006, 0x08}}},
            {"Timer 3 low byte clock", kTimers, "Timers", "Timer 3", "CKCON", 0x40, {{12056, 0x40}, {12057, 0x00}, {12058, 0x00}}},
            {"Timer 3 low byte external clock", kTimers, "Timers", "Timer 3", "TMR3CN", 0x01, {{12057, 0x00}, {12058, 0x01}}},
            {"Timer 3 high byte clock", kTimers, "Timers", "Timer 3", "CKCON", 0x80, {{12053, 0x80}, {12054, 0x00}, {12055, 0x00}},
             "click 12006"},
            {"Timer 3 high byte external clock", kTimers, "Timers", "Timer 3", "TMR3CN", 0x01, {{12054, 0x00}, {12055, 0x01}},
             "click 12006"},
            // PCA
    },
    radiocode::PcaTimebaseRows(kPca, "Programmable Counter Array", 12291),
    {
            {"module 0 mode", kPca, "Programmable Counter Array", "Module 0", "PCA0CPM0", 0xFE,
             {{12297, 0x00}, {12298, 0x20}, {12299, 0x10}, {12300, 0x30}, {12301, 0x48}, {12302, 0x4C}, {12303, 0x46},
              {12304, 0x42}, {12305, 0xC2}}},
            {"module 1 mode", kPca, "Programmable Counter Array", "Module 1", "PCA0CPM1", 0xFE,
             {{12297, 0x00}, {12298, 0x20}, {12299, 0x10}, {12300, 0x30}, {12301, 0x48}, {12302, 0x4C}, {12303, 0x46},
              {12304, 0x42}, {12305, 0xC2}}},
            {"module 2 mode", kPca, "Programmable Counter Array", "Module 2/WDT", "PCA0CPM2", 0xFE,
             {{12297, 0x00}, {12298, 0x20}, {12299, 0x10}, {12300, 0x30}, {12301, 0x48}, {12302, 0x4C}, {12303, 0x46},
              {12304, 0x42}, {12305, 0xC2}},
             watchdogOff},
            // Prefetch engine
            {"flash write grouping", kPrefetch, "Prefetch Engine", "Prefetch Engine", "PFE0CN", 0x01,
             {{20836, 0x00}, {20837, 0x01}}},
    },
        // Interrupts
    radiocode::IntPolarityRows(kInterrupts, 12129, 12131),
        // UART0
    {
            {"UART0 mode", kUart, "UARTs", "UART0", "SCON0", 0x80, {{12005, 0x00}, {12006, 0x80}}},
            {"UART0 stop bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{12062, 0x00}, {12063, 0x20}}},
            {"UART0 ninth bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{12064, 0x00}, {12065, 0x20}}, "click 12006"},
            // SMBus
            {"SMBus clock source", kSmbus, "SMBus", "SMBus", "SMB0CF", 0x03, {{12339, 0}, {12340, 1}, {12341, 2}, {12342, 3}}},
    },
        // SPI0
    radiocode::Spi0Rows(kSpi, "Enhanced Serial Peripheral Interface", 12139, 12141, 12145, 12148),
});

TEST(ForskRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Forsk", "Forsk01", kRows, SCENARIO_RUNNER)); }

TEST(ForskRadioCodes, EveryRadioTried) {
    CResourceModule module("forsk-radio-codes-test");
    forsk::Registry().AddTemplates(module);
    EXPECT_EQ(radiocode::Untried(module, kRows,
                                 {{12404, {}, "the timeout calculator's choice of the timebase it computes for"},
                                  {12417, {}, "the ADC0 clock calculator's choice of the property it computes"}}),
              std::vector<std::string>{});
}

} // namespace
