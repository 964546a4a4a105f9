// The register tables of every Dravik part, at reset values.
#include "DravikDocs.h"
#include "StandardTables.h"

namespace dravik {

// Record 9 repeats record 0 and adds RSTSRC (index 1) at position 2.
void CDravikFamilyDoc::InitResetSources() {
    InsertResetSources({{"VDM0CN", 0x00}, {"RSTSRC", 0x00}}, kResetSources, kCompResetSource, 1);
}

// Three modules, each low compare register next to its high one; module 2 is the watchdog.
void CDravikFamilyDoc::InitPCA() {
    Insert(BuildPeriph(kPCA, "PCA_Init",
                       {{"PCA0CN", 0x00},
                        {"PCA0MD", 0x00, false, "    PCA0MD    &= ~0x40;", "    anl  PCA0MD,    #0BFh"},
                        {"PCA0CPM0", 0x00},
                        {"PCA0CPM1", 0x00},
                        {"PCA0CPM2", 0x00},
                        {"PCA0PWM", 0x00},
                        {"PCA0L", 0x00},
                        {"PCA0H", 0x00},
                        {"PCA0CPL0", 0x00},
                        {"PCA0CPH0", 0x00},
                        {"PCA0CPL1", 0x00},
                        {"PCA0CPH1", 0x00},
                        {"PCA0CPL2", 0x00, false, nullptr, nullptr, "    PCA0MD    |= 0x40;", "    orl  PCA0MD,    #040h"},
                        {"PCA0CPH2", 0x00}}));
}

void CDravikFamilyDoc::InitTimer() { Insert(BuildPeriph(kTimers, "Timer_Init", TimerRegs(true))); }

void CDravikFamilyDoc::InitUART() { Insert(BuildPeriph(kUART, "UART_Init", UartRegs())); }

void CDravikFamilyDoc::InitSMBus() { Insert(BuildPeriph(kSMBus, "SMBus_Init", SmbusRegs())); }

void CDravikFamilyDoc::InitSPI() { Insert(BuildPeriph(kSPI, "SPI_Init", SpiRegs(false))); }

void CDravikFamilyDoc::InitADC() {
    Insert(BuildPeriph(kADC, "ADC_Init",
                       {{"AMX0P", 0x1F}, {"AMX0N", 0x1F}, {"ADC0CF", 0xF8}, {"ADC0CN", 0x00}, {"ADC0GTH", 0xFF},
                        {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}));
}

void CDravikFamilyDoc::InitDAC() { Insert(BuildPeriph(kDAC, "DAC_Init", {{"IDA0CN", 0x72}})); }

void CDravikFamilyDoc::InitComparator() {
    Insert(BuildPeriph(kComparator, "Comparator_Init", ComparatorRegs(0xFF, false)));
}

void CDravikFamilyDoc::InitVoltageRef() {
    Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", {{"REF0CN", 0x00}}));
}

// Three ports with input modes and skip bits (P2MDIN resets to 0F), then the port-match registers.
void CDravikFamilyDoc::InitPortIO() {
    Insert(BuildPeriph(kPortIO, "Port_IO_Init",
                       {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P2MDIN", 0x0F}, {"P0MDOUT", 0x00}, {"P1MDOUT", 0x00},
                        {"P2MDOUT", 0x00}, {"P0SKIP", 0x00}, {"P1SKIP", 0x00}, {"P2SKIP", 0x00}, {"XBR0", 0x00},
                        {"XBR1", 0x00}, {"P0MAT", 0xFF}, {"P1MAT", 0xFF}, {"P0MASK", 0x00}, {"P1MASK", 0x00}}));
}

// OSCLCN is written with "|=".
void CDravikFamilyDoc::InitOscillator() {
    Insert(BuildPeriph(kOscillators, "Oscillator_Init",
                       {{"OSCLCN", 0x00, true}, {"OSCXCN", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0x80}}));
}

// IE comes first in this family.
void CDravikFamilyDoc::InitInterrupts() {
    Insert(BuildPeriph(kInterrupts, "Interrupts_Init",
                       {{"IE", 0x00}, {"IP", 0x00}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"IT01CF", 0x01}}));
}

} // namespace dravik
