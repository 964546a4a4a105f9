// Every status text of the Abrel and Brisko pages in both of its states: interrupt enables,
// crossbar routing and the enable texts of comparator 0 and the precision reference.
#include "StatusTextCheck.h"

namespace {

using statuscheck::StatusTextRow;

constexpr int kTimers = 55012, kADC = 55022, kComparators = 55006, kPCA = 55023, kUART = 55013, kSPI = 55014,
              kSMBus = 55024, kResetSources = 55016, kVoltageRef = 55015;
constexpr const char* kSPISheet = "Enhanced Serial Peripheral Interface";
constexpr const char* kPCASheet = "Programmable Counter Array";

// Interrupt texts: every other bit of the enable register set in state A, the bit alone in B.
// Crossbar texts: the crossbar register clear in A, the routing bit alone in B.
const std::vector<StatusTextRow> kRows = {
    {"Abrel04", kTimers, "Timers", "Timer 0", 23511, "IE", 0xFD, "Timer 0 Interrupt is Disabled", 0x02,
     "Timer 0 Interrupt is Enabled"},
    {"Abrel04", kTimers, "Timers", "Timer 1", 23512, "IE", 0xF7, "Timer 1 Interrupt is Disabled", 0x08,
     "Timer 1 Interrupt is Enabled"},
    {"Abrel04", kTimers, "Timers", "Timer 2", 23514, "IE", 0xDF, "Timer 2 Interrupt is Disabled", 0x20,
     "Timer 2 Interrupt is Enabled"},
    {"Abrel04", kTimers, "Timers", "Timer 3", 23513, "EIE1", 0x7F, "Timer 3 Interrupt is Disabled", 0x80,
     "Timer 3 Interrupt is Enabled"},
    {"Brisko02", kTimers, "Timers", "Timer 3", 23513, "EIE1", 0x7F, "Timer 3 Interrupt is Disabled", 0x80,
     "Timer 3 Interrupt is Enabled"},
    {"Abrel04", kADC, "ADC", "ADC0", 23698, "EIE1", 0xF7, "ADC0 Interrupt is Disabled", 0x08,
     "ADC0 Interrupt is Enabled"},
    {"Abrel04", kADC, "ADC", "ADC0", 23699, "EIE1", 0xFB, "ADC0 Window Interrupt is Disabled", 0x04,
     "ADC0 Window Interrupt is Enabled"},
    {"Abrel04", kComparators, "Comparators", "Comparator0", 23516, "EIE1", 0xDF, "Comparator0 Interrupt is Disabled",
     0x20, "Comparator0 Interrupt is Enabled"},
    {"Abrel04", kComparators, "Comparators", "Comparator1", 23341, "EIE1", 0xBF, "Comparator1 Interrupt is Disabled",
     0x40, "Comparator1 Interrupt is Enabled"},
    {"Brisko02", kComparators, "Comparators", "Comparator1", 23341, "EIE1", 0xBF, "Comparator1 Interrupt is Disabled",
     0x40, "Comparator1 Interrupt is Enabled"},
    {"Abrel04", kComparators, "Comparators", "Comparator0", 23548, "XBR0", 0x00, "CP0 is Disabled on the Crossbar",
     0x10, "CP0 is Enabled on the Crossbar"},
    {"Abrel04", kComparators, "Comparators", "Comparator0", 23550, "XBR0", 0x00, "CP0A is Disabled on the Crossbar",
     0x20, "CP0A is Enabled on the Crossbar"},
    {"Abrel04", kComparators, "Comparators", "Comparator1", 23342, "XBR0", 0x00, "CP1 is Disabled on the Crossbar",
     0x40, "CP1 is Enabled on the Crossbar"},
    {"Abrel04", kComparators, "Comparators", "Comparator1", 23343, "XBR0", 0x00, "CP1A is Disabled on the Crossbar",
     0x80, "CP1A is Enabled on the Crossbar"},
    {"Abrel04", kPCA, kPCASheet, "PCA0", 23728, "EIE1", 0xEF, "PCA0 Interrupt is Disabled", 0x10,
     "PCA0 Interrupt is Enabled"},
    // CEXn is routed from n + 1 pins on: n pins leave it off.
    {"Abrel04", kPCA, kPCASheet, "Module 0", 23741, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x01,
     "CEX0 is Enabled on the Crossbar"},
    {"Abrel04", kPCA, kPCASheet, "Module 1", 23741, "XBR1", 0x01, "CEX1 is Not Enabled on the Crossbar", 0x02,
     "CEX1 is Enabled on the Crossbar"},
    {"Abrel04", kPCA, kPCASheet, "Module 2", 23741, "XBR1", 0x02, "CEX2 is Not Enabled on the Crossbar", 0x03,
     "CEX2 is Enabled on the Crossbar"},
    {"Abrel04", kPCA, kPCASheet, "Module 3", 23741, "XBR1", 0x03, "CEX3 is Not Enabled on the Crossbar", 0x04,
     "CEX3 is Enabled on the Crossbar"},
    {"Abrel04", kPCA, kPCASheet, "Module 4", 23741, "XBR1", 0x04, "CEX4 is Not Enabled on the Crossbar", 0x05,
     "CEX4 is Enabled on the Crossbar"},
    {"Abrel04", kPCA, kPCASheet, "Module 5/WDT", 23741, "XBR1", 0x05, "CEX5 is Not Enabled on the Crossbar", 0x06,
     "CEX5 is Enabled on the Crossbar"},
    {"Abrel04", kUART, "UARTs", "UART0", 23507, "IE", 0xEF, "UART0 Interrupt is Disabled", 0x10,
     "UART0 Interrupt is Enabled"},
    {"Abrel04", kUART, "UARTs", "UART0", 23543, "XBR0", 0x00, "UART0 is Disabled on the Crossbar", 0x01,
     "UART0 is Enabled on the Crossbar"},
    {"Abrel04", kSPI, kSPISheet, "SPI0", 23510, "IE", 0xBF, "SPI0 Interrupt is Disabled", 0x40,
     "SPI0 Interrupt is Enabled"},
    {"Abrel04", kSPI, kSPISheet, "SPI0", 23554, "XBR0", 0x00, "SPI0 is Disabled on the Crossbar", 0x02,
     "SPI0 is Enabled on the Crossbar"},
    {"Abrel04", kSPI, kSPISheet, "SPI1", 23276, "EIE2", 0xF7, "SPI1 Interrupt is Disabled", 0x08,
     "SPI1 Interrupt is Enabled"},
    {"Abrel04", kSPI, kSPISheet, "SPI1", 23285, "XBR1", 0x00, "SPI1 is Disabled on the Crossbar", 0x40,
     "SPI1 is Enabled on the Crossbar"},
    {"Brisko02", kSPI, kSPISheet, "SPI1", 23285, "XBR1", 0x00, "SPI1 is Disabled on the Crossbar", 0x40,
     "SPI1 is Enabled on the Crossbar"},
    {"Abrel04", kSMBus, "SMBus", "SMBus", 23769, "EIE1", 0xFE, "SMBus Interrupt is Disabled", 0x01,
     "SMBus Interrupt is Enabled"},
    {"Abrel04", kSMBus, "SMBus", "SMBus", 23767, "XBR0", 0x00, "SMBus is Disabled on the Crossbar", 0x04,
     "SMBus is Enabled on the Crossbar"},
    {"Abrel04", kResetSources, "Reset Sources", "Reset Sources", 23530, "CPT0CN", 0x7F, "Comparator0 is Disabled",
     0x80, "Comparator0 is Enabled"},
    {"Abrel04", kVoltageRef, "Voltage Reference", "Voltage Reference", 23617, "REF0CN", 0xFE,
     "Internal Precision Voltage Reference is Disabled", 0x01,
     "P0.0 is Digital and Not Skipped for VREF: NOT Configured Properly"},
};

TEST(StatusTexts, EveryStatusTextInBothStates) { EXPECT_TRUE(statuscheck::EveryTextShown(kRows, SCENARIO_RUNNER)); }

} // namespace
