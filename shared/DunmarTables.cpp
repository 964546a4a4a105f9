/*
 * Fills a part document with register tables at reset values. InitializePeripherals clears the
 * tables and sets the clocks, then runs the Init methods; these turn name and reset lists into
 * peripherals and insert them under their PeriphId. Shared lists are patched by position, so a
 * change of order in those lists reaches the code here. The Update functions work later on a built
 * peripheral and renew the page switch lines of a range of its registers.
 */
#include "DunmarTables.h"

#include "SfrPaging.h"
#include "StandardTables.h"

#include <algorithm>

namespace dunmar {

IMPLEMENT_DYNAMIC(CDunmarTableDocument, CPartDocument)

void CDunmarTableDocument::InitializePeripherals() {
    ClearPeripherals();
    // Must follow ClearPeripherals, which writes its own defaults (2500000, 24500000, 20000000)
    // into the same array.
    const int kClocks[5] = {187500, 24000000, 0, 0, 0};
    std::copy(kClocks, kClocks + 5, clocks);
    InitOscillator();
    InitUART();
    InitTimer();
    InitInterrupts();
    InitVoltageRef();
    InitVoltageReg();
    InitResetSources();
    InitSPI();
    InitComparators();
    InitPortIO();
    InitADC();
    InitPCA();
    InitSMBus();
    InitEMI();
    InitLIN();
    InitCAN();
}


void CDunmarTableDocument::InitOscillator() {
    Insert(BuildPeriph(kOscillators, "Oscillator_Init",
                       {{"OSCXCN", 0x00}, {"CLKMUL", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0xC0}}));
}

void CDunmarTableDocument::InitUART() {
    // The UART's own baud-rate generator follows SCON0.
    RegDefs regs = UartRegs();
    // UpdateUartPaging starts at position 2, so SCON0 and SMOD0 have to stay the first two entries
    // and SBRLL0 the third.
    regs.insert(regs.end(), {{"SMOD0", 0x0C}, {"SBRLL0", 0x00}, {"SBRLH0", 0x00}, {"SBCON0", 0x00}});
    Insert(BuildPeriph(kUART, "UART_Init", regs));
}

void CDunmarTableDocument::InitTimer() { Insert(BuildPeriph(kTimers, "Timer_Init", TimerRegs(true))); }

void CDunmarTableDocument::InitInterrupts() {
    RegDefs regs = InterruptRegs();
    // Replaces the sixth entry of the shared list, so IT01CF takes that position and gains its
    // page.
    regs[5] = OnPage({"IT01CF", 0x00}, kToConfigPage);
    Insert(BuildPeriph(kInterrupts, "Interrupts_Init", regs));
}

void CDunmarTableDocument::InitVoltageRef() {
    Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", {{"REF0CN", 0x00}}));
}

void CDunmarTableDocument::InitVoltageReg() {
    Insert(BuildPeriph(kVoltageReg, "Voltage_Regulator_Init", {{"REG0CN", 0x10}}));
}

// Peripheral 11 ends up with three registers: VDM0CN, RSTSRC and a second RSTSRC that
// InsertResetSources appends.
void CDunmarTableDocument::InitResetSources() {
    // No VDD monitor wait; the comparator reset source's own RSTSRC keeps index 1.
    InsertResetSources({{"VDM0CN", 0x80}, {"RSTSRC", 0x00}}, kResetSources, kCompResetSource, 1, false);
}

void CDunmarTableDocument::InitSPI() { Insert(BuildPeriph(kSPI, "SPI_Init", SpiRegs(false))); }

void CDunmarTableDocument::InitComparators() {
    Insert(BuildPeriph(kComparators, "Comparator_Init", ComparatorRegs(0xFF, true)));
}

void CDunmarTableDocument::InitPortIO() { Insert(BuildPeriph(kPortIO, "Port_IO_Init", FourPortIORegs(false))); }

void CDunmarTableDocument::InitADC() {
    RegDefs regs = AdcRegs(0xF8, {{"ADC0TK", 0xFF}});
    regs[0].reset = 0x3F; // ADC0MX
    Insert(BuildPeriph(kADC, "ADC_Init", regs));
}

void CDunmarTableDocument::InitPCA() {
    // Six compare pairs; module 5 is the watchdog. PCA0PWM sits on the configuration page.
    RegDefs regs = PcaRegs(6, 5);
    // Passing the entry through OnPage keeps the name and reset value of the shared list and
    // changes only the page.
    regs[8] = OnPage(regs[8], kToConfigPage);
    Insert(BuildPeriph(kPCA, "PCA_Init", regs));
}

void CDunmarTableDocument::InitSMBus() { Insert(BuildPeriph(kSMBus, "SMBus_Init", SmbusRegs())); }

void CDunmarTableDocument::InitEMI() { Insert(BuildPeriph(kEMI, "EMIF_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}})); }

void CDunmarTableDocument::InitLIN() {
    Insert(BuildPeriph(kLIN, "LIN_Init", {OnPage({"LIN0CF", 0x00}, kToConfigPage)}));
}

void CDunmarTableDocument::InitCAN() { Insert(BuildPeriph(kCAN, "CAN_Init", {OnPage({"CAN0CFG", 0x00}, kToCan0Page)})); }


void UpdateUartPaging(Periph& uart) { SetRangePageSwitches(uart, 2, uart.regs.size(), kToConfigPage, kToActivePage); }

void UpdateEmiPaging(Periph& emi) { SetRangePageSwitches(emi, 0, emi.regs.size(), kToConfigPage, kToActivePage); }

// The end position is exclusive: 16 stops after position 15.
void UpdatePortIOPaging(Periph& portIO) { SetRangePageSwitches(portIO, 0, 16, kToConfigPage, kToActivePage); }

} // namespace dunmar
