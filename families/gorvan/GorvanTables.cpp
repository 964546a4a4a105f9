// The register tables of every Gorvan part, at reset values.
#include "GorvanDocs.h"
#include "StandardTables.h"

namespace gorvan {

void CGorvanFamilyDoc::InitDCDCConv() {
    Insert(BuildPeriph(kDCDC, "DC_DC_Converter_Init", {{"DC0CN", 0x21}, {"DC0CF", 0x00}}));
}

void CGorvanFamilyDoc::InitOscillator() {
    const BYTE internalOsc = HasEMI(PartDeviceId()) ? 0x0F : 0x00;
    Insert(BuildPeriph(kOscillators, "Oscillator_Init",
                       {{"FLSCL", 0x00}, {"OSCXCN", 0x00}, {"OSCICN", internalOsc, true}, {"CLKSEL", 0x34},
                        {"OSCICL", 0x00, true}}));
}

void CGorvanFamilyDoc::InitUART() { Insert(BuildPeriph(kUART, "UART_Init", UartRegs())); }

void CGorvanFamilyDoc::InitTimer() { Insert(BuildPeriph(kTimers, "Timer_Init", TimerRegs(true))); }

// IE comes last, so the global enable follows every other interrupt setting.
void CGorvanFamilyDoc::InitInterrupts() { Insert(BuildPeriph(kInterrupts, "Interrupts_Init", InterruptRegs())); }

void CGorvanFamilyDoc::InitVoltageRef() {
    Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", {{"REF0CN", 0x18}}));
}

void CGorvanFamilyDoc::InitSPI() { Insert(BuildPeriph(kSPI, "SPI_Init", SpiRegs(true))); }

void CGorvanFamilyDoc::InitPortIO() { Insert(BuildPeriph(kPortIO, "Port_IO_Init", PortIORegs(0x80, true))); }

void CGorvanFamilyDoc::InitADC() {
    const BYTE tracking = HasEMI(PartDeviceId()) ? 0x16 : 0x1E;
    Insert(BuildPeriph(kADC, "ADC_Init", AdcRegs(0xF8, {{"ADC0AC", 0x00}, {"ADC0TK", tracking}, {"ADC0PWR", 0x0F}})));
}

// Module 5 is the watchdog.
void CGorvanFamilyDoc::InitPCA() { Insert(BuildPeriph(kPCA, "PCA_Init", PcaRegs(6, 5))); }

void CGorvanFamilyDoc::InitSMBus() { Insert(BuildPeriph(kSMBus, "SMBus_Init", SmbusRegs())); }

void CGorvanFamilyDoc::InitComparators() {
    Insert(BuildPeriph(kComparators, "Comparator_Init", ComparatorRegs(0xFF, true)));
}

void CGorvanFamilyDoc::InitIREF() { Insert(BuildPeriph(kIREF, "IREF_Init", {{"IREF0CN", 0x00}})); }

void CGorvanFamilyDoc::InitResetSources() {
    InsertResetSources({{"VDM0CN", 0x00}, {"RSTSRC", 0x00}}, kResetSources, kCompResetSource, 2);
}

void CGorvanFamilyDoc::InitEMI() { Insert(BuildPeriph(kEMI, "EMI_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}})); }

} // namespace gorvan
