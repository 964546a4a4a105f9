// The register tables of every Tarven part, at reset values.
#include "StandardTables.h"
#include "TarvenDocs.h"

namespace tarven {

void CTarvenFamilyDoc::InitTimer() { Insert(BuildPeriph(kTimers, "Timer_Init", TimerRegs(true))); }

void CTarvenFamilyDoc::InitUART() { Insert(BuildPeriph(kUART, "UART_Init", CrossbarLineUartRegs())); }

// OSCLCN is written with "|="; Tarven06's internal oscillator starts undivided by 8.
void CTarvenFamilyDoc::InitOscillator() {
    const BYTE oscicn = PartDeviceId() == 0x35 ? 0x80 : 0xC0;
    Insert(BuildPeriph(kOscillators, "Oscillator_Init",
                       {{"OSCXCN", 0x00}, {"OSCLCN", 0x00, true}, {"FLSCL", 0x80}, {"CLKSEL", 0x00},
                        {"OSCICN", oscicn}}));
}

// IE comes last, so the global enable follows every other interrupt setting.
void CTarvenFamilyDoc::InitInterrupts() { Insert(BuildPeriph(kInterrupts, "Interrupts_Init", InterruptRegs())); }

void CTarvenFamilyDoc::InitVoltageRef() {
    Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", {{"REF0CN", 0x00}}));
}

void CTarvenFamilyDoc::InitVoltageReg() {
    Insert(BuildPeriph(kVoltageReg, "Voltage_Regulator_Init", {{"REG01CN", 0x00}}));
}

void CTarvenFamilyDoc::InitResetSources() {
    InsertResetSources({{"VDM0CN", 0x00}, {"RSTSRC", 0x00}}, kResetSources, kCompResetSource, 1);
}

void CTarvenFamilyDoc::InitSPI() { Insert(BuildPeriph(kSPI, "SPI_Init", SpiRegs(false))); }

void CTarvenFamilyDoc::InitComparator() {
    Insert(BuildPeriph(kComparators, "Comparator_Init", CrossbarLineComparatorRegs()));
}

// Ports 0 to 3; port 3 has no skip register.
void CTarvenFamilyDoc::InitPortIO() {
    Insert(BuildPeriph(kPortIO, "Port_IO_Init",
                       {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P2MDIN", 0xFF}, {"P3MDIN", 0xFF}, {"P0MDOUT", 0x00},
                        {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00}, {"P3MDOUT", 0x00}, {"P0SKIP", 0x00},
                        {"P1SKIP", 0x00}, {"P2SKIP", 0x00}, {"XBR0", 0x00}, {"XBR1", 0x00}, {"XBR2", 0x00}}));
}

// The positive input only.
void CTarvenFamilyDoc::InitADC() {
    Insert(BuildPeriph(kADC, "ADC_Init",
                       {{"AMX0P", 0x00}, {"ADC0CF", 0xF8}, {"ADC0CN", 0x00}, {"ADC0GTH", 0xFF}, {"ADC0GTL", 0xFF},
                        {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}));
}

// Five modules, the compare registers in low/high pairs; module 4 is the watchdog.
void CTarvenFamilyDoc::InitPCA() {
    RegDefs regs = PcaRegs(5, 4);
    regs.erase(regs.begin() + 7); // PCA0CPM5
    Insert(BuildPeriph(kPCA, "PCA_Init", regs));
}

// One SMBus interface.
void CTarvenFamilyDoc::InitSMBus() { Insert(BuildPeriph(kSMBus, "SMBus_Init", {{"SMB0CF", 0x00}})); }

void CTarvenFamilyDoc::InitPrefetch() { Insert(BuildPeriph(kPrefetch, "Prefetch_Init", {{"PFE0CN", 0x20}})); }

void CTarvenFamilyDoc::InitEMI() { Insert(BuildPeriph(kEMI, "EMI_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}})); }

} // namespace tarven
