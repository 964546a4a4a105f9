// The register tables of every Rivask part, at reset values.
#include "RivaskDocs.h"
#include "SfrPaging.h"
#include "StandardTables.h"

namespace rivask {

void CRivaskFamilyDoc::InitOscillator() {
    Insert(BuildPeriph(kOscillators, "Oscillator_Init",
                       {{"OSCXCN", 0x00}, {"CLKMUL", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0xC0}}));
}

// SCON0, then the baud-rate generator.
void CRivaskFamilyDoc::InitUART() {
    RegDefs regs = UartRegs();
    regs.insert(regs.end(), {{"SMOD0", 0x0C}, {"SBRLL0", 0x00}, {"SBRLH0", 0x00}, {"SBCON0", 0x00}});
    Insert(BuildPeriph(kUART, "UART_Init", regs));
}

void CRivaskFamilyDoc::InitTimer() { Insert(BuildPeriph(kTimers, "Timer_Init", TimerRegs(true))); }

// IE last; IT01CF sits on the configuration page.
void CRivaskFamilyDoc::InitInterrupts() {
    RegDefs regs = InterruptRegs();
    regs[5] = OnPage({"IT01CF", 0x00}, kToConfigPage);
    Insert(BuildPeriph(kInterrupts, "Interrupts_Init", regs));
}

void CRivaskFamilyDoc::InitVoltageRef() {
    Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", {{"REF0CN", 0x00}}));
}

void CRivaskFamilyDoc::InitVoltageReg() {
    Insert(BuildPeriph(kVoltageReg, "Voltage_Regulator_Init", {{"REG0CN", 0x10}}));
}

// Record 9 repeats record 0 and adds RSTSRC (index 1) at position 2; no VDD monitor wait.
void CRivaskFamilyDoc::InitResetSources() {
    InsertResetSources({{"VDM0CN", 0x80}, {"RSTSRC", 0x00}}, kResetSources, kCompResetSource, 1, false);
}

void CRivaskFamilyDoc::InitSPI() { Insert(BuildPeriph(kSPI, "SPI_Init", SpiRegs(false))); }

void CRivaskFamilyDoc::InitComparators() {
    Insert(BuildPeriph(kComparators, "Comparator_Init", ComparatorRegs(0xFF, true)));
}

// Pin modes of ports 0-3, skips, XBR0-XBR2, then the match and mask registers.
void CRivaskFamilyDoc::InitPortIO() {
    RegDefs regs;
    for (const char* n : {"P0MDIN", "P1MDIN", "P2MDIN", "P3MDIN"}) regs.push_back({n, 0xFF});
    for (const char* n : {"P0MDOUT", "P1MDOUT", "P2MDOUT", "P3MDOUT", "P0SKIP", "P1SKIP", "P2SKIP", "P3SKIP", "XBR0",
                          "XBR1", "XBR2"})
        regs.push_back({n, 0x00});
    for (const char* n : {"P0MAT", "P1MAT", "P2MAT", "P3MAT"}) regs.push_back({n, 0xFF});
    for (const char* n : {"P0MASK", "P1MASK", "P2MASK", "P3MASK"}) regs.push_back({n, 0x00});
    Insert(BuildPeriph(kPortIO, "Port_IO_Init", regs));
}

void CRivaskFamilyDoc::InitADC() {
    RegDefs regs = AdcRegs(0xF8, {{"ADC0TK", 0xFF}});
    regs[0].reset = 0x3F; // ADC0MX
    Insert(BuildPeriph(kADC, "ADC_Init", regs));
}

// Six compare pairs; module 5 is the watchdog. PCA0PWM sits on the configuration page.
void CRivaskFamilyDoc::InitPCA() {
    RegDefs regs = PcaRegs(6, 5);
    regs[8] = OnPage(regs[8], kToConfigPage);
    Insert(BuildPeriph(kPCA, "PCA_Init", regs));
}

void CRivaskFamilyDoc::InitSMBus() { Insert(BuildPeriph(kSMBus, "SMBus_Init", SmbusRegs())); }

void CRivaskFamilyDoc::InitLIN() {
    Insert(BuildPeriph(kLIN, "LIN_Init", {OnPage({"LIN0CF", 0x00}, kToConfigPage)}));
}

void UpdatePortIOPaging(Periph& portIO) { SetRangePageSwitches(portIO, 0, 15, kToConfigPage, kToActivePage); }

} // namespace rivask
