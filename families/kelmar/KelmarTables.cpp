// The register tables of every Kelmar part, at reset values.
#include "KelmarDocs.h"
#include "StandardTables.h"

namespace kelmar {

// Timers 0 to 3; none of them needs an SFR page switch.
void CKelmarFamilyDoc::InitTimer() {
    Insert(BuildPeriph(kTimers, "Timer_Init", TimerRegs(true)));
}

void CKelmarFamilyDoc::InitUART() { Insert(BuildPeriph(kUART, "UART_Init", CrossbarLineUartRegs())); }

// OSCLCN is written with "|="; CLKMUL sits before CLKSEL.
void CKelmarFamilyDoc::InitOscillator() {
    Insert(BuildPeriph(kOscillators, "Oscillator_Init",
                       {{"OSCXCN", 0x00}, {"OSCLCN", 0x00, true}, {"FLSCL", 0x80}, {"CLKMUL", 0x00},
                        {"CLKSEL", 0x00}, {"OSCICN", 0x80}}));
}

// IE comes last, so the global enable follows every other interrupt setting.
void CKelmarFamilyDoc::InitInterrupts() { Insert(BuildPeriph(kInterrupts, "Interrupts_Init", InterruptRegs())); }

void CKelmarFamilyDoc::InitVoltageRef() {
    Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", {{"REF0CN", 0x00}}));
}

void CKelmarFamilyDoc::InitVoltageReg() {
    Insert(BuildPeriph(kVoltageReg, "Voltage_Regulator_Init", {{"REG0CN", 0x00}}));
}

void CKelmarFamilyDoc::InitResetSources() {
    InsertResetSources({{"VDM0CN", 0x00}, {"RSTSRC", 0x00}}, kResetSources, kCompResetSource, 1);
}

void CKelmarFamilyDoc::InitSPI() { Insert(BuildPeriph(kSPI, "SPI_Init", SpiRegs(false))); }

void CKelmarFamilyDoc::InitComparator() {
    Insert(BuildPeriph(kComparators, "Comparator_Init", CrossbarLineComparatorRegs()));
}

void CKelmarFamilyDoc::InitPortIO() {
    Insert(BuildPeriph(kPortIO, "Port_IO_Init", CrossbarLinePortIORegs()));
}

void CKelmarFamilyDoc::InitADC() {
    Insert(BuildPeriph(kADC, "ADC_Init", CrossbarLineAdcRegs()));
}

void CKelmarFamilyDoc::InitPCA() {
    Insert(BuildPeriph(kPCA, "PCA_Init", CrossbarLinePcaRegs()));
}

// One SMBus interface.
void CKelmarFamilyDoc::InitSMBus() { Insert(BuildPeriph(kSMBus, "SMBus_Init", {{"SMB0CF", 0x00}})); }

void CKelmarFamilyDoc::InitPrefetch() { Insert(BuildPeriph(kPrefetch, "Prefetch_Init", {{"PFE0CN", 0x20}})); }

void CKelmarFamilyDoc::InitEMI() { Insert(BuildPeriph(kEMI, "EMI_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}})); }

} // namespace kelmar
