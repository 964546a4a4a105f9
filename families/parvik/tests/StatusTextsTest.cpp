// Status texts of the Parvik pages in both of their states: the interrupt enables of the five
// timer pages, both UARTs, the SMBus, SPI, both ADCs, the comparators (rising and falling edge each)
// and the PCA, the crossbar texts of the serial pages and the comparators (CP0 on XBR0 bit 7, CP1
// on XBR1 bit 0), and the CEX texts of every PCA module at both ends of its range of PCA pin
// counts (XBR0 bits 5-3).
#include "StatusTextCheck.h"

namespace {

using statuscheck::StatusTextRow;

constexpr int kTimers = 37006, kSPI = 37007, kComparator = 37009, kUARTs = 37012, kPCA = 37016, kSMBus = 37017,
              kADCs = 37018;
constexpr const char* kSPISheet = "Enhanced Serial Peripheral Interface";
constexpr const char* kPCASheet = "Programmable Counter Array";

const std::vector<StatusTextRow> kRows = {
    // Interrupt texts: every other bit of the enable register set in state A, the bit alone in B.
    // Crossbar texts: the crossbar register clear in A, the routing bit alone in B.
    {"Parvik01", kTimers, "Timers", "Timer 0", 5132, "IE", 0xFD, "Timer 0 Interrupt is Disabled", 0x02,
     "Timer 0 Interrupt is Enabled"},
    {"Parvik01", kTimers, "Timers", "Timer 1", 5133, "IE", 0xF7, "Timer 1 Interrupt is Disabled", 0x08,
     "Timer 1 Interrupt is Enabled"},
    {"Parvik01", kTimers, "Timers", "Timer 2", 5333, "IE", 0xDF, "Timer 2 Interrupt is Disabled", 0x20,
     "Timer 2 Interrupt is Enabled"},
    {"Parvik01", kTimers, "Timers", "Timer 3", 5357, "EIE2", 0xFE, "Timer 3 Interrupt is Disabled", 0x01,
     "Timer 3 Interrupt is Enabled"},
    {"Parvik01", kTimers, "Timers", "Timer 4", 5364, "EIE2", 0xFB, "Timer 4 Interrupt is Disabled", 0x04,
     "Timer 4 Interrupt is Enabled"},
    {"Parvik01", kUARTs, "UARTs", "UART0", 5390, "IE", 0xEF, "UART0 Interrupt is Disabled", 0x10,
     "UART0 Interrupt is Enabled"},
    {"Parvik01", kUARTs, "UARTs", "UART0", 5389, "XBR0", 0x00, "UART0 is Disabled on the Crossbar", 0x04,
     "UART0 is Enabled on the Crossbar"},
    {"Parvik01", kUARTs, "UARTs", "UART1", 5128, "EIE2", 0xBF, "UART1 Interrupt is Disabled", 0x40,
     "UART1 Interrupt is Enabled"},
    {"Parvik01", kUARTs, "UARTs", "UART1", 5158, "XBR2", 0x00, "UART1 is Disabled on the Crossbar", 0x04,
     "UART1 is Enabled on the Crossbar"},
    {"Parvik01", kSMBus, "SMBus", "SMBus", 5304, "EIE1", 0xFD, "SMBus Interrupt is Disabled", 0x02,
     "SMBus Interrupt is Enabled"},
    {"Parvik01", kSMBus, "SMBus", "SMBus", 5301, "XBR0", 0x00, "SMBus is Disabled on the Crossbar", 0x01,
     "SMBus is Enabled on the Crossbar"},
    {"Parvik01", kSPI, kSPISheet, "SPI0", 5131, "EIE1", 0xFE, "SPI0 Interrupt is Disabled", 0x01,
     "SPI0 Interrupt is Enabled"},
    {"Parvik01", kSPI, kSPISheet, "SPI0", 5162, "XBR0", 0x00, "SPI0 is Disabled on the Crossbar", 0x02,
     "SPI0 is Enabled on the Crossbar"},
    {"Parvik01", kADCs, "ADCs", "ADC0", 5194, "EIE2", 0xFD, "ADC0 Interrupt is Disabled", 0x02,
     "ADC0 Interrupt is Enabled"},
    {"Parvik01", kADCs, "ADCs", "ADC0", 5196, "EIE1", 0xFB, "ADC0 Window Interrupt is Disabled", 0x04,
     "ADC0 Window Interrupt is Enabled"},
    {"Parvik01", kADCs, "ADCs", "ADC2", 5435, "EIE2", 0xEF, "ADC2 Interrupt is Disabled", 0x10,
     "ADC2 Interrupt is Enabled"},
    {"Parvik01", kADCs, "ADCs", "ADC2", 5439, "EIE2", 0xF7, "ADC2 Window Interrupt is Disabled", 0x08,
     "ADC2 Window Interrupt is Enabled"},
    {"Parvik01", kComparator, "Comparator", "Comparator0", 5135, "EIE1", 0xEF,
     "Comparator0 Falling Interrupt is Disabled", 0x10, "Comparator0 Falling Interrupt is Enabled"},
    {"Parvik01", kComparator, "Comparator", "Comparator0", 5144, "EIE1", 0xDF,
     "Comparator0 Rising Interrupt is Disabled", 0x20, "Comparator0 Rising Interrupt is Enabled"},
    {"Parvik01", kComparator, "Comparator", "Comparator1", 5480, "EIE1", 0xBF,
     "Comparator1 Falling Interrupt is Disabled", 0x40, "Comparator1 Falling Interrupt is Enabled"},
    {"Parvik01", kComparator, "Comparator", "Comparator1", 5481, "EIE1", 0x7F,
     "Comparator1 Rising Interrupt is Disabled", 0x80, "Comparator1 Rising Interrupt is Enabled"},
    {"Parvik01", kComparator, "Comparator", "Comparator0", 5160, "XBR0", 0x00, "CP0 is Disabled on the Crossbar", 0x80,
     "CP0 is Enabled on the Crossbar"},
    {"Parvik01", kComparator, "Comparator", "Comparator1", 5482, "XBR1", 0x00, "CP1 is Disabled on the Crossbar", 0x01,
     "CP1 is Enabled on the Crossbar"},
    {"Parvik01", kPCA, kPCASheet, "PCA0", 5262, "EIE1", 0xF7, "PCA0 Interrupt is Disabled", 0x08,
     "PCA0 Interrupt is Enabled"},
    // CEX0 is routed for a PCA pin count (XBR0 bits 5-3) of 1 to 7, CEXn for n + 1 to 6.
    {"Parvik01", kPCA, kPCASheet, "Module 0", 5281, "XBR0", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x08,
     "CEX0 is Enabled on the Crossbar"},
    {"Parvik01", kPCA, kPCASheet, "Module 0", 5281, "XBR0", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x38,
     "CEX0 is Enabled on the Crossbar"},
    {"Parvik01", kPCA, kPCASheet, "Module 1", 5281, "XBR0", 0x08, "CEX1 is Not Enabled on the Crossbar", 0x10,
     "CEX1 is Enabled on the Crossbar"},
    {"Parvik01", kPCA, kPCASheet, "Module 1", 5281, "XBR0", 0x38, "CEX1 is Not Enabled on the Crossbar", 0x30,
     "CEX1 is Enabled on the Crossbar"},
    {"Parvik01", kPCA, kPCASheet, "Module 2", 5281, "XBR0", 0x10, "CEX2 is Not Enabled on the Crossbar", 0x18,
     "CEX2 is Enabled on the Crossbar"},
    {"Parvik01", kPCA, kPCASheet, "Module 2", 5281, "XBR0", 0x38, "CEX2 is Not Enabled on the Crossbar", 0x30,
     "CEX2 is Enabled on the Crossbar"},
    {"Parvik01", kPCA, kPCASheet, "Module 3", 5281, "XBR0", 0x18, "CEX3 is Not Enabled on the Crossbar", 0x20,
     "CEX3 is Enabled on the Crossbar"},
    {"Parvik01", kPCA, kPCASheet, "Module 3", 5281, "XBR0", 0x38, "CEX3 is Not Enabled on the Crossbar", 0x30,
     "CEX3 is Enabled on the Crossbar"},
    {"Parvik01", kPCA, kPCASheet, "Module 4", 5281, "XBR0", 0x20, "CEX4 is Not Enabled on the Crossbar", 0x28,
     "CEX4 is Enabled on the Crossbar"},
    {"Parvik01", kPCA, kPCASheet, "Module 4", 5281, "XBR0", 0x38, "CEX4 is Not Enabled on the Crossbar", 0x30,
     "CEX4 is Enabled on the Crossbar"},
    {"Parvik01", kPCA, kPCASheet, "Module 5", 5281, "XBR0", 0x28, "CEX5 is Not Enabled on the Crossbar", 0x30,
     "CEX5 is Enabled on the Crossbar"},
    {"Parvik01", kPCA, kPCASheet, "Module 5", 5281, "XBR0", 0x38, "CEX5 is Not Enabled on the Crossbar", 0x30,
     "CEX5 is Enabled on the Crossbar"},
};

TEST(StatusTexts, EveryStatusTextInBothStates) { EXPECT_TRUE(statuscheck::EveryTextShown(kRows, SCENARIO_RUNNER)); }

} // namespace
