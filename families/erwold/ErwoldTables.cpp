// The register tables of every Erwold part, at reset values.
#include "ErwoldDocs.h"
#include "SfrPaging.h"
#include "StandardTables.h"

#include <string>

namespace erwold {

void CErwoldFamilyDoc::InitOscillator() {
    Insert(BuildPeriph(kOscillators, "Oscillator_Init",
                       {{"OSCXCN", 0x00}, {"CLKMUL", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0xC0}}));
}

void CErwoldFamilyDoc::InitUART() {
    // UART0 with its baud-rate generator, then UART1's control register.
    RegDefs regs = UartRegs();
    regs.insert(regs.end(),
                {{"SMOD0", 0x0C}, {"SBRLL0", 0x00}, {"SBRLH0", 0x00}, {"SBCON0", 0x00}, {"SCON1", 0x40}});
    Insert(BuildPeriph(kUART, "UART_Init", regs));
}

void CErwoldFamilyDoc::InitTimer() {
    // Timers 4 and 5: control, configuration, capture low and high, counter low and high.
    RegDefs regs = TimerRegs(true);
    static const char* const kTimer45[] = {"TMR4CN", "TMR4CF", "TMR4CAPL", "TMR4CAPH", "TMR4L", "TMR4H",
                                           "TMR5CN", "TMR5CF", "TMR5CAPL", "TMR5CAPH", "TMR5L", "TMR5H"};
    for (const char* name : kTimer45) regs.push_back({name, 0x00});
    Insert(BuildPeriph(kTimers, "Timer_Init", regs));
}

void CErwoldFamilyDoc::InitInterrupts() {
    RegDefs regs = InterruptRegs();
    regs[5] = OnPage({"IT01CF", 0x00}, kToConfigPage);
    Insert(BuildPeriph(kInterrupts, "Interrupts_Init", regs));
}

void CErwoldFamilyDoc::InitVoltageRef() {
    Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", {{"REF0CN", 0x00}}));
}

void CErwoldFamilyDoc::InitVoltageReg() {
    Insert(BuildPeriph(kVoltageReg, "Voltage_Regulator_Init", {{"REG0CN", 0x10}}));
}

void CErwoldFamilyDoc::InitResetSources() {
    // No VDD monitor wait; the comparator reset source's own RSTSRC keeps index 1.
    InsertResetSources({{"VDM0CN", 0x80}, {"RSTSRC", 0x00}}, kResetSources, kCompResetSource, 1, false);
}

void CErwoldFamilyDoc::InitSPI() { Insert(BuildPeriph(kSPI, "SPI_Init", SpiRegs(false))); }

void CErwoldFamilyDoc::InitComparators() {
    RegDefs regs = ComparatorRegs(0xFF, true);
    regs.insert(regs.end(), {{"CPT2CN", 0x00}, {"CPT2MX", 0xFF}, {"CPT2MD", 0x02}});
    Insert(BuildPeriph(kComparators, "Comparator_Init", regs));
}

void CErwoldFamilyDoc::InitPortIO() { Insert(BuildPeriph(kPortIO, "Port_IO_Init", FourPortIORegs(true))); }

void CErwoldFamilyDoc::InitADC() {
    RegDefs regs = AdcRegs(0xF8, {{"ADC0TK", 0xFF}});
    regs[0].reset = 0x3F; // ADC0MX
    Insert(BuildPeriph(kADC, "ADC_Init", regs));
}

void CErwoldFamilyDoc::InitPCA0() {
    // Six compare pairs; module 5 is the watchdog. PCA0PWM sits on the configuration page.
    RegDefs regs = PcaRegs(6, 5);
    regs[8] = OnPage(regs[8], kToConfigPage);
    Insert(BuildPeriph(kPCA0, "PCA0_Init", regs));
}

void CErwoldFamilyDoc::InitPCA1() {
    // PCA0's layout with modules 6 to 11 and no watchdog, run on the second active page; PCA1PWM
    // on the configuration page and back.
    RegDefs regs = PcaRegs(6, -1);
    regs[1] = {"PCA1MD", 0x00};
    regs[8] = OnPage(regs[8], kToConfigPage, kToActive2Page);
    Periph p = BuildPeriph(kPCA1, "PCA1_Init", regs);
    for (Reg& r : p.regs) {
        std::string name = r.name.str();
        name[3] = '1';
        if (name.size() == 8 && name.compare(4, 2, "CP") == 0) name = name.substr(0, 7) + std::to_string(name[7] - '0' + 6);
        r.name = name.c_str();
    }
    p.cPrefix = Lines({kToActive2Page.c});
    p.asmPrefix = Lines({kToActive2Page.asmText});
    p.cFooter = Lines({kToActivePage.c}) + "}";
    p.asmFooter = Lines({kToActivePage.asmText}) + "    ret";
    Insert(std::move(p));
}

void CErwoldFamilyDoc::InitSMBus() { Insert(BuildPeriph(kSMBus, "SMBus_Init", SmbusRegs())); }

void CErwoldFamilyDoc::InitEMI() { Insert(BuildPeriph(kEMI, "EMIF_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}})); }

void CErwoldFamilyDoc::InitLIN() {
    Insert(BuildPeriph(kLIN, "LIN_Init", {OnPage({"LIN0CF", 0x60}, kToConfigPage)}));
}

void CErwoldFamilyDoc::InitCAN() { Insert(BuildPeriph(kCAN, "CAN_Init", {OnPage({"CAN0CFG", 0x00}, kToCan0Page)})); }

} // namespace erwold
