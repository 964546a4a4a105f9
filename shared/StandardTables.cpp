/*
 * Lists registers with their reset values, one function per peripheral, ready for BuildPeriph. An
 * entry's place in the list becomes its position in the record and its place in the generated
 * code, and other code addresses registers by that number, as PinTableLayout does. Inserting a
 * name therefore shifts everything after it. The CrossbarLine tables order or select their
 * registers differently from their namesakes, so positions must not be carried from one set to the
 * other.
 */
#include "StandardTables.h"

#include "SfrPaging.h"

RegDefs TimerRegs(bool timer3) {
    RegDefs regs = {{"TCON", 0x00},   {"TMOD", 0x00},    {"CKCON", 0x00},   {"TL0", 0x00},
                    {"TL1", 0x00},    {"TH0", 0x00},     {"TH1", 0x00},     {"TMR2CN", 0x00},
                    {"TMR2RLL", 0x00}, {"TMR2RLH", 0x00}, {"TMR2L", 0x00},   {"TMR2H", 0x00}};
    // Appended at the end, so positions 0 to 11 are the same with or without Timer 3, which takes
    // 12 to 16.
    if (timer3)
        regs.insert(regs.end(),
                    {{"TMR3CN", 0x00}, {"TMR3RLL", 0x00}, {"TMR3RLH", 0x00}, {"TMR3L", 0x00}, {"TMR3H", 0x00}});
    return regs;
}

RegDefs UartRegs() { return {{"SCON0", 0x00}}; }

RegDefs SmbusRegs() { return {{"SMB0CF", 0x00}, {"SMB0ADR", 0x00}, {"SMB0ADM", 0xFE}}; }

RegDefs SpiRegs(bool spi1) {
    // SPI0CN sits at position 1, where PinTableLayout expects it by default; the SPI1 registers
    // follow from 3 on.
    RegDefs regs = {{"SPI0CFG", 0x00}, {"SPI0CN", 0x04}, {"SPI0CKR", 0x00}};
    if (spi1) regs.insert(regs.end(), {{"SPI1CFG", 0x00}, {"SPI1CN", 0x04}, {"SPI1CKR", 0x00}});
    return regs;
}

RegDefs ComparatorRegs(BYTE cpt0Mux, bool comparator1) {
    // Only the mux reset value of comparator 0 is the caller's choice; comparator 1, at positions
    // 3 to 5, has a fixed 0xFF.
    RegDefs regs = {{"CPT0CN", 0x00}, {"CPT0MX", cpt0Mux}, {"CPT0MD", 0x02}};
    if (comparator1) regs.insert(regs.end(), {{"CPT1CN", 0x00}, {"CPT1MX", 0xFF}, {"CPT1MD", 0x02}});
    return regs;
}

RegDefs PcaRegs(int comparePairs, int watchdogModule) {
    static const char* const kModes[] = {"PCA0CPM0", "PCA0CPM1", "PCA0CPM2", "PCA0CPM3", "PCA0CPM4", "PCA0CPM5"};
    static const char* const kLow[] = {"PCA0CPL0", "PCA0CPL1", "PCA0CPL2", "PCA0CPL3", "PCA0CPL4", "PCA0CPL5"};
    static const char* const kHigh[] = {"PCA0CPH0", "PCA0CPH1", "PCA0CPH2", "PCA0CPH3", "PCA0CPH4", "PCA0CPH5"};
    // The line before PCA0MD clears its bit 6 ahead of the table's own writes; the loop below
    // attaches the line that sets it again.
    RegDefs regs = {{"PCA0CN", 0x00}, {"PCA0MD", 0x00, false, "    PCA0MD    &= ~0x40;", "    anl  PCA0MD,    #0BFh"}};
    for (const char* mode : kModes) regs.push_back({mode, 0x00});
    regs.insert(regs.end(), {{"PCA0PWM", 0x00}, {"PCA0L", 0x00}, {"PCA0H", 0x00}});
    // The name arrays hold six entries, so a larger `comparePairs` is cut to six. The mode
    // registers are listed in full regardless. The pairs start at position 11, low byte first,
    // which puts PCA0CPL2 at 15.
    for (int n = 0; n < comparePairs && n < 6; ++n) {
        RegDef low{kLow[n], 0x00};
        // Bit 6 is set again right after this module's low byte, before its high byte. An index
        // outside the listed pairs, such as -1, adds no such line.
        if (n == watchdogModule) {
            low.cAfter = "    PCA0MD    |= 0x40;";
            low.asmAfter = "    orl  PCA0MD,    #040h";
        }
        regs.push_back(low);
        regs.push_back({kHigh[n], 0x00});
    }
    return regs;
}

