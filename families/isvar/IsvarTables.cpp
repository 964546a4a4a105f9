// The register tables of every Isvar part, at reset values.
#include "IsvarDocs.h"
#include "StandardTables.h"

namespace isvar {

// Record 0 holds the reset sources but the comparator; record 7 the whole value with it.
void CIsvarFamilyDoc::InitResetSources() {
    Insert(BuildPeriph(kResetSources, "Reset_Sources_Init", {{"RSTSRC", 0x00}}));
    Insert(BuildPeriph(kCompResetSource, "Comparator_Reset_Source_Init", {{"RSTSRC", 0x00}}));
}

// Three modules, the low compare registers before the high ones; module 2 is the watchdog.
void CIsvarFamilyDoc::InitPCA() {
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
void CIsvarFamilyDoc::InitTimer() { Insert(BuildPeriph(kTimers, "Timer_Init", TimerRegs(false))); }

void CIsvarFamilyDoc::InitUART() { Insert(BuildPeriph(kUART, "UART_Init", UartRegs())); }

void CIsvarFamilyDoc::InitSMBus() { Insert(BuildPeriph(kSMBus, "SMBus_Init", {{"SMB0CF", 0x00}})); }

// An 8-bit converter: one greater-than and one less-than byte.
void CIsvarFamilyDoc::InitADC() {
    Insert(BuildPeriph(kADC, "ADC_Init",
                       {{"AMX0SL", 0x00}, {"ADC0CF", 0xF8}, {"ADC0CN", 0x00}, {"ADC0GT", 0xFF}, {"ADC0LT", 0x00}}));
}

void CIsvarFamilyDoc::InitComparator() {
    Insert(BuildPeriph(kComparator, "Comparator_Init", ComparatorRegs(0x00, false)));
}

void CIsvarFamilyDoc::InitVoltageRef() {
    Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", {{"REF0CN", 0x00}}));
}

// One 8-pin port: XBR0 holds the skip bits, XBR1 and XBR2 the crossbar enables.
void CIsvarFamilyDoc::InitPortIO() {
    Insert(BuildPeriph(kPortIO, "Port_IO_Init",
                       {{"P0MDIN", 0xFF}, {"P0MDOUT", 0x00}, {"XBR0", 0x00}, {"XBR1", 0x00}, {"XBR2", 0x00}}));
}

void CIsvarFamilyDoc::InitOscillator() {
    Insert(BuildPeriph(kOscillators, "Oscillator_Init", {{"OSCXCN", 0x00}, {"OSCICN", m_part.oscicnReset}}));
}

// IE comes last: interrupts are enabled after their priorities, sources and pins.
void CIsvarFamilyDoc::InitInterrupts() {
    Insert(BuildPeriph(kInterrupts, "Interrupts_Init",
                       {{"IP", 0x00}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"IT01CF", 0x01}, {"IE", 0x00}}));
}

} // namespace isvar
