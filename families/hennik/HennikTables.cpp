// The register tables of both Hennik parts, at reset values.
#include "HennikDocs.h"
#include "StandardTables.h"

namespace hennik {

// Record 8 holds RSTSRC alone, with index 1; the VDD monitor waits 100 us after VDM0CN.
void CHennikFamilyDoc::InitResetSources() {
    Periph resetSources = BuildPeriph(kResetSources, "Reset_Sources_Init", {{"VDM0CN", 0x00}, {"RSTSRC", 0x00}});
    resetSources.regs[0].cAfter = Lines({"    for (i = 0; i < 350; i++);  // Wait 100us for initialization"});
    resetSources.regs[0].asmAfter =
        Lines({"    clr  A                     ; Wait 100us for initialization", "    djnz ACC,       $"});
    Periph compReset = BuildPeriph(kCompResetSource, "Comparator_Reset_Source_Init", {{"RSTSRC", 0x00}});
    compReset.regs[0].index = 1;
    Insert(std::move(resetSources));
    Insert(std::move(compReset));
}

// Five modules, the low compare registers before the high ones; module 4 is the watchdog.
void CHennikFamilyDoc::InitPCA() { Insert(BuildPeriph(kPCA, "PCA_Init", CrossbarLinePcaRegs())); }

void CHennikFamilyDoc::InitTimer() { Insert(BuildPeriph(kTimers, "Timer_Init", TimerRegs(true))); }

void CHennikFamilyDoc::InitUART() { Insert(BuildPeriph(kUART, "UART_Init", UartRegs())); }

void CHennikFamilyDoc::InitSMBus() { Insert(BuildPeriph(kSMBus, "SMBus_Init", {{"SMB0CF", 0x00}})); }

void CHennikFamilyDoc::InitSPI() { Insert(BuildPeriph(kSPI, "SPI_Init", SpiRegs(false))); }

void CHennikFamilyDoc::InitADC() { Insert(BuildPeriph(kADC, "ADC_Init", CrossbarLineAdcRegs())); }

void CHennikFamilyDoc::InitComparator() {
    Insert(BuildPeriph(kComparator, "Comparator_Init", CrossbarLineComparatorRegs()));
}

void CHennikFamilyDoc::InitVoltageRef() {
    Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", {{"REF0CN", 0x00}}));
}

void CHennikFamilyDoc::InitVoltageReg() {
    Insert(BuildPeriph(kVoltageReg, "Voltage_Regulator_Init", {{"REG0CN", 0x00}}));
}

// P3.0 is the only port 3 pin; it starts digital.
void CHennikFamilyDoc::InitPortIO() {
    Insert(BuildPeriph(kPortIO, "Port_IO_Init",
                       {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P2MDIN", 0xFF}, {"P3MDIN", 0x01}, {"P0MDOUT", 0x00},
                        {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00}, {"P3MDOUT", 0x00}, {"P0SKIP", 0x00},
                        {"P1SKIP", 0x00}, {"P2SKIP", 0x00}, {"XBR0", 0x00}, {"XBR1", 0x00}}));
}

void CHennikFamilyDoc::InitOscillator() {
    Insert(BuildPeriph(kOscillators, "Oscillator_Init",
                       {{"OSCXCN", 0x00}, {"CLKMUL", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0x80}}));
}

// IE comes last in this family.
void CHennikFamilyDoc::InitInterrupts() {
    Insert(BuildPeriph(kInterrupts, "Interrupts_Init",
                       {{"IP", 0x00}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"EIE2", 0x00}, {"EIP2", 0x00},
                        {"IT01CF", 0x01}, {"IE", 0x00}}));
}

} // namespace hennik
