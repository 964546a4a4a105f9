// The register tables of every Faskin part, at reset values.
#include "FaskinDocs.h"
#include "SfrPaging.h"
#include "StandardTables.h"

namespace faskin {

namespace {

// A register written between the switch to the configuration page and the switch back.
RegDef Paged(RegDef reg) { return OnPages(reg, kToConfigPage, kToLegacyPage); }

RegDefs PagedAt(RegDefs regs, std::initializer_list<size_t> positions) {
    for (size_t pos : positions) regs[pos] = Paged(regs[pos]);
    return regs;
}

} // namespace

void CFaskinFamilyDoc::InitTimer() { Insert(BuildPeriph(kTimers, "Timer_Init", TimerRegs(true))); }

void CFaskinFamilyDoc::InitUART() { Insert(BuildPeriph(kUART, "UART_Init", UartRegs())); }

void CFaskinFamilyDoc::InitOscillator() {
    Insert(BuildPeriph(kOscillators, "Oscillator_Init",
                       PagedAt({{"OSCXCN", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0x80}, {"OSCICL", 0x00, true}},
                               {0, 1, 2, 3})));
}

void CFaskinFamilyDoc::InitInterrupts() {
    // EIP1, EIP2 and IT01CF sit on the configuration page.
    Insert(BuildPeriph(kInterrupts, "Interrupts_Init", PagedAt(InterruptRegs(), {2, 4, 5})));
}

void CFaskinFamilyDoc::InitVoltageRef() {
    Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", {Paged({"REF0CN", 0x10})}));
}

void CFaskinFamilyDoc::InitVoltageReg() {
    Insert(BuildPeriph(kVoltageReg, "Voltage_Regulator_Init", {Paged({"REG0CN", 0x00})}));
}

void CFaskinFamilyDoc::InitResetSources() {
    // The comparator reset source's own RSTSRC keeps index 1, the index of the RSTSRC before it.
    InsertResetSources({{"VDM0CN", 0x00}, {"RSTSRC", 0x00}, {"WDTCN", 0x17}}, kResetSources, kCompResetSource, 1);
}

void CFaskinFamilyDoc::InitSPI() { Insert(BuildPeriph(kSPI, "SPI_Init", PagedAt(SpiRegs(false), {2}))); }

void CFaskinFamilyDoc::InitComparators() {
    Insert(BuildPeriph(kComparators, "Comparator_Init", ComparatorRegs(0x00, false)));
}

void CFaskinFamilyDoc::InitPortIO() {
    // Input and output modes of ports 0-6, skip of ports 0-2, drive strength of ports 0-6 and the
    // crossbar on the configuration page; match and mask of ports 0-1 on the legacy page.
    RegDefs regs;
    static const char* const kNames[] = {"P0MDIN",  "P1MDIN",  "P2MDIN",  "P3MDIN",  "P4MDIN",  "P5MDIN",
                                         "P6MDIN",  "P0MDOUT", "P1MDOUT", "P2MDOUT", "P3MDOUT", "P4MDOUT",
                                         "P5MDOUT", "P6MDOUT", "P0SKIP",  "P1SKIP",  "P2SKIP",  "P0DRV",
                                         "P1DRV",   "P2DRV",   "P3DRV",   "P4DRV",   "P5DRV",   "P6DRV",
                                         "XBR0",    "XBR1"};
    for (size_t n = 0; n < std::size(kNames); ++n) {
        BYTE reset = n < 6 ? 0xFF : n == 6 ? 0x3F : 0x00;
        regs.push_back(Paged({kNames[n], reset}));
    }
    regs.insert(regs.end(), {{"P0MAT", 0xFF}, {"P1MAT", 0xFF}, {"P0MASK", 0x00}, {"P1MASK", 0x00}});
    Insert(BuildPeriph(kPortIO, "Port_IO_Init", regs));
}

void CFaskinFamilyDoc::InitSMBus() { Insert(BuildPeriph(kSMBus, "SMBus_Init", SmbusRegs())); }

void CFaskinFamilyDoc::InitADC() { Insert(BuildPeriph(kADC, "ADC_Init", PagedAt(AdcRegs(0xF9, {}), {1}))); }

void CFaskinFamilyDoc::InitPCA() {
    // Six compare pairs and no watchdog lines (the watchdog is WDTCN); PCA0MD, the first three
    // module modes and PCA0PWM on the configuration page.
    RegDefs regs = PcaRegs(6, -1);
    regs[1] = {"PCA0MD", 0x00};
    Insert(BuildPeriph(kPCA, "PCA_Init", PagedAt(regs, {1, 2, 3, 4, 8})));
}

void CFaskinFamilyDoc::InitTactara() {
    Insert(BuildPeriph(kTactara, "Tactara_Init", PagedAt(TactaraRegs(), {3, 4})));
}

void CFaskinFamilyDoc::InitEEPROM() {
    Insert(BuildPeriph(kEEPROM, "EEPROM_Init", {Paged({"EECNTL", 0x01}), Paged({"EEKEY", 0x00})}));
}

} // namespace faskin
