// The register tables of every Dunmar part, at reset values.
#include "DunmarDocs.h"
#include "SfrPaging.h"
#include "StandardTables.h"

namespace dunmar {

// The order of the entries matters here and in the tables below, because the pages refer to
// registers by index; the comparator pages, for example, take 0 to 5.
void CDunmarFamilyDoc::InitOscillator() {
    Insert(BuildPeriph(kOscillators, "Oscillator_Init",
                       {{"OSCXCN", 0x00}, {"CLKMUL", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0xC0}}));
}

void CDunmarFamilyDoc::InitUART() {
    // The UART's own baud-rate generator follows SCON0.
    RegDefs regs = UartRegs();
    // Appending leaves the indexes of the UartRegs entries unchanged.
    regs.insert(regs.end(), {{"SMOD0", 0x0C}, {"SBRLL0", 0x00}, {"SBRLH0", 0x00}, {"SBCON0", 0x00}});
    Insert(BuildPeriph(kUART, "UART_Init", regs));
}

void CDunmarFamilyDoc::InitTimer() { Insert(BuildPeriph(kTimers, "Timer_Init", TimerRegs(true))); }

void CDunmarFamilyDoc::InitInterrupts() {
    RegDefs regs = InterruptRegs();
    // Replaces the whole entry at index 5 with an IT01CF on the configuration page. The index is
    // fixed, so it depends on the order that InterruptRegs returns.
    regs[5] = OnPage({"IT01CF", 0x00}, kToConfigPage);
    Insert(BuildPeriph(kInterrupts, "Interrupts_Init", regs));
}

void CDunmarFamilyDoc::InitVoltageRef() {
    Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", {{"REF0CN", 0x00}}));
}

void CDunmarFamilyDoc::InitVoltageReg() {
    Insert(BuildPeriph(kVoltageReg, "Voltage_Regulator_Init", {{"REG0CN", 0x10}}));
}

void CDunmarFamilyDoc::InitResetSources() {
    // No VDD monitor wait; the comparator reset source's own RSTSRC keeps index 1.
    InsertResetSources({{"VDM0CN", 0x80}, {"RSTSRC", 0x00}}, kResetSources, kCompResetSource, 1, false);
}

void CDunmarFamilyDoc::InitSPI() { Insert(BuildPeriph(kSPI, "SPI_Init", SpiRegs(false))); }

void CDunmarFamilyDoc::InitComparators() {
    Insert(BuildPeriph(kComparators, "Comparator_Init", ComparatorRegs(0xFF, true)));
}

void CDunmarFamilyDoc::InitPortIO() { Insert(BuildPeriph(kPortIO, "Port_IO_Init", FourPortIORegs(false))); }

void CDunmarFamilyDoc::InitADC() {
    RegDefs regs = AdcRegs(0xF8, {{"ADC0TK", 0xFF}});
    // Changes only the reset value and keeps the entry's name and place; the ADC binding counts on
    // ADC0CF at 1 and ADC0CN at 2, right after it.
    regs[0].reset = 0x3F; // ADC0MX
    Insert(BuildPeriph(kADC, "ADC_Init", regs));
}

void CDunmarFamilyDoc::InitPCA() {
    // Six compare pairs; module 5 is the watchdog. PCA0PWM sits on the configuration page.
    RegDefs regs = PcaRegs(6, 5);
    // Wraps the existing entry, so its name and reset value are kept. A change to the number or
    // order of the registers from PcaRegs would move PCA0PWM away from index 8.
    regs[8] = OnPage(regs[8], kToConfigPage);
    Insert(BuildPeriph(kPCA, "PCA_Init", regs));
}

void CDunmarFamilyDoc::InitSMBus() { Insert(BuildPeriph(kSMBus, "SMBus_Init", SmbusRegs())); }

void CDunmarFamilyDoc::InitEMI() { Insert(BuildPeriph(kEMI, "EMIF_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}})); }

void CDunmarFamilyDoc::InitLIN() {
    Insert(BuildPeriph(kLIN, "LIN_Init", {OnPage({"LIN0CF", 0x00}, kToConfigPage)}));
}

// CAN0CFG goes on the CAN0 page, unlike LIN0CF, which is on the configuration page.
void CDunmarFamilyDoc::InitCAN() { Insert(BuildPeriph(kCAN, "CAN_Init", {OnPage({"CAN0CFG", 0x00}, kToCan0Page)})); }

} // namespace dunmar
