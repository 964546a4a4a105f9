// The register tables of every Ambrek part, at reset values.
#include "AmbrekDocs.h"
#include "StandardTables.h"

namespace ambrek {

void CAmbrekFamilyDoc::InitResetSources() {
    InsertResetSources({{"VDM0CN", 0x00}, {"RSTSRC", 0x00}}, kResetSources, kCompResetSource, 1);
}

// Three modules; the watchdog is stopped before PCA0MD and started again after PCA0CPL2.
void CAmbrekFamilyDoc::InitPCA() {
    RegDefs regs;
    for (const char* n : {"PCA0CN", "PCA0MD", "PCA0CPM0", "PCA0CPM1", "PCA0CPM2", "PCA0PWM", "PCA0L", "PCA0H",
                          "PCA0CPL0", "PCA0CPH0", "PCA0CPL1", "PCA0CPH1", "PCA0CPL2", "PCA0CPH2"})
        regs.push_back({n, 0x00});
    regs[1].cBefore = "    PCA0MD    &= ~0x40;";
    regs[1].asmBefore = "    anl  PCA0MD,    #0BFh";
    regs[12].cAfter = "    PCA0MD    |= 0x40;";
    regs[12].asmAfter = "    orl  PCA0MD,    #040h";
    Insert(BuildPeriph(kPCA, "PCA_Init", regs));
}

void CAmbrekFamilyDoc::InitTimer() { Insert(BuildPeriph(kTimers, "Timer_Init", TimerRegs(true))); }

void CAmbrekFamilyDoc::InitUART() { Insert(BuildPeriph(kUART, "UART_Init", UartRegs())); }

void CAmbrekFamilyDoc::InitSMBus() { Insert(BuildPeriph(kSMBus, "SMBus_Init", SmbusRegs())); }

void CAmbrekFamilyDoc::InitSPI() { Insert(BuildPeriph(kSPI, "SPI_Init", SpiRegs(false))); }

void CAmbrekFamilyDoc::InitADC() {
    Insert(BuildPeriph(kADC, "ADC_Init",
                       {{"AMX0P", 0x1F}, {"ADC0CF", 0xF9}, {"ADC0CN", 0x00}, {"ADC0GTH", 0xFF}, {"ADC0GTL", 0xFF},
                        {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}));
}

void CAmbrekFamilyDoc::InitDAC() { Insert(BuildPeriph(kDAC, "DAC_Init", {{"IDA0CN", 0x72}})); }

void CAmbrekFamilyDoc::InitComparator() {
    Insert(BuildPeriph(kComparator, "Comparator_Init", ComparatorRegs(0xFF, false)));
}

void CAmbrekFamilyDoc::InitVoltageRef() {
    Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", {{"REF0CN", 0x00}}));
}

void CAmbrekFamilyDoc::InitVoltageReg() {
    Insert(BuildPeriph(kVoltageReg, "Voltage_Regulator_Init", {{"REG0CN", 0x00}}));
}

void CAmbrekFamilyDoc::InitPortIO() {
    Insert(BuildPeriph(kPortIO, "Port_IO_Init",
                       {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P0MDOUT", 0x00}, {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00},
                        {"P0SKIP", 0x00}, {"P1SKIP", 0x00}, {"XBR0", 0x00}, {"XBR1", 0x00}, {"P0MAT", 0x00},
                        {"P1MAT", 0x00}, {"P0MASK", 0xFF}, {"P1MASK", 0xFF}}));
}

// OSCLCN is written with "|=".
void CAmbrekFamilyDoc::InitOscillator() {
    Insert(BuildPeriph(kOscillators, "Oscillator_Init",
                       {{"OSCLCN", 0x00, true}, {"OSCXCN", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0x80}}));
}

void CAmbrekFamilyDoc::InitInterrupts() {
    Insert(BuildPeriph(kInterrupts, "Interrupts_Init",
                       {{"IE", 0x00}, {"IP", 0x00}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"IT01CF", 0x01}}));
}

} // namespace ambrek
