// The code of every radio of every Vantor page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "VantorView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

constexpr int kTimers = 41501, kUart = 41502, kOscillators = 41503, kInterrupts = 41504, kReference = 41505,
              kSpi = 41507, kComparators = 41508, kAdc = 41510, kPca = 41511, kSmbus = 41512, kRegulator = 41517;
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

#define MODULE_MODES(page, cpm, before) RADIOCODE_PCA_MODULE9(kPca, kPcaSheet, page, cpm, 9618, before)
#define HYSTERESIS(page, cptcn) RADIOCODE_HYSTERESIS(kComparators, "Comparator", page, cptcn, 9583)

const std::vector<RadioGroupRow> kRows = radiocode::Join({
    // Oscillators
    {
        {"internal oscillator divider", kOscillators, "Oscillators", "Internal Oscillator", "OSCICN", 0x03,
         {{9699, 0}, {9700, 1}, {9701, 2}, {9702, 3}}},
        {"external oscillator mode", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x70,
         {{9709, 0x00}, {9710, 0x20}, {9711, 0x30}, {9712, 0x40}, {9713, 0x50}}},
        {"external oscillator frequency control", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x07,
         {{9714, 0}, {9715, 1}, {9716, 2}, {9717, 3}, {9718, 4}, {9719, 5}, {9720, 6}, {9721, 7}}, "click 9712"},
    },
    // Timers
    radiocode::Timer01Rows({kTimers, 9500, 9504, 9510, 9512, 9536, 9534, 9519}),
    {
        {"Timer 2 mode", kTimers, "Timers", "Timer 2", "TMR2CN", 0x08, {{9500, 0x00}, {9501, 0x08}}},
        {"TL2 clock", kTimers, "Timers", "Timer 2", "CKCON", 0x10, {{9515, 0x10}, {9516, 0x00}, {9517, 0x00}}},
        {"TL2 external clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x01, {{9516, 0x00}, {9517, 0x01}}},
        {"TH2 clock", kTimers, "Timers", "Timer 2", "CKCON", 0x20, {{9553, 0x20}, {9554, 0x00}, {9555, 0x00}}, "click 9501"},
        {"TH2 external clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x01, {{9554, 0x00}, {9555, 0x01}}, "click 9501"},
        {"Timer 3 mode", kTimers, "Timers", "Timer 3", "TMR3CN", 0x08, {{9500, 0x00}, {9501, 0x08}}},
        {"TL3 clock", kTimers, "Timers", "Timer 3", "CKCON", 0x40, {{9550, 0x40}, {9551, 0x00}, {9552, 0x00}}},
        {"TL3 external clock", kTimers, "Timers", "Timer 3", "TMR3CN", 0x01, {{9551, 0x00}, {9552, 0x01}}},
        {"TH3 clock", kTimers, "Timers", "Timer 3", "CKCON", 0x80, {{9547, 0x80}, {9548, 0x00}, {9549, 0x00}}, "click 9501"},
        {"TH3 external clock", kTimers, "Timers", "Timer 3", "TMR3CN", 0x01, {{9548, 0x00}, {9549, 0x01}}, "click 9501"},
        // PCA
        {"PCA timebase", kPca, kPcaSheet, "PCA0", "PCA0MD", 0x0E, {{9612, 0}, {9613, 2}, {9614, 4}, {9616, 8}, {9617, 10}}},
        {"PCA timebase ECI", kPca, kPcaSheet, "PCA0", "PCA0MD", 0x0E, {{9615, 6}}, nullptr, nullptr,
         "dialog \"ECI Frequency\"\n  cancel"},
        MODULE_MODES("Module 0", "PCA0CPM0", nullptr),
        MODULE_MODES("Module 1", "PCA0CPM1", nullptr),
        MODULE_MODES("Module 2", "PCA0CPM2", nullptr),
        MODULE_MODES("Module 3", "PCA0CPM3", nullptr),
        MODULE_MODES("Module 4/WDT", "PCA0CPM4", "uncheck 9610"),
        // UART0, SMBus, SPI0
        {"UART0 mode", kUart, "UARTs", "UART0", "SCON0", 0x80, {{9500, 0x00}, {9501, 0x80}}},
        {"UART0 stop bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{9556, 0x00}, {9557, 0x20}}},
        {"UART0 ninth bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{9558, 0x00}, {9559, 0x20}}, "click 9501"},
        {"SMBus clock source", kSmbus, "SMBus", "SMBus", "SMB0CF", 0x03, {{9658, 0}, {9659, 1}, {9660, 2}, {9661, 3}}},
    },
    radiocode::Spi0Rows(kSpi, kSpiSheet, 9753, 9755, 9759, 9762),
    // ADC0, comparators, reference, regulator, interrupts
    {
        {"ADC0 start of conversion", kAdc, "ADC", "ADC0", "ADC0CN", 0x07, {{9907, 0}, {9908, 1}, {9910, 2}, {9909, 3}, {9911, 4}}},
        {"ADC0 gain", kAdc, "ADC", "ADC0", "ADC0CF", 0x01, {{9915, 0x00}, {9917, 0x01}}},
        HYSTERESIS("Comparator0", "CPT0CN"),
        HYSTERESIS("Comparator1", "CPT1CN"),
        {"reference source", kReference, "Voltage Reference", "Reference Control", "REF0CN", 0x08, {{9925, 0x00}, {9926, 0x08}}},
        {"regulator in STOP mode", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG0CN", 0x80,
         {{9931, 0x00}, {9932, 0x80}}},
        {"regulator bypass", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG0CN", 0x40, {{9934, 0x40}}, nullptr,
         nullptr, radiocode::kBypassWarningOk},
        {"regulator normal", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG0CN", 0x40, {{9933, 0x00}}},
        {"OTP power controller", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG0CN", 0x01,
         {{9936, 0x00}, {9937, 0x01}}},
    },
    radiocode::IntPolarityRows(kInterrupts, 9749, 9751),
});

TEST(VantorRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Vantor", "Vantor01", kRows, SCENARIO_RUNNER)); }

TEST(VantorRadioCodes, EveryRadioTried) {
    CResourceModule module("vantor-radio-codes-test");
    vantor::Registry().AddTemplates(module);
    for (const std::string& u : radiocode::Untried(
             module, kRows, {{9687, {}, "the timeout calculator's choice of the timebase it computes for"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
