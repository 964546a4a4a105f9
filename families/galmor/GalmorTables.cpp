// The register tables of every Galmor part, at reset values.
#include "GalmorDocs.h"
#include "StandardTables.h"

namespace galmor {

void CGalmorFamilyDoc::InitTimer() { Insert(BuildPeriph(kTimers, "Timer_Init", TimerRegs(true))); }

void CGalmorFamilyDoc::InitUART() { Insert(BuildPeriph(kUART, "UART_Init", CrossbarLineUartRegs())); }

// OSCLCN is written with "|=".
void CGalmorFamilyDoc::InitOscillator() {
    Insert(BuildPeriph(kOscillators, "Oscillator_Init",
                       {{"OSCXCN", 0x00}, {"OSCLCN", 0x00, true}, {"FLSCL", 0x80}, {"CLKSEL", 0x00},
                        {"OSCICN", 0xC0}}));
}

// IE comes last, so the global enable follows every other interrupt setting.
void CGalmorFamilyDoc::InitInterrupts() { Insert(BuildPeriph(kInterrupts, "Interrupts_Init", InterruptRegs())); }

void CGalmorFamilyDoc::InitVoltageReg() {
    Insert(BuildPeriph(kVoltageReg, "Voltage_Regulator_Init", {{"REG01CN", 0x00}}));
}

// The comparator reset-source record repeats the reset-source registers and adds an RSTSRC.
void CGalmorFamilyDoc::InitResetSources() {
    InsertResetSources({{"VDM0CN", 0x00}, {"RSTSRC", 0x00}}, kResetSources, kCompResetSource, 1);
}

void CGalmorFamilyDoc::InitSPI() { Insert(BuildPeriph(kSPI, "SPI_Init", SpiRegs(false))); }

// Ports 0 to 3; port 3 has no skip register.
void CGalmorFamilyDoc::InitPortIO() {
    Insert(BuildPeriph(kPortIO, "Port_IO_Init",
                       {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P2MDIN", 0xFF}, {"P3MDIN", 0xFF}, {"P0MDOUT", 0x00},
                        {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00}, {"P3MDOUT", 0x00}, {"P0SKIP", 0x00},
                        {"P1SKIP", 0x00}, {"P2SKIP", 0x00}, {"XBR0", 0x00}, {"XBR1", 0x00}, {"XBR2", 0x00}}));
}

// Three modules with PCA0PWM, the compare registers in low/high pairs; module 2 is the watchdog.
void CGalmorFamilyDoc::InitPCA() {
    RegDefs regs = PcaRegs(3, 2);
    regs.erase(regs.begin() + 5, regs.begin() + 8); // PCA0CPM3 to PCA0CPM5
    Insert(BuildPeriph(kPCA, "PCA_Init", regs));
}

// One SMBus interface on its configuration register alone.
void CGalmorFamilyDoc::InitSMBus() { Insert(BuildPeriph(kSMBus, "SMBus_Init", {{"SMB0CF", 0x00}})); }

void CGalmorFamilyDoc::InitPrefetch() { Insert(BuildPeriph(kPrefetch, "Prefetch_Init", {{"PFE0CN", 0x20}})); }

void CGalmorFamilyDoc::InitEMI() { Insert(BuildPeriph(kEMI, "EMI_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}})); }

} // namespace galmor