RegDefs AdcRegs(BYTE adc0cf, const RegDefs& afterControl) {
    RegDefs regs = {{"ADC0MX", 0x1F}, {"ADC0CF", adc0cf}, {"ADC0CN", 0x00}};
    // The caller's registers push the limit registers back: with two of them, ADC0GTH moves from
    // position 3 to 5.
    regs.insert(regs.end(), afterControl.begin(), afterControl.end());
    regs.insert(regs.end(), {{"ADC0GTH", 0xFF}, {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}});
    return regs;
}

RegDefs PortIORegs(BYTE p2Skip, bool xbr2) {
    RegDefs regs = {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P2MDIN", 0xFF},  {"P0MDOUT", 0x00},
                    {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00}, {"P0SKIP", 0x00}, {"P1SKIP", 0x00},
                    {"P2SKIP", p2Skip}, {"P0DRV", 0x00},  {"P1DRV", 0x00},  {"P2DRV", 0x00},
                    {"XBR0", 0x00},     {"XBR1", 0x00}};
    // XBR0 and XBR1 stay at 12 and 13, the PinTableLayout defaults, but XBR2 takes 14 and moves
    // P0MAT to 15.
    if (xbr2) regs.push_back({"XBR2", 0x00});
    regs.insert(regs.end(), {{"P0MAT", 0xFF}, {"P1MAT", 0xFF}, {"P0MASK", 0x00}, {"P1MASK", 0x00}});
    return regs;
}

// The fourth port shifts the groups, so the PinTableLayout defaults do not fit: output modes start
// at 4, skips at 9, and XBR0 is at 13. XBR3, when present, takes 16 and moves P0MAT to 17.
RegDefs FourPortIORegs(bool xbr3) {
    RegDefs regs = {{"P0MDIN", 0xFF},  {"P1MDIN", 0xFF},  {"P2MDIN", 0xFF},  {"P3MDIN", 0xFF},  {"P0MDOUT", 0x00},
                    {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00}, {"P3MDOUT", 0x00}, {"P4MDOUT", 0x00}, {"P0SKIP", 0x00},
                    {"P1SKIP", 0x00},  {"P2SKIP", 0x00},  {"P3SKIP", 0x00},  {"XBR0", 0x00},    {"XBR1", 0x00},
                    {"XBR2", 0x00}};
    if (xbr3) regs.push_back({"XBR3", 0x00});
    regs.insert(regs.end(), {{"P0MAT", 0xFF}, {"P1MAT", 0xFF}, {"P2MAT", 0xFF}, {"P3MAT", 0xFF},
                             {"P0MASK", 0x00}, {"P1MASK", 0x00}, {"P2MASK", 0x00}, {"P3MASK", 0x00}});
    return regs;
}

RegDefs InterruptRegs() {
    // IE comes last, so the global enable in its bit 7 is written after the priorities and IT01CF.
    return {{"IP", 0x00},   {"EIE1", 0x00},   {"EIP1", 0x00}, {"EIE2", 0x00},
            {"EIP2", 0x00}, {"IT01CF", 0x01}, {"IE", 0x00}};
}

RegDefs CrossbarLineUartRegs() {
    return {{"SCON0", 0x00}, {"SBRLL1", 0x00}, {"SBRLH1", 0x00}, {"SCON1", 0x00}, {"SMOD1", 0x0C}, {"SBCON1", 0x00}};
}

