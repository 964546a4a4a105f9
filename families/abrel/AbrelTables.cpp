// Register tables shared by the Abrel parts (and, where noted, the Brisko parts), at reset values.
#include "AbrelDocs.h"
#include "SfrPaging.h"
#include "StandardTables.h"

namespace abrel {

namespace {

// The register written between a switch to CONFIG_PAGE and the switch back, when paged.
RegDef OnConfigPage(RegDef r, bool paged = true) {
    // With paged false the row comes back untouched, so one table can hold the same register for
    // parts with and without paging.
    if (paged) {
        // The first pair of lines selects CONFIG_PAGE and the second restores LEGACY_PAGE. Without
        // the restore, the next register in the function would be written while CONFIG_PAGE is
        // still selected.
        r.cBefore = kToConfigPage.c;
        r.asmBefore = kToConfigPage.asmText;
        r.cAfter = kToLegacyPage.c;
        r.asmAfter = kToLegacyPage.asmText;
    }
    return r;
}

} // namespace

void CAbrelFamilyDoc::InitResetSources() {
    InsertResetSources({{"VDM0CN", 0x00}, {"RSTSRC", 0x00}}, kResetSources, kCompResetSource, 2);
}

void CAbrelFamilyDoc::InitDCDCConv() {
    Insert(BuildPeriph(kDCDC, "DC_DC_Converter_Init", {{"DC0CN", 0x21}, {"DC0CF", 0x00}}));
}

void CAbrelFamilyDoc::InitPCA() {
    // Module 5 is the watchdog.
    Insert(BuildPeriph(kPCA, "PCA_Init", PcaRegs(6, 5)));
}

void CAbrelFamilyDoc::InitTimer() { Insert(BuildPeriph(kTimers, "Timer_Init", TimerRegs(true))); }

void CAbrelFamilyDoc::InitUART() { Insert(BuildPeriph(kUART, "UART_Init", UartRegs())); }

void CAbrelFamilyDoc::InitSMBus() { Insert(BuildPeriph(kSMBus, "SMBus_Init", SmbusRegs())); }

void CAbrelFamilyDoc::InitSPI() { Insert(BuildPeriph(kSPI, "SPI_Init", SpiRegs(true))); }

void CAbrelFamilyDoc::InitADC() {
    // Order B resets ADC0TK to 0x16; the other build orders use 0x1E.
    const BYTE tracking = Order() == BuildOrder::B ? 0x16 : 0x1E;
    Insert(BuildPeriph(kADC, "ADC_Init", AdcRegs(0xF8, {{"ADC0AC", 0x00}, {"ADC0TK", tracking}, {"ADC0PWR", 0x0F}})));
}

void CAbrelFamilyDoc::InitEMI() {
    Insert(BuildPeriph(kEMI, "EMI_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}}));
}

void CAbrelFamilyDoc::InitComparators() {
    // Orders C and D take 0x44 as the first argument of ComparatorRegs, and the remaining orders
    // take 0xFF, so Order() must be settled before this runs.
    const bool laterParts = Order() == BuildOrder::C || Order() == BuildOrder::D;
    const BYTE cpt0Mux = laterParts ? 0x44 : 0xFF;
    Insert(BuildPeriph(kComparators, "Comparator_Init", ComparatorRegs(cpt0Mux, true)));
}

void CAbrelFamilyDoc::InitIREF() {
    Insert(BuildPeriph(kIREF, "IREF_Init", {{"IREF0CN", 0x00}}));
}

void CAbrelFamilyDoc::InitVoltageRef() {
    Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", {{"REF0CN", 0x18}}));
}

void CAbrelFamilyDoc::InitPortIO() { Insert(BuildPeriph(kPortIO, "Port_IO_Init", PortIORegs(0x80, true))); }

void CAbrelFamilyDoc::InitOscillator() {
    // Paged parts keep FLSCL and OSCICL on CONFIG_PAGE.
    const bool paged = IsBrisko();
    // The reset value of OSCICN follows the build order, while the page lines around FLSCL and
    // OSCICL follow IsBrisko(); the two choices are independent.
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
    RegDefs regs = InterruptRegs();
    if (IsBrisko()) {
        // Position 5 must remain IT01CF in the list InterruptRegs returns. No lines are set after
        // the register, because LEGACY_PAGE is the page to stay on.
        regs[5].cBefore = kToLegacyPage.c;
        regs[5].asmBefore = kToLegacyPage.asmText;
    }
    Insert(BuildPeriph(kInterrupts, "Interrupts_Init", regs));
}

void CAbrelFamilyDoc::InitTactara() {
    RegDefs regs = TactaraRegs();
    // The page lines are added here on every part, since paged defaults to true. The positions
    // depend on the row order of TactaraRegs: a row inserted ahead of CS0SS would move the page
    // switch to the wrong registers.
    regs[3] = OnConfigPage(regs[3]); // CS0SS
    regs[4] = OnConfigPage(regs[4]); // CS0SE
    Insert(BuildPeriph(kTactara, "Tactara_Init", regs));
}

} // namespace abrel
