// The code of every radio of every Vantor page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "VantorView.h"
#include "RadioCodeCheck.h"

namespace {

using radiocode::RadioGroupRow;

constexpr int kTimers = 41501, kUart = 41502, kOscillators = 41503, kInterrupts = 41504, kReference = 41505,
              kSpi = 41507, kComparators = 41508, kAdc = 41510, kPca = 41511, kSmbus = 41512, kRegulator = 41517;
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

#define MODULE_MODES(page, cpm, before)                                                                            \
    {page " mode", kPca, kPcaSheet, page, cpm, 0xFE,                                                               \
     {{9618, 0x00}, {9619, 0x20}, {9620, 0x10}, {9621, 0x30}, {9622, 0x48}, {9623, 0x4C}, {9624, 0x46},             \
      {9625, 0x42}, {9626, 0xC2}},                                                                                 \
     before}
#define HYSTERESIS(page, cptcn)                                                                                    \
    {page " positive hysteresis", kComparators, "Comparator", page, cptcn, 0x0C,                                   \
     {{9583, 0x00}, {9584, 0x04}, {9585, 0x08}, {9586, 0x0C}}},                                                     \
    {page " negative hysteresis", kComparators, "Comparator", page, cptcn, 0x03,                                   \
     {{9587, 0}, {9588, 1}, {9589, 2}, {9590, 3}}}

const std::vector<RadioGroupRow> kRows = {
    // Oscillators
    {"internal oscillator divider", kOscillators, "Oscillators", "Internal Oscillator", "OSCICN", 0x03,
     {{9699, 0}, {9700, 1}, {9701, 2}, {9702, 3}}},
    {"external oscillator mode", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x70,
     {{9709, 0x00}, {9710, 0x20}, {9711, 0x30}, {9712, 0x40}, {9713, 0x50}}},
    {"external oscillator frequency control", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x07,
     {{9714, 0}, {9715, 1}, {9716, 2}, {9717, 3}, {9718, 4}, {9719, 5}, {9720, 6}, {9721, 7}}, "click 9712"},
    // Timers
    {"Timer 0 mode", kTimers, "Timers", "Timer 0", "TMOD", 0x03, {{9500, 0}, {9501, 1}, {9502, 2}, {9503, 3}}},
    {"Timer 0 prescale", kTimers, "Timers", "Timer 0", "CKCON", 0x03, {{9504, 0}, {9505, 1}, {9506, 2}, {9507, 3}}},
    {"/INT0 trigger", kTimers, "Timers", "Timer 0", "TCON", 0x01, {{9510, 0x00}, {9511, 0x01}}},
    {"TL0 source (C/T)", kTimers, "Timers", "Timer 0", "TMOD", 0x04, {{9512, 0x00}, {9513, 0x00}, {9514, 0x04}}},
    {"TL0 source (clock)", kTimers, "Timers", "Timer 0", "CKCON", 0x04, {{9512, 0x04}, {9513, 0x00}, {9514, 0x00}}},
    {"TH0 source", kTimers, "Timers", "Timer 0", "CKCON", 0x04, {{9536, 0x04}, {9537, 0x00}}, "click 9503\ncheck 9534"},
    {"Timer 1 mode", kTimers, "Timers", "Timer 1", "TMOD", 0x30, {{9500, 0x00}, {9501, 0x10}, {9502, 0x20}, {9503, 0x30}}},
    {"Timer 1 prescale", kTimers, "Timers", "Timer 1", "CKCON", 0x03, {{9504, 0}, {9505, 1}, {9506, 2}, {9507, 3}}},
    {"/INT1 trigger", kTimers, "Timers", "Timer 1", "TCON", 0x04, {{9519, 0x00}, {9520, 0x04}}},
    {"Timer 1 source (C/T)", kTimers, "Timers", "Timer 1", "TMOD", 0x40, {{9512, 0x00}, {9513, 0x00}, {9514, 0x40}}},
    {"Timer 1 source (clock)", kTimers, "Timers", "Timer 1", "CKCON", 0x08, {{9512, 0x08}, {9513, 0x00}, {9514, 0x00}}},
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
    {"SPI0 master", kSpi, kSpiSheet, "SPI0", "SPI0CFG", 0x40, {{9753, 0x00}, {9754, 0x40}}},
    {"SPI0 phase", kSpi, kSpiSheet, "SPI0", "SPI0CFG", 0x20, {{9755, 0x00}, {9756, 0x20}}},
    {"SPI0 polarity", kSpi, kSpiSheet, "SPI0", "SPI0CFG", 0x10, {{9759, 0x00}, {9760, 0x10}}},
    {"SPI0 wire mode", kSpi, kSpiSheet, "SPI0", "SPI0CN", 0x0C, {{9762, 0x00}, {9763, 0x04}, {9764, 0x08}}, "click 9754"},
    // ADC0, comparators, reference, regulator, interrupts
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
    {"/INT0 polarity", kInterrupts, "Interrupts", "INT0/INT1 Configuration", "IT01CF", 0x08, {{9749, 0x00}, {9750, 0x08}}},
    {"/INT1 polarity", kInterrupts, "Interrupts", "INT0/INT1 Configuration", "IT01CF", 0x80, {{9751, 0x00}, {9752, 0x80}}},
};

TEST(VantorRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Vantor", "Vantor01", kRows, SCENARIO_RUNNER)); }

TEST(VantorRadioCodes, EveryRadioTried) {
    CResourceModule module("vantor-radio-codes-test");
    vantor::Registry().AddTemplates(module);
    for (const std::string& u : radiocode::Untried(
             module, kRows, {{9687, {}, "the timeout calculator's choice of the timebase it computes for"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
