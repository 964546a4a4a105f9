// The register tables of every Vantor part, at reset values.
#include "VantorDocs.h"
#include "StandardTables.h"

namespace vantor {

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
void CVantorFamilyDoc::InitResetSources() {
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
void CVantorFamilyDoc::InitPCA() { Insert(BuildPeriph(kPCA, "PCA_Init", CrossbarLinePcaRegs())); }

void CVantorFamilyDoc::InitTimer() { Insert(BuildPeriph(kTimers, "Timer_Init", TimerRegs(true))); }

void CVantorFamilyDoc::InitUART() { Insert(BuildPeriph(kUART, "UART_Init", UartRegs())); }

void CVantorFamilyDoc::InitSMBus() { Insert(BuildPeriph(kSMBus, "SMBus_Init", {{"SMB0CF", 0x00}})); }

void CVantorFamilyDoc::InitSPI() { Insert(BuildPeriph(kSPI, "SPI_Init", SpiRegs(false))); }

// ADC0CF resets to F9 in this family.
void CVantorFamilyDoc::InitADC() {
    RegDefs regs = CrossbarLineAdcRegs();
    regs[2].reset = 0xF9;
    Insert(BuildPeriph(kADC, "ADC_Init", regs));
}

void CVantorFamilyDoc::InitComparator() {
    Insert(BuildPeriph(kComparator, "Comparator_Init", CrossbarLineComparatorRegs()));
}

void CVantorFamilyDoc::InitVoltageRef() {
    Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", {{"REF0CN", 0x00}}));
}

void CVantorFamilyDoc::InitVoltageReg() {
    Insert(BuildPeriph(kVoltageReg, "Voltage_Regulator_Init", {{"REG0CN", 0x00}}));
}

// Vantor07 and Vantor08 start with P1.6 and P1.7 skipped.
void CVantorFamilyDoc::InitPortIO() {
    const BYTE p1Skip = PartSkipsP16P17(deviceId) ? 0xC0 : 0x00;
    Insert(BuildPeriph(kPortIO, "Port_IO_Init",
                       {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P2MDIN", 0xFF}, {"P3MDIN", 0xFF}, {"P0MDOUT", 0x00},
                        {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00}, {"P3MDOUT", 0x00}, {"P0SKIP", 0x00},
                        {"P1SKIP", p1Skip}, {"P2SKIP", 0x00}, {"XBR0", 0x00}, {"XBR1", 0x00}}));
}

void CVantorFamilyDoc::InitOscillator() {
    Insert(BuildPeriph(kOscillators, "Oscillator_Init", {{"OSCXCN", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0x80}}));
}

// IE comes last in this family.
void CVantorFamilyDoc::InitInterrupts() {
    Insert(BuildPeriph(kInterrupts, "Interrupts_Init",
                       {{"IP", 0x00}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"IT01CF", 0x01}, {"IE", 0x00}}));
}

} // namespace vantor
