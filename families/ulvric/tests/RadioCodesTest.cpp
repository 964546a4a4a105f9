// The code of every radio of every Ulvric page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "UlvricView.h"
#include "RadioCodeCheck.h"

namespace {

using radiocode::RadioGroupRow;

constexpr int kSpi = 44500, kTimers = 44502, kUart = 44503, kOscillators = 44504, kInterrupts = 44505,
              kReference = 44506, kResets = 44507, kComparator = 44508, kAdc = 44510, kPca = 44511, kRegulator = 44516;
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

#define MODULE_MODES(page, cpm, before)                                                                            \
    {page " mode", kPca, kPcaSheet, page, cpm, 0xFE,                                                               \
     {{12754, 0x00}, {12755, 0x20}, {12756, 0x10}, {12757, 0x30}, {12758, 0x48}, {12759, 0x4C}, {12760, 0x46},      \
      {12761, 0x42}, {12762, 0xC2}},                                                                               \
     before}

const std::vector<RadioGroupRow> kRows = {
    // Oscillators
    {"internal oscillator mode", kOscillators, "Oscillators", "Internal Oscillator", "OSCICN", 0xC0,
     {{12843, 0x00}, {12846, 0xC0}}},
    {"internal oscillator divider", kOscillators, "Oscillators", "Internal Oscillator", "OSCICN", 0x07,
     {{12798, 0}, {12799, 1}, {12800, 2}, {12801, 3}, {12802, 4}, {12803, 5}, {12804, 6}, {12805, 7}}},
    {"external oscillator mode", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x70,
     {{12808, 0x00}, {12809, 0x20}, {12810, 0x30}, {12811, 0x40}, {12812, 0x50}, {12813, 0x60}, {12814, 0x70}}},
    {"external oscillator frequency control", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x07,
     {{12815, 0}, {12816, 1}, {12817, 2}, {12818, 3}, {12819, 4}, {12820, 5}, {12821, 6}, {12822, 7}}, "click 12813"},
    {"SYSCLK source", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x01, {{12829, 0x00}}},
    {"SYSCLK source external", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x01, {{12830, 0x01}}, nullptr,
     nullptr, nullptr, radiocode::kInvalidSysclkOk},
    {"SYSCLK divider", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x30,
     {{12825, 0x00}, {12826, 0x10}, {12827, 0x20}, {12828, 0x30}}},
    // Timers
    {"Timer 0 mode", kTimers, "Timers", "Timer 0", "TMOD", 0x03, {{12852, 0}, {12853, 1}, {12854, 2}, {12855, 3}}},
    {"Timer 0 prescale", kTimers, "Timers", "Timer 0", "CKCON", 0x03, {{12856, 0}, {12857, 1}, {12858, 2}, {12859, 3}}},
    {"/INT0 trigger", kTimers, "Timers", "Timer 0", "TCON", 0x01, {{12862, 0x00}, {12863, 0x01}}},
    {"TL0 source (C/T)", kTimers, "Timers", "Timer 0", "TMOD", 0x04, {{12864, 0x00}, {12865, 0x00}, {12866, 0x04}}},
    {"TL0 source (clock)", kTimers, "Timers", "Timer 0", "CKCON", 0x04, {{12864, 0x04}, {12865, 0x00}, {12866, 0x00}}},
    {"TH0 source", kTimers, "Timers", "Timer 0", "CKCON", 0x04, {{12887, 0x04}, {12888, 0x00}}, "click 12855\ncheck 12885"},
    {"Timer 1 mode", kTimers, "Timers", "Timer 1", "TMOD", 0x30,
     {{12852, 0x00}, {12853, 0x10}, {12854, 0x20}, {12855, 0x30}}},
    {"Timer 1 prescale", kTimers, "Timers", "Timer 1", "CKCON", 0x03, {{12856, 0}, {12857, 1}, {12858, 2}, {12859, 3}}},
    {"/INT1 trigger", kTimers, "Timers", "Timer 1", "TCON", 0x04, {{12871, 0x00}, {12872, 0x04}}},
    {"Timer 1 source (C/T)", kTimers, "Timers", "Timer 1", "TMOD", 0x40, {{12864, 0x00}, {12865, 0x00}, {12866, 0x40}}},
    {"Timer 1 source (clock)", kTimers, "Timers", "Timer 1", "CKCON", 0x08, {{12864, 0x08}, {12865, 0x00}, {12866, 0x00}}},
    {"Timer 2 mode", kTimers, "Timers", "Timer 2", "TMR2CN", 0x08, {{12852, 0x00}, {12853, 0x08}}},
    {"TMR2L clock", kTimers, "Timers", "Timer 2", "CKCON", 0x10, {{12867, 0x10}, {12868, 0x00}, {12869, 0x00}}},
    {"TMR2L external clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x01, {{12868, 0x00}, {12869, 0x01}}},
    {"TMR2H clock", kTimers, "Timers", "Timer 2", "CKCON", 0x20, {{12892, 0x20}, {12893, 0x00}, {12894, 0x00}},
     "click 12853"},
    {"TMR2H external clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x01, {{12893, 0x00}, {12894, 0x01}}, "click 12853"},
    // PCA
    {"PCA timebase", kPca, kPcaSheet, "PCA0", "PCA0MD", 0x0E,
     {{12748, 0}, {12749, 2}, {12750, 4}, {12752, 8}, {12753, 10}}},
    {"PCA timebase ECI", kPca, kPcaSheet, "PCA0", "PCA0MD", 0x0E, {{12751, 6}}, nullptr, nullptr,
     "dialog \"ECI Pin Frequency\"\n  cancel"},
    MODULE_MODES("Module 0", "PCA0CPM0", nullptr),
    MODULE_MODES("Module 1", "PCA0CPM1", nullptr),
    MODULE_MODES("Module 2/WDT", "PCA0CPM2", "uncheck 12746"),
    // UART0, SPI0
    {"UART0 mode", kUart, "UARTs", "UART0", "SCON0", 0x80, {{12852, 0x00}, {12853, 0x80}}},
    {"UART0 stop bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{12908, 0x00}, {12909, 0x20}}},
    {"UART0 ninth bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{12910, 0x00}, {12911, 0x20}}, "click 12853"},
    {"SPI0 master", kSpi, kSpiSheet, "SPI0", "SPI0CFG", 0x40, {{12665, 0x00}, {12666, 0x40}}},
    {"SPI0 phase", kSpi, kSpiSheet, "SPI0", "SPI0CFG", 0x20, {{12667, 0x00}, {12668, 0x20}}},
    {"SPI0 polarity", kSpi, kSpiSheet, "SPI0", "SPI0CFG", 0x10, {{12671, 0x00}, {12672, 0x10}}},
    {"SPI0 wire mode", kSpi, kSpiSheet, "SPI0", "SPI0CN", 0x0C, {{12674, 0x00}, {12675, 0x04}, {12676, 0x08}}, "click 12666"},
    // ADC0, comparator, reference, regulator, VDD monitor, interrupts
    {"ADC0 start of conversion", kAdc, "ADC", "ADC0", "ADC0CN", 0x03, {{12724, 0}, {12725, 3}, {12726, 2}}},
    {"ADC0 tracking", kAdc, "ADC", "ADC0", "ADC0TK", 0x0C, {{12707, 0x08}, {12708, 0x0C}, {12709, 0x04}}},
    {"CP0 positive hysteresis", kComparator, "Comparator", "Comparator0", "CPT0CN", 0x0C,
     {{12503, 0x00}, {12504, 0x04}, {12505, 0x08}, {12506, 0x0C}}},
    {"CP0 negative hysteresis", kComparator, "Comparator", "Comparator0", "CPT0CN", 0x03,
     {{12507, 0}, {12508, 1}, {12509, 2}, {12510, 3}}},
    {"reference source", kReference, "Voltage Reference", "Voltage Reference", "REF0CN", 0x08, {{12687, 0x00}, {12688, 0x08}}},
    {"ZeroTC", kReference, "Voltage Reference", "Voltage Reference", "REF0CN", 0x20, {{12692, 0x00}, {12697, 0x20}}},
    {"reference level", kReference, "Voltage Reference", "Voltage Reference", "REF0CN", 0x10, {{12698, 0x00}, {12699, 0x10}}},
    {"regulator output", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG0CN", 0x10, {{12704, 0x00}, {12705, 0x10}}},
    {"VDD monitor threshold", kResets, "Reset Sources", "Power-Fail Reset/VDD Monitor", "0:VDDMON", 0x20,
     {{12682, 0x00}, {12683, 0x20}}},
    {"/INT0 polarity", kInterrupts, "Interrupts", "INT0/INT1 Configuration", "IT01CF", 0x08, {{12546, 0x00}, {12547, 0x08}}},
    {"/INT1 polarity", kInterrupts, "Interrupts", "INT0/INT1 Configuration", "IT01CF", 0x80, {{12548, 0x00}, {12549, 0x80}}},
};

TEST(UlvricRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Ulvric", "Ulvric01", kRows, SCENARIO_RUNNER)); }

TEST(UlvricRadioCodes, EveryRadioTried) {
    CResourceModule module("ulvric-radio-codes-test");
    ulvric::Registry().AddTemplates(module);
    for (const std::string& u : radiocode::Untried(
             module, kRows, {{12792, {}, "the timeout calculator's choice of the timebase it computes for"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
