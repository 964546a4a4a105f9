// The register tables of every Forsk part, at reset values.
#include "ForskDocs.h"
#include "StandardTables.h"

namespace forsk {

// Record 9 repeats record 0 and adds RSTSRC (index 1) at position 2.
void CForskFamilyDoc::InitResetSources() {
    InsertResetSources({{"VDM0CN", 0x00}, {"RSTSRC", 0x00}}, kResetSources, kCompResetSource, 1);
}

// Three modules, the low compare registers before the high ones; module 2 is the watchdog.
void CForskFamilyDoc::InitPCA() {
    // The extra code lines bracket the setup of the watchdog module: bit 6 of PCA0MD is cleared
    // with the PCA0MD entry and set again with PCA0CPL2. In a byte ~0x40 is 0xBF, the 0BFh of the
    // assembler line.
    Insert(BuildPeriph(kPCA, "PCA_Init",
                       {{"PCA0CN", 0x00},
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
                        {"PCA0CPH2", 0x00}}));
}

void CForskFamilyDoc::InitTimer() { Insert(BuildPeriph(kTimers, "Timer_Init", TimerRegs(true))); }

void CForskFamilyDoc::InitUART() { Insert(BuildPeriph(kUART, "UART_Init", UartRegs())); }

void CForskFamilyDoc::InitSMBus() {
    Insert(BuildPeriph(kSMBus, "SMBus_Init", {{"SMB0CF", 0x00}, {"SMB0CN", 0x00}}));
}

void CForskFamilyDoc::InitSPI() { Insert(BuildPeriph(kSPI, "SPI_Init", SpiRegs(false))); }

void CForskFamilyDoc::InitADC() {
    // The ADC page reads these by position, the decimation pair at 4 and 5. At reset they give 7 *
    // 256 + 255 = 2047, which is a ratio of 2048 because the register holds the ratio less one.
    Insert(BuildPeriph(kADC, "ADC_Init",
                       {{"ADC0CN", 0x10}, {"ADC0CF", 0x00}, {"ADC0MD", 0x00}, {"ADC0CLK", 0x00},
                        {"ADC0DECH", 0x07}, {"ADC0DECL", 0xFF}, {"ADC0BUF", 0x00}, {"ADC0MUX", 0x00}}));
}

void CForskFamilyDoc::InitDAC() {
    // 0x70 selects the update on a write to the high byte; bit 3 is clear, so the output depends
    // on the output word.
    Insert(BuildPeriph(kDAC, "DAC_Init", {{"IDA0CN", 0x70}, {"IDA1CN", 0x70}}));
}

void CForskFamilyDoc::InitComparator() {
    Insert(BuildPeriph(kComparator, "Comparator_Init", ComparatorRegs(0xFF, false)));
}

void CForskFamilyDoc::InitVoltageRef() {
    // With bits 1 and 0 clear, the bias generator and the reference bias both start disabled.
    Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", {{"REF0CN", 0x00}}));
}

void CForskFamilyDoc::InitPrefetch() { Insert(BuildPeriph(kPrefetch, "Prefetch_Init", {{"PFE0CN", 0x20}})); }

// Other pages index this record too: the comparator and DAC bindings expect P0MDIN at 0, P0SKIP at
// 5, P1SKIP at 6 and XBR0 at 7. A register inserted earlier would shift them.
void CForskFamilyDoc::InitPortIO() {
    Insert(BuildPeriph(kPortIO, "Port_IO_Init",
                       {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P0MDOUT", 0x00}, {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00},
                        {"P0SKIP", 0x00}, {"P1SKIP", 0x00}, {"XBR0", 0x00}, {"XBR1", 0x00}}));
}

void CForskFamilyDoc::InitOscillator() {
    // CLKSEL 0 picks the internal oscillator and OSCICN leaves its divider at / 8, which matches
    // the 3062500 Hz the document starts with. The order is the one kClock indexes.
    Insert(BuildPeriph(kOscillators, "Oscillator_Init",
                       {{"OSCXCN", 0x00}, {"FLSCL", 0x00}, {"CLKMUL", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0x80}}));
}

// IE last, so its line follows every other enable and priority line.
void CForskFamilyDoc::InitInterrupts() {
    Insert(BuildPeriph(kInterrupts, "Interrupts_Init",
                       {{"IP", 0x00}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"IT01CF", 0x01}, {"IE", 0x00}}));
}

} // namespace forsk
