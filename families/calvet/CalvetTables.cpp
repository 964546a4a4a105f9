// The register tables of every Calvet part, at reset values.
#include "CalvetDocs.h"
#include "StandardTables.h"

namespace calvet {

void CCalvetFamilyDoc::InitTimer() { Insert(BuildPeriph(kTimers, "Timer_Init", TimerRegs(false))); }

void CCalvetFamilyDoc::InitUART() { Insert(BuildPeriph(kUART, "UART_Init", UartRegs())); }

void CCalvetFamilyDoc::InitOscillator() {
    Insert(BuildPeriph(kOscillators, "Oscillator_Init",
                       {{"OSCXCN", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0x80}, {"OSCICL", 0x00, true}}));
}

void CCalvetFamilyDoc::InitInterrupts() { Insert(BuildPeriph(kInterrupts, "Interrupts_Init", InterruptRegs())); }

void CCalvetFamilyDoc::InitVoltageRef() {
    Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", {{"REF0CN", 0x10}}));
}

void CCalvetFamilyDoc::InitVoltageReg() {
    Insert(BuildPeriph(kVoltageReg, "Voltage_Regulator_Init", {{"REG0CN", 0x00}}));
}

void CCalvetFamilyDoc::InitResetSources() {
    // The comparator reset source's own RSTSRC keeps index 1, the index of the RSTSRC before it.
    InsertResetSources({{"VDM0CN", 0x00}, {"RSTSRC", 0x00}, {"WDTCN", 0x17}}, kResetSources, kCompResetSource, 1);
}

void CCalvetFamilyDoc::InitSPI() { Insert(BuildPeriph(kSPI, "SPI_Init", SpiRegs(false))); }

void CCalvetFamilyDoc::InitComparators() {
    Insert(BuildPeriph(kComparators, "Comparator_Init", ComparatorRegs(0x00, false)));
}

void CCalvetFamilyDoc::InitPortIO() { Insert(BuildPeriph(kPortIO, "Port_IO_Init", PortIORegs(0x00, false))); }

void CCalvetFamilyDoc::InitSMBus() { Insert(BuildPeriph(kSMBus, "SMBus_Init", SmbusRegs())); }

void CCalvetFamilyDoc::InitADC() { Insert(BuildPeriph(kADC, "ADC_Init", AdcRegs(0xF9, {}))); }

void CCalvetFamilyDoc::InitPCA() {
    // Four compare pairs; module 2 is the watchdog.
    Insert(BuildPeriph(kPCA, "PCA_Init", PcaRegs(4, 2)));
}

void CCalvetFamilyDoc::InitTactara() { Insert(BuildPeriph(kTactara, "Tactara_Init", TactaraRegs())); }

} // namespace calvet
