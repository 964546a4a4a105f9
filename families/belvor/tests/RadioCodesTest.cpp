// The code of every radio of every Belvor page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "BelvorView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

constexpr int kOscillators = 34003, kTimers = 34004, kSpi = 34005, kComparators = 34007, kDacs = 34008,
              kReference = 34009, kUarts = 34010, kPca = 34014, kAdcs = 34016, kEmi = 34018;
constexpr const char* kPcaSheet = "Programmable Counter Array";

#define MODULE_MODES(page, cpm) RADIOCODE_PCA_MODULE9(kPca, kPcaSheet, page, cpm, 2327, nullptr)
#define HYSTERESIS(page, cptcn) RADIOCODE_HYSTERESIS(kComparators, "Comparator", page, cptcn, 2203)
#define DAC(page, dacn)                                                                                            \
    {page " data format", kDacs, "DAC", page, dacn, 0x07, {{2406, 0}, {2407, 1}, {2408, 2}, {2409, 3}, {2410, 4}}},  \
    {page " update source", kDacs, "DAC", page, dacn, 0x18, {{2308, 0x00}, {2296, 0x08}, {2299, 0x10}, {2301, 0x18}}}
// Timers 2 and 4: one layout on their own control register and CKCON bit.
#define RCAP_TIMER(page, tcon, ckconBit)                                                                           \
    {page " mode", kTimers, "Timers", page, tcon, 0x31, {{2088, 0x00}, {2089, 0x01}, {2090, 0x30}}},                \
    {page " function", kTimers, "Timers", page, tcon, 0x02, {{2377, 0x00}, {2378, 0x02}}},                         \
    {page " clock", kTimers, "Timers", page, "CKCON", ckconBit, {{2100, 0x00}, {2101, ckconBit}}}
#define UART(page, scon, stop0, stop1, ninth0, ninth1)                                                             \
    {page " mode", kUarts, "UARTs", page, scon, 0xC0, {{2088, 0x00}, {2089, 0x40}, {2090, 0x80}, {2091, 0xC0}}},    \
    {page " stop bit", kUarts, "UARTs", page, scon, 0x20, {{stop0, 0x00}, {stop1, 0x20}}, "click 2089"},           \
    {page " ninth bit", kUarts, "UARTs", page, scon, 0x20, {{ninth0, 0x00}, {ninth1, 0x20}}, "click 2090"}

