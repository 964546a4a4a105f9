// The code of every radio of every Ambrek page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "AmbrekView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

constexpr int kTimers = 42501, kUart = 42502, kOscillators = 42503, kInterrupts = 42504, kReference = 42505,
              kSpi = 42507, kComparator = 42508, kAdc = 42510, kDac = 42511, kPca = 42512, kSmbus = 42513,
              kRegulator = 42518;
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

#define MODULE_MODES(page, cpm, before) RADIOCODE_PCA_MODULE(kPca, kPcaSheet, page, cpm, 10936, before)

const std::vector<RadioGroupRow> kRows = radiocode::Join({
    // Oscillators
    {
        {"HF oscillator divider", kOscillators, "Oscillators", "Internal High Frequency Oscillator", "OSCICN", 0x03,
         {{10522, 0}, {10523, 1}, {10524, 2}, {10525, 3}}},
        {"LF oscillator divider", kOscillators, "Oscillators", "Internal Low Frequency Oscillator", "OSCLCN", 0x03,
         {{10522, 0}, {10523, 1}, {10524, 2}, {10525, 3}}},
        {"external oscillator mode", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x70,
         {{10533, 0x00}, {10534, 0x20}, {10535, 0x30}, {10536, 0x40}, {10537, 0x50}}},
        {"external oscillator frequency control", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x07,
         {{10538, 0}, {10539, 1}, {10540, 2}, {10541, 3}, {10542, 4}, {10543, 5}, {10544, 6}, {10545, 7}}, "click 10536"},
    },
    // Timers
    radiocode::Timer01Rows({kTimers, 10767, 10771, 10781, 10784, 10810, 10807, 10791}),
    {
        {"Timer 2 mode", kTimers, "Timers", "Timer 2", "TMR2CN", 0x08, {{10767, 0x00}, {10768, 0x08}}},
        {"TL2 clock", kTimers, "Timers", "Timer 2", "CKCON", 0x10, {{10787, 0x10}, {10788, 0x00}, {10789, 0x00}}},
        {"TL2 external clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x01, {{10788, 0x00}, {10789, 0x01}}},
        {"TH2 clock", kTimers, "Timers", "Timer 2", "CKCON", 0x20, {{10833, 0x20}, {10834, 0x00}, {10835, 0x00}}, "click 10768"},
        {"TH2 external clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x01, {{10834, 0x00}, {10835, 0x01}}, "click 10768"},
        {"Timer 3 mode", kTimers, "Timers", "Timer 3", "TMR3CN", 0x08, {{10767, 0x00}, {10768, 0x08}}},
        {"TL3 clock", kTimers, "Timers", "Timer 3", "CKCON", 0x40,
         {{10930, 0x40}, {10931, 0x00}, {10932, 0x00}, {10933, 0x00}}},
        {"TL3 external clock", kTimers, "Timers", "Timer 3", "TMR3CN", 0x03, {{10931, 0}, {10932, 1}, {10933, 3}}},
        {"TH3 clock", kTimers, "Timers", "Timer 3", "CKCON", 0x80, {{10926, 0x80}, {10927, 0x00}, {10928, 0x00}, {10929, 0x00}},
         "click 10768"},
        {"TH3 external clock", kTimers, "Timers", "Timer 3", "TMR3CN", 0x03, {{10927, 0}, {10928, 1}, {10929, 3}}, "click 10768"},
    },
    // PCA
    radiocode::PcaTimebaseRows(kPca, kPcaSheet, 10879),
    {
        MODULE_MODES("Module 0", "PCA0CPM0", nullptr),
        MODULE_MODES("Module 1", "PCA0CPM1", nullptr),
        MODULE_MODES("Module 2/WDT", "PCA0CPM2", "uncheck 10877"),
        // UART0, SMBus, SPI0
        {"UART0 mode", kUart, "UARTs", "UART0", "SCON0", 0x80, {{10767, 0x00}, {10768, 0x80}}},
        {"UART0 stop bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{10515, 0x00}, {10516, 0x20}}},
        {"UART0 ninth bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{10517, 0x00}, {10518, 0x20}}, "click 10768"},
    },
    radiocode::SmbusRows(kSmbus, 10916, 10934, 10757),
    radiocode::Spi0Rows(kSpi, kSpiSheet, 10588, 10590, 10594, 10597),
    // ADC0, comparator, IDA0, reference, regulator, interrupts
    {
        {"ADC0 start of conversion", kAdc, "ADC", "ADC0", "ADC0CN", 0x07,
         {{10864, 0}, {10865, 1}, {10866, 3}, {10867, 2}, {10868, 5}, {10869, 4}}},
        {"ADC0 gain", kAdc, "ADC", "ADC0", "ADC0CF", 0x01, {{10731, 0x00}, {10732, 0x01}}},
        {"CP0 positive hysteresis", kComparator, "Comparator", "Comparator0", "CPT0CN", 0x0C,
         {{10607, 0x00}, {10608, 0x04}, {10609, 0x08}, {10610, 0x0C}}},
        {"CP0 negative hysteresis", kComparator, "Comparator", "Comparator0", "CPT0CN", 0x03,
         {{10611, 0}, {10612, 1}, {10613, 2}, {10614, 3}}},
        {"IDA0 update source", kDac, "DAC", "IDA0", "IDA0CN", 0x70,
         {{10700, 0x00}, {10701, 0x10}, {10702, 0x20}, {10703, 0x30}, {10704, 0x40}, {10705, 0x50}, {10706, 0x60},
          {10707, 0x70}}},
        {"IDA0 output current", kDac, "DAC", "IDA0", "IDA0CN", 0x03, {{10708, 0}, {10709, 1}, {10710, 2}}},
        {"reference source", kReference, "Voltage Reference", "Reference Control", "REF0CN", 0x08,
         {{10579, 0x00}, {10580, 0x08}}},
        {"reference gain", kReference, "Voltage Reference", "Reference Control", "REF0CN", 0x80, {{10726, 0x00}, {10727, 0x80}}},
        {"regulator in STOP mode", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG0CN", 0x80,
         {{10752, 0x00}, {10753, 0x80}}},
        {"regulator bypass", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG0CN", 0x40, {{10755, 0x40}}, nullptr,
         nullptr, radiocode::kBypassWarningOk},
        {"regulator normal", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG0CN", 0x40, {{10754, 0x00}}},
        {"power controller", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG0CN", 0x01,
         {{10948, 0x00}, {10949, 0x01}}},
    },
    radiocode::IntPolarityRows(kInterrupts, 10575, 10577),
});

TEST(AmbrekRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Ambrek", "Ambrek01", kRows, SCENARIO_RUNNER)); }

TEST(AmbrekRadioCodes, EveryRadioTried) {
    CResourceModule module("ambrek-radio-codes-test");
    ambrek::Registry().AddTemplates(module);
    for (const std::string& u : radiocode::Untried(
             module, kRows, {{10826, {}, "the timeout calculator's choice of the timebase it computes for"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
