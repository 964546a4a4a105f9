// The register tables of every Lorvin part, at reset values.
#include "LorvinDocs.h"
#include "StandardTables.h"

namespace lorvin {

namespace {

// Lorvin01 in both packages resets REF0CN to 0x18, Lorvin04 in both packages P1MAT to 0xFF.
bool IsPart(int deviceId, int first) { return deviceId == first || deviceId == first + 1; }

} // namespace

void CLorvinFamilyDoc::InitWDT() { Insert(BuildPeriph(kWatchdog, "Watchdog_Timer_Init", {{"WDTCN", 0x17}})); }

// Record 10 repeats record 1 and adds RSTSRC (index 1) at position 2.
void CLorvinFamilyDoc::InitResetSources() {
    // The final 1 is the index of RSTSRC in this list, so a register put in front of it would
    // change that argument.
    InsertResetSources({{"VDM0CN", 0x80}, {"RSTSRC", 0x02}}, kResetSources, kCompResetSource, 1);
}

void CLorvinFamilyDoc::InitPCA() {
    // The order is a contract with the pages, which address registers by position: the comparator
    // binding reaches PCA0CLR as number 14.
    Insert(BuildPeriph(kPCA, "PCA_Init",
                       {{"PCA0CN", 0x00}, {"PCA0MD", 0x00}, {"PCA0CPM0", 0x00}, {"PCA0CPM1", 0x00},
                        {"PCA0CPM2", 0x00}, {"PCA0PWM", 0x00}, {"PCA0L", 0x00}, {"PCA0H", 0x00},
                        {"PCA0CPL0", 0x00}, {"PCA0CPH0", 0x00}, {"PCA0CPL1", 0x00}, {"PCA0CPH1", 0x00},
                        {"PCA0CPL2", 0x00}, {"PCA0CPH2", 0x00}, {"PCA0CLR", 0x00}, {"PCA0POL", 0x00},
                        {"PCA0CENT", 0x00}}));
}

void CLorvinFamilyDoc::InitTimer() { Insert(BuildPeriph(kTimers, "Timer_Init", TimerRegs(true))); }

void CLorvinFamilyDoc::InitUART() { Insert(BuildPeriph(kUART, "UART_Init", UartRegs())); }

void CLorvinFamilyDoc::InitSMBus() {
    Insert(BuildPeriph(kSMBus, "SMBus_Init", {{"SMB0CF", 0x00}, {"SMB0ADR", 0x00}, {"SMB0ADM", 0x00}, {"SMB0TC", 0x00}}));
}

void CLorvinFamilyDoc::InitSPI() { Insert(BuildPeriph(kSPI, "SPI_Init", SpiRegs(false))); }

void CLorvinFamilyDoc::InitADC() {
    // The ADC page's binding uses these positions, from ADC0MX at 0 to ADC0LTL at 10, and its
    // registerCount of 11 is the length of this list.
    Insert(BuildPeriph(kADC, "ADC_Init",
                       {{"ADC0MX", 0x1F}, {"ADC0CF", 0xF8}, {"ADC0CN0", 0x00}, {"ADC0CN1", 0x01},
                        {"ADC0AC", 0x00}, {"ADC0TK", 0x1E}, {"ADC0PWR", 0x0F}, {"ADC0GTH", 0xFF},
                        {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}));
}

void CLorvinFamilyDoc::InitComparator() {
    Insert(BuildPeriph(kComparators, "Comparator_Init", ComparatorRegs(0xFF, true)));
}

void CLorvinFamilyDoc::InitVoltageRef() {
    // IsPart accepts the given id and the next one, so 0x1000090 and 0x1000091 get 0x18.
    // InitializePeripherals calls this only for parts with the ADC.
    const BYTE reset = IsPart(PartDeviceId(), 0x1000090) ? 0x18 : 0x00;
    Insert(BuildPeriph(kVoltageRef, "Voltage_Reference_Init", {{"REF0CN", reset}}));
}

void CLorvinFamilyDoc::InitPortIO() {
    // Matches 0x1000096 and 0x1000097, the two packages of Lorvin04. 0x1000098 already belongs to
    // Lorvin05 and gets 0x00.
    const BYTE p1Mat = IsPart(PartDeviceId(), 0x1000096) ? 0xFF : 0x00;
    // The comparator binding counts on P0MDIN at 0, P0SKIP at 6 and XBR0 at 9, so new registers
    // are best added at the end.
    Insert(BuildPeriph(kPortIO, "Port_IO_Init",
                       {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P2MDIN", 0x0F}, {"P0MDOUT", 0x00},
                        {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00}, {"P0SKIP", 0x00}, {"P1SKIP", 0x00},
                        {"P2SKIP", 0x00}, {"XBR0", 0x00}, {"XBR1", 0x00}, {"XBR2", 0x00},
                        {"P0MAT", 0x00}, {"P1MAT", p1Mat}, {"P0MASK", 0x00}, {"P1MASK", 0x00}}));
}

// OSCLCN is written with "|=".
void CLorvinFamilyDoc::InitOscillator() {
    // The third value, true, is what asks for the "|=" form; CLKSEL goes without it.
    Insert(BuildPeriph(kOscillators, "Oscillator_Init", {{"OSCLCN", 0x00, true}, {"CLKSEL", 0x30}}));
}

// IE comes first in this family.
void CLorvinFamilyDoc::InitInterrupts() {
    // The interrupt, ADC and comparator bindings all find EIE1 at position 2, so a change of order
    // here reaches all three.
    Insert(BuildPeriph(kInterrupts, "Interrupts_Init",
                       {{"IE", 0x00}, {"IP", 0x80}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"IT01CF", 0x01}}));
}

} // namespace lorvin
