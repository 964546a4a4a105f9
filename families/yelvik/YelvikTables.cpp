// The register tables of every Yelvik part, at reset values.
#include "StandardTables.h"
#include "YelvikDocs.h"

namespace yelvik {

namespace {

// The prefetch engine is held off (PFE0CN bit 5) while FLSCL or ONESHOT is written.
RegDef AroundPrefetchOff(const char* name, BYTE reset) {
    return {name, reset, false, "    PFE0CN    &= ~0x20;", "    anl  PFE0CN,    #0DFh", "    PFE0CN    |= 0x20;",
            "    orl  PFE0CN,    #020h"};
}

} // namespace

void CYelvikFamilyDoc::InitTimer() { Insert(BuildPeriph(kTimers, "Timer_Init", TimerRegs(true))); }

void CYelvikFamilyDoc::InitUART() { Insert(BuildPeriph(kUART, "UART_Init", UartRegs())); }

void CYelvikFamilyDoc::InitOscillator() {
    Insert(BuildPeriph(kOscillators, "Oscillator_Init",
                       {AroundPrefetchOff("FLSCL", 0x00), {"OSCXCN", 0x00}, {"CLKMUL", 0x00}, {"CLKSEL", 0x00},
                        {"OSCICN", 0x80}}));
}

// IE last, after the other enable and priority registers.
void CYelvikFamilyDoc::InitInterrupts() { Insert(BuildPeriph(kInterrupts, "Interrupts_Init", InterruptRegs())); }

void CYelvikFamilyDoc::InitVoltageRef() {
    Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", {{"REF0CN", 0x00}}));
}

void CYelvikFamilyDoc::InitVoltageReg() {
    Insert(BuildPeriph(kVoltageReg, "Voltage_Regulator_Init", {{"REG0CN", 0x10}}));
}

// Record 9 repeats record 0 and adds RSTSRC (index 1); VDM0CN waits 5 us in both.
void CYelvikFamilyDoc::InitResetSources() {
    RegDef vdm0cn{"VDM0CN", 0x00};
    vdm0cn.cAfter = "    for (i = 0; i < 20; i++);  // Wait 5us for initialization";
    InsertResetSources({vdm0cn, {"RSTSRC", 0x00}}, kResetSources, kCompResetSource, 1, false);
    const CString asmWait =
        Lines({"    clr  A                     ; Wait 5us for initialization", "    djnz ACC,       $"});
    for (int id : {kResetSources, kCompResetSource}) deviceData.periphs[id].regs[0].asmAfter = asmWait;
}

void CYelvikFamilyDoc::InitSPI() { Insert(BuildPeriph(kSPI, "SPI_Init", SpiRegs(false))); }

void CYelvikFamilyDoc::InitComparator() {
    Insert(BuildPeriph(kComparators, "Comparator_Init", ComparatorRegs(0xFF, true)));
}

void CYelvikFamilyDoc::InitPortIO() {
    RegDefs regs;
    for (const char* n : {"P0MDIN", "P1MDIN", "P2MDIN"}) regs.push_back({n, 0xFF});
    for (const char* n : {"P0MDOUT", "P1MDOUT", "P2MDOUT", "P0SKIP", "P1SKIP", "P2SKIP", "P0ODEN", "XBR0", "XBR1"})
        regs.push_back({n, 0x00});
    regs.insert(regs.end(), {{"P0MAT", 0xFF}, {"P1MAT", 0xFF}, {"P0MASK", 0x00}, {"P1MASK", 0x00}});
    Insert(BuildPeriph(kPortIO, "Port_IO_Init", regs));
}

void CYelvikFamilyDoc::InitADC() { Insert(BuildPeriph(kADC, "ADC_Init", AdcRegs(0xF8, {{"ADC0TK", 0xFF}}))); }

// Both current DACs carry index 0; the pages address IDA1CN at position 1.
void CYelvikFamilyDoc::InitDAC() {
    Periph dac = BuildPeriph(kDAC, "DAC_Init", {{"IDA0CN", 0x73}, {"IDA1CN", 0x73}});
    dac.regs[1].index = 0;
    Insert(std::move(dac));
}

// Six modules without PCA0PWM, the low compare registers before the high ones; module 5 is the
// watchdog.
void CYelvikFamilyDoc::InitPCA() {
    RegDefs regs = {{"PCA0CN", 0x00}, {"PCA0MD", 0x00, false, "    PCA0MD    &= ~0x40;", "    anl  PCA0MD,    #0BFh"}};
    for (const char* n : {"PCA0CPM0", "PCA0CPM1", "PCA0CPM2", "PCA0CPM3", "PCA0CPM4", "PCA0CPM5", "PCA0L", "PCA0H",
                          "PCA0CPL0", "PCA0CPL1", "PCA0CPL2", "PCA0CPL3", "PCA0CPL4", "PCA0CPL5", "PCA0CPH0",
                          "PCA0CPH1", "PCA0CPH2", "PCA0CPH3", "PCA0CPH4", "PCA0CPH5"})
        regs.push_back({n, 0x00});
    regs[15].cAfter = "    PCA0MD    |= 0x40;";
    regs[15].asmAfter = "    orl  PCA0MD,    #040h";
    Insert(BuildPeriph(kPCA, "PCA_Init", regs));
}

void CYelvikFamilyDoc::InitSMBus() { Insert(BuildPeriph(kSMBus, "SMBus_Init", {{"SMB0CF", 0x00}})); }

void CYelvikFamilyDoc::InitPrefetch() { Insert(BuildPeriph(kPrefetch, "Prefetch_Init", {{"PFE0CN", 0x20}})); }

void CYelvikFamilyDoc::InitFlash() { Insert(BuildPeriph(kFlash, "Flash_Init", {AroundPrefetchOff("ONESHOT", 0x0F)})); }

} // namespace yelvik
