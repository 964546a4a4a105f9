// Status texts of the Imbral pages in both of their states: the interrupt enables of the six
// timer pages, the serial pages, the ADC, the comparators and the PCA, the crossbar texts of
// the serial pages and the comparators, and the CEX texts of every PCA module at both ends of
// its range of PCA pin counts.
#include "StatusTextCheck.h"

namespace {

using statuscheck::StatusTextRow;

constexpr int kUARTs = 50304, kSPI = 50306, kTimers = 50307, kSMBus = 50309, kADC = 50310, kComparator = 50311,
              kPCA = 50316;
constexpr const char* kSPISheet = "Enhanced Serial Peripheral Interface";
constexpr const char* kPCASheet = "Programmable Counter Array";

const std::vector<StatusTextRow> kRows = {
    // Interrupt texts: every other bit of the enable register set in state A, the bit alone in B.
    // Crossbar texts: the crossbar register clear in A, the routing bit alone in B.
    {"Imbral01", kTimers, "Timers", "Timer 0", 20972, "IE", 0xFD, "Timer 0 Interrupt is Disabled", 0x02,
     "Timer 0 Interrupt is Enabled"},
    {"Imbral01", kTimers, "Timers", "Timer 1", 20973, "IE", 0xF7, "Timer 1 Interrupt is Disabled", 0x08,
     "Timer 1 Interrupt is Enabled"},
    {"Imbral01", kTimers, "Timers", "Timer 2", 20975, "IE", 0xDF, "Timer 2 Interrupt is Disabled", 0x20,
     "Timer 2 Interrupt is Enabled"},
    {"Imbral01", kTimers, "Timers", "Timer 3", 20974, "EIE1", 0x7F, "Timer 3 Interrupt is Disabled", 0x80,
     "Timer 3 Interrupt is Enabled"},
    {"Imbral01", kTimers, "Timers", "Timer 4", 20851, "EIE2", 0xEF, "Timer 4 Interrupt is Disabled", 0x10,
     "Timer 4 Interrupt is Enabled"},
    {"Imbral01", kTimers, "Timers", "Timer 5", 20864, "EIE2", 0xDF, "Timer 5 Interrupt is Disabled", 0x20,
     "Timer 5 Interrupt is Enabled"},
    {"Imbral01", kUARTs, "UARTs", "UART0", 20971, "IE", 0xEF, "UART0 Interrupt is Disabled", 0x10,
     "UART0 Interrupt is Enabled"},
    {"Imbral01", kUARTs, "UARTs", "UART0", 20976, "XBR0", 0x00, "UART0 is Disabled on the Crossbar", 0x01,
     "UART0 is Enabled on the Crossbar"},
    {"Imbral01", kUARTs, "UARTs", "UART1", 20873, "EIE2", 0xFD, "UART1 Interrupt is Disabled", 0x02,
     "UART1 Interrupt is Enabled"},
    {"Imbral01", kUARTs, "UARTs", "UART1", 20874, "XBR2", 0x00, "UART1 is Disabled on the Crossbar", 0x01,
     "UART1 is Enabled on the Crossbar"},
    {"Imbral01", kUARTs, "UARTs", "UART1", 20897, "SBCON1", 0x00, "UART1 is Disabled", 0x40, "UART1 is Enabled"},
    {"Imbral01", kSPI, kSPISheet, "SPI0", 20645, "IE", 0xBF, "SPI0 Interrupt is Disabled", 0x40,
     "SPI0 Interrupt is Enabled"},
    {"Imbral01", kSPI, kSPISheet, "SPI0", 20668, "XBR0", 0x00, "SPI0 is Disabled on the Crossbar", 0x02,
     "SPI0 is Enabled on the Crossbar"},
    {"Imbral01", kSMBus, "SMBus", "SMBus0", 21013, "EIE1", 0xFE, "SMBus0 Interrupt is Disabled", 0x01,
     "SMBus0 Interrupt is Enabled"},
    {"Imbral01", kSMBus, "SMBus", "SMBus0", 21011, "XBR0", 0x00, "SMBus0 is Disabled on the Crossbar", 0x04,
     "SMBus0 is Enabled on the Crossbar"},
    {"Imbral01", kSMBus, "SMBus", "SMBus1", 21013, "EIE2", 0xF7, "SMBus1 Interrupt is Disabled", 0x08,
     "SMBus1 Interrupt is Enabled"},
    {"Imbral01", kSMBus, "SMBus", "SMBus1", 21011, "XBR2", 0x00, "SMBus1 is Disabled on the Crossbar", 0x02,
     "SMBus1 is Enabled on the Crossbar"},
    {"Imbral01", kADC, "ADC", "ADC0", 21047, "EIE1", 0xF7, "ADC0 Interrupt is Disabled", 0x08,
     "ADC0 Interrupt is Enabled"},
    {"Imbral01", kADC, "ADC", "ADC0", 21048, "EIE1", 0xFB, "ADC0 Window Interrupt is Disabled", 0x04,
     "ADC0 Window Interrupt is Enabled"},
    {"Imbral01", kComparator, "Comparator", "Comparator0", 20647, "EIE1", 0xDF, "Comparator0 Interrupt is Disabled",
     0x20, "Comparator0 Interrupt is Enabled"},
    {"Imbral01", kComparator, "Comparator", "Comparator1", 20647, "EIE1", 0xBF, "Comparator1 Interrupt is Disabled",
     0x40, "Comparator1 Interrupt is Enabled"},
    {"Imbral01", kComparator, "Comparator", "Comparator0", 20665, "XBR0", 0x00, "CP0 is Disabled on the Crossbar", 0x10,
     "CP0 is Enabled on the Crossbar"},
    {"Imbral01", kComparator, "Comparator", "Comparator0", 20666, "XBR0", 0x00, "CP0A is Disabled on the Crossbar",
     0x20, "CP0A is Enabled on the Crossbar"},
    {"Imbral01", kComparator, "Comparator", "Comparator1", 20829, "XBR0", 0x00, "CP1 is Disabled on the Crossbar", 0x40,
     "CP1 is Enabled on the Crossbar"},
    {"Imbral01", kComparator, "Comparator", "Comparator1", 20830, "XBR0", 0x00, "CP1A is Disabled on the Crossbar",
     0x80, "CP1A is Enabled on the Crossbar"},
    {"Imbral01", kPCA, kPCASheet, "PCA0", 21063, "EIE1", 0xEF, "PCA0 Interrupt is Disabled", 0x10,
     "PCA0 Interrupt is Enabled"},
    // CEX0 is routed for a PCA pin count (XBR1 bits 2-0) of 1 to 7, CEXn for n + 1 to 5.
    {"Imbral01", kPCA, kPCASheet, "Module 0", 21084, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x01,
     "CEX0 is Enabled on the Crossbar"},
    {"Imbral01", kPCA, kPCASheet, "Module 0", 21084, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x07,
     "CEX0 is Enabled on the Crossbar"},
    {"Imbral01", kPCA, kPCASheet, "Module 1", 21084, "XBR1", 0x01, "CEX1 is Not Enabled on the Crossbar", 0x02,
     "CEX1 is Enabled on the Crossbar"},
    {"Imbral01", kPCA, kPCASheet, "Module 1", 21084, "XBR1", 0x06, "CEX1 is Not Enabled on the Crossbar", 0x05,
     "CEX1 is Enabled on the Crossbar"},
    {"Imbral01", kPCA, kPCASheet, "Module 2", 21084, "XBR1", 0x02, "CEX2 is Not Enabled on the Crossbar", 0x03,
     "CEX2 is Enabled on the Crossbar"},
    {"Imbral01", kPCA, kPCASheet, "Module 2", 21084, "XBR1", 0x06, "CEX2 is Not Enabled on the Crossbar", 0x05,
     "CEX2 is Enabled on the Crossbar"},
    {"Imbral01", kPCA, kPCASheet, "Module 3", 21084, "XBR1", 0x03, "CEX3 is Not Enabled on the Crossbar", 0x04,
     "CEX3 is Enabled on the Crossbar"},
    {"Imbral01", kPCA, kPCASheet, "Module 3", 21084, "XBR1", 0x06, "CEX3 is Not Enabled on the Crossbar", 0x05,
     "CEX3 is Enabled on the Crossbar"},
    {"Imbral01", kPCA, kPCASheet, "Module 4/WDT", 21084, "XBR1", 0x04, "CEX4 is Not Enabled on the Crossbar", 0x05,
     "CEX4 is Enabled on the Crossbar"},
    {"Imbral01", kPCA, kPCASheet, "Module 4/WDT", 21084, "XBR1", 0x06, "CEX4 is Not Enabled on the Crossbar", 0x05,
     "CEX4 is Enabled on the Crossbar"},
};

TEST(StatusTexts, EveryStatusTextInBothStates) { EXPECT_TRUE(statuscheck::EveryTextShown(kRows, SCENARIO_RUNNER)); }

} // namespace
