// Register tables shared by the Abrel parts (and, where noted, the Brisko parts), at reset values.
#include "AbrelDocs.h"

namespace abrel {

namespace {

// SFR page switches of the paged parts.
constexpr const char* kCToConfig = "    SFRPAGE   = CONFIG_PAGE;";
constexpr const char* kAsmToConfig = "    mov  SFRPAGE,   #CONFIG_PAGE";
constexpr const char* kCToLegacy = "    SFRPAGE   = LEGACY_PAGE;";
constexpr const char* kAsmToLegacy = "    mov  SFRPAGE,   #LEGACY_PAGE";

// The register written between a switch to CONFIG_PAGE and the switch back, when paged.
RegDef OnConfigPage(RegDef r, bool paged = true) {
    if (paged) {
        r.cBefore = kCToConfig;
        r.asmBefore = kAsmToConfig;
        r.cAfter = kCToLegacy;
        r.asmAfter = kAsmToLegacy;
    }
    return r;
}

} // namespace

void CAbrelFamilyDoc::InitResetSources() {
    // Peripheral 10 is peripheral 0's record under its own name with one more RSTSRC.
    std::vector<RegDef> regs = {{"VDM0CN", 0x00}, {"RSTSRC", 0x00}};
    Periph resetSources = BuildPeriph(kResetSources, "Reset_Sources_Init", regs);
    regs.push_back({"RSTSRC", 0x00});
    Periph compReset = BuildPeriph(kCompResetSource, "Comparator_Reset_Source_Init", regs);
    // The VDD monitor needs 100us after VDM0CN is written.
    for (Periph* p : {&resetSources, &compReset}) {
        p->regs[0].cAfter = Lines({"    for (i = 0; i < 350; i++);  // Wait 100us for initialization"});
        p->regs[0].asmAfter = Lines({"    clr  A                     ; Wait 100us for initialization",
                                     "    djnz ACC,       $"});
    }
    Insert(std::move(resetSources));
    Insert(std::move(compReset));
}

void CAbrelFamilyDoc::InitDCDCConv() {
    Insert(BuildPeriph(kDCDC, "DC_DC_Converter_Init", {{"DC0CN", 0x21}, {"DC0CF", 0x00}}));
}

void CAbrelFamilyDoc::InitPCA() {
    // Module 5 is the watchdog: disabled before PCA0MD is written, enabled again after PCA0CPL5.
    Insert(BuildPeriph(kPCA, "PCA_Init",
                       {{"PCA0CN", 0x00},
                        {"PCA0MD", 0x00, false, "    PCA0MD    &= ~0x40;", "    anl  PCA0MD,    #0BFh"},
                        {"PCA0CPM0", 0x00},
                        {"PCA0CPM1", 0x00},
                        {"PCA0CPM2", 0x00},
                        {"PCA0CPM3", 0x00},
                        {"PCA0CPM4", 0x00},
                        {"PCA0CPM5", 0x00},
                        {"PCA0PWM", 0x00},
                        {"PCA0L", 0x00},
                        {"PCA0H", 0x00},
                        {"PCA0CPL0", 0x00},
                        {"PCA0CPH0", 0x00},
                        {"PCA0CPL1", 0x00},
                        {"PCA0CPH1", 0x00},
                        {"PCA0CPL2", 0x00},
                        {"PCA0CPH2", 0x00},
                        {"PCA0CPL3", 0x00},
                        {"PCA0CPH3", 0x00},
                        {"PCA0CPL4", 0x00},
                        {"PCA0CPH4", 0x00},
                        {"PCA0CPL5", 0x00, false, nullptr, nullptr, "    PCA0MD    |= 0x40;",
                         "    orl  PCA0MD,    #040h"},
                        {"PCA0CPH5", 0x00}}));
}

void CAbrelFamilyDoc::InitTimer() {
    Insert(BuildPeriph(kTimers, "Timer_Init",
                       {{"TCON", 0x00},
                        {"TMOD", 0x00},
                        {"CKCON", 0x00},
                        {"TL0", 0x00},
                        {"TL1", 0x00},
                        {"TH0", 0x00},
                        {"TH1", 0x00},
                        {"TMR2CN", 0x00},
                        {"TMR2RLL", 0x00},
                        {"TMR2RLH", 0x00},
                        {"TMR2L", 0x00},
                        {"TMR2H", 0x00},
                        {"TMR3CN", 0x00},
                        {"TMR3RLL", 0x00},
                        {"TMR3RLH", 0x00},
                        {"TMR3L", 0x00},
                        {"TMR3H", 0x00}}));
}

void CAbrelFamilyDoc::InitUART() {
    Insert(BuildPeriph(kUART, "UART_Init", {{"SCON0", 0x00}}));
}

void CAbrelFamilyDoc::InitSMBus() {
    Insert(BuildPeriph(kSMBus, "SMBus_Init", {{"SMB0CF", 0x00}, {"SMB0ADR", 0x00}, {"SMB0ADM", 0xFE}}));
}

void CAbrelFamilyDoc::InitSPI() {
    Insert(BuildPeriph(kSPI, "SPI_Init",
                       {{"SPI0CFG", 0x00},
                        {"SPI0CN", 0x04},
                        {"SPI0CKR", 0x00},
                        {"SPI1CFG", 0x00},
                        {"SPI1CN", 0x04},
                        {"SPI1CKR", 0x00}}));
}

void CAbrelFamilyDoc::InitADC() {
    const BYTE tracking = Order() == BuildOrder::B ? 0x16 : 0x1E;
    Insert(BuildPeriph(kADC, "ADC_Init",
                       {{"ADC0MX", 0x1F},
                        {"ADC0CF", 0xF8},
                        {"ADC0CN", 0x00},
                        {"ADC0AC", 0x00},
                        {"ADC0TK", tracking},
                        {"ADC0PWR", 0x0F},
                        {"ADC0GTH", 0xFF},
                        {"ADC0GTL", 0xFF},
                        {"ADC0LTH", 0x00},
                        {"ADC0LTL", 0x00}}));
}

void CAbrelFamilyDoc::InitEMI() {
    Insert(BuildPeriph(kEMI, "EMI_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}}));
}

void CAbrelFamilyDoc::InitComparators() {
    const bool laterParts = Order() == BuildOrder::C || Order() == BuildOrder::D;
    const BYTE cpt0Mux = laterParts ? 0x44 : 0xFF;
    Insert(BuildPeriph(kComparators, "Comparator_Init",
                       {{"CPT0CN", 0x00},
                        {"CPT0MX", cpt0Mux},
                        {"CPT0MD", 0x02},
                        {"CPT1CN", 0x00},
                        {"CPT1MX", 0xFF},
                        {"CPT1MD", 0x02}}));
}

void CAbrelFamilyDoc::InitIREF() {
    Insert(BuildPeriph(kIREF, "IREF_Init", {{"IREF0CN", 0x00}}));
}

void CAbrelFamilyDoc::InitVoltageRef() {
    Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", {{"REF0CN", 0x18}}));
}

void CAbrelFamilyDoc::InitPortIO() {
    Insert(BuildPeriph(kPortIO, "Port_IO_Init",
                       {{"P0MDIN", 0xFF},
                        {"P1MDIN", 0xFF},
                        {"P2MDIN", 0xFF},
                        {"P0MDOUT", 0x00},
                        {"P1MDOUT", 0x00},
                        {"P2MDOUT", 0x00},
                        {"P0SKIP", 0x00},
                        {"P1SKIP", 0x00},
                        {"P2SKIP", 0x80},
                        {"P0DRV", 0x00},
                        {"P1DRV", 0x00},
                        {"P2DRV", 0x00},
                        {"XBR0", 0x00},
                        {"XBR1", 0x00},
                        {"XBR2", 0x00},
                        {"P0MAT", 0xFF},
                        {"P1MAT", 0xFF},
                        {"P0MASK", 0x00},
                        {"P1MASK", 0x00}}));
}

void CAbrelFamilyDoc::InitOscillator() {
    // Paged parts keep FLSCL and OSCICL on CONFIG_PAGE.
    const bool paged = IsBrisko();
    const BYTE internalOsc = Order() == BuildOrder::B ? 0x0F : 0x00;
    Insert(BuildPeriph(kOscillators, "Oscillator_Init",
                       {OnConfigPage({"FLSCL", 0x00}, paged),
                        {"OSCXCN", 0x00},
                        {"OSCICN", internalOsc, true},
                        {"CLKSEL", 0x34},
                        OnConfigPage({"OSCICL", 0x00, true}, paged)}));
}

void CAbrelFamilyDoc::InitInterrupts() {
    // Paged parts make sure of LEGACY_PAGE before IT01CF.
    const bool paged = IsBrisko();
    Insert(BuildPeriph(kInterrupts, "Interrupts_Init",
                       {{"IP", 0x00},
                        {"EIE1", 0x00},
                        {"EIP1", 0x00},
                        {"EIE2", 0x00},
                        {"EIP2", 0x00},
                        {"IT01CF", 0x01, false, paged ? kCToLegacy : nullptr, paged ? kAsmToLegacy : nullptr},
                        {"IE", 0x00}}));
}

void CAbrelFamilyDoc::InitTactara() {
    Insert(BuildPeriph(kTactara, "Tactara_Init",
                       {{"CS0CN", 0x00},
                        {"CS0CF", 0x00},
                        {"CS0MX", 0x00},
                        OnConfigPage({"CS0SS", 0x00}),
                        OnConfigPage({"CS0SE", 0x00}),
                        {"CS0THH", 0x00},
                        {"CS0THL", 0x00}}));
}

} // namespace abrel
