// The register tables of every Ulvric part, at reset values.
#include "UlvricDocs.h"
#include "StandardTables.h"

namespace ulvric {

namespace {

// VDDMON with its 5 us start-up wait.
RegDefs ResetRegs() { return {{"VDDMON", 0x00}, {"RSTSRC", 0x00}}; }

void AddVddWait(Periph& p) {
    p.regs[0].cAfter = Lines({"    for (i = 0; i < 20; i++);  // Wait 5us for initialization"});
    p.regs[0].asmAfter = Lines({"    clr  A                     ; Wait 5us for initialization", "    djnz ACC,       $"});
}

} // namespace

// Record 8 repeats record 0 and adds RSTSRC (index 1) at position 2.
void CUlvricFamilyDoc::InitResetSources() {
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

// Three modules, the low compare registers before the high ones; module 2 is the watchdog.
void CUlvricFamilyDoc::InitPCA() {
    RegDefs regs = {{"PCA0CN", 0x00},
                    {"PCA0MD", 0x00, false, "    PCA0MD    &= ~0x40;", "    anl  PCA0MD,    #0BFh"},
                    {"PCA0CPM0", 0x00},
                    {"PCA0CPM1", 0x00},
                    {"PCA0CPM2", 0x00},
                    {"PCA0L", 0x00},
                    {"PCA0H", 0x00},
                    {"PCA0CPL0", 0x00},
                    {"PCA0CPL1", 0x00},
                    {"PCA0CPL2", 0x00, false, nullptr, nullptr, "    PCA0MD    |= 0x40;", "    orl  PCA0MD,    #040h"},
                    {"PCA0CPH0", 0x00},
                    {"PCA0CPH1", 0x00},
                    {"PCA0CPH2", 0x00}};
    Insert(BuildPeriph(kPCA, "PCA_Init", regs));
}

// TCON to TMR2H: no Timer 3.
void CUlvricFamilyDoc::InitTimer() { Insert(BuildPeriph(kTimers, "Timer_Init", TimerRegs(false))); }

void CUlvricFamilyDoc::InitUART() { Insert(BuildPeriph(kUART, "UART_Init", UartRegs())); }

void CUlvricFamilyDoc::InitSPI() { Insert(BuildPeriph(kSPI, "SPI_Init", SpiRegs(false))); }

void CUlvricFamilyDoc::InitADC() {
    Insert(BuildPeriph(kADC, "ADC_Init",
                       {{"ADC0MX", 0x1F}, {"ADC0CF", 0xF8}, {"ADC0CN", 0x00}, {"ADC0TK", 0xFF},
                        {"ADC0GTH", 0xFF}, {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}));
}

void CUlvricFamilyDoc::InitComparator() {
    Insert(BuildPeriph(kComparator, "Comparator_Init", ComparatorRegs(0xFF, false)));
}

void CUlvricFamilyDoc::InitVoltageRef() {
    Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", {{"REF0CN", 0x00}}));
}

void CUlvricFamilyDoc::InitVoltageReg() {
    Insert(BuildPeriph(kVoltageReg, "Voltage_Regulator_Init", {{"REG0CN", 0x10}}));
}

// The six-pin parts carry the port 1 registers too.
void CUlvricFamilyDoc::InitPortIO() {
    Insert(BuildPeriph(kPortIO, "Port_IO_Init",
                       {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P0MDOUT", 0x00}, {"P1MDOUT", 0x00},
                        {"P0SKIP", 0x00}, {"P1SKIP", 0x00}, {"XBR0", 0x00}, {"XBR1", 0x00},
                        {"P0MAT", 0xFF}, {"P1MAT", 0xFF}, {"P0MASK", 0x00}, {"P1MASK", 0x00}}));
}

void CUlvricFamilyDoc::InitOscillator() {
    Insert(BuildPeriph(kOscillators, "Oscillator_Init", {{"OSCXCN", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0xC0}}));
}

// IE comes last in this family.
void CUlvricFamilyDoc::InitInterrupts() {
    Insert(BuildPeriph(kInterrupts, "Interrupts_Init",
                       {{"IP", 0x00}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"IT01CF", 0x01}, {"IE", 0x00}}));
}

} // namespace ulvric
