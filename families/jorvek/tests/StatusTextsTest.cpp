// Status texts of the Jorvek SPI, ADC, comparator and voltage reference pages in both of their
// states: the interrupt enables and the crossbar texts of both SPI pages and both comparators, the
// ADC interrupts, and the ADC ground pin text.
#include "StatusTextCheck.h"

namespace {

using statuscheck::StatusTextRow;

constexpr int kComparators = 55105, kSPI = 55113, kADC = 55121, kVoltageRef = 55114;
constexpr const char* kSPISheet = "Enhanced Serial Peripheral Interface";

const std::vector<StatusTextRow> kRows = {
    // Interrupt texts: every other bit of the enable register set in state A, the bit alone in B.
    // Crossbar texts: the crossbar register clear in A, the routing bit alone in B.
    {"Jorvek04", kSPI, kSPISheet, "SPI0", 24307, "IE", 0xBF, "SPI0 Interrupt is Disabled", 0x40,
     "SPI0 Interrupt is Enabled"},
    {"Jorvek04", kSPI, kSPISheet, "SPI0", 24351, "XBR0", 0x00, "SPI0 is Disabled on the Crossbar", 0x02,
     "SPI0 is Enabled on the Crossbar"},
    {"Jorvek04", kSPI, kSPISheet, "SPI1", 24047, "EIE2", 0xF7, "SPI1 Interrupt is Disabled", 0x08,
     "SPI1 Interrupt is Enabled"},
    {"Jorvek04", kSPI, kSPISheet, "SPI1", 24056, "XBR1", 0x00, "SPI1 is Disabled on the Crossbar", 0x40,
     "SPI1 is Enabled on the Crossbar"},
    {"Jorvek04", kADC, "ADC", "ADC0", 24495, "EIE1", 0xF7, "ADC0 Interrupt is Disabled", 0x08,
     "ADC0 Interrupt is Enabled"},
    {"Jorvek04", kADC, "ADC", "ADC0", 24496, "EIE1", 0xFB, "ADC0 Window Interrupt is Disabled", 0x04,
     "ADC0 Window Interrupt is Enabled"},
    {"Jorvek04", kComparators, "Comparators", "Comparator0", 24313, "EIE1", 0xDF, "Comparator0 Interrupt is Disabled",
     0x20, "Comparator0 Interrupt is Enabled"},
    {"Jorvek04", kComparators, "Comparators", "Comparator1", 24121, "EIE1", 0xBF, "Comparator1 Interrupt is Disabled",
     0x40, "Comparator1 Interrupt is Enabled"},
    {"Jorvek04", kComparators, "Comparators", "Comparator0", 24345, "XBR0", 0x00, "CP0 is Disabled on the Crossbar",
     0x10, "CP0 is Enabled on the Crossbar"},
    {"Jorvek04", kComparators, "Comparators", "Comparator0", 24347, "XBR0", 0x00, "CP0A is Disabled on the Crossbar",
     0x20, "CP0A is Enabled on the Crossbar"},
    {"Jorvek04", kComparators, "Comparators", "Comparator1", 24123, "XBR0", 0x00, "CP1 is Disabled on the Crossbar",
     0x40, "CP1 is Enabled on the Crossbar"},
    {"Jorvek04", kComparators, "Comparators", "Comparator1", 24124, "XBR0", 0x00, "CP1A is Disabled on the Crossbar",
     0x80, "CP1A is Enabled on the Crossbar"},
    // The ADC ground pin: REF0CN bit 5 chooses P0.1, whose text follows its input mode and skip bit.
    {"Jorvek04", kVoltageRef, "Voltage Reference", "Voltage Reference", 24416, "REF0CN", 0x00,
     "The ADC Ground Reference is the GND Pin", 0x20,
     "P0.1 is Digital and Not Skipped for AGND: NOT Configured Properly"},
    {"Jorvek04", kVoltageRef, "Voltage Reference", "Voltage Reference", 24416, "P0SKIP", 0x00,
     "P0.1 is Analog and Not Skipped for AGND: NOT Configured Properly", 0x02,
     "P0.1 is Analog and Skipped for AGND: Configured Properly", "REF0CN=0x20 P0MDIN=0xFD"},
};

TEST(StatusTexts, EveryStatusTextInBothStates) { EXPECT_TRUE(statuscheck::EveryTextShown(kRows, SCENARIO_RUNNER)); }

} // namespace
