// Status texts of the Erwold pages in both of their states: the interrupt enables of the timer,
// UART, ADC, CAN, LIN, comparator and PCA pages, the crossbar texts of the serial pages and the
// three comparators, and the CEX texts of every module of both PCAs at both ends of its range
// of PCA pin counts.
#include "StatusTextCheck.h"

namespace {

using statuscheck::StatusTextRow;

// These numbers are the second field of the rows, and the sheet title and page title after them
// narrow a row down to one page. Timer 0, 1, 4 and 5 all use kTimers and differ in the page title.
// The two PCAs have a number each, since their modules sit on two sheets. The rows with
// kComparators name Erwold03 as the part, and the rows with the other numbers name Erwold01, so a
// new row has to pair its number with the right part.
constexpr int kADC = 39004, kCAN = 39005, kComparators = 39006, kLIN = 39009, kTimers = 39017, kUART = 39018,
              kPCA0 = 39023, kPCA1 = 39024;
// Third field of both CAN0 rows, the interrupt one on EIE2 and the crossbar one on XBR0. Shorter
// titles such as "Timers" or "UART" are written out in their rows instead.
constexpr const char* kCANSheet = "Controller Area Network";
// Shared by the two LIN0 rows. Their bits lie in different registers, 0x80 in EIE1 for the
// interrupt and 0x01 in XBR2 for the crossbar.
constexpr const char* kLINSheet = "Local Interconnect Network";
// Goes with kPCA0 in thirteen rows: the PCA0 interrupt and two rows for each of modules 0 to 5.
// The pin count behind these CEX texts is in XBR1, shifted up by two bits.
constexpr const char* kPCA0Sheet = "Programmable Counter Array 0";
// Goes with kPCA1 in thirteen rows, for the PCA1 interrupt and modules 6 to 11. Here the pin count
// starts at bit 0 of XBR3, so the register value is the count itself: 0x03 is three pins, where
// PCA0 needs 0x0C.
constexpr const char* kPCA1Sheet = "Programmable Counter Array 1";

// In the interrupt rows the two values are complements, so a text that watches the wrong bit
// fails: Timer 0 has 0xFD (all but bit 1) and 0x02 (bit 1 alone), and a text reading bit 3 would
// say Enabled in A. For CEX4 the XBR1 values 0x10 and 0x14 are counts 4 and 5, the lower edge of
// its range; 0x1C and 0x18 are counts 7 and 6, the upper edge. CEX0 and CEX6 are still routed at
// count 7, so their second rows keep 0x00 as state A. Every CEX row has the same id 7564, which
// leaves the page title to pick the module.
const std::vector<StatusTextRow> kRows = {
    // Interrupt texts: every other bit of the enable register set in state A, the bit alone in B.
    // Crossbar texts: the crossbar register clear in A, the routing bit alone in B.
    {"Erwold01", kTimers, "Timers", "Timer 0", 7434, "IE", 0xFD, "Timer 0 Interrupt is Disabled", 0x02,
     "Timer 0 Interrupt is Enabled"},
    {"Erwold01", kTimers, "Timers", "Timer 1", 7435, "IE", 0xF7, "Timer 1 Interrupt is Disabled", 0x08,
     "Timer 1 Interrupt is Enabled"},
    {"Erwold01", kTimers, "Timers", "Timer 4", 7438, "EIE2", 0xBF, "Timer 4 Interrupt is Disabled", 0x40,
     "Timer 4 Interrupt is Enabled"},
    {"Erwold01", kTimers, "Timers", "Timer 5", 7439, "EIE2", 0x7F, "Timer 5 Interrupt is Disabled", 0x80,
     "Timer 5 Interrupt is Enabled"},
    {"Erwold01", kUART, "UART", "UART1", 7444, "EIE2", 0xF7, "UART1 Interrupt is Disabled", 0x08,
     "UART1 Interrupt is Enabled"},
    {"Erwold01", kUART, "UART", "UART1", 7445, "XBR2", 0x00, "UART1 is Disabled on the Crossbar", 0x02,
     "UART1 is Enabled on the Crossbar"},
    {"Erwold01", kADC, "ADC", "ADC0", 7531, "EIE1", 0xFB, "ADC0 Interrupt is Disabled", 0x04,
     "ADC0 Interrupt is Enabled"},
    {"Erwold01", kADC, "ADC", "ADC0", 7532, "EIE1", 0xFD, "ADC0 Window Interrupt is Disabled", 0x02,
     "ADC0 Window Interrupt is Enabled"},
    {"Erwold01", kCAN, kCANSheet, "CAN0", 7670, "EIE2", 0xFD, "CAN0 Interrupt is Disabled", 0x02,
     "CAN0 Interrupt is Enabled"},
    {"Erwold01", kCAN, kCANSheet, "CAN0", 7671, "XBR0", 0x00, "CAN0 is Disabled on the Crossbar", 0x02,
     "CAN0 is Enabled on the Crossbar"},
    {"Erwold01", kLIN, kLINSheet, "LIN0", 7675, "EIE1", 0x7F, "LIN0 Interrupt is Disabled", 0x80,
     "LIN0 Interrupt is Enabled"},
    {"Erwold01", kLIN, kLINSheet, "LIN0", 7676, "XBR2", 0x00, "LIN0 is Disabled on the Crossbar", 0x01,
     "LIN0 is Enabled on the Crossbar"},
    {"Erwold03", kComparators, "Comparators", "Comparator0", 7644, "EIE1", 0xEF, "Comparator0 Interrupt is Disabled",
     0x10, "Comparator0 Interrupt is Enabled"},
    {"Erwold03", kComparators, "Comparators", "Comparator1", 7638, "EIE1", 0xDF, "Comparator1 Interrupt is Disabled",
     0x20, "Comparator1 Interrupt is Enabled"},
    {"Erwold03", kComparators, "Comparators", "Comparator2", 7635, "EIE2", 0xDF, "Comparator2 Interrupt is Disabled",
     0x20, "Comparator2 Interrupt is Enabled"},
    {"Erwold03", kComparators, "Comparators", "Comparator0", 7657, "XBR0", 0x00, "CP0 is Disabled on the Crossbar",
     0x10, "CP0 is Enabled on the Crossbar"},
    {"Erwold03", kComparators, "Comparators", "Comparator0", 7658, "XBR0", 0x00, "CP0A is Disabled on the Crossbar",
     0x20, "CP0A is Enabled on the Crossbar"},
    {"Erwold03", kComparators, "Comparators", "Comparator1", 7639, "XBR0", 0x00, "CP1 is Disabled on the Crossbar",
     0x40, "CP1 is Enabled on the Crossbar"},
    {"Erwold03", kComparators, "Comparators", "Comparator1", 7640, "XBR0", 0x00, "CP1A is Disabled on the Crossbar",
     0x80, "CP1A is Enabled on the Crossbar"},
    {"Erwold03", kComparators, "Comparators", "Comparator2", 7636, "XBR2", 0x00, "CP2 is Disabled on the Crossbar",
     0x04, "CP2 is Enabled on the Crossbar"},
    {"Erwold03", kComparators, "Comparators", "Comparator2", 7637, "XBR2", 0x00, "CP2A is Disabled on the Crossbar",
     0x08, "CP2A is Enabled on the Crossbar"},
    {"Erwold01", kPCA0, kPCA0Sheet, "PCA0", 7552, "EIE1", 0xF7, "PCA0 Interrupt is Disabled", 0x08,
     "PCA0 Interrupt is Enabled"},
    {"Erwold01", kPCA1, kPCA1Sheet, "PCA1", 7594, "EIE2", 0xEF, "PCA1 Interrupt is Disabled", 0x10,
     "PCA1 Interrupt is Enabled"},
    // CEX0 is routed for a PCA0 pin count (XBR1 bits 4-2) of 1 to 7, CEXn for n + 1 to 6; CEX6 for a
    // PCA1 pin count (XBR3 bits 2-0) of 1 to 7, CEX6 + k for k + 1 to 6.
    {"Erwold01", kPCA0, kPCA0Sheet, "Module 0", 7564, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x04,
     "CEX0 is Enabled on the Crossbar"},
    {"Erwold01", kPCA0, kPCA0Sheet, "Module 0", 7564, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x1C,
     "CEX0 is Enabled on the Crossbar"},
    {"Erwold01", kPCA0, kPCA0Sheet, "Module 1", 7564, "XBR1", 0x04, "CEX1 is Not Enabled on the Crossbar", 0x08,
     "CEX1 is Enabled on the Crossbar"},
    {"Erwold01", kPCA0, kPCA0Sheet, "Module 1", 7564, "XBR1", 0x1C, "CEX1 is Not Enabled on the Crossbar", 0x18,
     "CEX1 is Enabled on the Crossbar"},
    {"Erwold01", kPCA0, kPCA0Sheet, "Module 2", 7564, "XBR1", 0x08, "CEX2 is Not Enabled on the Crossbar", 0x0C,
     "CEX2 is Enabled on the Crossbar"},
    {"Erwold01", kPCA0, kPCA0Sheet, "Module 2", 7564, "XBR1", 0x1C, "CEX2 is Not Enabled on the Crossbar", 0x18,
     "CEX2 is Enabled on the Crossbar"},
    {"Erwold01", kPCA0, kPCA0Sheet, "Module 3", 7564, "XBR1", 0x0C, "CEX3 is Not Enabled on the Crossbar", 0x10,
     "CEX3 is Enabled on the Crossbar"},
    {"Erwold01", kPCA0, kPCA0Sheet, "Module 3", 7564, "XBR1", 0x1C, "CEX3 is Not Enabled on the Crossbar", 0x18,
     "CEX3 is Enabled on the Crossbar"},
    {"Erwold01", kPCA0, kPCA0Sheet, "Module 4", 7564, "XBR1", 0x10, "CEX4 is Not Enabled on the Crossbar", 0x14,
     "CEX4 is Enabled on the Crossbar"},
    {"Erwold01", kPCA0, kPCA0Sheet, "Module 4", 7564, "XBR1", 0x1C, "CEX4 is Not Enabled on the Crossbar", 0x18,
     "CEX4 is Enabled on the Crossbar"},
    {"Erwold01", kPCA0, kPCA0Sheet, "Module 5/WDT", 7564, "XBR1", 0x14, "CEX5 is Not Enabled on the Crossbar", 0x18,
     "CEX5 is Enabled on the Crossbar"},
    {"Erwold01", kPCA0, kPCA0Sheet, "Module 5/WDT", 7564, "XBR1", 0x1C, "CEX5 is Not Enabled on the Crossbar", 0x18,
     "CEX5 is Enabled on the Crossbar"},
    {"Erwold01", kPCA1, kPCA1Sheet, "Module 6", 7564, "XBR3", 0x00, "CEX6 is Not Enabled on the Crossbar", 0x01,
     "CEX6 is Enabled on the Crossbar"},
    {"Erwold01", kPCA1, kPCA1Sheet, "Module 6", 7564, "XBR3", 0x00, "CEX6 is Not Enabled on the Crossbar", 0x07,
     "CEX6 is Enabled on the Crossbar"},
    {"Erwold01", kPCA1, kPCA1Sheet, "Module 7", 7564, "XBR3", 0x01, "CEX7 is Not Enabled on the Crossbar", 0x02,
     "CEX7 is Enabled on the Crossbar"},
    {"Erwold01", kPCA1, kPCA1Sheet, "Module 7", 7564, "XBR3", 0x07, "CEX7 is Not Enabled on the Crossbar", 0x06,
     "CEX7 is Enabled on the Crossbar"},
    {"Erwold01", kPCA1, kPCA1Sheet, "Module 8", 7564, "XBR3", 0x02, "CEX8 is Not Enabled on the Crossbar", 0x03,
     "CEX8 is Enabled on the Crossbar"},
    {"Erwold01", kPCA1, kPCA1Sheet, "Module 8", 7564, "XBR3", 0x07, "CEX8 is Not Enabled on the Crossbar", 0x06,
     "CEX8 is Enabled on the Crossbar"},
    {"Erwold01", kPCA1, kPCA1Sheet, "Module 9", 7564, "XBR3", 0x03, "CEX9 is Not Enabled on the Crossbar", 0x04,
     "CEX9 is Enabled on the Crossbar"},
    {"Erwold01", kPCA1, kPCA1Sheet, "Module 9", 7564, "XBR3", 0x07, "CEX9 is Not Enabled on the Crossbar", 0x06,
     "CEX9 is Enabled on the Crossbar"},
    {"Erwold01", kPCA1, kPCA1Sheet, "Module 10", 7564, "XBR3", 0x04, "CEX10 is Not Enabled on the Crossbar", 0x05,
     "CEX10 is Enabled on the Crossbar"},
    {"Erwold01", kPCA1, kPCA1Sheet, "Module 10", 7564, "XBR3", 0x07, "CEX10 is Not Enabled on the Crossbar", 0x06,
     "CEX10 is Enabled on the Crossbar"},
    {"Erwold01", kPCA1, kPCA1Sheet, "Module 11", 7564, "XBR3", 0x05, "CEX11 is Not Enabled on the Crossbar", 0x06,
     "CEX11 is Enabled on the Crossbar"},
    {"Erwold01", kPCA1, kPCA1Sheet, "Module 11", 7564, "XBR3", 0x07, "CEX11 is Not Enabled on the Crossbar", 0x06,
     "CEX11 is Enabled on the Crossbar"},
};

// One test walks the whole table, so a new status text needs only a new row in kRows and no new
// test. The vector is filled during static initialisation, before the test body runs. EXPECT_TRUE
// records a failure without aborting, and the outcome for all rows comes back as a single result.
// SCENARIO_RUNNER is a macro that this file does not define, so it must come from the included
// header or from the build.
TEST(StatusTexts, EveryStatusTextInBothStates) { EXPECT_TRUE(statuscheck::EveryTextShown(kRows, SCENARIO_RUNNER)); }

} // namespace
