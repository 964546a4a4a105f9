// Every register of every table of the Abrel and Brisko parts, for every part document the
// module registers, against the tables written out here.
#include "RegisterTableCheck.h"

#include <gtest/gtest.h>

// The entry points are declared by hand and passed to CheckFamily as function pointers. The extern
// "C" linkage has to match the definitions, otherwise the test does not link.
extern "C" void InitAbrelDLL();
extern "C" void InitBriskoDLL();

namespace {

using regcheck::ExpectedMap;
using regcheck::ExpectedPart;
using regcheck::ExpectedPeriph;
using regcheck::ExpectedReg;
using regcheck::RegTexts;

// Texts around registers.
const RegTexts kVddWait = {nullptr, nullptr, "    for (i = 0; i < 350; i++);  // Wait 100us for initialization\r\n",
                           "    clr  A                     ; Wait 100us for initialization\r\n"
                           "    djnz ACC,       $\r\n"};
// The members of RegTexts are the C and assembler text before a register, then the C and assembler
// text after it; members left out are null. This one goes before PCA0MD and clears bit 0x40. The
// assembler mask is the complement, 0xFF - 0x40 = 0xBF.
const RegTexts kWatchdogOff = {"    PCA0MD    &= ~0x40;\r\n", "    anl  PCA0MD,    #0BFh\r\n"};
// The counterpart, placed after PCA0CPL5: the two nulls skip the before-texts, and bit 0x40 is set
// again. The registers between PCA0MD and PCA0CPL5 are thus written while the watchdog is off.
const RegTexts kWatchdogOn = {nullptr, nullptr, "    PCA0MD    |= 0x40;\r\n", "    orl  PCA0MD,    #040h\r\n"};
// Has a before-text and no after-text: the page is put back to LEGACY_PAGE ahead of the register
// and stays there.
const RegTexts kToLegacyBefore = {"    SFRPAGE   = LEGACY_PAGE;\r\n", "    mov  SFRPAGE,   #LEGACY_PAGE\r\n"};
// The register is bracketed: its page is selected before it and LEGACY_PAGE restored after it, so
// the next register needs no knowledge of its neighbour. The name must be passed as a string
// literal, since it is joined to the literals around it.
#define PAGE(name)                                                                                             \
    {"    SFRPAGE   = " name ";\r\n", "    mov  SFRPAGE,   #" name "\r\n", "    SFRPAGE   = LEGACY_PAGE;\r\n",     \
     "    mov  SFRPAGE,   #LEGACY_PAGE\r\n"}
const RegTexts kConfigPage = PAGE("CONFIG_PAGE");
const RegTexts kLcdPage = PAGE("LCD0_PAGE");
const RegTexts kDmaPage = PAGE("DMA0_PAGE");
const RegTexts kAesPage = PAGE("AES0_PAGE");
const RegTexts kEncPage = PAGE("ENC0_PAGE");
const RegTexts kDppePage = PAGE("DPPE_PAGE");
#undef PAGE

// Abrel tables and their variants.
const ExpectedPeriph kResetSources = {0, "Reset_Sources_Init", {{"VDM0CN", 0x00, false, false, &kVddWait}, {"RSTSRC", 0x00}}};
// RSTSRC stands in two entries here, where kResetSources has one. Both belong to the table;
// merging them would change what is expected.
const ExpectedPeriph kCompResetSource = {
    10, "Comparator_Reset_Source_Init", {{"VDM0CN", 0x00, false, false, &kVddWait}, {"RSTSRC", 0x00}, {"RSTSRC", 0x00}}};
// The Abrel converter. 0x21 has bit 0x20 set, which is the second diode bypass radio of the page.
// The Brisko table kDCDCBuck uses the same number 1 and function name with other registers.
const ExpectedPeriph kDCDC = {1, "DC_DC_Converter_Init", {{"DC0CN", 0x21}, {"DC0CF", 0x00}}};
// The order of the entries is part of the expectation. PCA0MD comes early with the text that stops
// the watchdog and PCA0CPL5 near the end with the text that starts it, so a register moved outside
// this span would be written with the watchdog running. Within a module the low compare byte comes
// before the high one.
const ExpectedPeriph kPCA = {2,
                             "PCA_Init",
                             {{"PCA0CN", 0x00},
                              {"PCA0MD", 0x00, false, false, &kWatchdogOff},
                              {"PCA0CPM0", 0x00},
                              {"PCA0CPM1", 0x00},
                              {"PCA0CPM2", 0x00},
                              {"PCA0CPM3", 0x00},
                              {"PCA0CPM4", 0x00},
                              {"PCA0CPM5", 0x00},
                              {"PCA0PWM", 0x00},
                              {"PCA0L", 0x00},
                              {"PCA0H", 0x00},
                              {"PCA0CPL0", 0x00},
                              {"PCA0CPH0", 0x00},
                              {"PCA0CPL1", 0x00},
                              {"PCA0CPH1", 0x00},
                              {"PCA0CPL2", 0x00},
                              {"PCA0CPH2", 0x00},
                              {"PCA0CPL3", 0x00},
                              {"PCA0CPH3", 0x00},
                              {"PCA0CPL4", 0x00},
                              {"PCA0CPH4", 0x00},
                              {"PCA0CPL5", 0x00, false, false, &kWatchdogOn},
                              {"PCA0CPH5", 0x00}}};
// The 16-bit pairs of Timers 2 and 3 are listed low byte first, reload before counter. The DMA,
// LCD and ADC tables put the high byte first, so the order cannot be assumed from one table to the
// next.
const ExpectedPeriph kTimers = {3,
                                "Timer_Init",
                                {{"TCON", 0x00},
                                 {"TMOD", 0x00},
                                 {"CKCON", 0x00},
                                 {"TL0", 0x00},
                                 {"TL1", 0x00},
                                 {"TH0", 0x00},
                                 {"TH1", 0x00},
                                 {"TMR2CN", 0x00},
                                 {"TMR2RLL", 0x00},
                                 {"TMR2RLH", 0x00},
                                 {"TMR2L", 0x00},
                                 {"TMR2H", 0x00},
                                 {"TMR3CN", 0x00},
                                 {"TMR3RLL", 0x00},
                                 {"TMR3RLH", 0x00},
                                 {"TMR3L", 0x00},
                                 {"TMR3H", 0x00}}};
const ExpectedPeriph kUART = {4, "UART_Init", {{"SCON0", 0x00}}};
const ExpectedPeriph kSMBus = {5, "SMBus_Init", {{"SMB0CF", 0x00}, {"SMB0ADR", 0x00}, {"SMB0ADM", 0xFE}}};
// SPI0CN and SPI1CN start at 0x04, not 0. In the wire-mode bits 0x0C this is the code of the
// second wire-mode radio.
const ExpectedPeriph kSPI = {6,
                             "SPI_Init",
                             {{"SPI0CFG", 0x00},
                              {"SPI0CN", 0x04},
                              {"SPI0CKR", 0x00},
                              {"SPI1CFG", 0x00},
                              {"SPI1CN", 0x04},
                              {"SPI1CKR", 0x00}}};
// The window registers start at opposite ends, ADC0GTH:ADC0GTL at 0xFFFF and ADC0LTH:ADC0LTL at
// 0x0000. The value 0xF8 in ADC0CF leaves the gain bit 0x01 clear.
const ExpectedPeriph kADC = {7,
                             "ADC_Init",
                             {{"ADC0MX", 0x1F},
                              {"ADC0CF", 0xF8},
                              {"ADC0CN", 0x00},
                              {"ADC0AC", 0x00},
                              {"ADC0TK", 0x1E},
                              {"ADC0PWR", 0x0F},
                              {"ADC0GTH", 0xFF},
                              {"ADC0GTL", 0xFF},
                              {"ADC0LTH", 0x00},
                              {"ADC0LTL", 0x00}}};
// Variant takes the zero-based position of the entry and its replacement: ADC0MX is 0, so ADC0TK
// is 4. An entry inserted into kADC ahead of ADC0TK would require this number to move as well.
const ExpectedPeriph kADCAbrel05 = regcheck::Variant(kADC, {{4, {"ADC0TK", 0x16}}});
// 0x03 leaves the mode bits 0x0C of EMI0CF clear, which is the first mode radio of the EMI0 page.
const ExpectedPeriph kEMI = {8, "EMI_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}}};
const ExpectedPeriph kComparators = {9,
                                     "Comparator_Init",
                                     {{"CPT0CN", 0x00},
                                      {"CPT0MX", 0xFF},
                                      {"CPT0MD", 0x02},
                                      {"CPT1CN", 0x00},
                                      {"CPT1MX", 0xFF},
                                      {"CPT1MD", 0x02}}};
// Position 1 is CPT0MX. Only Comparator0 differs; CPT1MX keeps 0xFF.
const ExpectedPeriph kComparatorsAbrel09 = regcheck::Variant(kComparators, {{1, {"CPT0MX", 0x44}}});
const ExpectedPeriph kIREF = {11, "IREF_Init", {{"IREF0CN", 0x00}}};
const ExpectedPeriph kVoltageRef = {12, "Voltage_Reference_Init", {{"REF0CN", 0x18}}};
// P2SKIP starts at 0x80 here but at 0x00 on the Brisko parts, although the names and order of
// these entries are the same in both tables. That value is easily lost if one table is copied over
// the other.
const ExpectedPeriph kPortIO = {13,
                                "Port_IO_Init",
                                {{"P0MDIN", 0xFF},
                                 {"P1MDIN", 0xFF},
                                 {"P2MDIN", 0xFF},
                                 {"P0MDOUT", 0x00},
                                 {"P1MDOUT", 0x00},
                                 {"P2MDOUT", 0x00},
                                 {"P0SKIP", 0x00},
                                 {"P1SKIP", 0x00},
                                 {"P2SKIP", 0x80},
                                 {"P0DRV", 0x00},
                                 {"P1DRV", 0x00},
                                 {"P2DRV", 0x00},
                                 {"XBR0", 0x00},
                                 {"XBR1", 0x00},
                                 {"XBR2", 0x00},
                                 {"P0MAT", 0xFF},
                                 {"P1MAT", 0xFF},
                                 {"P0MASK", 0x00},
                                 {"P1MASK", 0x00}}};
// CLKSEL comes after OSCXCN and OSCICN, so the oscillators are configured before the clock is
// selected. Its 0x34 splits into divider bits 0x30 and source bits 0x04, the codes of radios 23650
// and 23660 on the SYSCLK page.
const ExpectedPeriph kOscillators = {14,
                                     "Oscillator_Init",
                                     {{"FLSCL", 0x00},
                                      {"OSCXCN", 0x00},
                                      {"OSCICN", 0x00, true},
                                      {"CLKSEL", 0x34},
                                      {"OSCICL", 0x00, true}}};
// The replacement is a complete entry, so the flag of OSCICN has to be given again. Left out, it
// would fall back to false.
const ExpectedPeriph kOscillatorsAbrel05 = regcheck::Variant(kOscillators, {{2, {"OSCICN", 0x0F, true}}});
// IE comes last, so interrupts are enabled after the priorities, the extended enables and the pin
// configuration are in place. The 0x01 in IT01CF leaves both polarity bits, 0x08 and 0x80, clear.
const ExpectedPeriph kInterrupts = {15,
                                    "Interrupts_Init",
                                    {{"IP", 0x00},
                                     {"EIE1", 0x00},
                                     {"EIP1", 0x00},
                                     {"EIE2", 0x00},
                                     {"EIP2", 0x00},
                                     {"IT01CF", 0x01},
                                     {"IE", 0x00}}};
// Two of the registers lie on CONFIG_PAGE. Their text returns to LEGACY_PAGE each time, so CS0THH
// and CS0THL can follow without a page text.
const ExpectedPeriph kTactara = {16,
                                 "Tactara_Init",
                                 {{"CS0CN", 0x00},
                                  {"CS0CF", 0x00},
                                  {"CS0MX", 0x00},
                                  {"CS0SS", 0x00, false, false, &kConfigPage},
                                  {"CS0SE", 0x00, false, false, &kConfigPage},
                                  {"CS0THH", 0x00},
                                  {"CS0THL", 0x00}}};

// Brisko tables and the Brisko variants of the Abrel ones.
const ExpectedPeriph kDCDCBuck = {1,
                                  "DC_DC_Converter_Init",
                                  {{"DC0CN", 0x03, false, false, &kDppePage},
                                   {"DC0CF", 0x0B, false, false, &kDppePage},
                                   {"DC0MD", 0x40, false, false, &kDppePage},
                                   {"DC0RDY", 0x1F, false, false, &kDppePage}}};
// Takes the number and function name of kIREF and adds IREF0CF, which holds the enhanced mode bit
// of the Brisko page.
const ExpectedPeriph kBriskoIREF = {11, "IREF_Init", {{"IREF0CN", 0x00}, {"IREF0CF", 0x00}}};
// Held as a separate list because two port tables below share it. The entries up to P1MASK keep
// the positions they have in kPortIO, and the higher ports are appended. The drive registers of
// ports 0 to 2 need CONFIG_PAGE here, unlike on Abrel. Port 7 has output mode and drive entries
// but no P7MDIN.
const std::vector<ExpectedReg> kBriskoPortIORegs = {
    {"P0MDIN", 0xFF},
    {"P1MDIN", 0xFF},
    {"P2MDIN", 0xFF},
    {"P0MDOUT", 0x00},
    {"P1MDOUT", 0x00},
    {"P2MDOUT", 0x00},
    {"P0SKIP", 0x00},
    {"P1SKIP", 0x00},
    {"P2SKIP", 0x00},
    {"P0DRV", 0x00, false, false, &kConfigPage},
    {"P1DRV", 0x00, false, false, &kConfigPage},
    {"P2DRV", 0x00, false, false, &kConfigPage},
    {"XBR0", 0x00},
    {"XBR1", 0x00},
    {"XBR2", 0x00},
    {"P0MAT", 0xFF},
    {"P1MAT", 0xFF},
    {"P0MASK", 0x00},
    {"P1MASK", 0x00},
    {"P3MDIN", 0xFF, false, false, &kConfigPage},
    {"P4MDIN", 0xFF, false, false, &kConfigPage},
    {"P5MDIN", 0xFF, false, false, &kConfigPage},
    {"P6MDIN", 0xFF, false, false, &kConfigPage},
    {"P3MDOUT", 0x00, false, false, &kConfigPage},
    {"P4MDOUT", 0x00, false, false, &kConfigPage},
    {"P5MDOUT", 0x00, false, false, &kConfigPage},
    {"P6MDOUT", 0x00, false, false, &kConfigPage},
    {"P7MDOUT", 0x00, false, false, &kConfigPage},
    {"P3DRV", 0x00, false, false, &kConfigPage},
    {"P4DRV", 0x00, false, false, &kConfigPage},
    {"P5DRV", 0x00, false, false, &kConfigPage},
    {"P6DRV", 0x00, false, false, &kConfigPage},
    {"P7DRV", 0x00, false, false, &kConfigPage},
};
const ExpectedPeriph kBriskoPortIO = {13, "Port_IO_Init", kBriskoPortIORegs};
// Same registers as kBriskoPortIO. The difference is the page selection given for the peripheral
// as a whole, in C and in assembler, besides the texts of the single registers.
const ExpectedPeriph kBrisko01PortIO = {13, "Port_IO_Init", kBriskoPortIORegs, "    SFRPAGE   = CONFIG_PAGE;\r\n",
                                        "    mov  SFRPAGE,   #CONFIG_PAGE\r\n"};
// Positions 0 and 4 gain the page texts, while OSCXCN, OSCICN and CLKSEL stay as on Abrel. The
// base is kOscillators, not the Abrel05 variant, so OSCICN is expected at 0x00.
const ExpectedPeriph kBriskoOscillators = regcheck::Variant(
    kOscillators, {{0, {"FLSCL", 0x00, false, false, &kConfigPage}}, {4, {"OSCICL", 0x00, true, false, &kConfigPage}}});
// IT01CF at position 5 gets the return to LEGACY_PAGE in front of it. IE follows without a page
// text of its own and is written on that same page.
const ExpectedPeriph kBriskoInterrupts =
    regcheck::Variant(kInterrupts, {{5, {"IT01CF", 0x01, false, false, &kToLegacyBefore}}});
const ExpectedPeriph kEncoder = {17, "Encoder_Init", {{"ENC0CN", 0x00, false, false, &kEncPage}}};
const ExpectedPeriph kAES = {18,
                             "AES_Init",
                             {{"AESBCF", 0x00, false, false, &kAesPage}, {"AESDCF", 0x00, false, false, &kAesPage}}};
// DMA0EN is the one entry here with its flag set; the replacement of any entry has to keep flag
// and page text together. Address, offset and size pairs are listed high byte first.
const ExpectedPeriph kDMA = {19,
                             "DMA_Init",
                             {{"DMA0SEL", 0x00, false, false, &kDmaPage},
                              {"DMA0NCF", 0x00, false, false, &kDmaPage},
                              {"DMA0MINT", 0x00, false, false, &kDmaPage},
                              {"DMA0INT", 0x00, false, false, &kDmaPage},
                              {"DMA0NMD", 0x00, false, false, &kDmaPage},
                              {"DMA0EN", 0x00, true, false, &kDmaPage},
                              {"DMA0NBAH", 0x00, false, false, &kDmaPage},
                              {"DMA0NBAL", 0x00, false, false, &kDmaPage},
                              {"DMA0NAOH", 0x00, false, false, &kDmaPage},
                              {"DMA0NAOL", 0x00, false, false, &kDmaPage},
                              {"DMA0NSZH", 0x00, false, false, &kDmaPage},
                              {"DMA0NSZL", 0x00, false, false, &kDmaPage}}};
// The first four entries carry the flag and three of them start at nonzero values, unlike the rest
// of the table. Of the maps below, kBrisko01 alone includes this peripheral.
const ExpectedPeriph kLCD = {20,
                             "LCD_Init",
                             {{"LCD0CN", 0x00, true, false, &kLcdPage},
                              {"LCD0MSCN", 0x20, true, false, &kLcdPage},
                              {"LCD0MSCF", 0xFD, true, false, &kLcdPage},
                              {"LCD0PWR", 0x09, true, false, &kLcdPage},
                              {"LCD0CNTRST", 0x00, false, false, &kLcdPage},
                              {"LCD0VBMCN", 0x00, false, false, &kLcdPage},
                              {"LCD0CLKDIVH", 0x00, false, false, &kLcdPage},
                              {"LCD0CLKDIVL", 0x00, false, false, &kLcdPage},
                              {"LCD0TOGR", 0x00, false, false, &kLcdPage}}};

// The peripherals of each build order.
const ExpectedMap kOrderC = {&kResetSources, &kPCA,         &kTimers,          &kUART,   &kSMBus,
                             &kSPI,          &kADC,         &kComparatorsAbrel09, &kCompResetSource,
                             &kIREF,         &kVoltageRef,  &kPortIO,          &kOscillators, &kInterrupts};
// kTactara has number 16, which kOrderC does not use, so this is a plain addition.
const ExpectedMap kOrderD = regcheck::With(kOrderC, {&kTactara});
// kDCDC is new under number 1. kComparators shares number 9 with kComparatorsAbrel09 and is there
// to take its place, so these parts expect 0xFF in CPT0MX instead of 0x44.
const ExpectedMap kOrderA = regcheck::With(kOrderC, {&kDCDC, &kComparators});
// Built on kOrderA, so it keeps the converter and the plain comparators. The ADC and oscillator
// variants stand in for numbers 7 and 14, and EMI comes in as number 8. The maps are initialised
// in the order they are written, so each must stay below the one it extends.
const ExpectedMap kOrderB = regcheck::With(kOrderA, {&kADCAbrel05, &kEMI, &kOscillatorsAbrel05});
// Written out in full, because most tables with page texts differ from Abrel. Number 16, the CS0
// peripheral, is absent.
const ExpectedMap kBrisko = {&kResetSources,     &kDCDCBuck,  &kPCA,         &kTimers,       &kUART,
                             &kSMBus,            &kSPI,       &kADC,         &kEMI,          &kComparators,
                             &kCompResetSource,  &kBriskoIREF, &kVoltageRef, &kBriskoPortIO, &kBriskoOscillators,
                             &kBriskoInterrupts, &kEncoder,   &kAES,         &kDMA};
// Brisko01 differs in two ways: its port table replaces the common one under number 13, and the
// LCD is added as number 20.
const ExpectedMap kBrisko01 = regcheck::With(kBrisko, {&kBrisko01PortIO, &kLCD});

TEST(RegisterTables, EveryAbrelPartDocument) {
    // The part numbers jump from Abrel19 to Abrel24. Each part is tied to its map by hand, so a
    // new part document needs its own entry here.
    const std::vector<ExpectedPart> parts = {
        {"Abrel01", kOrderA}, {"Abrel02", kOrderA}, {"Abrel03", kOrderA}, {"Abrel04", kOrderA},
        {"Abrel05", kOrderB}, {"Abrel06", kOrderB}, {"Abrel07", kOrderB}, {"Abrel08", kOrderB},
        {"Abrel09", kOrderC}, {"Abrel10", kOrderC}, {"Abrel11", kOrderC}, {"Abrel12", kOrderC},
        {"Abrel13", kOrderC}, {"Abrel14", kOrderC}, {"Abrel15", kOrderC}, {"Abrel16", kOrderC},
        {"Abrel17", kOrderC}, {"Abrel18", kOrderD}, {"Abrel19", kOrderD}, {"Abrel24", kOrderD},
        {"Abrel25", kOrderD},
    };
    // CheckFamily gets the module's entry point and the expectations, and returns the differences
    // as a list instead of stopping at the first one. The report then shows them together, which
    // helps when one wrong table affects many parts.
    const auto differences = regcheck::CheckFamily("Abrel", InitAbrelDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
}

TEST(RegisterTables, EveryBriskoPartDocument) {
    // A name such as "Brisko11/19" is a single entry with the slash as part of the string; it must
    // not be split into two parts. All but the first entry share kBrisko, so a change to that map
    // touches every one of them.
    const std::vector<ExpectedPart> parts = {
        {"Brisko01", kBrisko01},   {"Brisko02", kBrisko},     {"Brisko03", kBrisko},     {"Brisko04", kBrisko},
        {"Brisko05", kBrisko},     {"Brisko06", kBrisko},     {"Brisko07", kBrisko},     {"Brisko08", kBrisko},
        {"Brisko09", kBrisko},     {"Brisko10", kBrisko},     {"Brisko11/19", kBrisko},  {"Brisko12/20", kBrisko},
        {"Brisko13/21", kBrisko},  {"Brisko14/22", kBrisko},  {"Brisko15/23", kBrisko},  {"Brisko16/24", kBrisko},
        {"Brisko17/25", kBrisko},  {"Brisko18/26", kBrisko},
    };
    const auto differences = regcheck::CheckFamily("Brisko", InitBriskoDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
}

} // namespace
