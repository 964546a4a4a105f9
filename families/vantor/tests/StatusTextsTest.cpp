// Status texts of the Vantor pages in both of their states: the interrupt enables of the timer,
// UART, SMBus, SPI, ADC, comparator and PCA pages, the crossbar texts of the serial pages and the
// comparators, and the CEX texts of every PCA module.
#include "StatusTextCheck.h"

namespace {

using statuscheck::StatusTextRow;

constexpr int kTimers = 41501, kUARTs = 41502, kSPI = 41507, kComparator = 41508, kADC = 41510, kPCA = 41511,
              kSMBus = 41512;
constexpr const char* kSPISheet = "Enhanced Serial Peripheral Interface";
constexpr const char* kPCASheet = "Programmable Counter Array";

const std::vector<StatusTextRow> kRows = {
    // Interrupt texts: every other bit of the enable register set in state A, the bit alone in B.
    // Crossbar texts: the crossbar register clear in A, the routing bit alone in B.
    {"Vantor01", kTimers, "Timers", "Timer 0", 9577, "IE", 0xFD, "Timer 0 Interrupt is Disabled", 0x02,
     "Timer 0 Interrupt is Enabled"},
    {"Vantor01", kTimers, "Timers", "Timer 1", 9578, "IE", 0xF7, "Timer 1 Interrupt is Disabled", 0x08,
     "Timer 1 Interrupt is Enabled"},
    {"Vantor01", kTimers, "Timers", "Timer 2", 9580, "IE", 0xDF, "Timer 2 Interrupt is Disabled", 0x20,
     "Timer 2 Interrupt is Enabled"},
    {"Vantor01", kTimers, "Timers", "Timer 3", 9579, "EIE1", 0x7F, "Timer 3 Interrupt is Disabled", 0x80,
     "Timer 3 Interrupt is Enabled"},
    {"Vantor01", kUARTs, "UARTs", "UART0", 9576, "IE", 0xEF, "UART0 Interrupt is Disabled", 0x10,
     "UART0 Interrupt is Enabled"},
    {"Vantor01", kUARTs, "UARTs", "UART0", 9597, "XBR0", 0x00, "UART0 is Disabled on the Crossbar", 0x01,
     "UART0 is Enabled on the Crossbar"},
    {"Vantor01", kSMBus, "SMBus", "SMBus", 9655, "EIE1", 0xFE, "SMBus Interrupt is Disabled", 0x01,
     "SMBus Interrupt is Enabled"},
    {"Vantor01", kSMBus, "SMBus", "SMBus", 9653, "XBR0", 0x00, "SMBus is Disabled on the Crossbar", 0x04,
     "SMBus is Enabled on the Crossbar"},
    {"Vantor01", kSPI, kSPISheet, "SPI0", 9768, "IE", 0xBF, "SPI0 Interrupt is Disabled", 0x40,
     "SPI0 Interrupt is Enabled"},
    {"Vantor01", kSPI, kSPISheet, "SPI0", 9787, "XBR0", 0x00, "SPI0 is Disabled on the Crossbar", 0x02,
     "SPI0 is Enabled on the Crossbar"},
    {"Vantor01", kADC, "ADC", "ADC0", 9841, "EIE1", 0xF7, "ADC0 Interrupt is Disabled", 0x08,
     "ADC0 Interrupt is Enabled"},
    {"Vantor01", kADC, "ADC", "ADC0", 9842, "EIE1", 0xFB, "ADC0 Window Interrupt is Disabled", 0x04,
     "ADC0 Window Interrupt is Enabled"},
    {"Vantor01", kComparator, "Comparator", "Comparator0", 9582, "EIE1", 0xDF, "Comparator0 Interrupt is Disabled",
     0x20, "Comparator0 Interrupt is Enabled"},
    {"Vantor01", kComparator, "Comparator", "Comparator1", 9582, "EIE1", 0xBF, "Comparator1 Interrupt is Disabled",
     0x40, "Comparator1 Interrupt is Enabled"},
    {"Vantor01", kComparator, "Comparator", "Comparator0", 9598, "XBR0", 0x00, "CP0 is Disabled on the Crossbar", 0x10,
     "CP0 is Enabled on the Crossbar"},
    {"Vantor01", kComparator, "Comparator", "Comparator0", 9599, "XBR0", 0x00, "CP0A is Disabled on the Crossbar", 0x20,
     "CP0A is Enabled on the Crossbar"},
    {"Vantor01", kComparator, "Comparator", "Comparator1", 9671, "XBR0", 0x00, "CP1 is Disabled on the Crossbar", 0x40,
     "CP1 is Enabled on the Crossbar"},
    {"Vantor01", kComparator, "Comparator", "Comparator1", 9672, "XBR0", 0x00, "CP1A is Disabled on the Crossbar", 0x80,
     "CP1A is Enabled on the Crossbar"},
    {"Vantor01", kPCA, kPCASheet, "PCA0", 9606, "EIE1", 0xEF, "PCA0 Interrupt is Disabled", 0x10,
     "PCA0 Interrupt is Enabled"},
    // CEXn is routed while the PCA pin count (XBR1 bits 2-0) is greater than n; CEX4 only at 5.
    {"Vantor01", kPCA, kPCASheet, "Module 0", 9627, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x01,
     "CEX0 is Enabled on the Crossbar"},
    {"Vantor01", kPCA, kPCASheet, "Module 1", 9627, "XBR1", 0x01, "CEX1 is Not Enabled on the Crossbar", 0x02,
     "CEX1 is Enabled on the Crossbar"},
    {"Vantor01", kPCA, kPCASheet, "Module 2", 9627, "XBR1", 0x02, "CEX2 is Not Enabled on the Crossbar", 0x03,
     "CEX2 is Enabled on the Crossbar"},
    {"Vantor01", kPCA, kPCASheet, "Module 3", 9627, "XBR1", 0x03, "CEX3 is Not Enabled on the Crossbar", 0x04,
     "CEX3 is Enabled on the Crossbar"},
    {"Vantor01", kPCA, kPCASheet, "Module 4/WDT", 9627, "XBR1", 0x04, "CEX4 is Not Enabled on the Crossbar", 0x05,
     "CEX4 is Enabled on the Crossbar"},
    {"Vantor01", kPCA, kPCASheet, "Module 4/WDT", 9627, "XBR1", 0x06, "CEX4 is Not Enabled on the Crossbar", 0x05,
     "CEX4 is Enabled on the Crossbar"},
    // Modules 0 to 3 keep their pin for every count above their number.
    {"Vantor01", kPCA, kPCASheet, "Module 0", 9627, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x07,
     "CEX0 is Enabled on the Crossbar"},
    {"Vantor01", kPCA, kPCASheet, "Module 1", 9627, "XBR1", 0x00, "CEX1 is Not Enabled on the Crossbar", 0x07,
     "CEX1 is Enabled on the Crossbar"},
    {"Vantor01", kPCA, kPCASheet, "Module 2", 9627, "XBR1", 0x00, "CEX2 is Not Enabled on the Crossbar", 0x07,
     "CEX2 is Enabled on the Crossbar"},
    {"Vantor01", kPCA, kPCASheet, "Module 3", 9627, "XBR1", 0x00, "CEX3 is Not Enabled on the Crossbar", 0x07,
     "CEX3 is Enabled on the Crossbar"},
};

TEST(StatusTexts, EveryStatusTextInBothStates) { EXPECT_TRUE(statuscheck::EveryTextShown(kRows, SCENARIO_RUNNER)); }

} // namespace
