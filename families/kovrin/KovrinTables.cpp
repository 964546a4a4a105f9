// The register tables of both Kovrin parts, at reset values.
#include "KovrinDocs.h"
#include "RegisterTable.h"

namespace kovrin {

// VDM0CN is followed by the VDD monitor's 100 us start-up wait.
void CKovrinFamilyDoc::InitResetSources() {
    Periph p = BuildPeriph(kResetSources, "Reset_Sources_Init", {{"VDM0CN", 0x00}, {"RSTSRC", 0x00}});
    p.regs[0].cAfter = Lines({"    for (i = 0; i < 350; i++);  // Wait 100us for initialization"});
    p.regs[0].asmAfter =
        Lines({"    clr  A                     ; Wait 100us for initialization", "    djnz ACC,       $"});
    Insert(std::move(p));
}

void CKovrinFamilyDoc::InitTimer() {
    Insert(BuildPeriph(kTimers, "Timer_Init",
                       {{"TCON", 0x00}, {"TMOD", 0x00}, {"CKCON", 0x00}, {"TL0", 0x00}, {"TL1", 0x00},
                        {"TH0", 0x00}, {"TH1", 0x00}}));
}

// The UART's own baud-rate generator: SBRL0 and SBCON0; SMOD0 resets to 0C.
void CKovrinFamilyDoc::InitUART() {
    Insert(BuildPeriph(kUART, "UART_Init",
                       {{"SCON0", 0x00}, {"SBRLL0", 0x00}, {"SBRLH0", 0x00}, {"SMOD0", 0x0C}, {"SBCON0", 0x00}}));
}

void CKovrinFamilyDoc::InitVoltageReg() { Insert(BuildPeriph(kVoltageReg, "Voltage_Regulator_Init", {{"REG0CN", 0x00}})); }

void CKovrinFamilyDoc::InitPortIO() {
    Insert(BuildPeriph(kPortIO, "Port_IO_Init",
                       {{"P0MDOUT", 0x00}, {"P2MDOUT", 0x00}, {"P3MDOUT", 0x00}, {"GPIOCN", 0x40}}));
}

void CKovrinFamilyDoc::InitOscillator() {
    Insert(BuildPeriph(kOscillators, "Oscillator_Init",
                       {{"OSCLCN", 0x00}, {"CLKMUL", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0x80}}));
}

// IE last, so its line follows every other enable and priority line.
void CKovrinFamilyDoc::InitInterrupts() {
    Insert(BuildPeriph(kInterrupts, "Interrupts_Init",
                       {{"IP", 0x00}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"EIE2", 0x00}, {"EIP2", 0x00}, {"IE", 0x00}}));
}

} // namespace kovrin
