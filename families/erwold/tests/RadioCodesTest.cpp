// The code of every radio of every Erwold page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "ErwoldView.h"
#include "RadioCodeCheck.h"

namespace {

using radiocode::RadioGroupRow;

constexpr int kAdc = 39004, kCan = 39005, kComparators = 39006, kEmi = 39007, kInterrupts = 39008, kLin = 39009,
              kOscillators = 39010, kResets = 39014, kSmbus = 39015, kSpi = 39016, kTimers = 39017, kUarts = 39018,
              kReference = 39019, kRegulator = 39020, kPca0 = 39023, kPca1 = 39024;
constexpr const char* kPca0Sheet = "Programmable Counter Array 0";
constexpr const char* kPca1Sheet = "Programmable Counter Array 1";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

// Software timer and high-speed output set bit 3, the captures, none and frequency output clear it;
// bit 3 is clear before the PWM radios, which keep it.
#define MODULE_MODES(command, sheet, page, cpm, pwm, before)                                                       \
    {page " mode", command, sheet, page, cpm, 0xFE,                                                                \
     {{7577, 0x00}, {7578, 0x20}, {7579, 0x10}, {7580, 0x30}, {7581, 0x48}, {7582, 0x4C}, {7583, 0x46},             \
      {7584, 0x42}, {7585, 0x42}, {7586, 0x42}, {7587, 0x42}, {7588, 0xC2}},                                         \
     before},                                                                                                      \
    {page " PWM cycle length", command, sheet, page, pwm, 0x03, {{7584, 0}, {7585, 1}, {7586, 2}, {7587, 3}}, before}
#define PCA0_MODULE(page, cpm, before) MODULE_MODES(kPca0, kPca0Sheet, page, cpm, "PCA0PWM", before)
#define PCA1_MODULE(page, cpm) MODULE_MODES(kPca1, kPca1Sheet, page, cpm, "PCA1PWM", nullptr)
#define TIMEBASE(command, sheet, page, md)                                                                         \
    {page " timebase", command, sheet, page, md, 0x0E,                                                             \
     {{7556, 0}, {7557, 2}, {7558, 4}, {7560, 8}, {7561, 10}, {7562, 12}, {7563, 14}}},                             \
    {page " timebase ECI", command, sheet, page, md, 0x0E, {{7559, 6}}, nullptr, nullptr,                          \
     "dialog \"ECI Pin Frequency\"\n  cancel"}
#define HYSTERESIS(page, cptcn)                                                                                    \
    {page " positive hysteresis", kComparators, "Comparators", page, cptcn, 0x0C,                                  \
     {{7645, 0x00}, {7646, 0x04}, {7647, 0x08}, {7648, 0x0C}}},                                                     \
    {page " negative hysteresis", kComparators, "Comparators", page, cptcn, 0x03,                                  \
     {{7649, 0}, {7650, 1}, {7651, 2}, {7652, 3}}}
#define SPLIT_TIMER(page, tmrcn, low, high, l0, l1, l2, h0, h1, h2)                                                \
    {page " mode", kTimers, "Timers", page, tmrcn, 0x08, {{7360, 0x00}, {7361, 0x08}}},                            \
    {page " low byte clock", kTimers, "Timers", page, "CKCON", low, {{l0, low}, {l1, 0x00}, {l2, 0x00}}},           \
    {page " low byte external clock", kTimers, "Timers", page, tmrcn, 0x01, {{l1, 0x00}, {l2, 0x01}}},             \
    {page " high byte clock", kTimers, "Timers", page, "CKCON", high, {{h0, high}, {h1, 0x00}, {h2, 0x00}},         \
     "click 7361"},                                                                                                \
    {page " high byte external clock", kTimers, "Timers", page, tmrcn, 0x01, {{h1, 0x00}, {h2, 0x01}}, "click 7361"}
#define CAPTURE_TIMER(page, tmrcn, tmrcf)                                                                          \
    {page " mode", kTimers, "Timers", page, tmrcn, 0x01, {{7360, 0x00}, {7361, 0x01}}},                            \
    {page " function", kTimers, "Timers", page, tmrcn, 0x02, {{7342, 0x00}, {7343, 0x02}}},                        \
    {page " clock", kTimers, "Timers", page, tmrcf, 0x18, {{7321, 0x00}, {7322, 0x08}, {7323, 0x10}, {7324, 0x18}}}

const std::vector<RadioGroupRow> kRows = {
    // Oscillators
    {"internal oscillator divider", kOscillators, "Oscillators", "Internal Oscillator", "OSCICN", 0x07,
     {{19037, 0}, {19038, 1}, {19039, 2}, {19040, 3}, {19041, 4}, {19042, 5}, {19043, 6}, {19044, 7}}},
    {"external oscillator mode", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x70,
     {{19030, 0x00}, {19031, 0x20}, {19032, 0x30}, {19033, 0x40}, {19034, 0x50}, {19035, 0x60}, {19036, 0x70}}},
    {"external oscillator frequency control", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x07,
     {{19058, 0}, {19059, 1}, {19060, 2}, {19061, 3}, {19062, 4}, {19063, 5}, {19064, 6}, {19065, 7}}, "click 19035"},
    {"clock multiplier input", kOscillators, "Oscillators", "Clock Multiplier", "CLKMUL", 0x03,
     {{7364, 0}, {7365, 1}, {7366, 2}, {7367, 3}}},
    {"clock multiplier scale", kOscillators, "Oscillators", "Clock Multiplier", "CLKMUL", 0x1C,
     {{7368, 0x00}, {7369, 0x0C}, {7370, 0x10}, {7371, 0x14}, {7372, 0x18}, {7373, 0x1C}}},
    {"SYSCLK source internal", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x03, {{7381, 0}}},
    {"SYSCLK source external", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x03, {{7382, 1}}, nullptr,
     nullptr, nullptr, radiocode::kInvalidSysclkOk},
    {"SYSCLK source multiplier", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x03, {{7383, 2}}, nullptr,
     nullptr, "msgbox \"Do you want to enable the Clock Multiplier?\\nNote: system may be unstable if not enabled.\" no"},
    // Timers
    {"Timer 0 mode", kTimers, "Timers", "Timer 0", "TMOD", 0x03, {{7360, 0}, {7361, 1}, {7362, 2}, {7363, 3}}},
    {"Timer 0 prescale", kTimers, "Timers", "Timer 0", "CKCON", 0x03, {{7377, 0}, {7378, 1}, {7379, 2}, {7380, 3}}},
    {"/INT0 trigger", kTimers, "Timers", "Timer 0", "TCON", 0x01, {{7344, 0x00}, {7345, 0x01}}},
    {"TL0 source (C/T)", kTimers, "Timers", "Timer 0", "TMOD", 0x04, {{7321, 0x00}, {7322, 0x00}, {7323, 0x04}}},
    {"TL0 source (clock)", kTimers, "Timers", "Timer 0", "CKCON", 0x04, {{7321, 0x04}, {7322, 0x00}, {7323, 0x00}}},
    {"TH0 source", kTimers, "Timers", "Timer 0", "CKCON", 0x04, {{7384, 0x04}, {7385, 0x00}}, "click 7363\ncheck 7105"},
    {"Timer 1 mode", kTimers, "Timers", "Timer 1", "TMOD", 0x30, {{7360, 0x00}, {7361, 0x10}, {7362, 0x20}, {7363, 0x30}}},
    {"Timer 1 prescale", kTimers, "Timers", "Timer 1", "CKCON", 0x03, {{7377, 0}, {7378, 1}, {7379, 2}, {7380, 3}}},
    {"/INT1 trigger", kTimers, "Timers", "Timer 1", "TCON", 0x04, {{7348, 0x00}, {7349, 0x04}}},
    {"Timer 1 source (C/T)", kTimers, "Timers", "Timer 1", "TMOD", 0x40, {{7321, 0x00}, {7322, 0x00}, {7323, 0x40}}},
    {"Timer 1 source (clock)", kTimers, "Timers", "Timer 1", "CKCON", 0x08, {{7321, 0x08}, {7322, 0x00}, {7323, 0x00}}},
    SPLIT_TIMER("Timer 2", "TMR2CN", 0x10, 0x20, 7392, 7393, 7394, 7386, 7387, 7388),
    SPLIT_TIMER("Timer 3", "TMR3CN", 0x40, 0x80, 7395, 7396, 7397, 7389, 7390, 7391),
    CAPTURE_TIMER("Timer 4", "TMR4CN", "TMR4CF"),
    CAPTURE_TIMER("Timer 5", "TMR5CN", "TMR5CF"),
    // PCA0 and PCA1
    TIMEBASE(kPca0, kPca0Sheet, "PCA0", "PCA0MD"),
    PCA0_MODULE("Module 0", "PCA0CPM0", nullptr),
    PCA0_MODULE("Module 1", "PCA0CPM1", nullptr),
    PCA0_MODULE("Module 2", "PCA0CPM2", nullptr),
    PCA0_MODULE("Module 3", "PCA0CPM3", nullptr),
    PCA0_MODULE("Module 4", "PCA0CPM4", nullptr),
    PCA0_MODULE("Module 5/WDT", "PCA0CPM5", "uncheck 7554"),
    TIMEBASE(kPca1, kPca1Sheet, "PCA1", "PCA1MD"),
    PCA1_MODULE("Module 6", "PCA1CPM6"),
    PCA1_MODULE("Module 7", "PCA1CPM7"),
    PCA1_MODULE("Module 8", "PCA1CPM8"),
    PCA1_MODULE("Module 9", "PCA1CPM9"),
    PCA1_MODULE("Module 10", "PCA1CPM10"),
    PCA1_MODULE("Module 11", "PCA1CPM11"),
    // UARTs, SMBus, SPI0, LIN0, CAN0
    {"UART0 receive condition", kUarts, "UART", "UART0", "SMOD0", 0x80, {{7398, 0x00}, {7399, 0x80}}, "check 7276"},
    {"UART0 stop bit length", kUarts, "UART", "UART0", "SMOD0", 0x01, {{7412, 0x00}, {7413, 0x01}}},
    {"UART0 prescaler", kUarts, "UART", "UART0", "SBCON0", 0x03, {{7410, 0}, {7409, 1}, {7411, 2}, {7408, 3}}},
    {"UART0 parity", kUarts, "UART", "UART0", "SMOD0", 0x60, {{7404, 0x00}, {7405, 0x20}, {7406, 0x40}, {7407, 0x60}},
     "check 7272"},
    {"UART0 data length", kUarts, "UART", "UART0", "SMOD0", 0x0C, {{7400, 0x00}, {7401, 0x04}, {7402, 0x08}, {7403, 0x0C}}},
    {"UART1 mode", kUarts, "UART", "UART1", "SCON1", 0x80, {{7360, 0x00}, {7361, 0x80}}},
    {"UART1 stop bit", kUarts, "UART", "UART1", "SCON1", 0x20, {{7356, 0x00}, {7357, 0x20}}},
    {"UART1 ninth bit", kUarts, "UART", "UART1", "SCON1", 0x20, {{7358, 0x00}, {7359, 0x20}}, "click 7361"},
    {"SMBus clock source", kSmbus, "SMBus", "SMBus", "SMB0CF", 0x03, {{7720, 0}, {7721, 1}, {7722, 2}, {7723, 3}}},
    {"SMBus general call", kSmbus, "SMBus", "SMBus", "SMB0ADR", 0x01, {{7725, 0x00}, {7726, 0x01}}, "check 7699"},
    {"SPI0 master", kSpi, kSpiSheet, "SPI0", "SPI0CFG", 0x40, {{7354, 0x00}, {7355, 0x40}}},
    {"SPI0 phase", kSpi, kSpiSheet, "SPI0", "SPI0CFG", 0x20, {{7332, 0x00}, {7333, 0x20}}},
    {"SPI0 polarity", kSpi, kSpiSheet, "SPI0", "SPI0CFG", 0x10, {{7352, 0x00}, {7353, 0x10}}},
    {"SPI0 wire mode", kSpi, kSpiSheet, "SPI0", "SPI0CN", 0x0C, {{7374, 0x00}, {7375, 0x04}, {7376, 0x08}}, "click 7355"},
    {"LIN0 mode", kLin, "Local Interconnect Network", "LIN0", "LIN0CF", 0x40, {{7677, 0x40}, {7678, 0x00}}},
    {"LIN0 baud rate selection", kLin, "Local Interconnect Network", "LIN0", "LIN0CF", 0x20, {{7679, 0x00}, {7680, 0x20}},
     "click 7678"},
    {"CAN0 clock divider", kCan, "Controller Area Network", "CAN0", "CAN0CFG", 0x03, {{7665, 0}, {7666, 1}, {7667, 2}, {7668, 3}}},
    // ADC0, comparators, reference, regulator, VDD monitor, interrupts, EMIF0
    {"ADC0 start of conversion", kAdc, "ADC", "ADC0", "ADC0CN", 0x03, {{7520, 0}, {7521, 1}, {7522, 3}, {7523, 2}}},
    {"ADC0 tracking", kAdc, "ADC", "ADC0", "ADC0TK", 0x0C, {{7503, 0x08}, {7504, 0x0C}, {7505, 0x04}}},
    HYSTERESIS("Comparator0", "CPT0CN"),
    HYSTERESIS("Comparator1", "CPT1CN"),
    HYSTERESIS("Comparator2", "CPT2CN"),
    {"reference source", kReference, "Voltage Reference", "Voltage Reference", "REF0CN", 0x08, {{7489, 0x00}, {7490, 0x08}}},
    {"ZeroTC", kReference, "Voltage Reference", "Voltage Reference", "REF0CN", 0x20, {{7493, 0x00}, {7495, 0x20}}},
    {"reference level", kReference, "Voltage Reference", "Voltage Reference", "REF0CN", 0x10, {{7496, 0x00}, {7497, 0x10}}},
    {"regulator output", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG0CN", 0x10, {{7500, 0x00}, {7501, 0x10}}},
    {"VDD monitor threshold", kResets, "Reset Sources", "Power-Fail Reset/VDD Monitor", "0:VDM0CN", 0x20,
     {{7689, 0x00}, {7690, 0x20}}},
    {"/INT0 polarity", kInterrupts, "Interrupts", "INT0/INT1 Configuration", "IT01CF", 0x08, {{7346, 0x00}, {7347, 0x08}}},
    {"/INT1 polarity", kInterrupts, "Interrupts", "INT0/INT1 Configuration", "IT01CF", 0x80, {{7350, 0x00}, {7351, 0x80}}},
    {"EMI0 memory mode", kEmi, "EMIF", "EMIF0", "EMI0CF", 0x0C, {{7360, 0x00}, {7361, 0x04}, {7362, 0x08}, {7363, 0x0C}}},
    {"EMI0 multiplexing", kEmi, "EMIF", "EMIF0", "EMI0CF", 0x10, {{7682, 0x00}, {7683, 0x10}}},
};

TEST(ErwoldRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Erwold", "Erwold01", kRows, SCENARIO_RUNNER)); }

TEST(ErwoldRadioCodes, EveryRadioTried) {
    CResourceModule module("erwold-radio-codes-test");
    erwold::Registry().AddTemplates(module);
    for (const std::string& u : radiocode::Untried(
             module, kRows, {{7603, {}, "the timeout calculator's choice of the timebase it computes for"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
