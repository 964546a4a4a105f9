// Status texts of the Wendal pages in both of their states: the interrupt enables of the timer,
// UART, SMBus, SPI, ADC, comparator and PCA pages, the crossbar texts of the serial pages and the
// comparators, and the CEX texts of every PCA module at both ends of its range of PCA pin counts.
#include "StatusTextCheck.h"

namespace {

using statuscheck::StatusTextRow;

constexpr int kTimers = 40001, kUARTs = 40002, kSPI = 40007, kComparator = 40008, kADC = 40010, kPCA = 40011,
              kSMBus = 40012;
constexpr const char* kSPISheet = "Enhanced Serial Peripheral Interface";
constexpr const char* kPCASheet = "Programmable Counter Array";

const std::vector<StatusTextRow> kRows = {
    // Interrupt texts: every other bit of the enable register set in state A, the bit alone in B.
    // Crossbar texts: the crossbar register clear in A, the routing bit alone in B.
    {"Wendal01", kTimers, "Timers", "Timer 0", 8163, "IE", 0xFD, "Timer 0 Interrupt is Disabled", 0x02,
     "Timer 0 Interrupt is Enabled"},
    {"Wendal01", kTimers, "Timers", "Timer 1", 8164, "IE", 0xF7, "Timer 1 Interrupt is Disabled", 0x08,
     "Timer 1 Interrupt is Enabled"},
    {"Wendal01", kTimers, "Timers", "Timer 2", 8166, "IE", 0xDF, "Timer 2 Interrupt is Disabled", 0x20,
     "Timer 2 Interrupt is Enabled"},
    {"Wendal01", kTimers, "Timers", "Timer 3", 8165, "EIE1", 0x7F, "Timer 3 Interrupt is Disabled", 0x80,
     "Timer 3 Interrupt is Enabled"},
    {"Wendal01", kUARTs, "UARTs", "UART0", 8159, "IE", 0xEF, "UART0 Interrupt is Disabled", 0x10,
     "UART0 Interrupt is Enabled"},
    {"Wendal01", kUARTs, "UARTs", "UART0", 8194, "XBR0", 0x00, "UART0 is Disabled on the Crossbar", 0x01,
     "UART0 is Enabled on the Crossbar"},
    {"Wendal01", kSMBus, "SMBus", "SMBus", 8353, "EIE1", 0xFE, "SMBus Interrupt is Disabled", 0x01,
     "SMBus Interrupt is Enabled"},
    {"Wendal01", kSMBus, "SMBus", "SMBus", 8349, "XBR0", 0x00, "SMBus is Disabled on the Crossbar", 0x04,
     "SMBus is Enabled on the Crossbar"},
    {"Wendal01", kSPI, kSPISheet, "SPI0", 8162, "IE", 0xBF, "SPI0 Interrupt is Disabled", 0x40,
     "SPI0 Interrupt is Enabled"},
    {"Wendal01", kSPI, kSPISheet, "SPI0", 8205, "XBR0", 0x00, "SPI0 is Disabled on the Crossbar", 0x02,
     "SPI0 is Enabled on the Crossbar"},
    {"Wendal01", kADC, "ADC", "ADC0", 8261, "EIE1", 0xF7, "ADC0 Interrupt is Disabled", 0x08,
     "ADC0 Interrupt is Enabled"},
    {"Wendal01", kADC, "ADC", "ADC0", 8262, "EIE1", 0xFB, "ADC0 Window Interrupt is Disabled", 0x04,
     "ADC0 Window Interrupt is Enabled"},
    {"Wendal01", kComparator, "Comparator", "Comparator0", 8168, "EIE1", 0xDF, "Comparator0 Interrupt is Disabled",
     0x20, "Comparator0 Interrupt is Enabled"},
    {"Wendal01", kComparator, "Comparator", "Comparator1", 8168, "EIE1", 0xBF, "Comparator1 Interrupt is Disabled",
     0x40, "Comparator1 Interrupt is Enabled"},
    {"Wendal01", kComparator, "Comparator", "Comparator0", 8199, "XBR0", 0x00, "CP0 is Disabled on the Crossbar", 0x10,
     "CP0 is Enabled on the Crossbar"},
    {"Wendal01", kComparator, "Comparator", "Comparator0", 8201, "XBR0", 0x00, "CP0A is Disabled on the Crossbar", 0x20,
     "CP0A is Enabled on the Crossbar"},
    {"Wendal01", kComparator, "Comparator", "Comparator1", 8388, "XBR0", 0x00, "CP1 is Disabled on the Crossbar", 0x40,
     "CP1 is Enabled on the Crossbar"},
    {"Wendal01", kComparator, "Comparator", "Comparator1", 8389, "XBR0", 0x00, "CP1A is Disabled on the Crossbar", 0x80,
     "CP1A is Enabled on the Crossbar"},
    {"Wendal01", kPCA, kPCASheet, "PCA0", 8302, "EIE1", 0xEF, "PCA0 Interrupt is Disabled", 0x10,
     "PCA0 Interrupt is Enabled"},
    // CEX0 is routed for a PCA pin count (XBR1 bits 2-0) other than 0, CEXn for n + 1 to 5.
    {"Wendal01", kPCA, kPCASheet, "Module 0", 8323, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x01,
     "CEX0 is Enabled on the Crossbar"},
    {"Wendal01", kPCA, kPCASheet, "Module 0", 8323, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x07,
     "CEX0 is Enabled on the Crossbar"},
    {"Wendal01", kPCA, kPCASheet, "Module 1", 8323, "XBR1", 0x01, "CEX1 is Not Enabled on the Crossbar", 0x02,
     "CEX1 is Enabled on the Crossbar"},
    {"Wendal01", kPCA, kPCASheet, "Module 1", 8323, "XBR1", 0x06, "CEX1 is Not Enabled on the Crossbar", 0x05,
     "CEX1 is Enabled on the Crossbar"},
    {"Wendal01", kPCA, kPCASheet, "Module 2", 8323, "XBR1", 0x02, "CEX2 is Not Enabled on the Crossbar", 0x03,
     "CEX2 is Enabled on the Crossbar"},
    {"Wendal01", kPCA, kPCASheet, "Module 2", 8323, "XBR1", 0x06, "CEX2 is Not Enabled on the Crossbar", 0x05,
     "CEX2 is Enabled on the Crossbar"},
    {"Wendal01", kPCA, kPCASheet, "Module 3", 8323, "XBR1", 0x03, "CEX3 is Not Enabled on the Crossbar", 0x04,
     "CEX3 is Enabled on the Crossbar"},
    {"Wendal01", kPCA, kPCASheet, "Module 3", 8323, "XBR1", 0x06, "CEX3 is Not Enabled on the Crossbar", 0x05,
     "CEX3 is Enabled on the Crossbar"},
    {"Wendal01", kPCA, kPCASheet, "Module 4/WDT", 8323, "XBR1", 0x04, "CEX4 is Not Enabled on the Crossbar", 0x05,
     "CEX4 is Enabled on the Crossbar"},
    {"Wendal01", kPCA, kPCASheet, "Module 4/WDT", 8323, "XBR1", 0x06, "CEX4 is Not Enabled on the Crossbar", 0x05,
     "CEX4 is Enabled on the Crossbar"},
};

TEST(StatusTexts, EveryStatusTextInBothStates) { EXPECT_TRUE(statuscheck::EveryTextShown(kRows, SCENARIO_RUNNER)); }

} // namespace
