// The register tables of every Imbral part, at reset values.
#include "ImbralDocs.h"
#include "SfrPaging.h"
#include "StandardTables.h"

namespace imbral {

namespace {

RegDefs Zeros(std::initializer_list<const char*> names) {
    RegDefs regs;
    for (const char* n : names) regs.push_back({n, 0x00});
    return regs;
}

const PageSwitch kToSmbus1Page = {"    SFRPAGE   = SMBUS1_PAGE;", "    mov  SFRPAGE,   #SMBUS1_PAGE"};

} // namespace

// CKCON1 and the timer 4 and 5 registers (positions 17 to 27) sit on the configuration page.
void UpdateTimerPaging(Periph& timers) { SetRangePageSwitches(timers, 17, 28, kToConfigPage, kToLegacyPage); }

// SMB1CF, SMB1ADR, SMB1ADM and SMBTC (positions 3 to 6) sit on the SMBus1 page.
void UpdateSmbus1Paging(Periph& smbus) { SetRangePageSwitches(smbus, 3, 7, kToSmbus1Page, kToLegacyPage); }

void CImbralFamilyDoc::InitTimer() {
    Insert(BuildPeriph(kTimers, "Timer_Init",
                       Zeros({"TCON",    "TMOD",    "CKCON",   "TL0",     "TL1",    "TH0",    "TH1",
                              "TMR2CN",  "TMR2RLL", "TMR2RLH", "TMR2L",   "TMR2H",  "TMR3CN", "TMR3RLL",
                              "TMR3RLH", "TMR3L",   "TMR3H",   "CKCON1",  "TMR4CN", "TMR4RLL", "TMR4RLH",
                              "TMR4L",   "TMR4H",   "TMR5CN",  "TMR5RLL", "TMR5RLH", "TMR5L",  "TMR5H"})));
}

void CImbralFamilyDoc::InitUART() {
    Insert(BuildPeriph(kUART, "UART_Init",
                       {{"SCON0", 0x00}, {"SBRLL1", 0x00}, {"SBRLH1", 0x00}, {"SCON1", 0x00}, {"SMOD1", 0x0C},
                        {"SBCON1", 0x00}}));
}

// OSCLCN is written with "|=".
void CImbralFamilyDoc::InitOscillator() {
    Insert(BuildPeriph(kOscillators, "Oscillator_Init",
                       {{"OSCXCN", 0x00}, {"OSCLCN", 0x00, true}, {"FLSCL", 0x80}, {"CLKSEL", 0x00},
                        {"OSCICN", 0xC0}}));
}

// IE comes last, so the global enable follows every other interrupt setting.
void CImbralFamilyDoc::InitInterrupts() { Insert(BuildPeriph(kInterrupts, "Interrupts_Init", InterruptRegs())); }

void CImbralFamilyDoc::InitVoltageRef() {
    Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", {{"REF0CN", 0x00}}));
}

void CImbralFamilyDoc::InitVoltageReg() {
    Insert(BuildPeriph(kVoltageReg, "Voltage_Regulator_Init", {{"REG01CN", 0x00}}));
}

void CImbralFamilyDoc::InitResetSources() {
    InsertResetSources({{"VDM0CN", 0x00}, {"RSTSRC", 0x00}}, kResetSources, kCompResetSource, 1);
}

void CImbralFamilyDoc::InitSPI() { Insert(BuildPeriph(kSPI, "SPI_Init", SpiRegs(false))); }

void CImbralFamilyDoc::InitComparator() {
    Insert(BuildPeriph(kComparators, "Comparator_Init",
                       {{"CPT0CN", 0x00}, {"CPT0MX", 0x00}, {"CPT0MD", 0x02}, {"CPT1CN", 0x00}, {"CPT1MX", 0x00},
                        {"CPT1MD", 0x02}}));
}

// Port 4 has no skip register.
void CImbralFamilyDoc::InitPortIO() {
    Insert(BuildPeriph(kPortIO, "Port_IO_Init",
                       {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P2MDIN", 0xFF}, {"P3MDIN", 0xFF}, {"P4MDIN", 0xFF},
                        {"P0MDOUT", 0x00}, {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00}, {"P3MDOUT", 0x00},
                        {"P4MDOUT", 0x00}, {"P0SKIP", 0x00}, {"P1SKIP", 0x00}, {"P2SKIP", 0x00}, {"P3SKIP", 0x00},
                        {"XBR0", 0x00}, {"XBR1", 0x00}, {"XBR2", 0x00}}));
}

void CImbralFamilyDoc::InitADC() {
    Insert(BuildPeriph(kADC, "ADC_Init",
                       {{"AMX0P", 0x00}, {"AMX0N", 0x00}, {"ADC0CF", 0xF8}, {"ADC0CN", 0x00}, {"ADC0GTH", 0xFF},
                        {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}));
}

// Five modules, the low compare registers before the high ones; module 4 is the watchdog.
void CImbralFamilyDoc::InitPCA() {
    RegDefs regs = Zeros({"PCA0CN",   "PCA0MD",   "PCA0CPM0", "PCA0CPM1", "PCA0CPM2", "PCA0CPM3", "PCA0CPM4",
                          "PCA0L",    "PCA0H",    "PCA0CPL0", "PCA0CPL1", "PCA0CPL2", "PCA0CPL3", "PCA0CPL4",
                          "PCA0CPH0", "PCA0CPH1", "PCA0CPH2", "PCA0CPH3", "PCA0CPH4"});
    regs[1].cBefore = "    PCA0MD    &= ~0x40;";
    regs[1].asmBefore = "    anl  PCA0MD,    #0BFh";
    regs[13].cAfter = "    PCA0MD    |= 0x40;";
    regs[13].asmAfter = "    orl  PCA0MD,    #040h";
    Insert(BuildPeriph(kPCA, "PCA_Init", regs));
}

void CImbralFamilyDoc::InitSMBus() {
    Insert(BuildPeriph(kSMBus, "SMBus_Init",
                       {{"SMB0CF", 0x00}, {"SMB0ADR", 0x00}, {"SMB0ADM", 0xFE}, {"SMB1CF", 0x00}, {"SMB1ADR", 0x00},
                        {"SMB1ADM", 0xFE}, {"SMBTC", 0x00}}));
}

void CImbralFamilyDoc::InitPrefetch() { Insert(BuildPeriph(kPrefetch, "Prefetch_Init", {{"PFE0CN", 0x20}})); }

void CImbralFamilyDoc::InitEMI() { Insert(BuildPeriph(kEMI, "EMI_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}})); }

} // namespace imbral
