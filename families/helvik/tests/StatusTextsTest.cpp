// Status texts of the Helvik pages in both of their states: the interrupt enables of the timer,
// UART, ADC, comparator and PCA pages, the crossbar texts of the UART and the comparators, and the
// CEX texts of every PCA module at both ends of its range of PCA pin counts.
#include "StatusTextCheck.h"

namespace {

using statuscheck::StatusTextRow;

constexpr int kUART = 46002, kADC = 46008, kComparators = 46014, kTimers = 46015, kPCA = 46021;
constexpr const char* kPCASheet = "Programmable Counter Array";

const std::vector<StatusTextRow> kRows = {
    // Interrupt texts: every other bit of the enable register set in state A, the bit alone in B.
    // Crossbar texts: the crossbar register clear in A, the routing bit alone in B.
    {"Helvik01", kTimers, "Timers", "Timer 0", 14477, "IE", 0xFD, "Timer 0 Interrupt is Disabled", 0x02,
     "Timer 0 Interrupt is Enabled"},
    {"Helvik01", kTimers, "Timers", "Timer 1", 14478, "IE", 0xF7, "Timer 1 Interrupt is Disabled", 0x08,
     "Timer 1 Interrupt is Enabled"},
    {"Helvik01", kTimers, "Timers", "Timer 2", 14479, "IE", 0xDF, "Timer 2 Interrupt is Disabled", 0x20,
     "Timer 2 Interrupt is Enabled"},
    {"Helvik01", kTimers, "Timers", "Timer 3", 14011, "EIE1", 0xBF, "Timer 3 Interrupt is Disabled", 0x40,
     "Timer 3 Interrupt is Enabled"},
    {"Helvik01", kUART, "UART", "UART0", 14151, "IE", 0xEF, "UART0 Interrupt is Disabled", 0x10,
     "UART0 Interrupt is Enabled"},
    {"Helvik01", kUART, "UART", "UART0", 14152, "XBR0", 0x00, "UART0 is Disabled on the Crossbar", 0x01,
     "UART0 is Enabled on the Crossbar"},
    {"Helvik01", kUART, "UART", "UART0", 14175, "SBCON0", 0x00, "UART0 is Disabled", 0x40, "UART0 is Enabled"},
    {"Helvik01", kADC, "ADC", "ADC0", 14252, "EIE1", 0xFB, "ADC0 Interrupt is Disabled", 0x04,
     "ADC0 Interrupt is Enabled"},
    {"Helvik01", kADC, "ADC", "ADC0", 14253, "EIE1", 0xFD, "ADC0 Window Interrupt is Disabled", 0x02,
     "ADC0 Window Interrupt is Enabled"},
    {"Helvik01", kComparators, "Comparators", "Comparator0", 14508, "EIE1", 0xEF, "Comparator0 Interrupt is Disabled",
     0x10, "Comparator0 Interrupt is Enabled"},
    {"Helvik01", kComparators, "Comparators", "Comparator1", 14500, "EIE1", 0xDF, "Comparator1 Interrupt is Disabled",
     0x20, "Comparator1 Interrupt is Enabled"},
    {"Helvik01", kComparators, "Comparators", "Comparator0", 14527, "XBR0", 0x00, "CP0 is Disabled on the Crossbar",
     0x10, "CP0 is Enabled on the Crossbar"},
    {"Helvik01", kComparators, "Comparators", "Comparator0", 14529, "XBR0", 0x00, "CP0A is Disabled on the Crossbar",
     0x20, "CP0A is Enabled on the Crossbar"},
    {"Helvik01", kComparators, "Comparators", "Comparator1", 14501, "XBR0", 0x00, "CP1 is Disabled on the Crossbar",
     0x40, "CP1 is Enabled on the Crossbar"},
    {"Helvik01", kComparators, "Comparators", "Comparator1", 14502, "XBR0", 0x00, "CP1A is Disabled on the Crossbar",
     0x80, "CP1A is Enabled on the Crossbar"},
    {"Helvik01", kPCA, kPCASheet, "PCA0", 14634, "EIE1", 0xF7, "PCA0 Interrupt is Disabled", 0x08,
     "PCA0 Interrupt is Enabled"},
    // CEX0 is routed for a PCA pin count (XBR1 bits 4-2) of 1 to 7, CEXn for n + 1 to 6.
    {"Helvik01", kPCA, kPCASheet, "Module 0", 14647, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x04,
     "CEX0 is Enabled on the Crossbar"},
    {"Helvik01", kPCA, kPCASheet, "Module 0", 14647, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x1C,
     "CEX0 is Enabled on the Crossbar"},
    {"Helvik01", kPCA, kPCASheet, "Module 1", 14647, "XBR1", 0x04, "CEX1 is Not Enabled on the Crossbar", 0x08,
     "CEX1 is Enabled on the Crossbar"},
    {"Helvik01", kPCA, kPCASheet, "Module 1", 14647, "XBR1", 0x1C, "CEX1 is Not Enabled on the Crossbar", 0x18,
     "CEX1 is Enabled on the Crossbar"},
    {"Helvik01", kPCA, kPCASheet, "Module 2", 14647, "XBR1", 0x08, "CEX2 is Not Enabled on the Crossbar", 0x0C,
     "CEX2 is Enabled on the Crossbar"},
    {"Helvik01", kPCA, kPCASheet, "Module 2", 14647, "XBR1", 0x1C, "CEX2 is Not Enabled on the Crossbar", 0x18,
     "CEX2 is Enabled on the Crossbar"},
    {"Helvik01", kPCA, kPCASheet, "Module 3", 14647, "XBR1", 0x0C, "CEX3 is Not Enabled on the Crossbar", 0x10,
     "CEX3 is Enabled on the Crossbar"},
    {"Helvik01", kPCA, kPCASheet, "Module 3", 14647, "XBR1", 0x1C, "CEX3 is Not Enabled on the Crossbar", 0x18,
     "CEX3 is Enabled on the Crossbar"},
    {"Helvik01", kPCA, kPCASheet, "Module 4", 14647, "XBR1", 0x10, "CEX4 is Not Enabled on the Crossbar", 0x14,
     "CEX4 is Enabled on the Crossbar"},
    {"Helvik01", kPCA, kPCASheet, "Module 4", 14647, "XBR1", 0x1C, "CEX4 is Not Enabled on the Crossbar", 0x18,
     "CEX4 is Enabled on the Crossbar"},
    {"Helvik01", kPCA, kPCASheet, "Module 5/WDT", 14647, "XBR1", 0x14, "CEX5 is Not Enabled on the Crossbar", 0x18,
     "CEX5 is Enabled on the Crossbar"},
    {"Helvik01", kPCA, kPCASheet, "Module 5/WDT", 14647, "XBR1", 0x1C, "CEX5 is Not Enabled on the Crossbar", 0x18,
     "CEX5 is Enabled on the Crossbar"},
};

TEST(StatusTexts, EveryStatusTextInBothStates) { EXPECT_TRUE(statuscheck::EveryTextShown(kRows, SCENARIO_RUNNER)); }

} // namespace
