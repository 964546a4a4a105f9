// The code of every radio of every Ulvric page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "UlvricView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

constexpr int kSpi = 44500, kTimers = 44502, kUart = 44503, kOscillators = 44504, kInterrupts = 44505,
              kReference = 44506, kResets = 44507, kComparator = 44508, kAdc = 44510, kPca = 44511, kRegulator = 44516;
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

#define MODULE_MODES(page, cpm, before) RADIOCODE_PCA_MODULE9(kPca, kPcaSheet, page, cpm, 12754, before)

const std::vector<RadioGroupRow> kRows = radiocode::Join({
    // Oscillators
    {
        {"internal oscillator mode", kOscillators, "Oscillators", "Internal Oscillator", "OSCICN", 0xC0,
         {{12843, 0x00}, {12846, 0xC0}}},
        {"internal oscillator divider", kOscillators, "Oscillators", "Internal Oscillator", "OSCICN", 0x07,
         {{12798, 0}, {12799, 1}, {12800, 2}, {12801, 3}, {12802, 4}, {12803, 5}, {12804, 6}, {12805, 7}}},
    },
    radiocode::ExternalOscillatorRows(kOscillators, 12808, 12815),
    {
        {"SYSCLK source", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x01, {{12829, 0x00}}},
        {"SYSCLK source external", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x01, {{12830, 0x01}}, nullptr,
         nullptr, nullptr, radiocode::kInvalidSysclkOk},
        {"SYSCLK divider", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x30,
         {{12825, 0x00}, {12826, 0x10}, {12827, 0x20}, {12828, 0x30}}},
    },
    // Timers
    radiocode::Timer01Rows({kTimers, 12852, 12856, 12862, 12864, 12887, 12885, 12871}),
    {
        {"Timer 2 mode", kTimers, "Timers", "Timer 2", "TMR2CN", 0x08, {{12852, 0x00}, {12853, 0x08}}},
        {"TMR2L clock", kTimers, "Timers", "Timer 2", "CKCON", 0x10, {{12867, 0x10}, {12868, 0x00}, {12869, 0x00}}},
        {"TMR2L external clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x01, {{12868, 0x00}, {12869, 0x01}}},
        {"TMR2H clock", kTimers, "Timers", "Timer 2", "CKCON", 0x20, {{12892, 0x20}, {12893, 0x00}, {12894, 0x00}},
         "click 12853"},
        {"TMR2H external clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x01, {{12893, 0x00}, {12894, 0x01}}, "click 12853"},
    },
    // PCA
    radiocode::PcaTimebaseRows(kPca, kPcaSheet, 12748),
    {
        MODULE_MODES("Module 0", "PCA0CPM0", nullptr),
        MODULE_MODES("Module 1", "PCA0CPM1", nullptr),
        MODULE_MODES("Module 2/WDT", "PCA0CPM2", "uncheck 12746"),
        // UART0, SPI0
        {"UART0 mode", kUart, "UARTs", "UART0", "SCON0", 0x80, {{12852, 0x00}, {12853, 0x80}}},
        {"UART0 stop bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{12908, 0x00}, {12909, 0x20}}},
        {"UART0 ninth bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{12910, 0x00}, {12911, 0x20}}, "click 12853"},
    },
    radiocode::Spi0Rows(kSpi, kSpiSheet, 12665, 12667, 12671, 12674),
    // ADC0, comparator, reference, regulator, VDD monitor, interrupts
    {
        {"ADC0 start of conversion", kAdc, "ADC", "ADC0", "ADC0CN", 0x03, {{12724, 0}, {12725, 3}, {12726, 2}}},
        {"ADC0 tracking", kAdc, "ADC", "ADC0", "ADC0TK", 0x0C, {{12707, 0x08}, {12708, 0x0C}, {12709, 0x04}}},
        {"CP0 positive hysteresis", kComparator, "Comparator", "Comparator0", "CPT0CN", 0x0C,
         {{12503, 0x00}, {12504, 0x04}, {12505, 0x08}, {12506, 0x0C}}},
        {"CP0 negative hysteresis", kComparator, "Comparator", "Comparator0", "CPT0CN", 0x03,
         {{12507, 0}, {12508, 1}, {12509, 2}, {12510, 3}}},
    },
    radiocode::ReferenceRows(kReference, {12687, 12688}, {12692, 12697}, {12698, 12699}),
    radiocode::RegulatorRows(kRegulator, 12704),
    {
        {"VDD monitor threshold", kResets, "Reset Sources", "Power-Fail Reset/VDD Monitor", "0:VDDMON", 0x20,
         {{12682, 0x00}, {12683, 0x20}}},
    },
    radiocode::IntPolarityRows(kInterrupts, 12546, 12548),
});

TEST(UlvricRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Ulvric", "Ulvric01", kRows, SCENARIO_RUNNER)); }

TEST(UlvricRadioCodes, EveryRadioTried) {
    CResourceModule module("ulvric-radio-codes-test");
    ulvric::Registry().AddTemplates(module);
    for (const std::string& u : radiocode::Untried(
             module, kRows, {{12792, {}, "the timeout calculator's choice of the timebase it computes for"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
