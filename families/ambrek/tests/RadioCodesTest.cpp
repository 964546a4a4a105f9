// The code of every radio of every Ambrek page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "AmbrekView.h"
#include "RadioCodeCheck.h"

namespace {

using radiocode::RadioGroupRow;

constexpr int kTimers = 42501, kUart = 42502, kOscillators = 42503, kInterrupts = 42504, kReference = 42505,
              kSpi = 42507, kComparator = 42508, kAdc = 42510, kDac = 42511, kPca = 42512, kSmbus = 42513,
              kRegulator = 42518;
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

#define MODULE_MODES(page, cpm, before) RADIOCODE_PCA_MODULE(kPca, kPcaSheet, page, cpm, 10936, before)

const std::vector<RadioGroupRow> kRows = {
    // Oscillators
    {"HF oscillator divider", kOscillators, "Oscillators", "Internal High Frequency Oscillator", "OSCICN", 0x03,
     {{10522, 0}, {10523, 1}, {10524, 2}, {10525, 3}}},
    {"LF oscillator divider", kOscillators, "Oscillators", "Internal Low Frequency Oscillator", "OSCLCN", 0x03,
     {{10522, 0}, {10523, 1}, {10524, 2}, {10525, 3}}},
    {"external oscillator mode", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x70,
     {{10533, 0x00}, {10534, 0x20}, {10535, 0x30}, {10536, 0x40}, {10537, 0x50}}},
    {"external oscillator frequency control", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x07,
     {{10538, 0}, {10539, 1}, {10540, 2}, {10541, 3}, {10542, 4}, {10543, 5}, {10544, 6}, {10545, 7}}, "click 10536"},
    // Timers
    {"Timer 0 mode", kTimers, "Timers", "Timer 0", "TMOD", 0x03, {{10767, 0}, {10768, 1}, {10769, 2}, {10770, 3}}},
    {"Timer 0 prescale", kTimers, "Timers", "Timer 0", "CKCON", 0x03, {{10771, 0}, {10772, 1}, {10773, 2}, {10774, 3}}},
    {"/INT0 trigger", kTimers, "Timers", "Timer 0", "TCON", 0x01, {{10781, 0x00}, {10782, 0x01}}},
    {"TL0 source (C/T)", kTimers, "Timers", "Timer 0", "TMOD", 0x04, {{10784, 0x00}, {10785, 0x00}, {10786, 0x04}}},
    {"TL0 source (clock)", kTimers, "Timers", "Timer 0", "CKCON", 0x04, {{10784, 0x04}, {10785, 0x00}, {10786, 0x00}}},
    {"TH0 source", kTimers, "Timers", "Timer 0", "CKCON", 0x04, {{10810, 0x04}, {10811, 0x00}}, "click 10770\ncheck 10807"},
    {"Timer 1 mode", kTimers, "Timers", "Timer 1", "TMOD", 0x30,
     {{10767, 0x00}, {10768, 0x10}, {10769, 0x20}, {10770, 0x30}}},
    {"Timer 1 prescale", kTimers, "Timers", "Timer 1", "CKCON", 0x03, {{10771, 0}, {10772, 1}, {10773, 2}, {10774, 3}}},
    {"/INT1 trigger", kTimers, "Timers", "Timer 1", "TCON", 0x04, {{10791, 0x00}, {10792, 0x04}}},
    {"Timer 1 source (C/T)", kTimers, "Timers", "Timer 1", "TMOD", 0x40, {{10784, 0x00}, {10785, 0x00}, {10786, 0x40}}},
    {"Timer 1 source (clock)", kTimers, "Timers", "Timer 1", "CKCON", 0x08, {{10784, 0x08}, {10785, 0x00}, {10786, 0x00}}},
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
    // PCA
    {"PCA timebase", kPca, kPcaSheet, "PCA0", "PCA0MD", 0x0E,
     {{10879, 0}, {10880, 2}, {10881, 4}, {10883, 8}, {10884, 10}}},
    {"PCA timebase ECI", kPca, kPcaSheet, "PCA0", "PCA0MD", 0x0E, {{10882, 6}}, nullptr, nullptr,
     "dialog \"ECI Pin Frequency\"\n  cancel"},
    MODULE_MODES("Module 0", "PCA0CPM0", nullptr),
    MODULE_MODES("Module 1", "PCA0CPM1", nullptr),
    MODULE_MODES("Module 2/WDT", "PCA0CPM2", "uncheck 10877"),
    // UART0, SMBus, SPI0
    {"UART0 mode", kUart, "UARTs", "UART0", "SCON0", 0x80, {{10767, 0x00}, {10768, 0x80}}},
    {"UART0 stop bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{10515, 0x00}, {10516, 0x20}}},
    {"UART0 ninth bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{10517, 0x00}, {10518, 0x20}}, "click 10768"},
    {"SMBus clock source", kSmbus, "SMBus", "SMBus", "SMB0CF", 0x03, {{10916, 0}, {10917, 1}, {10918, 2}, {10919, 3}}},
    {"SMBus general call", kSmbus, "SMBus", "SMBus", "SMB0ADR", 0x01, {{10934, 0x00}, {10935, 0x01}}, "check 10757"},
    {"SPI0 master", kSpi, kSpiSheet, "SPI0", "SPI0CFG", 0x40, {{10588, 0x00}, {10589, 0x40}}},
    {"SPI0 phase", kSpi, kSpiSheet, "SPI0", "SPI0CFG", 0x20, {{10590, 0x00}, {10591, 0x20}}},
    {"SPI0 polarity", kSpi, kSpiSheet, "SPI0", "SPI0CFG", 0x10, {{10594, 0x00}, {10595, 0x10}}},
    {"SPI0 wire mode", kSpi, kSpiSheet, "SPI0", "SPI0CN", 0x0C, {{10597, 0x00}, {10598, 0x04}, {10599, 0x08}}, "click 10589"},
    // ADC0, comparator, IDA0, reference, regulator, interrupts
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
    {"/INT0 polarity", kInterrupts, "Interrupts", "INT0/INT1 Configuration", "IT01CF", 0x08, {{10575, 0x00}, {10576, 0x08}}},
    {"/INT1 polarity", kInterrupts, "Interrupts", "INT0/INT1 Configuration", "IT01CF", 0x80, {{10577, 0x00}, {10578, 0x80}}},
};

TEST(AmbrekRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Ambrek", "Ambrek01", kRows, SCENARIO_RUNNER)); }

TEST(AmbrekRadioCodes, EveryRadioTried) {
    CResourceModule module("ambrek-radio-codes-test");
    ambrek::Registry().AddTemplates(module);
    for (const std::string& u : radiocode::Untried(
             module, kRows, {{10826, {}, "the timeout calculator's choice of the timebase it computes for"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
