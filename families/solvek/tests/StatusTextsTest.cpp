// Status texts of the Solvek pages in both of their states: the interrupt enables of the timer,
// UART, SPI, SMBus, ADC, comparator (rising and falling edge each) and PCA pages, the crossbar
// texts of the serial pages and the comparators (CP0 on XBR0 bit 7, CP1 on XBR1 bit 0), and the
// CEX texts of every PCA module at both ends of its range of PCA pin counts (XBR0 bits 5-3).
#include "StatusTextCheck.h"

namespace {

using statuscheck::StatusTextRow;

constexpr int kTimers = 47004, kSPI = 47005, kComparator = 47007, kUART = 47010, kPCA = 47014, kSMBus = 47015,
              kADC = 47016;
constexpr const char* kSPISheet = "Enhanced Serial Peripheral Interface";
constexpr const char* kPCASheet = "Programmable Counter Array";

const std::vector<StatusTextRow> kRows = {
    // Interrupt texts: every other bit of the enable register set in state A, the bit alone in B.
    // Crossbar texts: the crossbar register clear in A, the routing bit alone in B.
    {"Solvek01", kTimers, "Timers", "Timer 0", 15252, "IE", 0xFD, "Timer 0 Interrupt is Disabled", 0x02,
     "Timer 0 Interrupt is Enabled"},
    {"Solvek01", kTimers, "Timers", "Timer 1", 15253, "IE", 0xF7, "Timer 1 Interrupt is Disabled", 0x08,
     "Timer 1 Interrupt is Enabled"},
    {"Solvek01", kTimers, "Timers", "Timer 2", 15263, "IE", 0xDF, "Timer 2 Interrupt is Disabled", 0x20,
     "Timer 2 Interrupt is Enabled"},
    {"Solvek01", kTimers, "Timers", "Timer 3", 15214, "EIE2", 0xFE, "Timer 3 Interrupt is Disabled", 0x01,
     "Timer 3 Interrupt is Enabled"},
    {"Solvek01", kUART, "UART", "UART", 15267, "IE", 0xEF, "UART Interrupt is Disabled", 0x10,
     "UART Interrupt is Enabled"},
    {"Solvek01", kUART, "UART", "UART", 15273, "XBR0", 0x00, "UART is Disabled on the Crossbar", 0x04,
     "UART is Enabled on the Crossbar"},
    {"Solvek01", kSPI, kSPISheet, "SPI0", 15197, "EIE1", 0xFE, "SPI0 Interrupt is Disabled", 0x01,
     "SPI0 Interrupt is Enabled"},
    {"Solvek01", kSPI, kSPISheet, "SPI0", 15198, "XBR0", 0x00, "SPI0 is Disabled on the Crossbar", 0x02,
     "SPI0 is Enabled on the Crossbar"},
    {"Solvek01", kSMBus, "SMBus", "SMBus", 15335, "EIE1", 0xFD, "SMBus Interrupt is Disabled", 0x02,
     "SMBus Interrupt is Enabled"},
    {"Solvek01", kSMBus, "SMBus", "SMBus", 15333, "XBR0", 0x00, "SMBus is Disabled on the Crossbar", 0x01,
     "SMBus is Enabled on the Crossbar"},
    {"Solvek01", kADC, "ADC", "ADC", 15352, "EIE2", 0xFD, "ADC Interrupt is Disabled", 0x02,
     "ADC Interrupt is Enabled"},
    {"Solvek01", kADC, "ADC", "ADC", 15353, "EIE1", 0xFB, "ADC Window Interrupt is Disabled", 0x04,
     "ADC Window Interrupt is Enabled"},
    {"Solvek01", kComparator, "Comparator", "Comparator0", 15166, "EIE1", 0xEF,
     "Comparator0 Falling Interrupt is Disabled", 0x10, "Comparator0 Falling Interrupt is Enabled"},
    {"Solvek01", kComparator, "Comparator", "Comparator0", 15175, "EIE1", 0xDF,
     "Comparator0 Rising Interrupt is Disabled", 0x20, "Comparator0 Rising Interrupt is Enabled"},
    {"Solvek01", kComparator, "Comparator", "Comparator1", 15179, "EIE1", 0xBF,
     "Comparator1 Falling Interrupt is Disabled", 0x40, "Comparator1 Falling Interrupt is Enabled"},
    {"Solvek01", kComparator, "Comparator", "Comparator1", 15180, "EIE1", 0x7F,
     "Comparator1 Rising Interrupt is Disabled", 0x80, "Comparator1 Rising Interrupt is Enabled"},
    {"Solvek01", kComparator, "Comparator", "Comparator0", 15177, "XBR0", 0x00, "CP0 is Disabled on the Crossbar", 0x80,
     "CP0 is Enabled on the Crossbar"},
    {"Solvek01", kComparator, "Comparator", "Comparator1", 15181, "XBR1", 0x00, "CP1 is Disabled on the Crossbar", 0x01,
     "CP1 is Enabled on the Crossbar"},
    {"Solvek01", kPCA, kPCASheet, "PCA0", 15290, "EIE1", 0xF7, "PCA0 Interrupt is Disabled", 0x08,
     "PCA0 Interrupt is Enabled"},
    // CEX0 is routed for a PCA pin count (XBR0 bits 5-3) other than 0, CEXn for n + 1 to 5.
    {"Solvek01", kPCA, kPCASheet, "Module 0", 15305, "XBR0", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x08,
     "CEX0 is Enabled on the Crossbar"},
    {"Solvek01", kPCA, kPCASheet, "Module 0", 15305, "XBR0", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x38,
     "CEX0 is Enabled on the Crossbar"},
    {"Solvek01", kPCA, kPCASheet, "Module 1", 15305, "XBR0", 0x08, "CEX1 is Not Enabled on the Crossbar", 0x10,
     "CEX1 is Enabled on the Crossbar"},
    {"Solvek01", kPCA, kPCASheet, "Module 1", 15305, "XBR0", 0x30, "CEX1 is Not Enabled on the Crossbar", 0x28,
     "CEX1 is Enabled on the Crossbar"},
    {"Solvek01", kPCA, kPCASheet, "Module 2", 15305, "XBR0", 0x10, "CEX2 is Not Enabled on the Crossbar", 0x18,
     "CEX2 is Enabled on the Crossbar"},
    {"Solvek01", kPCA, kPCASheet, "Module 2", 15305, "XBR0", 0x30, "CEX2 is Not Enabled on the Crossbar", 0x28,
     "CEX2 is Enabled on the Crossbar"},
    {"Solvek01", kPCA, kPCASheet, "Module 3", 15305, "XBR0", 0x18, "CEX3 is Not Enabled on the Crossbar", 0x20,
     "CEX3 is Enabled on the Crossbar"},
    {"Solvek01", kPCA, kPCASheet, "Module 3", 15305, "XBR0", 0x30, "CEX3 is Not Enabled on the Crossbar", 0x28,
     "CEX3 is Enabled on the Crossbar"},
    {"Solvek01", kPCA, kPCASheet, "Module 4", 15305, "XBR0", 0x20, "CEX4 is Not Enabled on the Crossbar", 0x28,
     "CEX4 is Enabled on the Crossbar"},
    {"Solvek01", kPCA, kPCASheet, "Module 4", 15305, "XBR0", 0x30, "CEX4 is Not Enabled on the Crossbar", 0x28,
     "CEX4 is Enabled on the Crossbar"},
};

TEST(StatusTexts, EveryStatusTextInBothStates) { EXPECT_TRUE(statuscheck::EveryTextShown(kRows, SCENARIO_RUNNER)); }

} // namespace
