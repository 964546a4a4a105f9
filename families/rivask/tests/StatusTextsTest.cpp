// Status texts of the Rivask pages in both of their states: the interrupt enables of the timer,
// UART, SMBus, SPI, LIN, ADC, comparator and PCA pages, the crossbar texts of the serial pages
// (SPI0 on XBR0 bit 2, the SMBus on bit 3) and the comparators, and the CEX texts of every PCA
// module at both ends of its range of PCA pin counts.
#include "StatusTextCheck.h"

namespace {

using statuscheck::StatusTextRow;

constexpr int kLIN = 50000, kUART = 50001, kSPI = 50004, kADC = 50006, kComparators = 50012, kTimers = 50013,
              kPCA = 50019, kSMBus = 50020;
constexpr const char* kLINSheet = "Local Interconnect Network";
constexpr const char* kSPISheet = "Enhanced Serial Peripheral Interface";
constexpr const char* kPCASheet = "Programmable Counter Array";

const std::vector<StatusTextRow> kRows = {
    // Interrupt texts: every other bit of the enable register set in state A, the bit alone in B.
    // Crossbar texts: the crossbar register clear in A, the routing bit alone in B.
    {"Rivask01", kTimers, "Timers", "Timer 0", 18132, "IE", 0xFD, "Timer 0 Interrupt is Disabled", 0x02,
     "Timer 0 Interrupt is Enabled"},
    {"Rivask01", kTimers, "Timers", "Timer 1", 18133, "IE", 0xF7, "Timer 1 Interrupt is Disabled", 0x08,
     "Timer 1 Interrupt is Enabled"},
    {"Rivask01", kTimers, "Timers", "Timer 2", 18134, "IE", 0xDF, "Timer 2 Interrupt is Disabled", 0x20,
     "Timer 2 Interrupt is Enabled"},
    {"Rivask01", kTimers, "Timers", "Timer 3", 18018, "EIE1", 0xBF, "Timer 3 Interrupt is Disabled", 0x40,
     "Timer 3 Interrupt is Enabled"},
    {"Rivask01", kUART, "UART", "UART0", 18031, "IE", 0xEF, "UART0 Interrupt is Disabled", 0x10,
     "UART0 Interrupt is Enabled"},
    {"Rivask01", kUART, "UART", "UART0", 18032, "XBR0", 0x00, "UART0 is Disabled on the Crossbar", 0x01,
     "UART0 is Enabled on the Crossbar"},
    {"Rivask01", kSMBus, "SMBus", "SMBus", 18407, "EIE1", 0xFE, "SMBus Interrupt is Disabled", 0x01,
     "SMBus Interrupt is Enabled"},
    {"Rivask01", kSMBus, "SMBus", "SMBus", 18405, "XBR0", 0x00, "SMBus is Disabled on the Crossbar", 0x08,
     "SMBus is Enabled on the Crossbar"},
    {"Rivask01", kSPI, kSPISheet, "SPI0", 18286, "IE", 0xBF, "SPI0 Interrupt is Disabled", 0x40,
     "SPI0 Interrupt is Enabled"},
    {"Rivask01", kSPI, kSPISheet, "SPI0", 18287, "XBR0", 0x00, "SPI0 is Disabled on the Crossbar", 0x04,
     "SPI0 is Enabled on the Crossbar"},
    {"Rivask01", kLIN, kLINSheet, "LIN0", 18384, "EIE1", 0x7F, "LIN0 Interrupt is Disabled", 0x80,
     "LIN0 Interrupt is Enabled"},
    {"Rivask01", kLIN, kLINSheet, "LIN0", 18385, "XBR2", 0x00, "LIN0 is Disabled on the Crossbar", 0x01,
     "LIN0 is Enabled on the Crossbar"},
    {"Rivask01", kADC, "ADC", "ADC0", 18319, "EIE1", 0xFB, "ADC0 Interrupt is Disabled", 0x04,
     "ADC0 Interrupt is Enabled"},
    {"Rivask01", kADC, "ADC", "ADC0", 18320, "EIE1", 0xFD, "ADC0 Window Interrupt is Disabled", 0x02,
     "ADC0 Window Interrupt is Enabled"},
    {"Rivask01", kComparators, "Comparators", "Comparator0", 18148, "EIE1", 0xEF, "Comparator0 Interrupt is Disabled",
     0x10, "Comparator0 Interrupt is Enabled"},
    {"Rivask01", kComparators, "Comparators", "Comparator1", 18140, "EIE1", 0xDF, "Comparator1 Interrupt is Disabled",
     0x20, "Comparator1 Interrupt is Enabled"},
    {"Rivask01", kComparators, "Comparators", "Comparator0", 18161, "XBR0", 0x00, "CP0 is Disabled on the Crossbar",
     0x10, "CP0 is Enabled on the Crossbar"},
    {"Rivask01", kComparators, "Comparators", "Comparator0", 18162, "XBR0", 0x00, "CP0A is Disabled on the Crossbar",
     0x20, "CP0A is Enabled on the Crossbar"},
    {"Rivask01", kComparators, "Comparators", "Comparator1", 18141, "XBR0", 0x00, "CP1 is Disabled on the Crossbar",
     0x40, "CP1 is Enabled on the Crossbar"},
    {"Rivask01", kComparators, "Comparators", "Comparator1", 18142, "XBR0", 0x00, "CP1A is Disabled on the Crossbar",
     0x80, "CP1A is Enabled on the Crossbar"},
    {"Rivask01", kPCA, kPCASheet, "PCA0", 18342, "EIE1", 0xF7, "PCA0 Interrupt is Disabled", 0x08,
     "PCA0 Interrupt is Enabled"},
    // CEX0 is routed for a PCA pin count (XBR1 bits 4-2) of 1 to 7, CEXn for n + 1 to 6.
    {"Rivask01", kPCA, kPCASheet, "Module 0", 18352, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x04,
     "CEX0 is Enabled on the Crossbar"},
    {"Rivask01", kPCA, kPCASheet, "Module 0", 18352, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x1C,
     "CEX0 is Enabled on the Crossbar"},
    {"Rivask01", kPCA, kPCASheet, "Module 1", 18352, "XBR1", 0x04, "CEX1 is Not Enabled on the Crossbar", 0x08,
     "CEX1 is Enabled on the Crossbar"},
    {"Rivask01", kPCA, kPCASheet, "Module 1", 18352, "XBR1", 0x1C, "CEX1 is Not Enabled on the Crossbar", 0x18,
     "CEX1 is Enabled on the Crossbar"},
    {"Rivask01", kPCA, kPCASheet, "Module 2", 18352, "XBR1", 0x08, "CEX2 is Not Enabled on the Crossbar", 0x0C,
     "CEX2 is Enabled on the Crossbar"},
    {"Rivask01", kPCA, kPCASheet, "Module 2", 18352, "XBR1", 0x1C, "CEX2 is Not Enabled on the Crossbar", 0x18,
     "CEX2 is Enabled on the Crossbar"},
    {"Rivask01", kPCA, kPCASheet, "Module 3", 18352, "XBR1", 0x0C, "CEX3 is Not Enabled on the Crossbar", 0x10,
     "CEX3 is Enabled on the Crossbar"},
    {"Rivask01", kPCA, kPCASheet, "Module 3", 18352, "XBR1", 0x1C, "CEX3 is Not Enabled on the Crossbar", 0x18,
     "CEX3 is Enabled on the Crossbar"},
    {"Rivask01", kPCA, kPCASheet, "Module 4", 18352, "XBR1", 0x10, "CEX4 is Not Enabled on the Crossbar", 0x14,
     "CEX4 is Enabled on the Crossbar"},
    {"Rivask01", kPCA, kPCASheet, "Module 4", 18352, "XBR1", 0x1C, "CEX4 is Not Enabled on the Crossbar", 0x18,
     "CEX4 is Enabled on the Crossbar"},
    {"Rivask01", kPCA, kPCASheet, "Module 5/WDT", 18352, "XBR1", 0x14, "CEX5 is Not Enabled on the Crossbar", 0x18,
     "CEX5 is Enabled on the Crossbar"},
    {"Rivask01", kPCA, kPCASheet, "Module 5/WDT", 18352, "XBR1", 0x1C, "CEX5 is Not Enabled on the Crossbar", 0x18,
     "CEX5 is Enabled on the Crossbar"},
};

TEST(StatusTexts, EveryStatusTextInBothStates) { EXPECT_TRUE(statuscheck::EveryTextShown(kRows, SCENARIO_RUNNER)); }

} // namespace
