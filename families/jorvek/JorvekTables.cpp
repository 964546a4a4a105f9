// The register tables of every Jorvek part, at reset values.
#include "JorvekDocs.h"
#include "StandardTables.h"

namespace jorvek {

void CJorvekFamilyDoc::InitDCDCConv() {
    // Id, name of the generated function, then the registers with their reset values; the EMI
    // builder at the end follows the same pattern.
    Insert(BuildPeriph(kDCDC, "DC_DC_Converter_Init", {{"DC0CN", 0x21}, {"DC0CF", 0x00}}));
}

void CJorvekFamilyDoc::InitOscillator() {
    // Pages address registers by position, so the order is fixed: kClock in OscillatorPages.cpp
    // expects FLSCL at 0, OSCXCN at 1, OSCICN at 2, CLKSEL at 3 and OSCICL at 4.
    Insert(BuildPeriph(kOscillators, "Oscillator_Init",
                       {{"FLSCL", 0x00}, {"OSCXCN", 0x00}, {"OSCICN", 0x0F}, {"CLKSEL", 0x34},
                        {"OSCICL", 0x00, true}}));
}

void CJorvekFamilyDoc::InitUART() { Insert(BuildPeriph(kUART, "UART_Init", UartRegs())); }

void CJorvekFamilyDoc::InitTimer() { Insert(BuildPeriph(kTimers, "Timer_Init", TimerRegs(true))); }

// IE comes last, so the global enable follows every other interrupt setting.
void CJorvekFamilyDoc::InitInterrupts() { Insert(BuildPeriph(kInterrupts, "Interrupts_Init", InterruptRegs())); }

void CJorvekFamilyDoc::InitVoltageRef() {
    Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", {{"REF0CN", 0x18}}));
}

// The two interfaces interleaved: configuration, control, clock rate, each SPI0 then SPI1.
void CJorvekFamilyDoc::InitSPI() {
    // SPI0CN at 2 and SPI1CN at 3 are also what the crossbar binding relies on, besides the SPI
    // pages.
    Insert(BuildPeriph(kSPI, "SPI_Init",
                       {{"SPI0CFG", 0x00}, {"SPI1CFG", 0x00}, {"SPI0CN", 0x04}, {"SPI1CN", 0x04},
                        {"SPI0CKR", 0x00}, {"SPI1CKR", 0x00}}));
}

void CJorvekFamilyDoc::InitPortIO() { Insert(BuildPeriph(kPortIO, "Port_IO_Init", PortIORegs(0x80, true))); }

void CJorvekFamilyDoc::InitADC() {
    // The import fixup pages ADC0TK and ADC0PWR as positions 4 and 5, so the three extra registers
    // must keep this order.
    Insert(BuildPeriph(kADC, "ADC_Init", AdcRegs(0xF8, {{"ADC0AC", 0x00}, {"ADC0TK", 0x3E}, {"ADC0PWR", 0x0F}})));
}

// Module 5 is the watchdog.
void CJorvekFamilyDoc::InitPCA() { Insert(BuildPeriph(kPCA, "PCA_Init", PcaRegs(6, 5))); }

void CJorvekFamilyDoc::InitSMBus() { Insert(BuildPeriph(kSMBus, "SMBus_Init", SmbusRegs())); }

void CJorvekFamilyDoc::InitComparators() {
    Insert(BuildPeriph(kComparators, "Comparator_Init", ComparatorRegs(0xFF, true)));
}

void CJorvekFamilyDoc::InitIREF() { Insert(BuildPeriph(kIREF, "IREF_Init", {{"IREF0CN", 0x00}})); }

void CJorvekFamilyDoc::InitResetSources() {
    // Takes two peripheral ids, unlike the other builders, because the reset sources are kept
    // under both; the import rule in SystemPages.cpp is given the same pair.
    InsertResetSources({{"VDM0CN", 0x00}, {"RSTSRC", 0x00}}, kResetSources, kCompResetSource, 1);
}

void CJorvekFamilyDoc::InitEMI() { Insert(BuildPeriph(kEMI, "EMI_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}})); }

} // namespace jorvek
