// The code of every radio of every Wendal page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "WendalView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

constexpr int kTimers = 40001, kUart = 40002, kOscillators = 40003, kInterrupts = 40004, kReference = 40005,
              kSpi = 40007, kComparators = 40008, kAdc = 40010, kPca = 40011, kSmbus = 40012;
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

#define MODULE_MODES(page, cpm, before) RADIOCODE_PCA_MODULE9(kPca, kPcaSheet, page, cpm, 8314, before)
#define HYSTERESIS(page, cptcn) RADIOCODE_HYSTERESIS(kComparators, "Comparator", page, cptcn, 8169)
// Timers 2 and 3: TMRnCN (TnSPLIT bit 3, TnXCLK bit 0) and their CKCON bits (low byte, high byte).
#define SPLIT_TIMER(page, tmrcn, low, high, l0, l1, l2, h0, h1, h2)                                                \
    {page " mode", kTimers, "Timers", page, tmrcn, 0x08, {{8006, 0x00}, {8007, 0x08}}},                            \
    {page " low byte clock", kTimers, "Timers", page, "CKCON", low, {{l0, low}, {l1, 0x00}, {l2, 0x00}}},           \
    {page " low byte external clock", kTimers, "Timers", page, tmrcn, 0x01, {{l1, 0x00}, {l2, 0x01}}},             \
    {page " high byte clock", kTimers, "Timers", page, "CKCON", high, {{h0, high}, {h1, 0x00}, {h2, 0x00}},         \
     "click 8007"},                                                                                                \
    {page " high byte external clock", kTimers, "Timers", page, tmrcn, 0x01, {{h1, 0x00}, {h2, 0x01}}, "click 8007"}

const std::vector<RadioGroupRow> kRows = radiocode::Join({
    // Oscillators
    {
        {"internal oscillator divider", kOscillators, "Oscillators", "Internal Oscillator", "OSCICN", 0x03,
         {{8075, 0}, {8076, 1}, {8077, 2}, {8078, 3}}},
    },
    radiocode::ExternalOscillatorRows(kOscillators, 8092, 8099),
    // Timers
    {
        {"Timer 0 mode", kTimers, "Timers", "Timer 0", "TMOD", 0x03, {{8006, 0}, {8007, 1}, {8008, 2}, {8009, 3}}},
        {"Timer 0 prescale", kTimers, "Timers", "Timer 0", "CKCON", 0x03, {{8010, 0}, {8011, 1}, {8012, 2}, {8013, 3}}},
        {"/INT0 trigger", kTimers, "Timers", "Timer 0", "TCON", 0x01, {{8016, 0x00}, {8017, 0x01}}},
        {"TL0 source (C/T0)", kTimers, "Timers", "Timer 0", "TMOD", 0x04, {{8018, 0x00}, {8019, 0x00}, {8020, 0x04}}},
        {"TL0 source (T0M)", kTimers, "Timers", "Timer 0", "CKCON", 0x04, {{8018, 0x04}, {8019, 0x00}, {8020, 0x00}}},
        {"TH0 source", kTimers, "Timers", "Timer 0", "CKCON", 0x04, {{8043, 0x04}, {8044, 0x00}}, "click 8009\ncheck 8041"},
        {"Timer 1 mode", kTimers, "Timers", "Timer 1", "TMOD", 0x30, {{8006, 0x00}, {8007, 0x10}, {8008, 0x20}, {8009, 0x30}}},
        {"Timer 1 prescale", kTimers, "Timers", "Timer 1", "CKCON", 0x03, {{8010, 0}, {8011, 1}, {8012, 2}, {8013, 3}}},
        {"/INT1 trigger", kTimers, "Timers", "Timer 1", "TCON", 0x04, {{8026, 0x00}, {8027, 0x04}}},
        {"Timer 1 source (C/T1)", kTimers, "Timers", "Timer 1", "TMOD", 0x40, {{8018, 0x00}, {8019, 0x00}, {8020, 0x40}}},
        {"Timer 1 source (T1M)", kTimers, "Timers", "Timer 1", "CKCON", 0x08, {{8018, 0x08}, {8019, 0x00}, {8020, 0x00}}},
        SPLIT_TIMER("Timer 2", "TMR2CN", 0x10, 0x20, 8021, 8022, 8023, 8062, 8063, 8064),
        SPLIT_TIMER("Timer 3", "TMR3CN", 0x40, 0x80, 8059, 8060, 8061, 8056, 8057, 8058),
        // PCA
        {"PCA timebase", kPca, kPcaSheet, "PCA0", "PCA0MD", 0x0E, {{8308, 0}, {8309, 2}, {8310, 4}, {8312, 8}, {8313, 10}}},
        {"PCA timebase ECI", kPca, kPcaSheet, "PCA0", "PCA0MD", 0x0E, {{8311, 6}}, nullptr, nullptr,
         "dialog \"ECI Frequency\"\n  cancel"},
        MODULE_MODES("Module 0", "PCA0CPM0", nullptr),
        MODULE_MODES("Module 1", "PCA0CPM1", nullptr),
        MODULE_MODES("Module 2", "PCA0CPM2", nullptr),
        MODULE_MODES("Module 3", "PCA0CPM3", nullptr),
        MODULE_MODES("Module 4/WDT", "PCA0CPM4", "uncheck 8306"),
        // UART0, SMBus, SPI0
        {"UART0 mode", kUart, "UARTs", "UART0", "SCON0", 0x80, {{8006, 0x00}, {8007, 0x80}}},
        {"UART0 stop bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{8065, 0x00}, {8066, 0x20}}},
        {"UART0 ninth bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{8067, 0x00}, {8068, 0x20}}, "click 8007"},
        {"SMBus clock source", kSmbus, "SMBus", "SMBus", "SMB0CF", 0x03, {{8356, 0}, {8357, 1}, {8358, 2}, {8359, 3}}},
    },
    radiocode::Spi0Rows(kSpi, kSpiSheet, 8146, 8148, 8152, 8155),
    // ADC0, comparators, reference, interrupts
    {
        {"ADC0 start of conversion", kAdc, "ADC", "ADC0", "ADC0CN", 0x07,
         {{8275, 0}, {8277, 1}, {8281, 2}, {8279, 3}, {8285, 4}, {8283, 5}}},
        HYSTERESIS("Comparator0", "CPT0CN"),
        HYSTERESIS("Comparator1", "CPT1CN"),
        {"reference source", kReference, "Voltage Reference", "Voltage Reference", "REF0CN", 0x08, {{8138, 0x00}, {8139, 0x08}}},
    },
    radiocode::IntPolarityRows(kInterrupts, 8134, 8136),
});

TEST(WendalRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Wendal", "Wendal01", kRows, SCENARIO_RUNNER)); }

TEST(WendalRadioCodes, EveryRadioTried) {
    CResourceModule module("wendal-radio-codes-test");
    wendal::Registry().AddTemplates(module);
    for (const std::string& u : radiocode::Untried(
             module, kRows, {{8418, {}, "the timeout calculator's choice of the timebase it computes for"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
