// The register tables of every Marrek part, at reset values.
#include "MarrekDocs.h"
#include "StandardTables.h"

namespace marrek {

// Record 9 repeats record 0 and adds RSTSRC (index 1) at position 2.
void CMarrekFamilyDoc::InitResetSources() {
    InsertResetSources({{"VDM0CN", 0x00}, {"RSTSRC", 0x00}}, kResetSources, kCompResetSource, 1);
}

// Three modules, the compare pairs after the counter; module 2 is the watchdog.
void CMarrekFamilyDoc::InitPCA() {
    // The order is fixed by the PCA bindings, which address these rows by number: PCA0PWM 5, PCA0L
    // 6, PCA0H 7, then low and high bytes in turn from 8. Module n has its pair at 8 + 2n and 9 +
    // 2n, so PCA0CPL2 is row 12 and PCA0CLR row 14. The extra lines on PCA0MD clear its bit 6 and
    // those on PCA0CPL2 set it; the C and assembler forms must use the same mask (~0x40 is 0BFh).
    RegDefs regs = {{"PCA0CN", 0x00},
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
                    {"PCA0CPH2", 0x00},
                    {"PCA0CLR", 0x00}};
    Insert(BuildPeriph(kPCA, "PCA_Init", regs));
}

// The rate calculators count 28 registers in this record and kTimer5Regs expects CKCON1 at 17 and
// Timer 5 at 23 to 27, so the shared list has to keep those positions.
void CMarrekFamilyDoc::InitTimer() { Insert(BuildPeriph(kTimers, "Timer_Init", CrossbarLineTimerRegs())); }

void CMarrekFamilyDoc::InitUART() { Insert(BuildPeriph(kUART, "UART_Init", UartRegs())); }

// SMBus0, then SMBus1, then SMBTC.
void CMarrekFamilyDoc::InitSMBus() {
    RegDefs regs = SmbusRegs();
    // Appending leaves the positions of the shared rows as they are.
    regs.insert(regs.end(), {{"SMB1CF", 0x00}, {"SMB1ADR", 0x00}, {"SMB1ADM", 0xFE}, {"SMBTC", 0x00}});
    Insert(BuildPeriph(kSMBus, "SMBus_Init", regs));
}

// The crossbar page's binding takes SPI0CN to be at position 1 of this record.
void CMarrekFamilyDoc::InitSPI() { Insert(BuildPeriph(kSPI, "SPI_Init", SpiRegs(false))); }

// Runs only for parts that pass HasAdc. The window limits are pairs with the high byte first,
// unlike the PCA pairs: greater-than starts at 0xFFFF, less-than at 0x0000.
void CMarrekFamilyDoc::InitADC() {
    Insert(BuildPeriph(kADC, "ADC_Init",
                       {{"AMX0P", 0x1F}, {"AMX0N", 0x1F}, {"ADC0CF", 0xF8}, {"ADC0CN", 0x00},
                        {"ADC0GTH", 0xFF}, {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}));
}

// Skipped together with InitADC, so a part has both records or neither.
void CMarrekFamilyDoc::InitDACs() { Insert(BuildPeriph(kDACs, "DAC_Init", {{"IDA0CN", 0x72}, {"IDA1CN", 0x72}})); }

void CMarrekFamilyDoc::InitComparator() {
    Insert(BuildPeriph(kComparator, "Comparator_Init", ComparatorRegs(0xFF, false)));
}

void CMarrekFamilyDoc::InitVoltageRef() {
    Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", {{"REF0CN", 0x00}}));
}

// The port pages find these rows by number: input modes from 0, output modes from 3, skip
// registers from 6, XBR0 at 9, XBR1 at 10, match at 11 and 12, mask at 13 and 14. A row inserted
// before the end shifts the later ones, and those numbers, with the match page's count of 15, must
// then change too.
void CMarrekFamilyDoc::InitPortIO() {
    Insert(BuildPeriph(kPortIO, "Port_IO_Init",
                       {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P2MDIN", 0x0F}, {"P0MDOUT", 0x00},
                        {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00}, {"P0SKIP", 0x00}, {"P1SKIP", 0x00},
                        {"P2SKIP", 0x00}, {"XBR0", 0x00}, {"XBR1", 0x00}, {"P0MAT", 0xFF},
                        {"P1MAT", 0xFF}, {"P0MASK", 0x00}, {"P1MASK", 0x00}}));
}

// OSCLCN is written with "|=".
void CMarrekFamilyDoc::InitOscillator() {
    Insert(BuildPeriph(kOscillators, "Oscillator_Init",
                       {{"OSCLCN", 0x00, true}, {"OSCXCN", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0x80}}));
}

// EIE1 must stay at position 3, where the PCA pages look for their interrupt bit, and EIE2 at
// position 4, where kTimer5Regs looks for Timer 5's.
void CMarrekFamilyDoc::InitInterrupts() {
    Insert(BuildPeriph(kInterrupts, "Interrupts_Init",
                       {{"IE", 0x00}, {"IP", 0x80}, {"IPH", 0x80}, {"EIE1", 0x00}, {"EIE2", 0x00},
                        {"EIP1", 0x00}, {"EIP1H", 0x00}, {"EIP2", 0x00}, {"EIP2H", 0x00}, {"IT01CF", 0x01}}));
}

// TS0CN is written with "|=".
void CMarrekFamilyDoc::InitTempSensor() {
    // Only the parts that pass HasTempSensor get this record.
    Insert(BuildPeriph(kTempSensor, "TemperatureSensor_Init", {{"TS0CN", 0x00, true}}));
}

} // namespace marrek
