// The register tables of every Imbral part, at reset values.
#include "ImbralDocs.h"
#include "SfrPaging.h"
#include "StandardTables.h"

namespace imbral {

namespace {

const PageSwitch kToSmbus1Page = {"    SFRPAGE   = SMBUS1_PAGE;", "    mov  SFRPAGE,   #SMBUS1_PAGE"};

} // namespace

void UpdateTimerPaging(Periph& timers) { UpdateCrossbarLineTimerPaging(timers); }

// SMB1CF, SMB1ADR, SMB1ADM and SMBTC (positions 3 to 6) sit on the SMBus1 page.
void UpdateSmbus1Paging(Periph& smbus) { SetRangePageSwitches(smbus, 3, 7, kToSmbus1Page, kToLegacyPage); }

void CImbralFamilyDoc::InitTimer() {
    Insert(BuildPeriph(kTimers, "Timer_Init", CrossbarLineTimerRegs()));
}

void CImbralFamilyDoc::InitUART() {
    Insert(BuildPeriph(kUART, "UART_Init", CrossbarLineUartRegs()));
}

// OSCLCN is written with "|=".
void CImbralFamilyDoc::InitOscillator() {
    Insert(BuildPeriph(kOscillators, "Oscillator_Init",
                       {{"OSCXCN", 0x00}, {"OSCLCN", 0x00, true}, {"FLSCL", 0x80}, {"CLKSEL", 0x00},
                        {"OSCICN", 0xC0}}));
}

// IE comes last, so the global enable follows every other interrupt setting.
void CImbralFamilyDoc::InitInterrupts() { Insert(BuildPeriph(kInterrupts, "Interrupts_Init", InterruptRegs())); }

void CImbralFamilyDoc::InitVoltageRef() {
    Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", {{"REF0CN", 0x00}}));
}

void CImbralFamilyDoc::InitVoltageReg() {
    Insert(BuildPeriph(kVoltageReg, "Voltage_Regulator_Init", {{"REG01CN", 0x00}}));
}

void CImbralFamilyDoc::InitResetSources() {
    InsertResetSources({{"VDM0CN", 0x00}, {"RSTSRC", 0x00}}, kResetSources, kCompResetSource, 1);
}

void CImbralFamilyDoc::InitSPI() { Insert(BuildPeriph(kSPI, "SPI_Init", SpiRegs(false))); }

void CImbralFamilyDoc::InitComparator() {
    Insert(BuildPeriph(kComparators, "Comparator_Init", CrossbarLineComparatorRegs()));
}

void CImbralFamilyDoc::InitPortIO() {
    Insert(BuildPeriph(kPortIO, "Port_IO_Init", CrossbarLinePortIORegs()));
}

void CImbralFamilyDoc::InitADC() {
    Insert(BuildPeriph(kADC, "ADC_Init", CrossbarLineAdcRegs()));
}

void CImbralFamilyDoc::InitPCA() {
    Insert(BuildPeriph(kPCA, "PCA_Init", CrossbarLinePcaRegs()));
}

void CImbralFamilyDoc::InitSMBus() {
    Insert(BuildPeriph(kSMBus, "SMBus_Init",
                       {{"SMB0CF", 0x00}, {"SMB0ADR", 0x00}, {"SMB0ADM", 0xFE}, {"SMB1CF", 0x00}, {"SMB1ADR", 0x00},
                        {"SMB1ADM", 0xFE}, {"SMBTC", 0x00}}));
}

void CImbralFamilyDoc::InitPrefetch() { Insert(BuildPeriph(kPrefetch, "Prefetch_Init", {{"PFE0CN", 0x20}})); }

void CImbralFamilyDoc::InitEMI() { Insert(BuildPeriph(kEMI, "EMI_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}})); }

} // namespace imbral
