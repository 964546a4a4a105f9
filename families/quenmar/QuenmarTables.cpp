// The register tables of every Quenmar part, at reset values.
#include "QuenmarDocs.h"
#include "SfrPaging.h"
#include "StandardTables.h"

namespace quenmar {

namespace {

// Both texts make the same switch, one for C output and one for assembler, so a change of page has
// to be made in both strings.
const PageSwitch kToEmi0Page = {"    SFRPAGE   = EMI0_PAGE;", "    mov  SFRPAGE,   #EMI0_PAGE"};

// The page line the function writes once before its registers.
Periph WithPrefix(Periph p, const PageSwitch& open) {
    // p is a copy, and the assignments replace both prefixes it came with, so a table can carry
    // one opening switch this way, not two.
    p.cPrefix = Lines({open.c});
    p.asmPrefix = Lines({open.asmText});
    return p;
}

} // namespace

// P0MAT to P2MASK (positions 15 to 20) sit on the legacy page.
void UpdatePortMatchPaging(Periph& portIO) { SetRangePageSwitches(portIO, 15, 21, kToLegacyPage, kToConfigPage); }

// VDM0CN takes position 0 and RSTSRC position 1, which puts the supply monitor ahead of the reset
// source selection.
void CQuenmarFamilyDoc::InitResetSources() {
    InsertResetSources({{"VDM0CN", 0x00}, {"RSTSRC", 0x00}}, kResetSources, kCompResetSource, 1);
}

// Six modules; the low compare registers before the high ones.
void CQuenmarFamilyDoc::InitPCA() {
    // The list order fixes the positions: PCA0CN and PCA0MD at 0 and 1, the mode registers at 2 to
    // 7, the counter at 8 and 9, low compare at 10 to 15, high compare at 16 to 21.
    RegDefs regs;
    for (const char* n : {"PCA0CN", "PCA0MD", "PCA0CPM0", "PCA0CPM1", "PCA0CPM2", "PCA0CPM3", "PCA0CPM4", "PCA0CPM5",
                          "PCA0L", "PCA0H", "PCA0CPL0", "PCA0CPL1", "PCA0CPL2", "PCA0CPL3", "PCA0CPL4", "PCA0CPL5",
                          "PCA0CPH0", "PCA0CPH1", "PCA0CPH2", "PCA0CPH3", "PCA0CPH4", "PCA0CPH5"})
        regs.push_back({n, 0x00});
    Insert(BuildPeriph(kPCA, "PCA_Init", regs));
}

// Pages address these registers by position: Timer 3's control, reload and count bytes are
// expected at 12 to 16, so the order that TimerRegs returns must hold.
void CQuenmarFamilyDoc::InitTimer() { Insert(BuildPeriph(kTimers, "Timer_Init", TimerRegs(true))); }

void CQuenmarFamilyDoc::InitUART() { Insert(BuildPeriph(kUART, "UART_Init", UartRegs())); }

void CQuenmarFamilyDoc::InitSMBus() { Insert(BuildPeriph(kSMBus, "SMBus_Init", {{"SMB0CF", 0x00}})); }

void CQuenmarFamilyDoc::InitSPI() { Insert(BuildPeriph(kSPI, "SPI_Init", SpiRegs(false))); }

void CQuenmarFamilyDoc::InitADC() { Insert(BuildPeriph(kADC, "ADC_Init", CrossbarLineAdcRegs())); }

void CQuenmarFamilyDoc::InitDAC() { Insert(BuildPeriph(kDAC, "DAC_Init", {{"IDA0CN", 0x72}})); }

void CQuenmarFamilyDoc::InitEMI() {
    Insert(WithPrefix(BuildPeriph(kEMI, "EMI_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}}), kToEmi0Page));
}

void CQuenmarFamilyDoc::InitComparator() {
    Insert(BuildPeriph(kComparators, "Comparator_Init", CrossbarLineComparatorRegs()));
}

// At 0x00 bit 3 is clear, which the reference page reads as the VREF pin being selected.
void CQuenmarFamilyDoc::InitVoltageRef() {
    Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", {{"REF0CN", 0x00}}));
}

// Positions count from 0 in this order, and other code relies on them: P0MDIN 0, P0SKIP 9, XBR0
// 13, P0MAT 15. A register added before XBR0 would move it to 14 and shift the range that
// UpdatePortMatchPaging covers.
void CQuenmarFamilyDoc::InitPortIO() {
    Insert(WithPrefix(BuildPeriph(kPortIO, "Port_IO_Init",
                                  {{"P0MDIN", 0xFF},  {"P1MDIN", 0xFF},  {"P2MDIN", 0xFF},  {"P3MDIN", 0xFF},
                                   {"P0MDOUT", 0x00}, {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00}, {"P3MDOUT", 0x00},
                                   {"P4MDOUT", 0x00}, {"P0SKIP", 0x00},  {"P1SKIP", 0x00},  {"P2SKIP", 0x00},
                                   {"P3SKIP", 0x00},  {"XBR0", 0x00},    {"XBR1", 0x00},    {"P0MAT", 0xFF},
                                   {"P1MAT", 0xFF},   {"P2MAT", 0xFF},   {"P0MASK", 0x00},  {"P1MASK", 0x00},
                                   {"P2MASK", 0x00}}),
                      kToConfigPage));
}

// OSCLCN is written with "|="; FLSCL on the legacy page with the flash cache held off around it.
void CQuenmarFamilyDoc::InitOscillator() {
    // CCH0CN is changed with CONFIG_PAGE selected both times: bit 5 is cleared before the switch
    // to the legacy page and set after the switch back. The assembler mask 0DFh is ~0x20 in one
    // byte. CLKSEL stands last, so the flash timing and the PLL values precede the choice of
    // system clock.
    Insert(WithPrefix(
        BuildPeriph(kOscillators, "Oscillator_Init",
                    {{"OSCLCN", 0x00, true},
                     {"OSCXCN", 0x00},
                     {"OSCICN", 0x80},
                     {"PLL0CN", 0x00},
                     {"FLSCL", 0x00, false, "    CCH0CN    &= ~0x20;\r\n    SFRPAGE   = LEGACY_PAGE;",
                      "    anl  CCH0CN,    #0DFh\r\n    mov  SFRPAGE,   #LEGACY_PAGE",
                      "    SFRPAGE   = CONFIG_PAGE;\r\n    CCH0CN    |= 0x20;",
                      "    mov  SFRPAGE,   #CONFIG_PAGE\r\n    orl  CCH0CN,    #020h"},
                     {"PLL0DIV", 0x01},
                     {"PLL0FLT", 0x31},
                     {"PLL0MUL", 0x01},
                     {"CLKSEL", 0x00}}),
        kToConfigPage));
}

// IE comes last, so the global enable follows every other interrupt setting.
void CQuenmarFamilyDoc::InitInterrupts() {
    // Pages find EIE1 at position 1 and IE at position 6 of this table.
    Insert(WithPrefix(BuildPeriph(kInterrupts, "Interrupts_Init", InterruptRegs()), kToConfigPage));
}

} // namespace quenmar
