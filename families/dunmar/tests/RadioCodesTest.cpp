// The code of every radio of every Dunmar page: each radio clicked on its page, and after OK its
// register holds the radio's code in the group's bits.
#include "DunmarView.h"
#include "RadioCodeCheck.h"

namespace {

using radiocode::RadioGroupRow;

constexpr int kLin = 50100, kCan = 50101, kUart = 50102, kEmi = 50103, kOscillators = 50104, kInterrupts = 50105,
              kSpi = 50106, kReference = 50107, kAdc = 50108, kRegulator = 50109, kComparators = 50114, kTimers = 50115,
              kResets = 50116, kPca = 50121, kSmbus = 50122;
constexpr const char* kPcaSheet = "Programmable Counter Array";
constexpr const char* kSpiSheet = "Enhanced Serial Peripheral Interface";

#define MODULE_MODES(page, cpm, before) RADIOCODE_PCA_MODULE(kPca, kPcaSheet, page, cpm, 19386, before)
#define HYSTERESIS(page, cptcn) RADIOCODE_HYSTERESIS(kComparators, "Comparators", page, cptcn, 19274)
#define SPLIT_TIMER(page, tmrcn, low, high, l0, l1, l2, h0, h1, h2)                                                \
    {page " mode", kTimers, "Timers", page, tmrcn, 0x08, {{19207, 0x00}, {19208, 0x08}}},                          \
    {page " low byte clock", kTimers, "Timers", page, "CKCON", low, {{l0, low}, {l1, 0x00}, {l2, 0x00}}},           \
    {page " low byte external clock", kTimers, "Timers", page, tmrcn, 0x01, {{l1, 0x00}, {l2, 0x01}}},             \
    {page " high byte clock", kTimers, "Timers", page, "CKCON", high, {{h0, high}, {h1, 0x00}, {h2, 0x00}},         \
     "click 19208"},                                                                                               \
    {page " high byte external clock", kTimers, "Timers", page, tmrcn, 0x01, {{h1, 0x00}, {h2, 0x01}}, "click 19208"}

const std::vector<RadioGroupRow> kRows = {
    // Oscillators
    {"internal oscillator divider", kOscillators, "Oscillators", "Internal Oscillator", "OSCICN", 0x07,
     {{19037, 0}, {19038, 1}, {19039, 2}, {19040, 3}, {19041, 4}, {19042, 5}, {19043, 6}, {19044, 7}}},
    {"external oscillator mode", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x70,
     {{19030, 0x00}, {19031, 0x20}, {19032, 0x30}, {19033, 0x40}, {19034, 0x50}, {19035, 0x60}, {19036, 0x70}}},
    {"external oscillator frequency control", kOscillators, "Oscillators", "External Oscillator", "OSCXCN", 0x07,
     {{19058, 0}, {19059, 1}, {19060, 2}, {19061, 3}, {19062, 4}, {19063, 5}, {19064, 6}, {19065, 7}}, "click 19035"},
    {"clock multiplier input", kOscillators, "Oscillators", "Clock Multiplier", "CLKMUL", 0x03,
     {{19045, 0}, {19046, 1}, {19047, 2}, {19048, 3}}},
    {"clock multiplier scale", kOscillators, "Oscillators", "Clock Multiplier", "CLKMUL", 0x1C,
     {{19049, 0x00}, {19050, 0x0C}, {19051, 0x10}, {19052, 0x14}, {19053, 0x18}, {19054, 0x1C}}},
    {"SYSCLK source internal", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x03, {{19055, 0}}},
    {"SYSCLK source external", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x03, {{19056, 1}}, nullptr,
     nullptr, nullptr, radiocode::kInvalidSysclkOk},
    {"SYSCLK source multiplier", kOscillators, "Oscillators", "SYSCLK Select", "CLKSEL", 0x03, {{19057, 2}}, nullptr,
     nullptr, "msgbox \"Do you want to enable the Clock Multiplier?\\nNote: system may be unstable if not enabled.\" no"},
    // Timers
    {"Timer 0 mode", kTimers, "Timers", "Timer 0", "TMOD", 0x03, {{19207, 0}, {19208, 1}, {19209, 2}, {19210, 3}}},
    {"Timer 0 prescale", kTimers, "Timers", "Timer 0", "CKCON", 0x03, {{19303, 0}, {19304, 1}, {19305, 2}, {19306, 3}}},
    {"/INT0 trigger", kTimers, "Timers", "Timer 0", "TCON", 0x01, {{19216, 0x00}, {19217, 0x01}}},
    {"TL0 source (C/T)", kTimers, "Timers", "Timer 0", "TMOD", 0x04, {{19218, 0x00}, {19219, 0x00}, {19220, 0x04}}},
    {"TL0 source (clock)", kTimers, "Timers", "Timer 0", "CKCON", 0x04, {{19218, 0x04}, {19219, 0x00}, {19220, 0x00}}},
    {"TH0 source", kTimers, "Timers", "Timer 0", "CKCON", 0x04, {{19242, 0x04}, {19243, 0x00}}, "click 19210\ncheck 19240"},
    {"Timer 1 mode", kTimers, "Timers", "Timer 1", "TMOD", 0x30,
     {{19207, 0x00}, {19208, 0x10}, {19209, 0x20}, {19210, 0x30}}},
    {"Timer 1 prescale", kTimers, "Timers", "Timer 1", "CKCON", 0x03, {{19303, 0}, {19304, 1}, {19305, 2}, {19306, 3}}},
    {"/INT1 trigger", kTimers, "Timers", "Timer 1", "TCON", 0x04, {{19225, 0x00}, {19226, 0x04}}},
    {"Timer 1 source (C/T)", kTimers, "Timers", "Timer 1", "TMOD", 0x40, {{19218, 0x00}, {19219, 0x00}, {19220, 0x40}}},
    {"Timer 1 source (clock)", kTimers, "Timers", "Timer 1", "CKCON", 0x08, {{19218, 0x08}, {19219, 0x00}, {19220, 0x00}}},
    SPLIT_TIMER("Timer 2", "TMR2CN", 0x10, 0x20, 19221, 19222, 19223, 19248, 19249, 19250),
    SPLIT_TIMER("Timer 3", "TMR3CN", 0x40, 0x80, 19145, 19146, 19147, 19148, 19149, 19150),
    // PCA
    {"PCA timebase", kPca, kPcaSheet, "PCA0", "PCA0MD", 0x0E,
     {{19364, 0}, {19365, 2}, {19366, 4}, {19368, 8}, {19369, 10}}},
    {"PCA timebase ECI", kPca, kPcaSheet, "PCA0", "PCA0MD", 0x0E, {{19367, 6}}, nullptr, nullptr,
     "dialog \"ECI Pin Frequency\"\n  cancel"},
    MODULE_MODES("Module 0", "PCA0CPM0", nullptr),
    MODULE_MODES("Module 1", "PCA0CPM1", nullptr),
    MODULE_MODES("Module 2", "PCA0CPM2", nullptr),
    MODULE_MODES("Module 3", "PCA0CPM3", nullptr),
    MODULE_MODES("Module 4", "PCA0CPM4", nullptr),
    MODULE_MODES("Module 5/WDT", "PCA0CPM5", "uncheck 19362"),
    // UART0, SMBus, SPI0, LIN0, CAN0
    {"UART0 receive condition", kUart, "UART", "UART0", "SMOD0", 0x80, {{19164, 0x00}, {19165, 0x80}}, "check 19170"},
    {"UART0 stop bit length", kUart, "UART", "UART0", "SMOD0", 0x01, {{19171, 0x00}, {19172, 0x01}}},
    {"UART0 prescaler", kUart, "UART", "UART0", "SBCON0", 0x03, {{19176, 0}, {19177, 1}, {19178, 2}, {19179, 3}}},
    {"UART0 parity", kUart, "UART", "UART0", "SMOD0", 0x60, {{19159, 0x00}, {19160, 0x20}, {19161, 0x40}, {19162, 0x60}},
     "check 19163"},
    {"UART0 data length", kUart, "UART", "UART0", "SMOD0", 0x0C,
     {{19166, 0x00}, {19167, 0x04}, {19168, 0x08}, {19169, 0x0C}}},
    {"SMBus clock source", kSmbus, "SMBus", "SMBus", "SMB0CF", 0x03, {{19443, 0}, {19444, 1}, {19445, 2}, {19446, 3}}},
    {"SMBus general call", kSmbus, "SMBus", "SMBus", "SMB0ADR", 0x01, {{19448, 0x00}, {19449, 0x01}}, "check 19422"},
    {"SPI0 master", kSpi, kSpiSheet, "SPI0", "SPI0CFG", 0x40, {{19124, 0x00}, {19125, 0x40}}},
    {"SPI0 phase", kSpi, kSpiSheet, "SPI0", "SPI0CFG", 0x20, {{19126, 0x00}, {19127, 0x20}}},
    {"SPI0 polarity", kSpi, kSpiSheet, "SPI0", "SPI0CFG", 0x10, {{19130, 0x00}, {19131, 0x10}}},
    {"SPI0 wire mode", kSpi, kSpiSheet, "SPI0", "SPI0CN", 0x0C, {{19133, 0x00}, {19134, 0x04}, {19135, 0x08}}, "click 19125"},
    {"LIN0 mode", kLin, "Local Interconnect Network", "LIN0", "LIN0CF", 0x40, {{19412, 0x00}, {19413, 0x40}}},
    {"LIN0 baud rate selection", kLin, "Local Interconnect Network", "LIN0", "LIN0CF", 0x20, {{19414, 0x00}, {19415, 0x20}},
     "click 19413"},
    {"CAN0 clock divider", kCan, "Controller Area Network", "CAN0", "CAN0CFG", 0x03, {{19400, 0}, {19401, 1}, {19402, 2}, {19403, 3}}},
    // ADC0, comparators, reference, regulator, VDD monitor, interrupts, EMIF
    {"ADC0 start of conversion", kAdc, "ADC", "ADC0", "ADC0CN", 0x03, {{19326, 0}, {19327, 1}, {19328, 3}, {19329, 2}}},
    {"ADC0 tracking", kAdc, "ADC", "ADC0", "ADC0TK", 0x0C, {{19309, 0x08}, {19310, 0x0C}, {19311, 0x04}}},
    HYSTERESIS("Comparator0", "CPT0CN"),
    HYSTERESIS("Comparator1", "CPT1CN"),
    {"reference source", kReference, "Voltage Reference", "Voltage Reference", "REF0CN", 0x08, {{19188, 0x00}, {19189, 0x08}}},
    {"ZeroTC", kReference, "Voltage Reference", "Voltage Reference", "REF0CN", 0x20, {{19193, 0x00}, {19194, 0x20}}},
    {"reference level", kReference, "Voltage Reference", "Voltage Reference", "REF0CN", 0x10, {{19198, 0x00}, {19199, 0x10}}},
    {"regulator output", kRegulator, "Voltage Regulator", "Voltage Regulator", "REG0CN", 0x10, {{19204, 0x00}, {19205, 0x10}}},
    {"VDD monitor threshold", kResets, "Reset Sources", "Power-Fail Reset/VDD Monitor", "0:VDM0CN", 0x20,
     {{19183, 0x00}, {19184, 0x20}}},
    {"/INT0 polarity", kInterrupts, "Interrupts", "INT0/INT1 Configuration", "IT01CF", 0x08, {{19116, 0x00}, {19117, 0x08}}},
    {"/INT1 polarity", kInterrupts, "Interrupts", "INT0/INT1 Configuration", "IT01CF", 0x80, {{19118, 0x00}, {19119, 0x80}}},
    {"EMI0 memory mode", kEmi, "EMIF", "EMIF0", "EMI0CF", 0x0C, {{19207, 0x00}, {19208, 0x04}, {19209, 0x08}, {19210, 0x0C}}},
};

TEST(DunmarRadioCodes, EveryGroup) { EXPECT_TRUE(radiocode::EveryRadioCode("Dunmar", "Dunmar01", kRows, SCENARIO_RUNNER)); }

TEST(DunmarRadioCodes, EveryRadioTried) {
    CResourceModule module("dunmar-radio-codes-test");
    dunmar::Registry().AddTemplates(module);
    for (const std::string& u : radiocode::Untried(
             module, kRows, {{19293, {}, "the timeout calculator's choice of the timebase it computes for"}})) ADD_FAILURE() << "untried " << u;
}

} // namespace
