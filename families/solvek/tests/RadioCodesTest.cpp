// The code of every radio of every Solvek page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "SolvekView.h"
#include "RadioCodeCheck.h"

namespace {

using radiocode::RadioGroupRow;

constexpr int kOscillators = 47003, kTimers = 47004, kSpi = 47005, kComparators = 47007, kDacs = 47008, kUart = 47010,
              kPca = 47014, kAdc = 47016;
constexpr const char* kPcaSheet = "Programmable Counter Array";

// The module modes keep bits 0 and 7.
#define MODULE_MODES(page, cpm)                                                                                    \
    {page " mode", kPca, kPcaSheet, page, cpm, 0x7E,                                                               \
     {{15298, 0x00}, {15299, 0x20}, {15300, 0x10}, {15301, 0x30}, {15302, 0x48}, {15303, 0x4C}, {15304, 0x42}}}
#define HYSTERESIS(page, cptcn) RADIOCODE_HYSTERESIS(kComparators, "Comparator", page, cptcn, 15167)
#define DAC(page, dacn)                                                                                            \
    {page " data format", kDacs, "DAC", page, dacn, 0x07, {{15152, 0}, {15153, 1}, {15154, 2}, {15155, 3}, {15156, 4}}}

const std::vector<RadioGroupRow> kRows = {
    // Oscillators
    {"internal oscillator frequency", kOscillators, "Oscillators", "Internal Oscillator", "OSCICN", 0x03,
     {{15057, 0}, {15058, 1}, {15059, 2}, {15060, 3}}},
    {"external oscillator mode", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x70,
     {{15065, 0x00}, {15066, 0x20}, {15067, 0x30}, {15068, 0x40}, {15069, 0x60}, {15070, 0x70}}},
    {"external oscillator frequency control", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x07,
     {{15071, 0}, {15072, 1}, {15073, 2}, {15074, 3}, {15075, 4}, {15076, 5}, {15077, 6}, {15078, 7}}, "click 15069"},
    // Timers
    {"Timer 0 mode", kTimers, "Timers", "Timer 0", "TMOD", 0x03, {{15225, 0}, {15226, 1}, {15227, 2}, {15228, 3}}},
    {"Timer 0 clock", kTimers, "Timers", "Timer 0", "CKCON", 0x08, {{15229, 0x00}, {15230, 0x08}}},
    {"Timer 0 source", kTimers, "Timers", "Timer 0", "TMOD", 0x04, {{15236, 0x00}, {15237, 0x04}}},
    {"/INT0 trigger", kTimers, "Timers", "Timer 0", "TCON", 0x01, {{15233, 0x00}, {15234, 0x01}}},
    {"Timer 1 mode", kTimers, "Timers", "Timer 1", "TMOD", 0x30,
     {{15225, 0x00}, {15226, 0x10}, {15227, 0x20}, {15228, 0x30}}},
    {"Timer 1 clock", kTimers, "Timers", "Timer 1", "CKCON", 0x10, {{15229, 0x00}, {15230, 0x10}}},
    {"Timer 1 source", kTimers, "Timers", "Timer 1", "TMOD", 0x40, {{15236, 0x00}, {15237, 0x40}}},
    {"/INT1 trigger", kTimers, "Timers", "Timer 1", "TCON", 0x04, {{15239, 0x00}, {15240, 0x04}}},
    {"Timer 2 mode", kTimers, "Timers", "Timer 2", "T2CON", 0x31, {{15225, 0x00}, {15226, 0x01}, {15227, 0x30}}},
    {"Timer 2 function", kTimers, "Timers", "Timer 2", "T2CON", 0x02, {{15256, 0x00}, {15257, 0x02}}},
    {"Timer 2 clock", kTimers, "Timers", "Timer 2", "CKCON", 0x20, {{15235, 0x00}, {15236, 0x20}}},
    {"Timer 3 clock", kTimers, "Timers", "Timer 3", "TMR3CN", 0x02, {{15229, 0x00}, {15230, 0x02}}},
    // PCA
    {"PCA timebase", kPca, kPcaSheet, "PCA0", "PCA0MD", 0x06, {{15294, 0x00}, {15295, 0x02}, {15296, 0x04}}},
    {"PCA timebase ECI", kPca, kPcaSheet, "PCA0", "PCA0MD", 0x06, {{15297, 0x06}}, nullptr, nullptr,
     "dialog \"ECI Pin Frequency\"\n  cancel"},
    MODULE_MODES("Module 0", "PCA0CPM0"),
    MODULE_MODES("Module 1", "PCA0CPM1"),
    MODULE_MODES("Module 2", "PCA0CPM2"),
    MODULE_MODES("Module 3", "PCA0CPM3"),
    MODULE_MODES("Module 4", "PCA0CPM4"),
    // UART, SPI0
    {"UART mode", kUart, "UART", "UART", "SCON", 0xC0, {{15225, 0x00}, {15226, 0x40}, {15227, 0x80}, {15228, 0xC0}}},
    {"UART stop bit", kUart, "UART", "UART", "SCON", 0x20, {{15269, 0x00}, {15271, 0x20}}, "click 15226"},
    {"UART ninth bit", kUart, "UART", "UART", "SCON", 0x20, {{15272, 0x00}, {15275, 0x20}}, "click 15227"},
    {"SPI0 master", kSpi, "Enhanced Serial Peripheral Interface", "SPI0", "SPI0CN", 0x02, {{15186, 0x00}, {15187, 0x02}}},
    {"SPI0 phase", kSpi, "Enhanced Serial Peripheral Interface", "SPI0", "SPI0CFG", 0x80, {{15188, 0x00}, {15189, 0x80}}},
    {"SPI0 polarity", kSpi, "Enhanced Serial Peripheral Interface", "SPI0", "SPI0CFG", 0x40, {{15192, 0x00}, {15193, 0x40}}},
    // ADC, DACs, comparators
    {"ADC tracking", kAdc, "ADC", "ADC", "ADC0CN", 0x40, {{15225, 0x00}, {15226, 0x40}}},
    {"ADC start of conversion", kAdc, "ADC", "ADC", "ADC0CN", 0x0C, {{15357, 0x00}, {15359, 0x04}, {15360, 0x08}, {15358, 0x0C}}},
    {"ADC gain", kAdc, "ADC", "ADC", "ADC0CF", 0x07, {{15376, 0}, {15377, 1}, {15378, 2}, {15379, 3}, {15380, 4}, {15381, 6}}},
    {"ADC SAR clock", kAdc, "ADC", "ADC", "ADC0CF", 0xE0, {{15382, 0x00}, {15383, 0x20}, {15384, 0x40}, {15385, 0x60}, {15386, 0x80}}},
    DAC("DAC0", "DAC0CN"),
    DAC("DAC1", "DAC1CN"),
    HYSTERESIS("Comparator0", "CPT0CN"),
    HYSTERESIS("Comparator1", "CPT1CN"),
};

TEST(SolvekRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Solvek", "Solvek01", kRows, SCENARIO_RUNNER)); }

TEST(SolvekRadioCodes, EveryRadioTried) {
    CResourceModule module("solvek-radio-codes-test");
    solvek::Registry().AddTemplates(module);
    for (const std::string& u : radiocode::Untried(module, kRows, {})) ADD_FAILURE() << "untried " << u;
}

} // namespace
