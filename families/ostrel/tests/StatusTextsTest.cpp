// Status texts of the Ostrel pages in both of their states: the interrupt enables of the five
// timer pages, both UARTs, the SMBus, SPI, both ADCs and the PCA, the crossbar texts of the serial
// pages, and the CEX texts of every PCA module at both ends of its range of PCA pin counts
// (XBR0 bits 5-3).
#include "StatusTextCheck.h"

namespace {

using statuscheck::StatusTextRow;

constexpr int kTimers = 35008, kSPI = 35009, kUARTs = 35014, kPCA = 35019, kSMBus = 35020, kADCs = 35021;
constexpr const char* kSPISheet = "Enhanced Serial Peripheral Interface";
constexpr const char* kPCASheet = "Programmable Counter Array";

const std::vector<StatusTextRow> kRows = {
    // Interrupt texts: every other bit of the enable register set in state A, the bit alone in B.
    // Crossbar texts: the crossbar register clear in A, the routing bit alone in B.
    {"Ostrel01", kTimers, "Timers", "Timer 0", 3184, "IE", 0xFD, "Timer 0 Interrupt is Disabled", 0x02,
     "Timer 0 Interrupt is Enabled"},
    {"Ostrel01", kTimers, "Timers", "Timer 1", 3185, "IE", 0xF7, "Timer 1 Interrupt is Disabled", 0x08,
     "Timer 1 Interrupt is Enabled"},
    {"Ostrel01", kTimers, "Timers", "Timer 2", 3425, "IE", 0xDF, "Timer 2 Interrupt is Disabled", 0x20,
     "Timer 2 Interrupt is Enabled"},
    {"Ostrel01", kTimers, "Timers", "Timer 3", 3451, "EIE2", 0xFE, "Timer 3 Interrupt is Disabled", 0x01,
     "Timer 3 Interrupt is Enabled"},
    {"Ostrel01", kTimers, "Timers", "Timer 4", 3458, "EIE2", 0xFB, "Timer 4 Interrupt is Disabled", 0x04,
     "Timer 4 Interrupt is Enabled"},
    {"Ostrel01", kUARTs, "UARTs", "UART0", 3490, "IE", 0xEF, "UART0 Interrupt is Disabled", 0x10,
     "UART0 Interrupt is Enabled"},
    {"Ostrel01", kUARTs, "UARTs", "UART0", 3489, "XBR0", 0x00, "UART0 is Disabled on the Crossbar", 0x04,
     "UART0 is Enabled on the Crossbar"},
    {"Ostrel01", kUARTs, "UARTs", "UART1", 3180, "EIE2", 0xBF, "UART1 Interrupt is Disabled", 0x40,
     "UART1 Interrupt is Enabled"},
    {"Ostrel01", kUARTs, "UARTs", "UART1", 3215, "XBR2", 0x00, "UART1 is Disabled on the Crossbar", 0x04,
     "UART1 is Enabled on the Crossbar"},
    {"Ostrel01", kSMBus, "SMBus", "SMBus", 3396, "EIE1", 0xFD, "SMBus Interrupt is Disabled", 0x02,
     "SMBus Interrupt is Enabled"},
    {"Ostrel01", kSMBus, "SMBus", "SMBus", 3394, "XBR0", 0x00, "SMBus is Disabled on the Crossbar", 0x01,
     "SMBus is Enabled on the Crossbar"},
    {"Ostrel01", kSPI, kSPISheet, "SPI0", 3183, "EIE1", 0xFE, "SPI0 Interrupt is Disabled", 0x01,
     "SPI0 Interrupt is Enabled"},
    {"Ostrel01", kSPI, kSPISheet, "SPI0", 3224, "XBR0", 0x00, "SPI0 is Disabled on the Crossbar", 0x02,
     "SPI0 is Enabled on the Crossbar"},
    {"Ostrel01", kADCs, "ADCs", "ADC0", 3287, "EIE2", 0xFD, "ADC0 Interrupt is Disabled", 0x02,
     "ADC0 Interrupt is Enabled"},
    {"Ostrel01", kADCs, "ADCs", "ADC0", 3289, "EIE1", 0xFB, "ADC0 Window Interrupt is Disabled", 0x04,
     "ADC0 Window Interrupt is Enabled"},
    {"Ostrel01", kADCs, "ADCs", "ADC2", 3535, "EIE2", 0xEF, "ADC2 Interrupt is Disabled", 0x10,
     "ADC2 Interrupt is Enabled"},
    {"Ostrel01", kADCs, "ADCs", "ADC2", 3539, "EIE2", 0xF7, "ADC2 Window Interrupt is Disabled", 0x08,
     "ADC2 Window Interrupt is Enabled"},
    {"Ostrel01", kPCA, kPCASheet, "PCA0", 3355, "EIE1", 0xF7, "PCA0 Interrupt is Disabled", 0x08,
     "PCA0 Interrupt is Enabled"},
    // CEX0 is routed for a PCA pin count (XBR0 bits 5-3) other than 0, CEXn for n + 1 to 6.
    {"Ostrel01", kPCA, kPCASheet, "Module 0", 3374, "XBR0", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x08,
     "CEX0 is Enabled on the Crossbar"},
    {"Ostrel01", kPCA, kPCASheet, "Module 0", 3374, "XBR0", 0x00, "CEX0 is Not Enabled on the Crossbar", 0x38,
     "CEX0 is Enabled on the Crossbar"},
    {"Ostrel01", kPCA, kPCASheet, "Module 1", 3374, "XBR0", 0x08, "CEX1 is Not Enabled on the Crossbar", 0x10,
     "CEX1 is Enabled on the Crossbar"},
    {"Ostrel01", kPCA, kPCASheet, "Module 1", 3374, "XBR0", 0x38, "CEX1 is Not Enabled on the Crossbar", 0x30,
     "CEX1 is Enabled on the Crossbar"},
    {"Ostrel01", kPCA, kPCASheet, "Module 2", 3374, "XBR0", 0x10, "CEX2 is Not Enabled on the Crossbar", 0x18,
     "CEX2 is Enabled on the Crossbar"},
    {"Ostrel01", kPCA, kPCASheet, "Module 2", 3374, "XBR0", 0x38, "CEX2 is Not Enabled on the Crossbar", 0x30,
     "CEX2 is Enabled on the Crossbar"},
    {"Ostrel01", kPCA, kPCASheet, "Module 3", 3374, "XBR0", 0x18, "CEX3 is Not Enabled on the Crossbar", 0x20,
     "CEX3 is Enabled on the Crossbar"},
    {"Ostrel01", kPCA, kPCASheet, "Module 3", 3374, "XBR0", 0x38, "CEX3 is Not Enabled on the Crossbar", 0x30,
     "CEX3 is Enabled on the Crossbar"},
    {"Ostrel01", kPCA, kPCASheet, "Module 4", 3374, "XBR0", 0x20, "CEX4 is Not Enabled on the Crossbar", 0x28,
     "CEX4 is Enabled on the Crossbar"},
    {"Ostrel01", kPCA, kPCASheet, "Module 4", 3374, "XBR0", 0x38, "CEX4 is Not Enabled on the Crossbar", 0x30,
     "CEX4 is Enabled on the Crossbar"},
    {"Ostrel01", kPCA, kPCASheet, "Module 5", 3374, "XBR0", 0x28, "CEX5 is Not Enabled on the Crossbar", 0x30,
     "CEX5 is Enabled on the Crossbar"},
    {"Ostrel01", kPCA, kPCASheet, "Module 5", 3374, "XBR0", 0x38, "CEX5 is Not Enabled on the Crossbar", 0x30,
     "CEX5 is Enabled on the Crossbar"},
};

TEST(StatusTexts, EveryStatusTextInBothStates) { EXPECT_TRUE(statuscheck::EveryTextShown(kRows, SCENARIO_RUNNER)); }

} // namespace
