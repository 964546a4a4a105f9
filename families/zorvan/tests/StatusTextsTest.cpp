// Status texts of the Zorvan pages in both of their states: the interrupt enables of the five
// timer pages, both UARTs, the SMBus, SPI, ADC, the comparators (rising and falling edge each) and
// the PCA, the crossbar texts of the serial pages and the comparators (CP0 on XBR0 bit 7, CP1 on
// XBR1 bit 0), and the CEX texts of every PCA module (XBR0 bits 5-3).
#include "StatusTextCheck.h"

namespace {

using statuscheck::StatusTextRow;

constexpr int kTimers = 38006, kSPI = 38007, kComparator = 38009, kUARTs = 38012, kPCA = 38016, kSMBus = 38017,
              kADC = 38018;
constexpr const char* kSPISheet = "Enhanced Serial Peripheral Interface";
constexpr const char* kPCASheet = "Programmable Counter Array";

const std::vector<StatusTextRow> kRows = {
    // Interrupt texts: every other bit of the enable register set in state A, the bit alone in B.
    // Crossbar texts: the crossbar register clear in A, the routing bit alone in B.
    {"Zorvan01", kTimers, "Timers", "Timer 0", 6177, "IE", 0xFD, "Timer 0 Interrupt is Disabled", 0x02,
     "Timer 0 Interrupt is Enabled"},
    {"Zorvan01", kTimers, "Timers", "Timer 1", 6178, "IE", 0xF7, "Timer 1 Interrupt is Disabled", 0x08,
     "Timer 1 Interrupt is Enabled"},
    {"Zorvan01", kTimers, "Timers", "Timer 2", 6368, "IE", 0xDF, "Timer 2 Interrupt is Disabled", 0x20,
     "Timer 2 Interrupt is Enabled"},
    {"Zorvan01", kTimers, "Timers", "Timer 3", 6392, "EIE2", 0xFE, "Timer 3 Interrupt is Disabled", 0x01,
     "Timer 3 Interrupt is Enabled"},
    {"Zorvan01", kTimers, "Timers", "Timer 4", 6399, "EIE2", 0xFB, "Timer 4 Interrupt is Disabled", 0x04,
     "Timer 4 Interrupt is Enabled"},
    {"Zorvan01", kUARTs, "UARTs", "UART0", 6417, "IE", 0xEF, "UART0 Interrupt is Disabled", 0x10,
     "UART0 Interrupt is Enabled"},
    {"Zorvan01", kUARTs, "UARTs", "UART0", 6416, "XBR0", 0x00, "UART0 is Disabled on the Crossbar", 0x04,
     "UART0 is Enabled on the Crossbar"},
    {"Zorvan01", kUARTs, "UARTs", "UART1", 6173, "EIE2", 0xBF, "UART1 Interrupt is Disabled", 0x40,
     "UART1 Interrupt is Enabled"},
    {"Zorvan01", kUARTs, "UARTs", "UART1", 6203, "XBR2", 0x00, "UART1 is Disabled on the Crossbar", 0x04,
     "UART1 is Enabled on the Crossbar"},
    {"Zorvan01", kSMBus, "SMBus", "SMBus", 6339, "EIE1", 0xFD, "SMBus Interrupt is Disabled", 0x02,
     "SMBus Interrupt is Enabled"},
    {"Zorvan01", kSMBus, "SMBus", "SMBus", 6337, "XBR0", 0x00, "SMBus is Disabled on the Crossbar", 0x01,
     "SMBus is Enabled on the Crossbar"},
    {"Zorvan01", kSPI, kSPISheet, "SPI0", 6176, "EIE1", 0xFE, "SPI0 Interrupt is Disabled", 0x01,
     "SPI0 Interrupt is Enabled"},
    {"Zorvan01", kSPI, kSPISheet, "SPI0", 6207, "XBR0", 0x00, "SPI0 is Disabled on the Crossbar", 0x02,
     "SPI0 is Enabled on the Crossbar"},
    {"Zorvan01", kADC, "ADC", "ADC0", 6238, "EIE2", 0xFD, "ADC0 Interrupt is Disabled", 0x02,
     "ADC0 Interrupt is Enabled"},
    {"Zorvan01", kADC, "ADC", "ADC0", 6240, "EIE1", 0xFB, "ADC0 Window Interrupt is Disabled", 0x04,
     "ADC0 Window Interrupt is Enabled"},
    {"Zorvan01", kComparator, "Comparator", "Comparator0", 6180, "EIE1", 0xEF,
     "Comparator0 Falling Interrupt is Disabled", 0x10, "Comparator0 Falling Interrupt is Enabled"},
    {"Zorvan01", kComparator, "Comparator", "Comparator0", 6189, "EIE1", 0xDF,
     "Comparator0 Rising Interrupt is Disabled", 0x20, "Comparator0 Rising Interrupt is Enabled"},
    {"Zorvan01", kComparator, "Comparator", "Comparator1", 6497, "EIE1", 0xBF,
     "Comparator1 Falling Interrupt is Disabled", 0x40, "Comparator1 Falling Interrupt is Enabled"},
    {"Zorvan01", kComparator, "Comparator", "Comparator1", 6498, "EIE1", 0x7F,
     "Comparator1 Rising Interrupt is Disabled", 0x80, "Comparator1 Rising Interrupt is Enabled"},
    {"Zorvan01", kComparator, "Comparator", "Comparator0", 6205, "XBR0", 0x00, "CP0 is Disabled on the Crossbar", 0x80,
     "CP0 is Enabled on the Crossbar"},
    {"Zorvan01", kComparator, "Comparator", "Comparator1", 6499, "XBR1", 0x00, "CP1 is Disabled on the Crossbar", 0x01,
     "CP1 is Enabled on the Crossbar"},
    {"Zorvan01", kPCA, kPCASheet, "PCA0", 6298, "EIE1", 0xF7, "PCA0 Interrupt is Disabled", 0x08,
     "PCA0 Interrupt is Enabled"},
    // CEXn is routed while the PCA pin count (XBR0 bits 5-3) is greater than n, 7 included.
    {"Zorvan01", kPCA, kPCASheet, "Module 0", 6317, "XBR0", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x08,
     "CEX0 is Enabled on the Crossbar"},
    {"Zorvan01", kPCA, kPCASheet, "Module 1", 6317, "XBR0", 0x08, "CEX1 is Not Enabled on the Crossbar", 0x10,
     "CEX1 is Enabled on the Crossbar"},
    {"Zorvan01", kPCA, kPCASheet, "Module 2", 6317, "XBR0", 0x10, "CEX2 is Not Enabled on the Crossbar", 0x18,
     "CEX2 is Enabled on the Crossbar"},
    {"Zorvan01", kPCA, kPCASheet, "Module 3", 6317, "XBR0", 0x18, "CEX3 is Not Enabled on the Crossbar", 0x20,
     "CEX3 is Enabled on the Crossbar"},
    {"Zorvan01", kPCA, kPCASheet, "Module 4", 6317, "XBR0", 0x20, "CEX4 is Not Enabled on the Crossbar", 0x28,
     "CEX4 is Enabled on the Crossbar"},
    {"Zorvan01", kPCA, kPCASheet, "Module 5", 6317, "XBR0", 0x28, "CEX5 is Not Enabled on the Crossbar", 0x30,
     "CEX5 is Enabled on the Crossbar"},
    {"Zorvan01", kPCA, kPCASheet, "Module 1", 6317, "XBR0", 0x00, "CEX1 is Not Enabled on the Crossbar", 0x38,
     "CEX1 is Enabled on the Crossbar"},
    {"Zorvan01", kPCA, kPCASheet, "Module 2", 6317, "XBR0", 0x00, "CEX2 is Not Enabled on the Crossbar", 0x38,
     "CEX2 is Enabled on the Crossbar"},
    {"Zorvan01", kPCA, kPCASheet, "Module 3", 6317, "XBR0", 0x00, "CEX3 is Not Enabled on the Crossbar", 0x38,
     "CEX3 is Enabled on the Crossbar"},
    {"Zorvan01", kPCA, kPCASheet, "Module 4", 6317, "XBR0", 0x00, "CEX4 is Not Enabled on the Crossbar", 0x38,
     "CEX4 is Enabled on the Crossbar"},
    {"Zorvan01", kPCA, kPCASheet, "Module 5", 6317, "XBR0", 0x00, "CEX5 is Not Enabled on the Crossbar", 0x38,
     "CEX5 is Enabled on the Crossbar"},
};

TEST(StatusTexts, EveryStatusTextInBothStates) { EXPECT_TRUE(statuscheck::EveryTextShown(kRows, SCENARIO_RUNNER)); }

} // namespace
