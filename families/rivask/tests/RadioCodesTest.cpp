// The code of every radio of every Rivask page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "RivaskView.h"
#include "RadioCodeCheck.h"

namespace {

using radiocode::RadioGroupRow;

constexpr int kLin = 50000, kUart = 50001, kOscillators = 50002, kInterrupts = 50003, kSpi = 50004, kReference = 50005,
              kAdc = 50006, kRegulator = 50007, kComparators = 50012, kTimers = 50013, kResets = 50014, kPca = 50019,
              kSmbus = 50020;
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

#define MODULE_MODES(page, cpm, before) RADIOCODE_PCA_MODULE(kPca, kPcaSheet, page, cpm, 18368, before)
#define HYSTERESIS(page, cptcn) RADIOCODE_HYSTERESIS(kComparators, "Comparators", page, cptcn, 18149)
#define SPLIT_TIMER(page, tmrcn, low, high, l0, l1, l2, h0, h1, h2)                                                \
    {page " mode", kTimers, "Timers", page, tmrcn, 0x08, {{18082, 0x00}, {18083, 0x08}}},                          \
    {page " low byte clock", kTimers, "Timers", page, "CKCON", low, {{l0, low}, {l1, 0x00}, {l2, 0x00}}},           \
    {page " low byte external clock", kTimers, "Timers", page, tmrcn, 0x01, {{l1, 0x00}, {l2, 0x01}}},             \
    {page " high byte clock", kTimers, "Timers", page, "CKCON", high, {{h0, high}, {h1, 0x00}, {h2, 0x00}},         \
     "click 18083"},                                                                                               \
    {page " high byte external clock", kTimers, "Timers", page, tmrcn, 0x01, {{h1, 0x00}, {h2, 0x01}}, "click 18083"}

const std::vector<RadioGroupRow> kRows = {
    // Oscillators
    {"internal oscillator divider", kOscillators, "Oscillators", "Internal Oscillator", "OSCICN", 0x07,
     {{18195, 0}, {18196, 1}, {18197, 2}, {18198, 3}, {18199, 4}, {18200, 5}, {18201, 6}, {18202, 7}}},
    {"external oscillator mode", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x70,
     {{18188, 0x00}, {18189, 0x20}, {18190, 0x30}, {18191, 0x40}, {18192, 0x50}, {18193, 0x60}, {18194, 0x70}}},
    {"external oscillator frequency control", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x07,
     {{18216, 0}, {18217, 1}, {18218, 2}, {18219, 3}, {18220, 4}, {18221, 5}, {18222, 6}, {18223, 7}}, "click 18193"},
    {"clock multiplier input", kOscillators, "Oscillators", "Clock Multiplier", "CLKMUL", 0x03,
     {{18203, 0}, {18204, 1}, {18205, 2}, {18206, 3}}},
    {"clock multiplier scale", kOscillators, "Oscillators", "Clock Multiplier", "CLKMUL", 0x1C,
     {{18207, 0x00}, {18208, 0x0C}, {18209, 0x10}, {18210, 0x14}, {18211, 0x18}, {18212, 0x1C}}},
    {"SYSCLK source internal", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x03, {{18213, 0}}},
    {"SYSCLK source external", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x03, {{18214, 1}}, nullptr,
     nullptr, nullptr, radiocode::kInvalidSysclkOk},
    {"SYSCLK source multiplier", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x03, {{18215, 2}}, nullptr,
     nullptr, "msgbox \"Do you want to enable the Clock Multiplier?\\nNote: system may be unstable if not enabled.\" no"},
    // Timers
    {"Timer 0 mode", kTimers, "Timers", "Timer 0", "TMOD", 0x03, {{18082, 0}, {18083, 1}, {18084, 2}, {18085, 3}}},
    {"Timer 0 prescale", kTimers, "Timers", "Timer 0", "CKCON", 0x03, {{18178, 0}, {18179, 1}, {18180, 2}, {18181, 3}}},
    {"/INT0 trigger", kTimers, "Timers", "Timer 0", "TCON", 0x01, {{18091, 0x00}, {18092, 0x01}}},
    {"TL0 source (C/T)", kTimers, "Timers", "Timer 0", "TMOD", 0x04, {{18093, 0x00}, {18094, 0x00}, {18095, 0x04}}},
    {"TL0 source (clock)", kTimers, "Timers", "Timer 0", "CKCON", 0x04, {{18093, 0x04}, {18094, 0x00}, {18095, 0x00}}},
    {"TH0 source", kTimers, "Timers", "Timer 0", "CKCON", 0x04, {{18117, 0x04}, {18118, 0x00}}, "click 18085\ncheck 18115"},
    {"Timer 1 mode", kTimers, "Timers", "Timer 1", "TMOD", 0x30,
     {{18082, 0x00}, {18083, 0x10}, {18084, 0x20}, {18085, 0x30}}},
    {"Timer 1 prescale", kTimers, "Timers", "Timer 1", "CKCON", 0x03, {{18178, 0}, {18179, 1}, {18180, 2}, {18181, 3}}},
    {"/INT1 trigger", kTimers, "Timers", "Timer 1", "TCON", 0x04, {{18100, 0x00}, {18101, 0x04}}},
    {"Timer 1 source (C/T)", kTimers, "Timers", "Timer 1", "TMOD", 0x40, {{18093, 0x00}, {18094, 0x00}, {18095, 0x40}}},
    {"Timer 1 source (clock)", kTimers, "Timers", "Timer 1", "CKCON", 0x08, {{18093, 0x08}, {18094, 0x00}, {18095, 0x00}}},
    SPLIT_TIMER("Timer 2", "TMR2CN", 0x10, 0x20, 18096, 18097, 18098, 18123, 18124, 18125),
    SPLIT_TIMER("Timer 3", "TMR3CN", 0x40, 0x80, 18020, 18021, 18022, 18023, 18024, 18025),
    // PCA
    {"PCA timebase", kPca, kPcaSheet, "PCA0", "PCA0MD", 0x0E,
     {{18346, 0}, {18347, 2}, {18348, 4}, {18350, 8}, {18351, 10}}},
    {"PCA timebase ECI", kPca, kPcaSheet, "PCA0", "PCA0MD", 0x0E, {{18349, 6}}, nullptr, nullptr,
     "dialog \"ECI Pin Frequency\"\n  cancel"},
    MODULE_MODES("Module 0", "PCA0CPM0", nullptr),
    MODULE_MODES("Module 1", "PCA0CPM1", nullptr),
    MODULE_MODES("Module 2", "PCA0CPM2", nullptr),
    MODULE_MODES("Module 3", "PCA0CPM3", nullptr),
    MODULE_MODES("Module 4", "PCA0CPM4", nullptr),
    MODULE_MODES("Module 5/WDT", "PCA0CPM5", "uncheck 18344"),
    // UART0, SMBus, SPI0, LIN0
    {"UART0 receive condition", kUart, "UART", "UART0", "SMOD0", 0x80, {{18039, 0x00}, {18040, 0x80}}, "check 18045"},
    {"UART0 stop bit length", kUart, "UART", "UART0", "SMOD0", 0x01, {{18046, 0x00}, {18047, 0x01}}},
    {"UART0 parity", kUart, "UART", "UART0", "SMOD0", 0x60, {{18034, 0x00}, {18035, 0x20}, {18036, 0x40}, {18037, 0x60}},
     "check 18038"},
    {"UART0 data length", kUart, "UART", "UART0", "SMOD0", 0x0C,
     {{18041, 0x00}, {18042, 0x04}, {18043, 0x08}, {18044, 0x0C}}},
    {"UART0 prescaler", kUart, "UART", "UART0", "SBCON0", 0x03, {{18051, 0}, {18052, 1}, {18053, 2}, {18054, 3}}},
    {"SMBus clock source", kSmbus, "SMBus", "SMBus", "SMB0CF", 0x03, {{18410, 0}, {18411, 1}, {18412, 2}, {18413, 3}}},
    {"SMBus general call", kSmbus, "SMBus", "SMBus", "SMB0ADR", 0x01, {{18415, 0x00}, {18416, 0x01}}, "check 18390"},
    {"SPI0 master", kSpi, kSpiSheet, "SPI0", "SPI0CFG", 0x40, {{18271, 0x00}, {18272, 0x40}}},
    {"SPI0 phase", kSpi, kSpiSheet, "SPI0", "SPI0CFG", 0x20, {{18273, 0x00}, {18274, 0x20}}},
    {"SPI0 polarity", kSpi, kSpiSheet, "SPI0", "SPI0CFG", 0x10, {{18277, 0x00}, {18278, 0x10}}},
    {"SPI0 wire mode", kSpi, kSpiSheet, "SPI0", "SPI0CN", 0x0C, {{18280, 0x00}, {18281, 0x04}, {18282, 0x08}}, "click 18272"},
    {"LIN0 mode", kLin, "Local Interconnect Network", "LIN0", "LIN0CF", 0x40, {{18386, 0x00}, {18387, 0x40}}},
    {"LIN0 baud rate selection", kLin, "Local Interconnect Network", "LIN0", "LIN0CF", 0x20, {{18388, 0x00}, {18389, 0x20}},
     "click 18387"},
    // ADC0, comparators, reference, regulator, VDD monitor, interrupts
    {"ADC0 start of conversion", kAdc, "ADC", "ADC0", "ADC0CN", 0x03, {{18308, 0}, {18309, 1}, {18310, 3}, {18311, 2}}},
    {"ADC0 tracking", kAdc, "ADC", "ADC0", "ADC0TK", 0x0C, {{18291, 0x08}, {18292, 0x0C}, {18293, 0x04}}},
    HYSTERESIS("Comparator0", "CPT0CN"),
    HYSTERESIS("Comparator1", "CPT1CN"),
    {"reference source", kReference, "Voltage Reference", "Voltage Reference", "REF0CN", 0x08, {{18063, 0x00}, {18064, 0x08}}},
    {"ZeroTC", kReference, "Voltage Reference", "Voltage Reference", "REF0CN", 0x20, {{18068, 0x00}, {18069, 0x20}}},
    {"reference level", kReference, "Voltage Reference", "Voltage Reference", "REF0CN", 0x10, {{18073, 0x00}, {18074, 0x10}}},
    {"regulator output", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG0CN", 0x10, {{18079, 0x00}, {18080, 0x10}}},
    {"VDD monitor threshold", kResets, "Reset Sources", "Power-Fail Reset/VDD Monitor", "0:VDM0CN", 0x20,
     {{18058, 0x00}, {18059, 0x20}}},
    {"/INT0 polarity", kInterrupts, "Interrupts", "INT0/INT1 Configuration", "IT01CF", 0x08, {{18265, 0x00}, {18266, 0x08}}},
    {"/INT1 polarity", kInterrupts, "Interrupts", "INT0/INT1 Configuration", "IT01CF", 0x80, {{18267, 0x00}, {18268, 0x80}}},
};

TEST(RivaskRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Rivask", "Rivask01", kRows, SCENARIO_RUNNER)); }

TEST(RivaskRadioCodes, EveryRadioTried) {
    CResourceModule module("rivask-radio-codes-test");
    rivask::Registry().AddTemplates(module);
    for (const std::string& u : radiocode::Untried(
             module, kRows, {{18168, {}, "the timeout calculator's choice of the timebase it computes for"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