RegDefs CrossbarLineComparatorRegs() {
    // Both mux registers reset to 0x00 here, unlike the 0xFF that ComparatorRegs gives CPT1MX.
    return {{"CPT0CN", 0x00}, {"CPT0MX", 0x00}, {"CPT0MD", 0x02}, {"CPT1CN", 0x00}, {"CPT1MX", 0x00}, {"CPT1MD", 0x02}};
}

// Port 4 has no skip register.
RegDefs CrossbarLinePortIORegs() {
    // Five ports put the output modes at 5 to 9, the skips at 10 to 13 and XBR0 at 14.
    return {{"P0MDIN", 0xFF},  {"P1MDIN", 0xFF},  {"P2MDIN", 0xFF},  {"P3MDIN", 0xFF},  {"P4MDIN", 0xFF},
            {"P0MDOUT", 0x00}, {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00}, {"P3MDOUT", 0x00}, {"P4MDOUT", 0x00},
            {"P0SKIP", 0x00},  {"P1SKIP", 0x00},  {"P2SKIP", 0x00},  {"P3SKIP", 0x00},  {"XBR0", 0x00},
            {"XBR1", 0x00},    {"XBR2", 0x00}};
}

RegDefs CrossbarLineAdcRegs() {
    return {{"AMX0P", 0x00},   {"AMX0N", 0x00},   {"ADC0CF", 0xF8},  {"ADC0CN", 0x00},
            {"ADC0GTH", 0xFF}, {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}};
}

RegDefs CrossbarLinePcaRegs() {
    RegDefs regs;
    for (const char* n : {"PCA0CN", "PCA0MD", "PCA0CPM0", "PCA0CPM1", "PCA0CPM2", "PCA0CPM3", "PCA0CPM4", "PCA0L",
                          "PCA0H", "PCA0CPL0", "PCA0CPL1", "PCA0CPL2", "PCA0CPL3", "PCA0CPL4", "PCA0CPH0",
                          "PCA0CPH1", "PCA0CPH2", "PCA0CPH3", "PCA0CPH4"})
        regs.push_back({n, 0x00});
    // The fixed indexes below depend on the name list: 1 is PCA0MD and 13 is PCA0CPL4, the last
    // low byte. A name added ahead of them would hang these lines on the wrong register.
    regs[1].cBefore = "    PCA0MD    &= ~0x40;";
    regs[1].asmBefore = "    anl  PCA0MD,    #0BFh";
    regs[13].cAfter = "    PCA0MD    |= 0x40;";
    regs[13].asmAfter = "    orl  PCA0MD,    #040h";
    return regs;
}

RegDefs CrossbarLineTimerRegs() {
    RegDefs regs;
    // CKCON1 stands at position 17, between Timer 3 and Timer 4, because
    // UpdateCrossbarLineTimerPaging switches pages for one unbroken range.
    for (const char* n : {"TCON",    "TMOD",    "CKCON",   "TL0",     "TL1",    "TH0",    "TH1",
                          "TMR2CN",  "TMR2RLL", "TMR2RLH", "TMR2L",   "TMR2H",  "TMR3CN", "TMR3RLL",
                          "TMR3RLH", "TMR3L",   "TMR3H",   "CKCON1",  "TMR4CN", "TMR4RLL", "TMR4RLH",
                          "TMR4L",   "TMR4H",   "TMR5CN",  "TMR5RLL", "TMR5RLH", "TMR5L",  "TMR5H"})
        regs.push_back({n, 0x00});
    return regs;
}

void UpdateCrossbarLineTimerPaging(Periph& timers) {
    // Covers CKCON1 through TMR5H, 17 to 27, as one group. Changes to TMR4CN and TMR5H put the
    // configuration page before 18 and the legacy page after 27; registers 0 to 16 keep their
    // texts.
    SetRangePageSwitches(timers, 17, 28, kToConfigPage, kToLegacyPage);
}

RegDefs TactaraRegs() {
    return {{"CS0CN", 0x00}, {"CS0CF", 0x00}, {"CS0MX", 0x00}, {"CS0SS", 0x00},
            {"CS0SE", 0x00}, {"CS0THH", 0x00}, {"CS0THL", 0x00}};
}
