// Status texts of the Dunmar pages in both of their states: the interrupt enables of the timer,
// UART, SPI, SMBus, ADC, comparator and PCA pages, the crossbar texts of the serial pages (SPI0
// on XBR0 bit 2, the SMBus on bit 3) and the comparators, and the CEX texts of every PCA module
// at both ends of its range of PCA pin counts; the crystal pin texts of the external oscillator.
#include "StatusTextCheck.h"

namespace {

using statuscheck::StatusTextRow;

constexpr int kUART = 50102, kOscillators = 50104, kSPI = 50106, kADC = 50108, kComparators = 50114, kTimers = 50115,
              kPCA = 50121, kSMBus = 50122;
constexpr const char* kSPISheet = "Enhanced Serial Peripheral Interface";
constexpr const char* kPCASheet = "Programmable Counter Array";

const std::vector<StatusTextRow> kRows = {
    // Interrupt texts: every other bit of the enable register set in state A, the bit alone in B.
    // Crossbar texts: the crossbar register clear in A, the routing bit alone in B.
    {"Dunmar01", kTimers, "Timers", "Timer 0", 19257, "IE", 0xFD, "Timer 0 Interrupt is Disabled", 0x02,
     "Timer 0 Interrupt is Enabled"},
    {"Dunmar01", kTimers, "Timers", "Timer 1", 19258, "IE", 0xF7, "Timer 1 Interrupt is Disabled", 0x08,
     "Timer 1 Interrupt is Enabled"},
    {"Dunmar01", kTimers, "Timers", "Timer 2", 19259, "IE", 0xDF, "Timer 2 Interrupt is Disabled", 0x20,
     "Timer 2 Interrupt is Enabled"},
    {"Dunmar01", kTimers, "Timers", "Timer 3", 19143, "EIE1", 0xBF, "Timer 3 Interrupt is Disabled", 0x40,
     "Timer 3 Interrupt is Enabled"},
    {"Dunmar01", kUART, "UART", "UART0", 19156, "IE", 0xEF, "UART0 Interrupt is Disabled", 0x10,
     "UART0 Interrupt is Enabled"},
    {"Dunmar01", kUART, "UART", "UART0", 19157, "XBR0", 0x00, "UART0 is Disabled on the Crossbar", 0x01,
     "UART0 is Enabled on the Crossbar"},
    {"Dunmar01", kSPI, kSPISheet, "SPI0", 19139, "IE", 0xBF, "SPI0 Interrupt is Disabled", 0x40,
     "SPI0 Interrupt is Enabled"},
    {"Dunmar01", kSPI, kSPISheet, "SPI0", 19140, "XBR0", 0x00, "SPI0 is Disabled on the Crossbar", 0x04,
     "SPI0 is Enabled on the Crossbar"},
    {"Dunmar01", kSMBus, "SMBus", "SMBus", 19440, "EIE1", 0xFE, "SMBus Interrupt is Disabled", 0x01,
     "SMBus Interrupt is Enabled"},
    {"Dunmar01", kSMBus, "SMBus", "SMBus", 19438, "XBR0", 0x00, "SMBus is Disabled on the Crossbar", 0x08,
     "SMBus is Enabled on the Crossbar"},
    {"Dunmar01", kADC, "ADC", "ADC0", 19337, "EIE1", 0xFB, "ADC0 Interrupt is Disabled", 0x04,
     "ADC0 Interrupt is Enabled"},
    {"Dunmar01", kADC, "ADC", "ADC0", 19338, "EIE1", 0xFD, "ADC0 Window Interrupt is Disabled", 0x02,
     "ADC0 Window Interrupt is Enabled"},
    {"Dunmar01", kComparators, "Comparators", "Comparator0", 19273, "EIE1", 0xEF, "Comparator0 Interrupt is Disabled",
     0x10, "Comparator0 Interrupt is Enabled"},
    {"Dunmar01", kComparators, "Comparators", "Comparator1", 19265, "EIE1", 0xDF, "Comparator1 Interrupt is Disabled",
     0x20, "Comparator1 Interrupt is Enabled"},
    {"Dunmar01", kComparators, "Comparators", "Comparator0", 19286, "XBR0", 0x00, "CP0 is Disabled on the Crossbar",
     0x10, "CP0 is Enabled on the Crossbar"},
    {"Dunmar01", kComparators, "Comparators", "Comparator0", 19287, "XBR0", 0x00, "CP0A is Disabled on the Crossbar",
     0x20, "CP0A is Enabled on the Crossbar"},
    {"Dunmar01", kComparators, "Comparators", "Comparator1", 19266, "XBR0", 0x00, "CP1 is Disabled on the Crossbar",
     0x40, "CP1 is Enabled on the Crossbar"},
    {"Dunmar01", kComparators, "Comparators", "Comparator1", 19267, "XBR0", 0x00, "CP1A is Disabled on the Crossbar",
     0x80, "CP1A is Enabled on the Crossbar"},
    {"Dunmar01", kPCA, kPCASheet, "PCA0", 19360, "EIE1", 0xF7, "PCA0 Interrupt is Disabled", 0x08,
     "PCA0 Interrupt is Enabled"},
    // CEX0 is routed for a PCA pin count (XBR1 bits 4-2) of 1 to 7, CEXn for n + 1 to 6.
    {"Dunmar01", kPCA, kPCASheet, "Module 0", 19370, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x04,
     "CEX0 is Enabled on the Crossbar"},
    {"Dunmar01", kPCA, kPCASheet, "Module 0", 19370, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x1C,
     "CEX0 is Enabled on the Crossbar"},
    {"Dunmar01", kPCA, kPCASheet, "Module 1", 19370, "XBR1", 0x04, "CEX1 is Not Enabled on the Crossbar", 0x08,
     "CEX1 is Enabled on the Crossbar"},
    {"Dunmar01", kPCA, kPCASheet, "Module 1", 19370, "XBR1", 0x1C, "CEX1 is Not Enabled on the Crossbar", 0x18,
     "CEX1 is Enabled on the Crossbar"},
    {"Dunmar01", kPCA, kPCASheet, "Module 2", 19370, "XBR1", 0x08, "CEX2 is Not Enabled on the Crossbar", 0x0C,
     "CEX2 is Enabled on the Crossbar"},
    {"Dunmar01", kPCA, kPCASheet, "Module 2", 19370, "XBR1", 0x1C, "CEX2 is Not Enabled on the Crossbar", 0x18,
     "CEX2 is Enabled on the Crossbar"},
    {"Dunmar01", kPCA, kPCASheet, "Module 3", 19370, "XBR1", 0x0C, "CEX3 is Not Enabled on the Crossbar", 0x10,
     "CEX3 is Enabled on the Crossbar"},
    {"Dunmar01", kPCA, kPCASheet, "Module 3", 19370, "XBR1", 0x1C, "CEX3 is Not Enabled on the Crossbar", 0x18,
     "CEX3 is Enabled on the Crossbar"},
    {"Dunmar01", kPCA, kPCASheet, "Module 4", 19370, "XBR1", 0x10, "CEX4 is Not Enabled on the Crossbar", 0x14,
     "CEX4 is Enabled on the Crossbar"},
    {"Dunmar01", kPCA, kPCASheet, "Module 4", 19370, "XBR1", 0x1C, "CEX4 is Not Enabled on the Crossbar", 0x18,
     "CEX4 is Enabled on the Crossbar"},
    {"Dunmar01", kPCA, kPCASheet, "Module 5/WDT", 19370, "XBR1", 0x14, "CEX5 is Not Enabled on the Crossbar", 0x18,
     "CEX5 is Enabled on the Crossbar"},
    {"Dunmar01", kPCA, kPCASheet, "Module 5/WDT", 19370, "XBR1", 0x1C, "CEX5 is Not Enabled on the Crossbar", 0x18,
     "CEX5 is Enabled on the Crossbar"},
    // Crystal pins: XTAL1 (P0.2) expected analog in the crystal modes, XTAL2 (P0.3) digital in the CMOS
    // modes; the pin's input mode shared, its skip bit clear in A and set in B.
    {"Dunmar01", kOscillators, "Oscillators", "External Oscillator", 19066, "P0SKIP", 0x00,
     "P0.2 for XTAL1 is Analog and Not Skipped: NOT Configured Properly", 0x04,
     "P0.2 for XTAL1 is Analog and Skipped: Configured Properly", "OSCXCN=0x60 P0MDIN=0xFB"},
    {"Dunmar01", kOscillators, "Oscillators", "External Oscillator", 19067, "P0SKIP", 0x00,
     "P0.3 for XTAL2 is Digital and Not Skipped: NOT Configured Properly", 0x08,
     "P0.3 for XTAL2 is Digital and Skipped: Configured Properly", "OSCXCN=0x20"},
    {"Dunmar01", kOscillators, "Oscillators", "External Oscillator", 19067, "P0SKIP", 0x00,
     "P0.3 for XTAL2 is Analog and Not Skipped: NOT Configured Properly", 0x08,
     "P0.3 for XTAL2 is Analog and Skipped: NOT Configured Properly", "OSCXCN=0x20 P0MDIN=0xF7"},
};

TEST(StatusTexts, EveryStatusTextInBothStates) { EXPECT_TRUE(statuscheck::EveryTextShown(kRows, SCENARIO_RUNNER)); }

} // namespace
