// The code of every radio of every Galmor page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "GalmorView.h"
#include "RadioCodeRows.h"

namespace {

using radiocode::RadioGroupRow;

constexpr int kSpi = 50500, kSmbus = 50501, kPca = 50502, kInterrupts = 50503, kUart = 50504, kTimers = 50505,
              kOscillators = 50506, kRegulator = 50508, kPrefetch = 50512, kEmi = 50513;
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

// The module modes keep bits 0 and 3; the 8- to 11-bit PWM radios write 0x42 and their cycle length.
#define MODULE_MODES(page, cpm, before)                                                                            \
    {page " mode", kPca, kPcaSheet, page, cpm, 0xF6,                                                               \
     {{22839, 0x00}, {22840, 0x20}, {22841, 0x10}, {22842, 0x30}, {22843, 0x40}, {22844, 0x44}, {22845, 0x46},      \
      {22622, 0x42}, {22623, 0x42}, {22624, 0x42}, {22625, 0x42}, {22846, 0xC2}},                                    \
     before},                                                                                                      \
    {page " PWM cycle length", kPca, kPcaSheet, page, "PCA0PWM", 0x03,                                             \
     {{22622, 0}, {22623, 1}, {22624, 2}, {22625, 3}}, before}

const std::vector<RadioGroupRow> kRows = radiocode::Join({
    // Oscillators
    {
        {"H-F oscillator divider", kOscillators, "Oscillators", "Internal H-F Oscillator", "OSCICN", 0x03,
         {{22736, 0}, {22737, 1}, {22738, 2}, {22739, 3}}},
        {"L-F oscillator divider", kOscillators, "Oscillators", "Internal L-F Oscillator", "OSCLCN", 0x03,
         {{22736, 0}, {22737, 1}, {22738, 2}, {22739, 3}}},
    },
    radiocode::ExternalOscillatorRows(kOscillators, 22750, 22757),
    {
        {"USB clock source", kOscillators, "Oscillators", "USB Clock Source", "CLKSEL", 0x70,
         {{22885, 0x00}, {22886, 0x10}, {22887, 0x20}, {22888, 0x30}, {22889, 0x40}, {22890, 0x50}, {22503, 0x60}}},
        {"SYSCLK source", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x07,
         {{22899, 0}, {22901, 2}, {22902, 3}, {22904, 4}}},
        {"SYSCLK source external", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x07, {{22900, 1}}, nullptr,
         nullptr, nullptr, radiocode::kInvalidSysclkOk},
        {"SYSCLK signal sync", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x08, {{22500, 0x00}, {22501, 0x08}}},
        // Timers
        {"Timer 0 mode", kTimers, "Timers", "Timer 0", "TMOD", 0x03, {{22626, 0}, {22627, 1}, {22628, 2}, {22629, 3}}},
        {"Timer 0 clock", kTimers, "Timers", "Timer 0", "CKCON", 0x03, {{22630, 0}, {22631, 1}, {22632, 2}, {22633, 3}}},
        {"/INT0 trigger", kTimers, "Timers", "Timer 0", "TCON", 0x01, {{22636, 0x00}, {22637, 0x01}}},
        {"TL0 source (C/T)", kTimers, "Timers", "Timer 0", "TMOD", 0x04, {{22638, 0x00}, {22639, 0x00}, {22640, 0x04}}},
        {"TL0 source (clock)", kTimers, "Timers", "Timer 0", "CKCON", 0x04, {{22638, 0x04}, {22639, 0x00}, {22640, 0x00}}},
        {"TH0 source", kTimers, "Timers", "Timer 0", "CKCON", 0x04, {{22671, 0x04}, {22673, 0x00}}, "click 22629\ncheck 22667"},
        {"Timer 1 mode", kTimers, "Timers", "Timer 1", "TMOD", 0x30,
         {{22626, 0x00}, {22627, 0x10}, {22628, 0x20}, {22629, 0x30}}},
        {"Timer 1 clock", kTimers, "Timers", "Timer 1", "CKCON", 0x03, {{22630, 0}, {22631, 1}, {22632, 2}, {22633, 3}}},
        {"/INT1 trigger", kTimers, "Timers", "Timer 1", "TCON", 0x04, {{22645, 0x00}, {22646, 0x04}}},
        {"Timer 1 source (C/T)", kTimers, "Timers", "Timer 1", "TMOD", 0x40, {{22638, 0x00}, {22639, 0x00}, {22640, 0x40}}},
        {"Timer 1 source (clock)", kTimers, "Timers", "Timer 1", "CKCON", 0x08, {{22638, 0x08}, {22639, 0x00}, {22640, 0x00}}},
        {"Timer 2 mode", kTimers, "Timers", "Timer 2", "TMR2CN", 0x08, {{22626, 0x00}, {22627, 0x08}}},
        {"Timer 2 capture source", kTimers, "Timers", "Timer 2", "TMR2CN", 0x02, {{22522, 0x00}, {22524, 0x02}}},
        {"TL2 clock", kTimers, "Timers", "Timer 2", "CKCON", 0x10, {{22641, 0x10}, {22642, 0x00}, {22643, 0x00}}},
        {"TL2 external clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x01, {{22642, 0x00}, {22643, 0x01}}},
        {"TH2 clock", kTimers, "Timers", "Timer 2", "CKCON", 0x20, {{22705, 0x20}, {22707, 0x00}, {22708, 0x00}}, "click 22627"},
        {"TH2 external clock", kTimers, "Timers", "Timer 2", "TMR2CN", 0x01, {{22707, 0x00}, {22708, 0x01}}, "click 22627"},
        {"Timer 3 mode", kTimers, "Timers", "Timer 3", "TMR3CN", 0x08, {{22626, 0x00}, {22627, 0x08}}},
        {"Timer 3 capture source", kTimers, "Timers", "Timer 3", "TMR3CN", 0x02, {{22522, 0x00}, {22524, 0x02}}},
        {"TL3 clock", kTimers, "Timers", "Timer 3", "CKCON", 0x40, {{22699, 0x40}, {22701, 0x00}, {22703, 0x00}}},
        {"TL3 external clock", kTimers, "Timers", "Timer 3", "TMR3CN", 0x01, {{22701, 0x00}, {22703, 0x01}}},
        {"TH3 clock", kTimers, "Timers", "Timer 3", "CKCON", 0x80, {{22693, 0x80}, {22695, 0x00}, {22697, 0x00}}, "click 22627"},
        {"TH3 external clock", kTimers, "Timers", "Timer 3", "TMR3CN", 0x01, {{22695, 0x00}, {22697, 0x01}}, "click 22627"},
    },
    // PCA
    radiocode::PcaTimebaseRows(kPca, kPcaSheet, 22833),
    {
        MODULE_MODES("Module 0", "PCA0CPM0", nullptr),
        MODULE_MODES("Module 1", "PCA0CPM1", nullptr),
        MODULE_MODES("Module 2", "PCA0CPM2", "uncheck 22504"),
        // UARTs
        {"UART0 mode", kUart, "UARTs", "UART0", "SCON0", 0x80, {{22626, 0x00}, {22627, 0x80}}},
        {"UART0 stop bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{22709, 0x00}, {22710, 0x20}}},
        {"UART0 ninth bit", kUart, "UARTs", "UART0", "SCON0", 0x20, {{22711, 0x00}, {22713, 0x20}}, "click 22627"},
        {"UART1 receive condition", kUart, "UARTs", "UART1", "SMOD1", 0x80, {{22544, 0x00}, {22546, 0x80}}, "check 22556"},
        {"UART1 stop bit length", kUart, "UARTs", "UART1", "SMOD1", 0x01, {{22558, 0x00}, {22560, 0x01}}},
        {"UART1 prescaler", kUart, "UARTs", "UART1", "SBCON1", 0x03, {{22568, 0}, {22570, 1}, {22572, 2}, {22574, 3}}},
        {"UART1 parity", kUart, "UARTs", "UART1", "SMOD1", 0x60, {{22534, 0x00}, {22536, 0x20}, {22538, 0x40}, {22540, 0x60}},
         "check 22542"},
        {"UART1 data length", kUart, "UARTs", "UART1", "SMOD1", 0x0C,
         {{22548, 0x00}, {22550, 0x04}, {22552, 0x08}, {22554, 0x0C}}},
        // SMBus
        {"SMBus clock source", kSmbus, "SMBus", "SMBus", "SMB0CF", 0x03, {{22876, 0}, {22877, 1}, {22878, 2}, {22879, 3}}},
    },
    // SPI0
    radiocode::Spi0Rows(kSpi, kSpiSheet, 22781, 22783, 22787, 22790),
    // Interrupts
    radiocode::IntPolarityRows(kInterrupts, 22765, 22767),
    // Voltage regulator, prefetch engine, EMI
    {
        {"regulator mode", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG01CN", 0x10, {{22894, 0x00}, {22895, 0x10}}},
        {"flash write grouping", kPrefetch, "Prefetch Engine", "Prefetch Engine", "PFE0CN", 0x01, {{22905, 0x00}, {22906, 0x01}}},
        {"EMI0 memory mode", kEmi, "EMI", "EMI0", "EMI0CF", 0x0C, {{22626, 0x00}, {22627, 0x04}, {22628, 0x08}, {22629, 0x0C}}},
        {"EMI0 multiplexing", kEmi, "EMI", "EMI0", "EMI0CF", 0x10, {{22716, 0x00}, {22718, 0x10}}},
    },
});

TEST(GalmorRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Galmor", "Galmor03", kRows, SCENARIO_RUNNER)); }

TEST(GalmorRadioCodes, EveryRadioTried) {
    CResourceModule module("galmor-radio-codes-test");
    galmor::Registry().AddTemplates(module);
    for (const std::string& u : radiocode::Untried(
             module, kRows,
             {{22694, {}, "the timeout calculator's choice of the timebase it computes for"},
              {22676, {22620, 22621}, "the general call radios: the SMBus record holds SMB0CF alone"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
