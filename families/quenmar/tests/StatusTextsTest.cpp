// Status texts of the Quenmar pages in both of their states: the interrupt enables of the timer,
// UART, SMBus, SPI, ADC, comparator and PCA pages, the crossbar texts of the serial pages and the
// comparators, the CEX texts of every PCA module at both ends of its range of PCA pin counts, and
// the crystal and VREF pin texts by part.
#include "StatusTextCheck.h"

namespace {

using statuscheck::StatusTextRow;

constexpr int kSPI = 48201, kTimers = 48203, kOscillators = 48205, kVoltageRef = 48207, kUARTs = 48204,
              kComparator = 48209, kADC = 48211, kPCA = 48212, kSMBus = 48213;
constexpr const char* kSPISheet = "Enhanced Serial Peripheral Interface";
constexpr const char* kPCASheet = "Programmable Counter Array";

const std::vector<StatusTextRow> kRows = {
    // Interrupt texts: every other bit of the enable register set in state A, the bit alone in B.
    // Crossbar texts: the crossbar register clear in A, the routing bit alone in B.
    {"Quenmar01", kTimers, "Timers", "Timer 0", 16561, "IE", 0xFD, "Timer 0 Interrupt is Disabled", 0x02,
     "Timer 0 Interrupt is Enabled"},
    {"Quenmar01", kTimers, "Timers", "Timer 1", 16562, "IE", 0xF7, "Timer 1 Interrupt is Disabled", 0x08,
     "Timer 1 Interrupt is Enabled"},
    {"Quenmar01", kTimers, "Timers", "Timer 2", 16564, "IE", 0xDF, "Timer 2 Interrupt is Disabled", 0x20,
     "Timer 2 Interrupt is Enabled"},
    {"Quenmar01", kTimers, "Timers", "Timer 3", 16563, "EIE1", 0x7F, "Timer 3 Interrupt is Disabled", 0x80,
     "Timer 3 Interrupt is Enabled"},
    {"Quenmar01", kUARTs, "UARTs", "UART0", 16557, "IE", 0xEF, "UART0 Interrupt is Disabled", 0x10,
     "UART0 Interrupt is Enabled"},
    {"Quenmar01", kUARTs, "UARTs", "UART0", 16592, "XBR0", 0x00, "UART0 is Disabled on the Crossbar", 0x01,
     "UART0 is Enabled on the Crossbar"},
    {"Quenmar01", kSMBus, "SMBus", "SMBus", 16755, "EIE1", 0xFE, "SMBus Interrupt is Disabled", 0x01,
     "SMBus Interrupt is Enabled"},
    {"Quenmar01", kSMBus, "SMBus", "SMBus", 16753, "XBR0", 0x00, "SMBus is Disabled on the Crossbar", 0x04,
     "SMBus is Enabled on the Crossbar"},
    {"Quenmar01", kSPI, kSPISheet, "SPI0", 16560, "IE", 0xBF, "SPI0 Interrupt is Disabled", 0x40,
     "SPI0 Interrupt is Enabled"},
    {"Quenmar01", kSPI, kSPISheet, "SPI0", 16603, "XBR0", 0x00, "SPI0 is Disabled on the Crossbar", 0x02,
     "SPI0 is Enabled on the Crossbar"},
    {"Quenmar01", kADC, "ADC", "ADC0", 16660, "EIE1", 0xF7, "ADC0 Interrupt is Disabled", 0x08,
     "ADC0 Interrupt is Enabled"},
    {"Quenmar01", kADC, "ADC", "ADC0", 16661, "EIE1", 0xFB, "ADC0 Window Interrupt is Disabled", 0x04,
     "ADC0 Window Interrupt is Enabled"},
    {"Quenmar01", kComparator, "Comparator", "Comparator0", 16566, "EIE1", 0xDF, "Comparator0 Interrupt is Disabled",
     0x20, "Comparator0 Interrupt is Enabled"},
    {"Quenmar01", kComparator, "Comparator", "Comparator1", 16566, "EIE1", 0xBF, "Comparator1 Interrupt is Disabled",
     0x40, "Comparator1 Interrupt is Enabled"},
    {"Quenmar01", kComparator, "Comparator", "Comparator0", 16597, "XBR0", 0x00, "CP0 is Disabled on the Crossbar",
     0x10, "CP0 is Enabled on the Crossbar"},
    {"Quenmar01", kComparator, "Comparator", "Comparator0", 16599, "XBR0", 0x00, "CP0A is Disabled on the Crossbar",
     0x20, "CP0A is Enabled on the Crossbar"},
    {"Quenmar01", kComparator, "Comparator", "Comparator1", 16790, "XBR0", 0x00, "CP1 is Disabled on the Crossbar",
     0x40, "CP1 is Enabled on the Crossbar"},
    {"Quenmar01", kComparator, "Comparator", "Comparator1", 16791, "XBR0", 0x00, "CP1A is Disabled on the Crossbar",
     0x80, "CP1A is Enabled on the Crossbar"},
    {"Quenmar01", kPCA, kPCASheet, "PCA0", 16706, "EIE1", 0xEF, "PCA0 Interrupt is Disabled", 0x10,
     "PCA0 Interrupt is Enabled"},
    // CEX0 is routed for a PCA pin count (XBR1 bits 2-0) of 1 to 7, CEXn for n + 1 to 6.
    {"Quenmar01", kPCA, kPCASheet, "Module 0", 16727, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x01,
     "CEX0 is Enabled on the Crossbar"},
    {"Quenmar01", kPCA, kPCASheet, "Module 0", 16727, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x07,
     "CEX0 is Enabled on the Crossbar"},
    {"Quenmar01", kPCA, kPCASheet, "Module 1", 16727, "XBR1", 0x01, "CEX1 is Not Enabled on the Crossbar", 0x02,
     "CEX1 is Enabled on the Crossbar"},
    {"Quenmar01", kPCA, kPCASheet, "Module 1", 16727, "XBR1", 0x07, "CEX1 is Not Enabled on the Crossbar", 0x06,
     "CEX1 is Enabled on the Crossbar"},
    {"Quenmar01", kPCA, kPCASheet, "Module 2", 16727, "XBR1", 0x02, "CEX2 is Not Enabled on the Crossbar", 0x03,
     "CEX2 is Enabled on the Crossbar"},
    {"Quenmar01", kPCA, kPCASheet, "Module 2", 16727, "XBR1", 0x07, "CEX2 is Not Enabled on the Crossbar", 0x06,
     "CEX2 is Enabled on the Crossbar"},
    {"Quenmar01", kPCA, kPCASheet, "Module 3", 16727, "XBR1", 0x03, "CEX3 is Not Enabled on the Crossbar", 0x04,
     "CEX3 is Enabled on the Crossbar"},
    {"Quenmar01", kPCA, kPCASheet, "Module 3", 16727, "XBR1", 0x07, "CEX3 is Not Enabled on the Crossbar", 0x06,
     "CEX3 is Enabled on the Crossbar"},
    {"Quenmar01", kPCA, kPCASheet, "Module 4", 16727, "XBR1", 0x04, "CEX4 is Not Enabled on the Crossbar", 0x05,
     "CEX4 is Enabled on the Crossbar"},
    {"Quenmar01", kPCA, kPCASheet, "Module 4", 16727, "XBR1", 0x07, "CEX4 is Not Enabled on the Crossbar", 0x06,
     "CEX4 is Enabled on the Crossbar"},
    {"Quenmar01", kPCA, kPCASheet, "Module 5/WDT", 16727, "XBR1", 0x05, "CEX5 is Not Enabled on the Crossbar", 0x06,
     "CEX5 is Enabled on the Crossbar"},
    {"Quenmar01", kPCA, kPCASheet, "Module 5/WDT", 16727, "XBR1", 0x07, "CEX5 is Not Enabled on the Crossbar", 0x06,
     "CEX5 is Enabled on the Crossbar"},
    // Crystal pins in a crystal mode (both expected analog): P0.5 and P0.6 on Quenmar01, P0.2 and P0.3
    // on the other parts; the pin analog in both states, its skip bit clear in A and set in B.
    {"Quenmar01", kOscillators, "Oscillators", "External Oscillator", 16699, "P0SKIP", 0x00,
     "P0.5 for XTAL1 is Analog and Not Skipped: NOT Configured Properly", 0x20,
     "P0.5 for XTAL1 is Analog and Skipped: Configured Properly", "OSCXCN=0x60 P0MDIN=0xDF"},
    {"Quenmar01", kOscillators, "Oscillators", "External Oscillator", 16703, "P0SKIP", 0x00,
     "P0.6 for XTAL2 is Analog and Not Skipped: NOT Configured Properly", 0x40,
     "P0.6 for XTAL2 is Analog and Skipped: Configured Properly", "OSCXCN=0x60 P0MDIN=0xBF"},
    {"Quenmar02", kOscillators, "Oscillators", "External Oscillator", 16701, "P0SKIP", 0x00,
     "P0.2 for XTAL1 is Analog and Not Skipped: NOT Configured Properly", 0x04,
     "P0.2 for XTAL1 is Analog and Skipped: Configured Properly", "OSCXCN=0x70 P0MDIN=0xFB"},
    {"Quenmar02", kOscillators, "Oscillators", "External Oscillator", 16705, "P0SKIP", 0x00,
     "P0.3 for XTAL2 is Analog and Not Skipped: NOT Configured Properly", 0x08,
     "P0.3 for XTAL2 is Analog and Skipped: Configured Properly", "OSCXCN=0x70 P0MDIN=0xF7"},
    // The VREF pin: P0.3 on Quenmar01, P0.0 on the other parts.
    {"Quenmar01", kVoltageRef, "Voltage Reference", "Voltage Reference", 16690, "P0SKIP", 0x00,
     "P0.3 is Analog and Not Skipped for VREF: NOT Configured Properly", 0x08,
     "P0.3 is Analog and Skipped for VREF: Configured Properly", "P0MDIN=0xF7"},
    {"Quenmar02", kVoltageRef, "Voltage Reference", "Voltage Reference", 16688, "P0SKIP", 0x00,
     "P0.0 is Analog and Not Skipped for VREF: NOT Configured Properly", 0x01,
     "P0.0 is Analog and Skipped for VREF: Configured Properly", "P0MDIN=0xFE"},
};

TEST(StatusTexts, EveryStatusTextInBothStates) { EXPECT_TRUE(statuscheck::EveryTextShown(kRows, SCENARIO_RUNNER)); }

} // namespace
