// Status texts of the Lorvin pages in both of their states: the interrupt enables of the timer,
// serial, ADC, comparator and PCA pages, the crossbar texts of the serial pages and the
// comparators (CP0 to CP1A on XBR0 bits 3 to 6), and the CEX texts of the three PCA modules.
#include "StatusTextCheck.h"

namespace {

using statuscheck::StatusTextRow;

constexpr int kTimers = 55402, kUARTs = 55403, kSPI = 55408, kComparators = 55409, kADC = 55411, kPCA = 55413,
              kSMBus = 55414;
constexpr const char* kSPISheet = "Enhanced Serial Peripheral Interface";
constexpr const char* kPCASheet = "Programmable Counter Array";

const std::vector<StatusTextRow> kRows = {
    // Interrupt texts: every other bit of the enable register set in state A, the bit alone in B.
    // Crossbar texts: the crossbar register clear in A, the routing bit alone in B.
    {"Lorvin01-GU/IU", kTimers, "Timers", "Timer 0", 26760, "IE", 0xFD, "Timer 0 Interrupt is Disabled", 0x02,
     "Timer 0 Interrupt is Enabled"},
    {"Lorvin01-GU/IU", kTimers, "Timers", "Timer 1", 26761, "IE", 0xF7, "Timer 1 Interrupt is Disabled", 0x08,
     "Timer 1 Interrupt is Enabled"},
    {"Lorvin01-GU/IU", kTimers, "Timers", "Timer 2", 26763, "IE", 0xDF, "Timer 2 Interrupt is Disabled", 0x20,
     "Timer 2 Interrupt is Enabled"},
    {"Lorvin01-GU/IU", kTimers, "Timers", "Timer 3", 26762, "EIE1", 0x7F, "Timer 3 Interrupt is Disabled", 0x80,
     "Timer 3 Interrupt is Enabled"},
    {"Lorvin01-GU/IU", kUARTs, "UARTs", "UART0", 26756, "IE", 0xEF, "UART0 Interrupt is Disabled", 0x10,
     "UART0 Interrupt is Enabled"},
    {"Lorvin01-GU/IU", kUARTs, "UARTs", "UART0", 26780, "XBR0", 0x00, "UART0 is Disabled on the Crossbar", 0x01,
     "UART0 is Enabled on the Crossbar"},
    {"Lorvin01-GU/IU", kSPI, kSPISheet, "SPI0", 26759, "IE", 0xBF, "SPI0 Interrupt is Disabled", 0x40,
     "SPI0 Interrupt is Enabled"},
    {"Lorvin01-GU/IU", kSPI, kSPISheet, "SPI0", 26786, "XBR0", 0x00, "SPI0 is Disabled on the Crossbar", 0x02,
     "SPI0 is Enabled on the Crossbar"},
    {"Lorvin01-GU/IU", kSMBus, "SMBus", "SMBus0", 26872, "EIE1", 0xFE, "SMBus0 Interrupt is Disabled", 0x01,
     "SMBus0 Interrupt is Enabled"},
    {"Lorvin01-GU/IU", kSMBus, "SMBus", "SMBus0", 26870, "XBR0", 0x00, "SMBus0 is Disabled on the Crossbar", 0x04,
     "SMBus0 is Enabled on the Crossbar"},
    {"Lorvin01-GU/IU", kADC, "ADC", "ADC0", 26799, "EIE1", 0xF7, "ADC0 Interrupt is Disabled", 0x08,
     "ADC0 Interrupt is Enabled"},
    {"Lorvin01-GU/IU", kADC, "ADC", "ADC0", 26800, "EIE1", 0xFB, "ADC0 Window Interrupt is Disabled", 0x04,
     "ADC0 Window Interrupt is Enabled"},
    {"Lorvin01-GU/IU", kComparators, "Comparators", "Comparator0", 26765, "EIE1", 0xDF,
     "Comparator0 Interrupt is Disabled", 0x20, "Comparator0 Interrupt is Enabled"},
    {"Lorvin01-GU/IU", kComparators, "Comparators", "Comparator1", 27109, "EIE1", 0xBF,
     "Comparator1 Interrupt is Disabled", 0x40, "Comparator1 Interrupt is Enabled"},
    {"Lorvin01-GU/IU", kComparators, "Comparators", "Comparator0", 26782, "XBR0", 0x00,
     "CP0 is Disabled on the Crossbar", 0x08, "CP0 is Enabled on the Crossbar"},
    {"Lorvin01-GU/IU", kComparators, "Comparators", "Comparator0", 26784, "XBR0", 0x00,
     "CP0A is Disabled on the Crossbar", 0x10, "CP0A is Enabled on the Crossbar"},
    {"Lorvin01-GU/IU", kComparators, "Comparators", "Comparator1", 27110, "XBR0", 0x00,
     "CP1 is Disabled on the Crossbar", 0x20, "CP1 is Enabled on the Crossbar"},
    {"Lorvin01-GU/IU", kComparators, "Comparators", "Comparator1", 27111, "XBR0", 0x00,
     "CP1A is Disabled on the Crossbar", 0x40, "CP1A is Enabled on the Crossbar"},
    {"Lorvin01-GU/IU", kPCA, kPCASheet, "PCA0", 26832, "EIE1", 0xEF, "PCA0 Interrupt is Disabled", 0x10,
     "PCA0 Interrupt is Enabled"},
    // CEXn is routed while the CEX pin count (XBR1 bits 1-0) is greater than n.
    {"Lorvin01-GU/IU", kPCA, kPCASheet, "Module 0", 26844, "XBR1", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x01,
     "CEX0 is Enabled on the Crossbar"},
    {"Lorvin01-GU/IU", kPCA, kPCASheet, "Module 1", 26844, "XBR1", 0x01, "CEX1 is Not Enabled on the Crossbar", 0x02,
     "CEX1 is Enabled on the Crossbar"},
    {"Lorvin01-GU/IU", kPCA, kPCASheet, "Module 2", 26844, "XBR1", 0x02, "CEX2 is Not Enabled on the Crossbar", 0x03,
     "CEX2 is Enabled on the Crossbar"},
};

TEST(StatusTexts, EveryStatusTextInBothStates) { EXPECT_TRUE(statuscheck::EveryTextShown(kRows, SCENARIO_RUNNER)); }

} // namespace
