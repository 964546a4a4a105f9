// The register tables of every Solvek part, at reset values (no SFR page switches).
#include "SolvekDocs.h"
#include "StandardTables.h"

namespace solvek {

namespace {

RegDefs Zeros(std::initializer_list<const char*> names) {
    RegDefs regs;
    for (const char* n : names) regs.push_back({n, 0x00});
    return regs;
}

} // namespace

// Record 9 repeats record 0 and adds RSTSRC (index 1) at position 2.
void CSolvekFamilyDoc::InitResetSources() {
    Insert(BuildPeriph(kResetSources, "Reset_Sources_Init", {{"WDTCN", 0x07}, {"RSTSRC", 0x00}}));
    Periph compReset =
        BuildPeriph(kCompResetSource, "Comparator_Reset_Source_Init", {{"WDTCN", 0x07}, {"RSTSRC", 0x00}, {"RSTSRC", 0x00}});
    compReset.regs.back().index = 1;
    Insert(std::move(compReset));
}

void CSolvekFamilyDoc::InitTimer() {
    Insert(BuildPeriph(kTimers, "Timer_Init",
                       Zeros({"CKCON", "TCON", "TMOD", "TL0", "TL1", "TH0", "TH1", "T2CON", "RCAP2L", "RCAP2H",
                              "TL2", "TH2", "TMR3CN", "TMR3RLL", "TMR3RLH", "TMR3L", "TMR3H"})));
}

void CSolvekFamilyDoc::InitPCA() {
    Insert(BuildPeriph(kPCA, "PCA_Init",
                       Zeros({"PCA0CN", "PCA0MD", "PCA0CPM0", "PCA0CPM1", "PCA0CPM2", "PCA0CPM3", "PCA0CPM4",
                              "PCA0L", "PCA0H", "PCA0CPL0", "PCA0CPL1", "PCA0CPL2", "PCA0CPL3", "PCA0CPL4",
                              "PCA0CPH0", "PCA0CPH1", "PCA0CPH2", "PCA0CPH3", "PCA0CPH4"})));
}

void CSolvekFamilyDoc::InitUART() { Insert(BuildPeriph(kUART, "UART_Init", Zeros({"PCON", "SCON"}))); }

void CSolvekFamilyDoc::InitSMBus() { Insert(BuildPeriph(kSMBus, "SMBus_Init", Zeros({"SMB0CN", "SMB0CR"}))); }

void CSolvekFamilyDoc::InitSPI() { Insert(BuildPeriph(kSPI, "SPI_Init", Zeros({"SPI0CFG", "SPI0CN", "SPI0CKR"}))); }

void CSolvekFamilyDoc::InitADC() {
    Insert(BuildPeriph(kADC, "ADC_Init",
                       {{"AMX0CF", 0x00}, {"AMX0SL", 0x00}, {"ADC0CF", 0x60}, {"ADC0CN", 0x00}, {"ADC0GTH", 0xFF},
                        {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}));
}

void CSolvekFamilyDoc::InitDAC() { Insert(BuildPeriph(kDAC, "DAC_Init", Zeros({"DAC0CN", "DAC1CN"}))); }

void CSolvekFamilyDoc::InitComparator() {
    Insert(BuildPeriph(kComparators, "Comparator_Init", Zeros({"CPT0CN", "CPT1CN"})));
}

void CSolvekFamilyDoc::InitVoltageRef() { Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", Zeros({"REF0CN"}))); }

void CSolvekFamilyDoc::InitPortIO() {
    Insert(BuildPeriph(kPortIO, "Port_IO_Init", Zeros({"PRT0CF", "PRT1CF", "PRT2CF", "PRT3CF", "XBR0", "XBR1", "XBR2"})));
}

void CSolvekFamilyDoc::InitOscillator() {
    Insert(BuildPeriph(kOscillators, "Oscillator_Init", {{"OSCXCN", 0x30}, {"OSCICN", 0x04}}));
}

void CSolvekFamilyDoc::InitInterrupts() {
    Insert(BuildPeriph(kInterrupts, "Interrupts_Init", Zeros({"IE", "IP", "EIE1", "EIE2", "EIP1", "EIP2"})));
}

} // namespace solvek
