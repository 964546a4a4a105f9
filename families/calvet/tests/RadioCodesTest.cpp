// The code of every radio of every Calvet page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "CalvetView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

constexpr int kCapSense = 50200, kSpi = 50202, kTimers = 50204, kUart = 50205, kOscillators = 50206, kInterrupts = 50207,
              kReference = 50208, kComparator = 50210, kAdc = 50212, kPca = 50213, kRegulator = 50218, kSmbus = 50219;
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

#define MODULE_MODES(page, cpm, before) RADIOCODE_PCA_MODULE(kPca, kPcaSheet, page, cpm, 20274, before)

const std::vector<RadioGroupRow> kRows = radiocode::Join({
    // Oscillators
    {
        {"internal oscillator divider", kOscillators, "Oscillators", "Internal Oscillator", "OSCICN", 0x03,
         {{19819, 0}, {19820, 1}, {19821, 2}, {19822, 3}}},
        {"external oscillator mode", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x70,
         {{19919, 0x00}, {19920, 0x20}, {19921, 0x30}, {19922, 0x40}, {19923, 0x50}, {19924, 0x60}, {19925, 0x70}}},
        {"external oscillator frequency control", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x07,
         {{19926, 0}, {19927, 1}, {19928, 2}, {19929, 3}, {19930, 4}, {19931, 5}, {19932, 6}, {19933, 7}}, "click 19922"},
        {"SYSCLK source", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x07, {{20134, 0}, {20135, 1}}},
        {"SYSCLK divider", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x70,
         {{20122, 0x00}, {20124, 0x10}, {20126, 0x20}, {20128, 0x30}, {20123, 0x40}, {20125, 0x50}, {20127, 0x60},
          {20129, 0x70}}},
    },
    // Timers
    radiocode::Timer01Rows({kTimers, 19856, 19860, 19866, 19868, 19890, 19888, 19873}),
    {
        {"Timer 2 mode", kTimers, "Timers", "Timer 2", "TMR2CN", 0x08, {{19856, 0x00}, {19857, 0x08}}},
        {"Timer 2 low byte clock", kTimers, "Timers", "Timer 2", "CKCON", 0x10, {{20308, 0x10}, {20306, 0x00}, {20307, 0x00}}},
        {"Timer 2 low byte external clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x01, {{20306, 0x00}, {20307, 0x01}}},
        {"Timer 2 high byte clock", kTimers, "Timers", "Timer 2", "CKCON", 0x20, {{20312, 0x20}, {20309, 0x00}, {20310, 0x00}},
         "click 19857"},
        {"Timer 2 high byte external clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x01, {{20309, 0x00}, {20310, 0x01}},
         "click 19857"},
    },
    // PCA
    radiocode::PcaTimebaseRows(kPca, kPcaSheet, 20244),
    {
        MODULE_MODES("Module 0", "PCA0CPM0", nullptr),
        MODULE_MODES("Module 1", "PCA0CPM1", nullptr),
        MODULE_MODES("Module 2", "PCA0CPM2", "uncheck 20329"),
        // UART0, SMBus, SPI0
        {"UART0 mode", kUart, "UARTs", "UART0", "SCON0", 0x80, {{19856, 0x00}, {19857, 0x80}}},
        {"UART0 8-bit stop bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{19901, 0x00}, {19902, 0x20}}},
        {"UART0 9-bit ninth bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{19903, 0x00}, {19904, 0x20}}, "click 19857"},
    },
    radiocode::SmbusRows(kSmbus, 20367, 20372, 20348),
    radiocode::SpiRows(kSpi, kSpiSheet, "SPI0", "SPI0CFG", "SPI0CN",
                       {19970, 19972, 19974, 19975, 19978, 19979, 19981, 19982, 19983}),
    {
        // ADC0, comparator, reference, regulator, interrupts, capacitive sense
        {"ADC0 start of conversion", kAdc, "ADC", "ADC0", "ADC0CN", 0x07,
         {{20190, 0}, {20192, 1}, {20194, 2}, {20196, 3}, {20198, 4}}},
        {"ADC0 gain", kAdc, "ADC", "ADC0", "ADC0CF", 0x01, {{20208, 0x00}, {20210, 0x01}}},
        {"Comparator0 positive hysteresis", kComparator, "Comparator", "Comparator0", "CPT0CN", 0x0C,
         {{19995, 0x00}, {19996, 0x04}, {19997, 0x08}, {19998, 0x0C}}},
        {"Comparator0 negative hysteresis", kComparator, "Comparator", "Comparator0", "CPT0CN", 0x03,
         {{19999, 0}, {20000, 1}, {20001, 2}, {20002, 3}}},
        {"reference ground", kReference, "Voltage Reference", "Voltage Reference", "REF0CN", 0x20,
         {{19971, 0x00}, {19973, 0x20}}},
        {"regulator state", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG0CN", 0x80, {{19779, 0x00}, {19781, 0x80}}},
    },
    radiocode::IntPolarityRows(kInterrupts, 19961, 19963),
    {
        {"CS0 start of conversion", kCapSense, "Capacitive Touch Sense", "Capacitive Sense", "CS0CF", 0x70,
         {{19725, 0x00}, {19727, 0x10}, {19729, 0x20}, {19730, 0x30}, {19732, 0x60}, {19733, 0x70}}},
        {"CS0 accumulator", kCapSense, "Capacitive Touch Sense", "Capacitive Sense", "CS0CF", 0x07,
         {{19734, 0}, {19735, 1}, {19736, 2}, {19738, 3}, {20319, 4}, {20321, 5}}},
    },
});

TEST(CalvetRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Calvet", "Calvet01", kRows, SCENARIO_RUNNER)); }

TEST(CalvetRadioCodes, EveryRadioTried) {
    CResourceModule module("calvet-radio-codes-test");
    calvet::Registry().AddTemplates(module);
    for (const std::string& u : radiocode::Untried(
             module, kRows, {{20202, {20200}, "the Timer 3 start of conversion: no Timer 3, a disabled radio that writes nothing"}}))
        ADD_FAILURE() << "untried " << u;
}

} // namespace