const std::vector<RadioGroupRow> kRows = radiocode::Join({
    // Oscillators
    {
        {"internal oscillator frequency", kOscillators, "Oscillators", "Internal Oscillator", "OSCICN", 0x03,
         {{2504, 0}, {2505, 1}, {2506, 2}, {2507, 3}}},
        {"external oscillator mode", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x70,
         {{2146, 0x00}, {2147, 0x20}, {2148, 0x30}, {2149, 0x40}, {2151, 0x60}, {2152, 0x70}}},
        {"external oscillator drive current", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x07,
         {{2153, 0}, {2154, 1}, {2155, 2}, {2156, 3}, {2157, 4}, {2158, 5}, {2159, 6}, {2160, 7}}, "click 2151"},
        // Timers
        {"Timer 0 mode", kTimers, "Timers", "Timer 0", "TMOD", 0x03, {{2088, 0}, {2089, 1}, {2090, 2}, {2091, 3}}},
        {"Timer 0 clock", kTimers, "Timers", "Timer 0", "CKCON", 0x08, {{2092, 0x00}, {2093, 0x08}}},
        {"Timer 0 source", kTimers, "Timers", "Timer 0", "TMOD", 0x04, {{2101, 0x00}, {2102, 0x04}}},
        {"/INT0 trigger", kTimers, "Timers", "Timer 0", "TCON", 0x01, {{2098, 0x00}, {2099, 0x01}}},
        {"Timer 1 mode", kTimers, "Timers", "Timer 1", "TMOD", 0x30, {{2088, 0x00}, {2089, 0x10}, {2090, 0x20}, {2091, 0x30}}},
        {"Timer 1 clock", kTimers, "Timers", "Timer 1", "CKCON", 0x10, {{2092, 0x00}, {2093, 0x10}}},
        {"Timer 1 source", kTimers, "Timers", "Timer 1", "TMOD", 0x40, {{2101, 0x00}, {2102, 0x40}}},
        {"/INT1 trigger", kTimers, "Timers", "Timer 1", "TCON", 0x04, {{2105, 0x00}, {2106, 0x04}}},
        RCAP_TIMER("Timer 2", "T2CON", 0x20),
        RCAP_TIMER("Timer 4", "T4CON", 0x40),
        {"Timer 3 clock", kTimers, "Timers", "Timer 3", "TMR3CN", 0x02, {{2092, 0x00}, {2093, 0x02}}},
        {"Timer 3 source", kTimers, "Timers", "Timer 3", "TMR3CN", 0x01, {{2100, 0x00}, {2101, 0x01}}},
    },
    // PCA
    radiocode::PcaTimebaseRows(kPca, kPcaSheet, 2321),
    {
        MODULE_MODES("Module 0", "PCA0CPM0"),
        MODULE_MODES("Module 1", "PCA0CPM1"),
        MODULE_MODES("Module 2", "PCA0CPM2"),
        MODULE_MODES("Module 3", "PCA0CPM3"),
        MODULE_MODES("Module 4", "PCA0CPM4"),
        // UARTs, SPI0
        UART("UART0", "SCON0", 2016, 2018, 2020, 2024),
        UART("UART1", "SCON1", 2122, 2123, 2124, 2125),
        {"SPI0 master", kSpi, "Enhanced Serial Peripheral Interface", "SPI0", "SPI0CN", 0x02, {{2186, 0x00}, {2187, 0x02}}},
        {"SPI0 phase", kSpi, "Enhanced Serial Peripheral Interface", "SPI0", "SPI0CFG", 0x80, {{2188, 0x00}, {2189, 0x80}}},
        {"SPI0 polarity", kSpi, "Enhanced Serial Peripheral Interface", "SPI0", "SPI0CFG", 0x40, {{2192, 0x00}, {2193, 0x40}}},
        // ADCs, comparators, DACs, reference, EMI
        {"ADC0 tracking", kAdcs, "ADCs", "ADC0", "ADC0CN", 0x40, {{2088, 0x00}, {2089, 0x40}}},
        {"ADC0 start of conversion", kAdcs, "ADCs", "ADC0", "ADC0CN", 0x0C, {{2275, 0x00}, {2280, 0x04}, {2282, 0x08}, {2277, 0x0C}}},
        {"ADC0 gain", kAdcs, "ADCs", "ADC0", "ADC0CF", 0x07, {{2483, 0}, {2485, 1}, {2487, 2}, {2489, 3}, {2490, 4}, {2491, 6}}},
        {"ADC1 start of conversion", kAdcs, "ADCs", "ADC1", "ADC1CN", 0x0E,
         {{2275, 0x00}, {2280, 0x02}, {2283, 0x04}, {2277, 0x06}, {2284, 0x08}}},
        {"ADC1 gain", kAdcs, "ADCs", "ADC1", "ADC1CF", 0x03, {{2468, 0}, {2469, 1}, {2470, 2}, {2471, 3}}},
        HYSTERESIS("Comparator0", "CPT0CN"),
        HYSTERESIS("Comparator1", "CPT1CN"),
        DAC("DAC0", "DAC0CN"),
        DAC("DAC1", "DAC1CN"),
        {"ADC0 reference", kReference, "Voltage Reference", "Reference Control 0", "REF0CN", 0x10, {{2415, 0x00}, {2416, 0x10}}},
        {"ADC1 reference", kReference, "Voltage Reference", "Reference Control 0", "REF0CN", 0x08, {{2413, 0x00}, {2414, 0x08}}},
        {"EMI0 memory mode", kEmi, "EMI", "EMI0", "EMI0CF", 0x0C, {{2088, 0x00}, {2089, 0x04}, {2090, 0x08}, {2091, 0x0C}}},
        {"EMI0 multiplexing", kEmi, "EMI", "EMI0", "EMI0CF", 0x10, {{2462, 0x00}, {2463, 0x10}}},
        {"EMI0 ports", kEmi, "EMI", "EMI0", "EMI0CF", 0x20, {{2484, 0x00}, {2486, 0x20}}},
    },
});

TEST(BelvorRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Belvor", "Belvor01", kRows, SCENARIO_RUNNER)); }

TEST(BelvorRadioCodes, EveryRadioTried) {
    CResourceModule module("belvor-radio-codes-test");
    belvor::Registry().AddTemplates(module);
    for (const std::string& u : radiocode::Untried(module, kRows, {})) ADD_FAILURE() << "untried " << u;
}

} // namespace
