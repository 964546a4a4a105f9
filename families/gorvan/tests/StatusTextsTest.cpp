// Status texts of the Gorvan pages in both of their states: the interrupt enables of the timer,
// SPI, ADC, comparator and PCA pages, the crossbar texts of both SPI pages and the comparators,
// the CEX texts of every PCA module, and the VREF and ADC ground pin texts.
#include "StatusTextCheck.h"

namespace {

using statuscheck::StatusTextRow;

constexpr int kComparators = 55306, kTimers = 55312, kSPI = 55314, kVoltageRef = 55315, kADC = 55322, kPCA = 55323;
constexpr const char* kSPISheet = "Enhanced Serial Peripheral Interface";
constexpr const char* kPCASheet = "Programmable Counter Array";

const std::vector<StatusTextRow> kRows = {
    // Interrupt texts: every other bit of the enable register set in state A, the bit alone in B.
    // Crossbar texts: the crossbar register clear in A, the routing bit alone in B.
    {"Gorvan01", kTimers, "Timers", "Timer 0", 25978, "IE", 0xFD, "Timer 0 Interrupt is Disabled", 0x02,
     "Timer 0 Interrupt is Enabled"},
    {"Gorvan01", kTimers, "Timers", "Timer 1", 25979, "IE", 0xF7, "Timer 1 Interrupt is Disabled", 0x08,
     "Timer 1 Interrupt is Enabled"},
    {"Gorvan01", kTimers, "Timers", "Timer 2", 25980, "IE", 0xDF, "Timer 2 Interrupt is Disabled", 0x20,
     "Timer 2 Interrupt is Enabled"},
    {"Gorvan01", kTimers, "Timers", "Timer 3", 25981, "EIE1", 0x7F, "Timer 3 Interrupt is Disabled", 0x80,
     "Timer 3 Interrupt is Enabled"},
    {"Gorvan01", kSPI, kSPISheet, "SPI0", 25977, "IE", 0xBF, "SPI0 Interrupt is Disabled", 0x40,
     "SPI0 Interrupt is Enabled"},
    {"Gorvan01", kSPI, kSPISheet, "SPI0", 26021, "XBR0", 0x00, "SPI0 is Disabled on the Crossbar", 0x02,
     "SPI0 is Enabled on the Crossbar"},
    {"Gorvan01", kSPI, kSPISheet, "SPI1", 25743, "EIE2", 0xF7, "SPI1 Interrupt is Disabled", 0x08,
     "SPI1 Interrupt is Enabled"},
    {"Gorvan01", kSPI, kSPISheet, "SPI1", 25752, "XBR1", 0x00, "SPI1 is Disabled on the Crossbar", 0x40,
     "SPI1 is Enabled on the Crossbar"},
    {"Gorvan01", kADC, "ADC", "ADC0", 26167, "EIE1", 0xF7, "ADC0 Interrupt is Disabled", 0x08,
     "ADC0 Interrupt is Enabled"},
    {"Gorvan01", kADC, "ADC", "ADC0", 26168, "EIE1", 0xFB, "ADC0 Window Interrupt is Disabled", 0x04,
     "ADC0 Window Interrupt is Enabled"},
    {"Gorvan01", kComparators, "Comparators", "Comparator0", 25983, "EIE1", 0xDF, "Comparator0 Interrupt is Disabled",
     0x20, "Comparator0 Interrupt is Enabled"},
    {"Gorvan01", kComparators, "Comparators", "Comparator1", 25808, "EIE1", 0xBF, "Comparator1 Interrupt is Disabled",
     0x40, "Comparator1 Interrupt is Enabled"},
    {"Gorvan01", kComparators, "Comparators", "Comparator0", 26015, "XBR0", 0x00, "CP0 is Disabled on the Crossbar",
     0x10, "CP0 is Enabled on the Crossbar"},
    {"Gorvan01", kComparators, "Comparators", "Comparator0", 26017, "XBR0", 0x00, "CP0A is Disabled on the Crossbar",
     0x20, "CP0A is Enabled on the Crossbar"},
    {"Gorvan01", kComparators, "Comparators", "Comparator1", 25809, "XBR0", 0x00, "CP1 is Disabled on the Crossbar",
     0x40, "CP1 is Enabled on the Crossbar"},
    {"Gorvan01", kComparators, "Comparators", "Comparator1", 25810, "XBR0", 0x00, "CP1A is Disabled on the Crossbar",
     0x80, "CP1A is Enabled on the Crossbar"},
    {"Gorvan01", kPCA, kPCASheet, "PCA0", 26197, "EIE1", 0xEF, "PCA0 Interrupt is Disabled", 0x10,
     "PCA0 Interrupt is Enabled"},
    // CEXn is routed from n + 1 PCA pins (XBR1 bits 2-0) on: n pins leave it off.
    {"Gorvan01", kPCA, kPCASheet, "Module 0", 26210, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x01,
     "CEX0 is Enabled on the Crossbar"},
    {"Gorvan01", kPCA, kPCASheet, "Module 1", 26210, "XBR1", 0x01, "CEX1 is Not Enabled on the Crossbar", 0x02,
     "CEX1 is Enabled on the Crossbar"},
    {"Gorvan01", kPCA, kPCASheet, "Module 2", 26210, "XBR1", 0x02, "CEX2 is Not Enabled on the Crossbar", 0x03,
     "CEX2 is Enabled on the Crossbar"},
    {"Gorvan01", kPCA, kPCASheet, "Module 3", 26210, "XBR1", 0x03, "CEX3 is Not Enabled on the Crossbar", 0x04,
     "CEX3 is Enabled on the Crossbar"},
    {"Gorvan01", kPCA, kPCASheet, "Module 4", 26210, "XBR1", 0x04, "CEX4 is Not Enabled on the Crossbar", 0x05,
     "CEX4 is Enabled on the Crossbar"},
    {"Gorvan01", kPCA, kPCASheet, "Module 5/WDT", 26210, "XBR1", 0x05, "CEX5 is Not Enabled on the Crossbar", 0x06,
     "CEX5 is Enabled on the Crossbar"},
    // The ADC ground pin: REF0CN bit 5 chooses P0.1, whose text follows its input mode and skip bit.
    {"Gorvan01", kVoltageRef, "Voltage Reference", "Voltage Reference", 26087, "REF0CN", 0x00,
     "The ADC Ground Reference is the GND Pin", 0x20,
     "P0.1 is Digital and Not Skipped for AGND: NOT Configured Properly"},
    {"Gorvan01", kVoltageRef, "Voltage Reference", "Voltage Reference", 26087, "P0SKIP", 0x00,
     "P0.1 is Analog and Not Skipped for AGND: NOT Configured Properly", 0x02,
     "P0.1 is Analog and Skipped for AGND: Configured Properly", "REF0CN=0x20 P0MDIN=0xFD"},
    {"Gorvan01", kVoltageRef, "Voltage Reference", "Voltage Reference", 26083, "P0SKIP", 0x00,
     "P0.0 is Analog and Not Skipped for VREF: NOT Configured Properly", 0x01,
     "P0.0 is Analog and Skipped for VREF: Configured Properly", "REF0CN=0x00 P0MDIN=0xFE"},
};

TEST(StatusTexts, EveryStatusTextInBothStates) { EXPECT_TRUE(statuscheck::EveryTextShown(kRows, SCENARIO_RUNNER)); }

} // namespace
