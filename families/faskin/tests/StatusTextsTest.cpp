// Status texts of the Faskin pages in both of their states: the interrupt enables of the timer,
// UART, SMBus, SPI, ADC, comparator and PCA pages, the crossbar texts of the serial pages and the
// comparator, the CEX texts of the three PCA modules at both ends of their ranges of PCA pin
// counts, and the ADC ground pin text of the voltage reference page.
#include "StatusTextCheck.h"

namespace {

using statuscheck::StatusTextRow;

constexpr int kSPI = 49002, kTimers = 49004, kUARTs = 49005, kComparator = 49010, kADC = 49012, kPCA = 49013,
              kSMBus = 49021, kVoltageRef = 49008;
constexpr const char* kSPISheet = "Enhanced Serial Peripheral Interface";
constexpr const char* kPCASheet = "Programmable Counter Array";

const std::vector<StatusTextRow> kRows = {
    // Interrupt texts: every other bit of the enable register set in state A, the bit alone in B.
    // Crossbar texts: the crossbar register clear in A, the routing bit alone in B.
    {"Faskin01", kTimers, "Timers", "Timer 0", 17314, "IE", 0xFD, "Timer 0 Interrupt is Disabled", 0x02,
     "Timer 0 Interrupt is Enabled"},
    {"Faskin01", kTimers, "Timers", "Timer 1", 17315, "IE", 0xF7, "Timer 1 Interrupt is Disabled", 0x08,
     "Timer 1 Interrupt is Enabled"},
    {"Faskin01", kTimers, "Timers", "Timer 2", 17317, "IE", 0xDF, "Timer 2 Interrupt is Disabled", 0x20,
     "Timer 2 Interrupt is Enabled"},
    {"Faskin01", kTimers, "Timers", "Timer 3", 17316, "EIE1", 0x7F, "Timer 3 Interrupt is Disabled", 0x80,
     "Timer 3 Interrupt is Enabled"},
    {"Faskin01", kUARTs, "UARTs", "UART0", 17310, "IE", 0xEF, "UART0 Interrupt is Disabled", 0x10,
     "UART0 Interrupt is Enabled"},
    {"Faskin01", kUARTs, "UARTs", "UART0", 17346, "XBR0", 0x00, "UART0 is Disabled on the Crossbar", 0x01,
     "UART0 is Enabled on the Crossbar"},
    {"Faskin01", kSMBus, "SMBus", "SMBus", 17659, "EIE1", 0xFE, "SMBus Interrupt is Disabled", 0x01,
     "SMBus Interrupt is Enabled"},
    {"Faskin01", kSMBus, "SMBus", "SMBus", 17657, "XBR0", 0x00, "SMBus is Disabled on the Crossbar", 0x04,
     "SMBus is Enabled on the Crossbar"},
    {"Faskin01", kSPI, kSPISheet, "SPI0", 17313, "IE", 0xBF, "SPI0 Interrupt is Disabled", 0x40,
     "SPI0 Interrupt is Enabled"},
    {"Faskin01", kSPI, kSPISheet, "SPI0", 17357, "XBR0", 0x00, "SPI0 is Disabled on the Crossbar", 0x02,
     "SPI0 is Enabled on the Crossbar"},
    {"Faskin01", kADC, "ADC", "ADC0", 17507, "EIE1", 0xF7, "ADC0 Interrupt is Disabled", 0x08,
     "ADC0 Interrupt is Enabled"},
    {"Faskin01", kADC, "ADC", "ADC0", 17509, "EIE1", 0xFB, "ADC0 Window Interrupt is Disabled", 0x04,
     "ADC0 Window Interrupt is Enabled"},
    {"Faskin01", kComparator, "Comparator", "Comparator0", 17319, "EIE1", 0xDF, "Comparator0 Interrupt is Disabled",
     0x20, "Comparator0 Interrupt is Enabled"},
    {"Faskin01", kComparator, "Comparator", "Comparator0", 17351, "XBR0", 0x00, "CP0 is Disabled on the Crossbar", 0x10,
     "CP0 is Enabled on the Crossbar"},
    {"Faskin01", kComparator, "Comparator", "Comparator0", 17353, "XBR0", 0x00, "CP0A is Disabled on the Crossbar",
     0x20, "CP0A is Enabled on the Crossbar"},
    {"Faskin01", kPCA, kPCASheet, "PCA0", 17565, "EIE1", 0xEF, "PCA0 Interrupt is Disabled", 0x10,
     "PCA0 Interrupt is Enabled"},
    // CEX0 is routed for a PCA pin count (XBR1 bits 2-0) of 1 to 7, CEX1 for 2 or 3, CEX2 for 3.
    {"Faskin01", kPCA, kPCASheet, "Module 0", 17576, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x01,
     "CEX0 is Enabled on the Crossbar"},
    {"Faskin01", kPCA, kPCASheet, "Module 0", 17576, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x07,
     "CEX0 is Enabled on the Crossbar"},
    {"Faskin01", kPCA, kPCASheet, "Module 1", 17576, "XBR1", 0x01, "CEX1 is Not Enabled on the Crossbar", 0x02,
     "CEX1 is Enabled on the Crossbar"},
    {"Faskin01", kPCA, kPCASheet, "Module 1", 17576, "XBR1", 0x04, "CEX1 is Not Enabled on the Crossbar", 0x03,
     "CEX1 is Enabled on the Crossbar"},
    {"Faskin01", kPCA, kPCASheet, "Module 2", 17576, "XBR1", 0x02, "CEX2 is Not Enabled on the Crossbar", 0x03,
     "CEX2 is Enabled on the Crossbar"},
    {"Faskin01", kPCA, kPCASheet, "Module 2", 17576, "XBR1", 0x04, "CEX2 is Not Enabled on the Crossbar", 0x03,
     "CEX2 is Enabled on the Crossbar"},
    // The ADC ground pin: REF0CN bit 5 chooses P0.1, whose text follows its input mode and skip bit.
    {"Faskin01", kVoltageRef, "Voltage Reference", "Voltage Reference", 17421, "REF0CN", 0x00,
     "The ADC Ground Reference is the GND Pin", 0x20,
     "P0.1 is Digital and Not Skipped for AGND: NOT Configured Properly"},
    {"Faskin01", kVoltageRef, "Voltage Reference", "Voltage Reference", 17421, "P0SKIP", 0x00,
     "P0.1 is Analog and Not Skipped for AGND: NOT Configured Properly", 0x02,
     "P0.1 is Analog and Skipped for AGND: Configured Properly", "REF0CN=0x20 P0MDIN=0xFD"},
};

TEST(StatusTexts, EveryStatusTextInBothStates) { EXPECT_TRUE(statuscheck::EveryTextShown(kRows, SCENARIO_RUNNER)); }

} // namespace
