// The register tables of every Belvor part, at reset values; no record has page switches.
#include "BelvorDocs.h"
#include "RegisterTable.h"
#include "SfrPaging.h"

namespace belvor {

// The comparator reset source record repeats both registers and a second RSTSRC of index 1.
void CBelvorFamilyDoc::InitResetSources() {
    Insert(BuildPeriph(kResetSources, "Reset_Sources_Init", {{"WDTCN", 0x07}, {"RSTSRC", 0x00}}));
    Periph compReset = BuildPeriph(kCompResetSource, "Comparator_Reset_Source_Init",
                                   {{"WDTCN", 0x07}, {"RSTSRC", 0x00}, {"RSTSRC", 0x00}});
    compReset.regs.back().index = 1;
    Insert(std::move(compReset));
}

void CBelvorFamilyDoc::InitTimer() {
    Insert(BuildPeriph(kTimers, "Timer_Init",
                       ZeroRegs({"CKCON",  "TCON",    "TMOD",    "TL0",   "TL1",   "TH0",    "TH1",   "T2CON",
                                 "RCAP2L", "RCAP2H",  "TL2",     "TH2",   "TMR3CN", "TMR3RLL", "TMR3RLH",
                                 "TMR3L",  "TMR3H",   "T4CON",   "RCAP4L", "RCAP4H", "TL4",    "TH4"})));
}

void CBelvorFamilyDoc::InitPCA() {
    Insert(BuildPeriph(kPCA, "PCA_Init",
                       ZeroRegs({"PCA0CN", "PCA0MD", "PCA0CPM0", "PCA0CPM1", "PCA0CPM2", "PCA0CPM3", "PCA0CPM4",
                                 "PCA0L", "PCA0H", "PCA0CPL0", "PCA0CPL1", "PCA0CPL2", "PCA0CPL3", "PCA0CPL4",
                                 "PCA0CPH0", "PCA0CPH1", "PCA0CPH2", "PCA0CPH3", "PCA0CPH4"})));
}

// PCON carries both UARTs' baud doublers.
void CBelvorFamilyDoc::InitUART() {
    Insert(BuildPeriph(kUART, "UART_Init", ZeroRegs({"PCON", "SCON0", "SCON1"})));
}

void CBelvorFamilyDoc::InitSMBus() { Insert(BuildPeriph(kSMBus, "SMBus_Init", ZeroRegs({"SMB0CN", "SMB0CR"}))); }

void CBelvorFamilyDoc::InitSPI() {
    Insert(BuildPeriph(kSPI, "SPI_Init", ZeroRegs({"SPI0CFG", "SPI0CN", "SPI0CKR"})));
}

// ADC0 (AMX0CF to ADC0LTL), then ADC1.
void CBelvorFamilyDoc::InitADC() {
    Insert(BuildPeriph(kADC, "ADC_Init",
                       {{"AMX0CF", 0x00}, {"AMX0SL", 0x00}, {"ADC0CF", 0xF8}, {"ADC0CN", 0x00}, {"ADC0GTH", 0xFF},
                        {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}, {"ADC1CF", 0xF8}, {"AMX1SL", 0x00},
                        {"ADC1CN", 0x00}}));
}

void CBelvorFamilyDoc::InitDAC() { Insert(BuildPeriph(kDAC, "DAC_Init", ZeroRegs({"DAC0CN", "DAC1CN"}))); }

void CBelvorFamilyDoc::InitEMI() { Insert(BuildPeriph(kEMI, "EMI_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}})); }

void CBelvorFamilyDoc::InitComparator() {
    Insert(BuildPeriph(kComparators, "Comparator_Init", ZeroRegs({"CPT0CN", "CPT1CN"})));
}

void CBelvorFamilyDoc::InitVoltageRef() {
    Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", {{"REF0CN", 0x00}}));
}

// P74OUT holds the output modes of ports 4 to 7.
void CBelvorFamilyDoc::InitPortIO() {
    Insert(BuildPeriph(kPortIO, "Port_IO_Init",
                       {{"P1MDIN", 0xFF}, {"P0MDOUT", 0x00}, {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00}, {"P3MDOUT", 0x00},
                        {"P74OUT", 0x00}, {"XBR0", 0x00}, {"XBR1", 0x00}, {"XBR2", 0x00}}));
}

void CBelvorFamilyDoc::InitOscillator() {
    Insert(BuildPeriph(kOscillators, "Oscillator_Init", {{"OSCXCN", 0x00}, {"OSCICN", 0x04}}));
}

void CBelvorFamilyDoc::InitInterrupts() {
    Insert(BuildPeriph(kInterrupts, "Interrupts_Init", ZeroRegs({"IE", "IP", "EIE1", "EIE2", "EIP1", "EIP2"})));
}

} // namespace belvor
