// The register tables of every Ostrel part, at reset values, with their SFR page switches.
#include "OstrelDocs.h"

namespace ostrel {

namespace {

// The argument must be a string literal, because the text is joined by literal concatenation.
// "PCA0_PAGE" yields the C line "    SFRPAGE   = PCA0_PAGE;" and an assembler line ending in
// "#PCA0_PAGE".
#define PAGE_SWITCH(page) {"    SFRPAGE   = " page ";", "    mov  SFRPAGE,   #" page}

const PageSwitch kToPca0Page = PAGE_SWITCH("PCA0_PAGE");
const PageSwitch kToSmb0Page = PAGE_SWITCH("SMB0_PAGE");
const PageSwitch kToSpi0Page = PAGE_SWITCH("SPI0_PAGE");
const PageSwitch kToUart0Page = PAGE_SWITCH("UART0_PAGE");
const PageSwitch kToUart1Page = PAGE_SWITCH("UART1_PAGE");
const PageSwitch kToDac0Page = PAGE_SWITCH("DAC0_PAGE");
const PageSwitch kToDac1Page = PAGE_SWITCH("DAC1_PAGE");
const PageSwitch kToEmi0Page = PAGE_SWITCH("EMI0_PAGE");
const PageSwitch kToAdc0Page = PAGE_SWITCH("ADC0_PAGE");
const PageSwitch kToAdc2Page = PAGE_SWITCH("ADC2_PAGE");
// RSTSRC's switch: the assembler line ends with a semicolon.
const PageSwitch kRstsrcLegacyPage = {"    SFRPAGE   = LEGACY_PAGE;", "    mov  SFRPAGE,   #LEGACY_PAGE;"};

} // namespace

// The end of the range is exclusive: 0 to 2 covers SCON0 and SSTA0, while SCON1 at position 2
// keeps the switch it was built with.
void UpdateUartPaging(Periph& uarts) { SetOpeningPageSwitch(uarts, 0, 2, kToUart0Page); }

void UpdateAdcPaging(Periph& adcs) {
    // The two ranges meet at 10, the position of AMX2CF, and the second ends at 16, one past
    // ADC2LT. Inserting a register into the ADC record means moving these bounds along with the
    // positions in both ADC bindings.
    SetOpeningPageSwitch(adcs, 0, 10, kToAdc0Page);
    SetOpeningPageSwitch(adcs, 10, 16, kToAdc2Page);
}

void UpdateTimerPaging(Periph& timers) { UpdateTimerGroupPaging(timers); }

void UpdateComparatorPaging(Periph& comparators) { UpdateComparatorGroupPaging(comparators); }

void CompleteOscillatorPrefix(Periph& oscillators) {
    static const CString kLoopVariable = "    int i = 0;";
    // This runs first so that the test below sees the prefix with its page switch already settled.
    CompletePagePrefix(oscillators, kToConfigPage);
    CString& prefix = oscillators.cPrefix;
    // The loop variable is declared only while a written register's wait uses it.
    if (prefix.Left(kLoopVariable.GetLength()) != kLoopVariable) return;
    // A wait counts only if its register is written, that is, if its value differs from reset or
    // it is always emitted. An OSCXCN still at 0x00 thus does not keep the variable even if a wait
    // text hangs on it, unless alwaysEmit is set. Find returns -1 for no match and may return 0
    // for a match at the start, hence the comparison with >= 0.
    for (const Reg& r : oscillators.regs)
        if ((r.value != r.resetValue || r.alwaysEmit) && (r.cBefore + r.cAfter).Find("(i = 0;") >= 0) return;
    // Removes the 14 characters of the declaration and the two that follow it, so the rest of the
    // prefix starts at character 16.
    prefix = prefix.Mid(kLoopVariable.GetLength() + 2);
}

// Record 10 repeats record 0 and adds RSTSRC (index 1) at position 2.
void COstrelFamilyDoc::InitResetSources() {
    // The switch travels with the register definition, so each of the three uses below carries it.
    const RegDef rstsrc = WithPageBefore({"RSTSRC", 0x00}, kRstsrcLegacyPage);
    Insert(BuildPeriph(kResetSources, "Reset_Sources_Init", {{"WDTCN", 0x07}, rstsrc}));
    Periph compReset = BuildPeriph(kCompResetSource, "Comparator_Reset_Source_Init", {{"WDTCN", 0x07}, rstsrc, rstsrc});
    // The index is set after the build because the definitions listed above carry none. It makes
    // the last entry refer to the same register as the one before it.
    compReset.regs.back().index = 1;
    Insert(std::move(compReset));
}

void COstrelFamilyDoc::InitTimer() {
    // No switches are attached here, since the timers need several pages; UpdateTimerPaging places
    // them. Timers 2 to 4 take six registers each in the same order, from position 7 + 6 * (t -
    // 2): Timer 4 starts at 19 with TMR4CN.
    Insert(BuildPeriph(kTimers, "Timer_Init",
                       ZeroRegs({"TCON",   "TMOD",   "CKCON",  "TL0",    "TL1",    "TH0",    "TH1",
                              "TMR2CN", "TMR2CF", "RCAP2L", "RCAP2H", "TMR2L",  "TMR2H",  "TMR3CN",
                              "TMR3CF", "RCAP3L", "RCAP3H", "TMR3L",  "TMR3H",  "TMR4CN", "TMR4CF",
                              "RCAP4L", "RCAP4H", "TMR4L",  "TMR4H"})));
}

void COstrelFamilyDoc::InitPCA() {
    // All these registers share one page, so a single switch in the record's prefix is enough. The
    // registers of module n are at 2 + n (mode), 10 + n (low byte) and 16 + n (high byte); module
    // 3 uses 5, 13 and 19.
    Insert(WithPagePrefix(BuildPeriph(kPCA, "PCA_Init",
                                  ZeroRegs({"PCA0CN",   "PCA0MD",   "PCA0CPM0", "PCA0CPM1", "PCA0CPM2", "PCA0CPM3",
                                         "PCA0CPM4", "PCA0CPM5", "PCA0L",    "PCA0H",    "PCA0CPL0", "PCA0CPL1",
                                         "PCA0CPL2", "PCA0CPL3", "PCA0CPL4", "PCA0CPL5", "PCA0CPH0", "PCA0CPH1",
                                         "PCA0CPH2", "PCA0CPH3", "PCA0CPH4", "PCA0CPH5"})),
                      kToPca0Page));
}

void COstrelFamilyDoc::InitUART() {
    // SCON1 is on a page of its own and always needs the same switch, so it gets it here; the
    // UART0 pair gets its switch from UpdateUartPaging.
    Insert(BuildPeriph(kUART, "UART_Init", {{"SCON0", 0x00}, {"SSTA0", 0x00}, WithPageBefore({"SCON1", 0x40}, kToUart1Page)}));
}

void COstrelFamilyDoc::InitSMBus() {
    Insert(WithPagePrefix(BuildPeriph(kSMBus, "SMBus_Init", {{"SMB0CN", 0x00}, {"SMB0CR", 0x00}}), kToSmb0Page));
}

void COstrelFamilyDoc::InitSPI() {
    Insert(WithPagePrefix(BuildPeriph(kSPI, "SPI_Init", {{"SPI0CFG", 0x00}, {"SPI0CN", 0x04}, {"SPI0CKR", 0x00}}),
                      kToSpi0Page));
}

// ADC0 with its high-voltage difference amplifier at 0-9, ADC2 at 10-15; the view places the
// page switches.
void COstrelFamilyDoc::InitADC() {
    // Reset values matter beyond the initial display, as a register counts as changed by
    // comparison with them. The greater-than limits start at 0xFF and the less-than limits at
    // 0x00.
    Insert(BuildPeriph(kADC, "ADC_Init",
                       {{"AMX0CF", 0x00}, {"AMX0SL", 0x00}, {"AMX0PRT", 0x00}, {"HVA0CN", 0x00},
                        {"ADC0CF", 0xF8}, {"ADC0CN", 0x00}, {"ADC0GTH", 0xFF}, {"ADC0GTL", 0xFF},
                        {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}, {"AMX2CF", 0x00}, {"AMX2SL", 0x00},
                        {"ADC2CF", 0xF8}, {"ADC2CN", 0x00}, {"ADC2GT", 0xFF}, {"ADC2LT", 0x00}}));
}

void COstrelFamilyDoc::InitDAC() {
    Insert(BuildPeriph(kDAC, "DAC_Init", {WithPageBefore({"DAC0CN", 0x00}, kToDac0Page), WithPageBefore({"DAC1CN", 0x00}, kToDac1Page)}));
}

void COstrelFamilyDoc::InitEMI() {
    Insert(WithPagePrefix(BuildPeriph(kEMI, "EMI_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}}), kToEmi0Page));
}

void COstrelFamilyDoc::InitComparator() {
    // Control and mode registers alternate, which the comparator bindings rely on when they
    // compute 2n and 2n + 1.
    Insert(BuildPeriph(kComparators, "Comparator_Init",
                       {{"CPT0CN", 0x00}, {"CPT0MD", 0x02}, {"CPT1CN", 0x00}, {"CPT1MD", 0x02}, {"CPT2CN", 0x00},
                        {"CPT2MD", 0x02}}));
}

void COstrelFamilyDoc::InitVoltageRef() {
    // REF0CN is switched in with the ADC0 page, as the voltage reference has no page constant of
    // its own.
    Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", {WithPageBefore({"REF0CN", 0x00}, kToAdc0Page)}));
}

// XBR3 comes before XBR2, so the crossbar is enabled last.
void COstrelFamilyDoc::InitPortIO() {
    Insert(WithPagePrefix(BuildPeriph(kPortIO, "Port_IO_Init",
                                  {{"P1MDIN", 0xFF}, {"P2MDIN", 0xFF}, {"P3MDIN", 0xFF}, {"P0MDOUT", 0x00},
                                   {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00}, {"P3MDOUT", 0x00}, {"P4MDOUT", 0x00},
                                   {"P5MDOUT", 0x00}, {"P6MDOUT", 0x00}, {"P7MDOUT", 0x00}, {"XBR0", 0x00},
                                   {"XBR1", 0x00}, {"XBR3", 0x00}, {"XBR2", 0x00}}),
                      kToConfigPage));
}

void COstrelFamilyDoc::InitOscillator() {
    // The positions 0, 1 and 2 are repeated in the clock description of the oscillator pages. The
    // low bits of OSCICN's 0x80 are zero, in line with the divide-by-8 start frequency.
    Insert(WithPagePrefix(BuildPeriph(kOscillators, "Oscillator_Init", {{"OSCXCN", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0x80}}),
                      kToConfigPage));
}

void COstrelFamilyDoc::InitInterrupts() {
    // This record carries no page switch. IP starts at 0xC0, so its two top bits are already set
    // in an unchanged record and do not count as a change.
    Insert(BuildPeriph(kInterrupts, "Interrupts_Init",
                       {{"IE", 0x00}, {"IP", 0xC0}, {"EIE1", 0x00}, {"EIE2", 0x00}, {"EIP1", 0x00}, {"EIP2", 0x00}}));
}

} // namespace ostrel
