// The register tables of every Jastel part, at reset values (no SFR page switches).
#include "JastelDocs.h"
#include "StandardTables.h"

namespace jastel {

namespace {

// Fits only tables whose reset values are all 0x00; a table with any other value spells out its
// pairs.
RegDefs Zeros(std::initializer_list<const char*> names) {
    RegDefs regs;
    for (const char* n : names) regs.push_back({n, 0x00});
    return regs;
}

} // namespace

// Record 10 repeats record 0 and adds RSTSRC (index 1) at position 2.
void CJastelFamilyDoc::InitResetSources() {
    Insert(BuildPeriph(kResetSources, "Reset_Sources_Init", {{"WDTCN", 0x07}, {"RSTSRC", 0x00}}));
    Periph compReset =
        BuildPeriph(kCompResetSource, "Comparator_Reset_Source_Init", {{"WDTCN", 0x07}, {"RSTSRC", 0x00}, {"RSTSRC", 0x00}});
    // Positions 1 and 2 carry the same name, so index 1 marks the second RSTSRC. It is set before
    // Insert, which takes the record by move.
    compReset.regs.back().index = 1;
    Insert(std::move(compReset));
}

// The pages address these registers by position, so the order is binding: TimerPages.cpp counts on
// T2CON at 7 and TH2 at 11, SerialPages.cpp on TH1 at 6.
void CJastelFamilyDoc::InitTimer() {
    Insert(BuildPeriph(kTimers, "Timer_Init",
                       Zeros({"CKCON", "TCON", "TMOD", "TL0", "TL1", "TH0", "TH1", "T2CON", "RCAP2L", "RCAP2H",
                              "TL2", "TH2"})));
}

void CJastelFamilyDoc::InitUART() { Insert(BuildPeriph(kUART, "UART_Init", Zeros({"PCON", "SCON"}))); }

void CJastelFamilyDoc::InitSPI() { Insert(BuildPeriph(kSPI, "SPI_Init", Zeros({"SPI0CFG", "SPI0CN", "SPI0CKR"}))); }

void CJastelFamilyDoc::InitADC() {
    Insert(BuildPeriph(kADC, "ADC_Init",
                       {{"AMX0SL", 0x00}, {"ADC0CF", 0x60}, {"ADC0CN", 0x00}, {"ADC0GTH", 0xFF}, {"ADC0GTL", 0xFF},
                        {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}));
}

void CJastelFamilyDoc::InitComparator() {
    Insert(BuildPeriph(kComparators, "Comparator_Init", Zeros({"CPT0CN", "CPT1CN"})));
}

void CJastelFamilyDoc::InitVoltageRef() { Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", Zeros({"REF0CN"}))); }

// PRT0MX at 0, PRT0CF at 3 and P0MODE at 7 each start a run with one register per port, as
// PortIOPages.cpp expects; the mux run ends with port 2.
void CJastelFamilyDoc::InitPortIO() {
    Insert(BuildPeriph(kPortIO, "Port_IO_Init",
                       {{"PRT0MX", 0x00}, {"PRT1MX", 0x00}, {"PRT2MX", 0x00}, {"PRT0CF", 0x00}, {"PRT1CF", 0x00},
                        {"PRT2CF", 0x00}, {"PRT3CF", 0x00}, {"P0MODE", 0xFF}, {"P1MODE", 0xFF}, {"P2MODE", 0xFF},
                        {"P3MODE", 0xFF}}));
}

// 0x04 sets the enable in bit 2 and leaves source bit 3 clear, so a new document runs on the
// internal oscillator.
void CJastelFamilyDoc::InitOscillator() {
    Insert(BuildPeriph(kOscillators, "Oscillator_Init", {{"OSCXCN", 0x30}, {"OSCICN", 0x04}}));
}

// The serial pages find IE at 0 and EIE1 at 2.
void CJastelFamilyDoc::InitInterrupts() {
    Insert(BuildPeriph(kInterrupts, "Interrupts_Init", Zeros({"IE", "IP", "EIE1", "EIE2", "EIP1", "EIP2"})));
}

} // namespace jastel
