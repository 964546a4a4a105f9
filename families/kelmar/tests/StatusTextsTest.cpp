// Status texts of the Kelmar pages in both of their states: the interrupt enables of the timer,
// serial, ADC, comparator and PCA pages, the crossbar texts of the serial pages and the
// comparators, and the CEX texts of every PCA module at both ends of its range of PCA pin counts.
#include "StatusTextCheck.h"

namespace {

using statuscheck::StatusTextRow;

constexpr int kPCA = 43016, kTimers = 43007, kUARTs = 43004, kSPI = 43006, kSMBus = 43009, kADC = 43010,
              kComparator = 43011;
constexpr const char* kSPISheet = "Enhanced Serial Peripheral Interface";
constexpr const char* kPCASheet = "Programmable Counter Array";

const std::vector<StatusTextRow> kRows = {
    // Interrupt texts: every other bit of the enable register set in state A, the bit alone in B.
    // Crossbar texts: the crossbar register clear in A, the routing bit alone in B.
    {"Kelmar01", kTimers, "Timers", "Timer 0", 11251, "IE", 0xFD, "Timer 0 Interrupt is Disabled", 0x02,
     "Timer 0 Interrupt is Enabled"},
    {"Kelmar01", kTimers, "Timers", "Timer 1", 11252, "IE", 0xF7, "Timer 1 Interrupt is Disabled", 0x08,
     "Timer 1 Interrupt is Enabled"},
    {"Kelmar01", kTimers, "Timers", "Timer 2", 11254, "IE", 0xDF, "Timer 2 Interrupt is Disabled", 0x20,
     "Timer 2 Interrupt is Enabled"},
    {"Kelmar01", kTimers, "Timers", "Timer 3", 11253, "EIE1", 0x7F, "Timer 3 Interrupt is Disabled", 0x80,
     "Timer 3 Interrupt is Enabled"},
    {"Kelmar01", kUARTs, "UARTs", "UART0", 11247, "IE", 0xEF, "UART0 Interrupt is Disabled", 0x10,
     "UART0 Interrupt is Enabled"},
    {"Kelmar01", kUARTs, "UARTs", "UART0", 11280, "XBR0", 0x00, "UART0 is Disabled on the Crossbar", 0x01,
     "UART0 is Enabled on the Crossbar"},
    {"Kelmar01", kUARTs, "UARTs", "UART1", 11013, "EIE2", 0xFD, "UART1 Interrupt is Disabled", 0x02,
     "UART1 Interrupt is Enabled"},
    {"Kelmar01", kUARTs, "UARTs", "UART1", 11014, "XBR2", 0x00, "UART1 is Disabled on the Crossbar", 0x01,
     "UART1 is Enabled on the Crossbar"},
    {"Kelmar01", kUARTs, "UARTs", "UART1", 11037, "SBCON1", 0x00, "UART1 is Disabled", 0x40, "UART1 is Enabled"},
    {"Kelmar01", kSPI, kSPISheet, "SPI0", 11250, "IE", 0xBF, "SPI0 Interrupt is Disabled", 0x40,
     "SPI0 Interrupt is Enabled"},
    {"Kelmar01", kSPI, kSPISheet, "SPI0", 11286, "XBR0", 0x00, "SPI0 is Disabled on the Crossbar", 0x02,
     "SPI0 is Enabled on the Crossbar"},
    {"Kelmar01", kSMBus, "SMBus", "SMBus", 11379, "EIE1", 0xFE, "SMBus Interrupt is Disabled", 0x01,
     "SMBus Interrupt is Enabled"},
    {"Kelmar01", kSMBus, "SMBus", "SMBus", 11377, "XBR0", 0x00, "SMBus is Disabled on the Crossbar", 0x04,
     "SMBus is Enabled on the Crossbar"},
    {"Kelmar01", kADC, "ADC", "ADC0", 11309, "EIE1", 0xF7, "ADC0 Interrupt is Disabled", 0x08,
     "ADC0 Interrupt is Enabled"},
    {"Kelmar01", kADC, "ADC", "ADC0", 11310, "EIE1", 0xFB, "ADC0 Window Interrupt is Disabled", 0x04,
     "ADC0 Window Interrupt is Enabled"},
    {"Kelmar09", kComparator, "Comparator", "Comparator0", 11256, "EIE1", 0xDF, "Comparator0 Interrupt is Disabled",
     0x20, "Comparator0 Interrupt is Enabled"},
    {"Kelmar09", kComparator, "Comparator", "Comparator1", 11256, "EIE1", 0xBF, "Comparator1 Interrupt is Disabled",
     0x40, "Comparator1 Interrupt is Enabled"},
    {"Kelmar09", kComparator, "Comparator", "Comparator0", 11283, "XBR0", 0x00, "CP0 is Disabled on the Crossbar", 0x10,
     "CP0 is Enabled on the Crossbar"},
    {"Kelmar09", kComparator, "Comparator", "Comparator0", 11284, "XBR0", 0x00, "CP0A is Disabled on the Crossbar",
     0x20, "CP0A is Enabled on the Crossbar"},
    {"Kelmar09", kComparator, "Comparator", "Comparator1", 11434, "XBR0", 0x00, "CP1 is Disabled on the Crossbar", 0x40,
     "CP1 is Enabled on the Crossbar"},
    {"Kelmar09", kComparator, "Comparator", "Comparator1", 11435, "XBR0", 0x00, "CP1A is Disabled on the Crossbar",
     0x80, "CP1A is Enabled on the Crossbar"},
    {"Kelmar01", kPCA, kPCASheet, "PCA0", 11330, "EIE1", 0xEF, "PCA0 Interrupt is Disabled", 0x10,
     "PCA0 Interrupt is Enabled"},
    // CEX0 is routed for a PCA pin count (XBR1 bits 2-0) of 1 to 7, CEXn for n + 1 to 5.
    {"Kelmar01", kPCA, kPCASheet, "Module 0", 11351, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x01,
     "CEX0 is Enabled on the Crossbar"},
    {"Kelmar01", kPCA, kPCASheet, "Module 0", 11351, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x07,
     "CEX0 is Enabled on the Crossbar"},
    {"Kelmar01", kPCA, kPCASheet, "Module 1", 11351, "XBR1", 0x01, "CEX1 is Not Enabled on the Crossbar", 0x02,
     "CEX1 is Enabled on the Crossbar"},
    {"Kelmar01", kPCA, kPCASheet, "Module 1", 11351, "XBR1", 0x06, "CEX1 is Not Enabled on the Crossbar", 0x05,
     "CEX1 is Enabled on the Crossbar"},
    {"Kelmar01", kPCA, kPCASheet, "Module 2", 11351, "XBR1", 0x02, "CEX2 is Not Enabled on the Crossbar", 0x03,
     "CEX2 is Enabled on the Crossbar"},
    {"Kelmar01", kPCA, kPCASheet, "Module 2", 11351, "XBR1", 0x06, "CEX2 is Not Enabled on the Crossbar", 0x05,
     "CEX2 is Enabled on the Crossbar"},
    {"Kelmar01", kPCA, kPCASheet, "Module 3", 11351, "XBR1", 0x03, "CEX3 is Not Enabled on the Crossbar", 0x04,
     "CEX3 is Enabled on the Crossbar"},
    {"Kelmar01", kPCA, kPCASheet, "Module 3", 11351, "XBR1", 0x06, "CEX3 is Not Enabled on the Crossbar", 0x05,
     "CEX3 is Enabled on the Crossbar"},
    {"Kelmar01", kPCA, kPCASheet, "Module 4/WDT", 11351, "XBR1", 0x04, "CEX4 is Not Enabled on the Crossbar", 0x05,
     "CEX4 is Enabled on the Crossbar"},
    {"Kelmar01", kPCA, kPCASheet, "Module 4/WDT", 11351, "XBR1", 0x06, "CEX4 is Not Enabled on the Crossbar", 0x05,
     "CEX4 is Enabled on the Crossbar"},
};

TEST(StatusTexts, EveryStatusTextInBothStates) { EXPECT_TRUE(statuscheck::EveryTextShown(kRows, SCENARIO_RUNNER)); }

} // namespace
