// The register tables of every Wendal part, at reset values.
#include "WendalDocs.h"
#include "StandardTables.h"

namespace wendal {

namespace {

RegDefs ResetRegs() { return {{"VDM0CN", 0x00}, {"RSTSRC", 0x00}}; }

// The VDD monitor's 100 us start-up wait.
void AddVddWait(Periph& p) {
    p.regs[0].cAfter = Lines({"    for (i = 0; i < 350; i++);  // Wait 100us for initialization"});
    p.regs[0].asmAfter =
        Lines({"    clr  A                     ; Wait 100us for initialization", "    djnz ACC,       $"});
}

} // namespace

// Record 8 repeats record 0 and adds RSTSRC (index 1) at position 2.
void CWendalFamilyDoc::InitResetSources() {
    Periph resetSources = BuildPeriph(kResetSources, "Reset_Sources_Init", ResetRegs());
    RegDefs regs = ResetRegs();
    regs.push_back({"RSTSRC", 0x00});
    Periph compReset = BuildPeriph(kCompResetSource, "Comparator_Reset_Source_Init", regs);
    compReset.regs.back().index = 1;
    AddVddWait(resetSources);
    AddVddWait(compReset);
    Insert(std::move(resetSources));
    Insert(std::move(compReset));
}

// Five modules, the low compare registers before the high ones; module 4 is the watchdog.
void CWendalFamilyDoc::InitPCA() { Insert(BuildPeriph(kPCA, "PCA_Init", CrossbarLinePcaRegs())); }

void CWendalFamilyDoc::InitTimer() { Insert(BuildPeriph(kTimers, "Timer_Init", TimerRegs(true))); }

void CWendalFamilyDoc::InitUART() { Insert(BuildPeriph(kUART, "UART_Init", UartRegs())); }

void CWendalFamilyDoc::InitSMBus() { Insert(BuildPeriph(kSMBus, "SMBus_Init", {{"SMB0CF", 0x00}})); }

void CWendalFamilyDoc::InitSPI() { Insert(BuildPeriph(kSPI, "SPI_Init", SpiRegs(false))); }

void CWendalFamilyDoc::InitADC() { Insert(BuildPeriph(kADC, "ADC_Init", CrossbarLineAdcRegs())); }

void CWendalFamilyDoc::InitComparator() {
    Insert(BuildPeriph(kComparator, "Comparator_Init", CrossbarLineComparatorRegs()));
}

void CWendalFamilyDoc::InitVoltageRef() {
    Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", {{"REF0CN", 0x00}}));
}

// Wendal07 and Wendal08 start with P1.6 and P1.7 skipped.
void CWendalFamilyDoc::InitPortIO() {
    const BYTE p1Skip = PartSkipsP16P17(deviceId) ? 0xC0 : 0x00;
    Insert(BuildPeriph(kPortIO, "Port_IO_Init",
                       {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P2MDIN", 0xFF}, {"P3MDIN", 0xFF}, {"P0MDOUT", 0x00},
                        {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00}, {"P3MDOUT", 0x00}, {"P0SKIP", 0x00},
                        {"P1SKIP", p1Skip}, {"P2SKIP", 0x00}, {"XBR0", 0x00}, {"XBR1", 0x00}}));
}

void CWendalFamilyDoc::InitOscillator() {
    Insert(BuildPeriph(kOscillators, "Oscillator_Init", {{"OSCXCN", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0x80}}));
}

// IE comes last in this family.
void CWendalFamilyDoc::InitInterrupts() {
    Insert(BuildPeriph(kInterrupts, "Interrupts_Init",
                       {{"IP", 0x00}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"IT01CF", 0x01}, {"IE", 0x00}}));
}

} // namespace wendal
