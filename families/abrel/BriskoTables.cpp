// Register tables of the Brisko parts and their build order.
#include "AbrelDocs.h"
#include "StandardTables.h"

namespace abrel {

namespace {

// The switch to one SFR page before a register, in C and assembler.
struct Page {
    // Both members point at string literals made by the macro below, so a Page can be copied
    // freely and nothing has to be released.
    const char* c;
    const char* asmText;
};
// The # operator turns the argument into text and the adjacent literals join: SFR_PAGE(LCD0_PAGE)
// gives "    SFRPAGE   = LCD0_PAGE;" for C.
#define SFR_PAGE(name) Page{"    SFRPAGE   = " #name ";", "    mov  SFRPAGE,   #" #name}
constexpr Page kPgLCD = SFR_PAGE(LCD0_PAGE);
constexpr Page kPgDMA = SFR_PAGE(DMA0_PAGE);
constexpr Page kPgAES = SFR_PAGE(AES0_PAGE);
constexpr Page kPgENC = SFR_PAGE(ENC0_PAGE);
constexpr Page kPgDPPE = SFR_PAGE(DPPE_PAGE);
constexpr Page kPgConfig = SFR_PAGE(CONFIG_PAGE);
constexpr Page kPgLegacy = SFR_PAGE(LEGACY_PAGE);
#undef SFR_PAGE

// A register off the legacy page: its page switch before, the switch back after.
RegDef On(const Page& page, const char* sfr, BYTE reset, bool emitOr = false) {
    // Since a row restores the legacy page itself, rows can be reordered or left out without
    // disturbing the page of their neighbours.
    return {sfr, reset, emitOr, page.c, page.asmText, kPgLegacy.c, kPgLegacy.asmText};
}

} // namespace

void CAbrelFamilyDoc::InitDCDCBuckConv() {
    // Fills the same kDCDC key and function name as InitDCDCConv, so a document should be built
    // with one of the two. All four registers sit on the DPPE page here.
    Insert(BuildPeriph(kDCDC, "DC_DC_Converter_Init",
                       {On(kPgDPPE, "DC0CN", 0x03), On(kPgDPPE, "DC0CF", 0x0B), On(kPgDPPE, "DC0MD", 0x40),
                        On(kPgDPPE, "DC0RDY", 0x1F)}));
}

void CAbrelFamilyDoc::InitBriskoIREF() {
    Insert(BuildPeriph(kIREF, "IREF_Init", {{"IREF0CN", 0x00}, {"IREF0CF", 0x00}}));
}

void CAbrelFamilyDoc::InitBriskoPortIO() {
    RegDefs regs = PortIORegs(0x00, true);
    // Replaces the three rows by position, keeping their names but resetting them to 0x00 and
    // adding page lines. The positions depend on the row order of PortIORegs.
    for (int pos : {9, 10, 11}) regs[size_t(pos)] = On(kPgConfig, regs[size_t(pos)].name, 0x00); // PnDRV
    // The extra ports go at the end, so the positions of the rows from PortIORegs do not shift;
    // code that addresses those rows by index continues to work.
    regs.insert(regs.end(), {On(kPgConfig, "P3MDIN", 0xFF),
                            On(kPgConfig, "P4MDIN", 0xFF),
                            On(kPgConfig, "P5MDIN", 0xFF),
                            On(kPgConfig, "P6MDIN", 0xFF),
                            On(kPgConfig, "P3MDOUT", 0x00),
                            On(kPgConfig, "P4MDOUT", 0x00),
                            On(kPgConfig, "P5MDOUT", 0x00),
                            On(kPgConfig, "P6MDOUT", 0x00),
                            On(kPgConfig, "P7MDOUT", 0x00),
                            On(kPgConfig, "P3DRV", 0x00),
                            On(kPgConfig, "P4DRV", 0x00),
                            On(kPgConfig, "P5DRV", 0x00),
                            On(kPgConfig, "P6DRV", 0x00),
                            On(kPgConfig, "P7DRV", 0x00)});
    Periph p = BuildPeriph(kPortIO, "Port_IO_Init", regs);
    // On LCD parts the function starts with a switch to CONFIG_PAGE, before any register is
    // written. The paged rows still bring their own switch.
    if (HasLCD()) {
        p.cPrefix = Lines({kPgConfig.c});
        p.asmPrefix = Lines({kPgConfig.asmText});
    }
    Insert(std::move(p));
}

void CAbrelFamilyDoc::InitEncoder() {
    Insert(BuildPeriph(kEncoder, "Encoder_Init", {On(kPgENC, "ENC0CN", 0x00)}));
}

void CAbrelFamilyDoc::InitAES() {
    Insert(BuildPeriph(kAES, "AES_Init", {On(kPgAES, "AESBCF", 0x00), On(kPgAES, "AESDCF", 0x00)}));
}

void CAbrelFamilyDoc::InitDMA() {
    // All rows are on the DMA page, and DMA0EN alone sets emitOr. The table order fixes the
    // position of each register in the record.
    Insert(BuildPeriph(kDMA, "DMA_Init",
                       {On(kPgDMA, "DMA0SEL", 0x00), On(kPgDMA, "DMA0NCF", 0x00), On(kPgDMA, "DMA0MINT", 0x00),
                        On(kPgDMA, "DMA0INT", 0x00), On(kPgDMA, "DMA0NMD", 0x00), On(kPgDMA, "DMA0EN", 0x00, true),
                        On(kPgDMA, "DMA0NBAH", 0x00), On(kPgDMA, "DMA0NBAL", 0x00), On(kPgDMA, "DMA0NAOH", 0x00),
                        On(kPgDMA, "DMA0NAOL", 0x00), On(kPgDMA, "DMA0NSZH", 0x00), On(kPgDMA, "DMA0NSZL", 0x00)}));
}

void CAbrelFamilyDoc::InitLCD() {
    // The first four rows set emitOr; the contrast, bias, clock divider and toggle rows leave it
    // at its default of false.
    Insert(BuildPeriph(kLCD, "LCD_Init",
                       {On(kPgLCD, "LCD0CN", 0x00, true), On(kPgLCD, "LCD0MSCN", 0x20, true),
                        On(kPgLCD, "LCD0MSCF", 0xFD, true), On(kPgLCD, "LCD0PWR", 0x09, true),
                        On(kPgLCD, "LCD0CNTRST", 0x00), On(kPgLCD, "LCD0VBMCN", 0x00), On(kPgLCD, "LCD0CLKDIVH", 0x00),
                        On(kPgLCD, "LCD0CLKDIVL", 0x00), On(kPgLCD, "LCD0TOGR", 0x00)}));
}

// Order() and IsBrisko() must already give their final answers when this runs, since the shared
// Init methods called here pick reset values and page lines by them. Port I/O, current reference
// and DC-DC converter use Brisko versions in place of the shared ones.
void CAbrelFamilyDoc::BuildBrisko() {
    InitUART();
    InitTimer();
    InitComparators();
    InitInterrupts();
    InitSMBus();
    InitADC();
    InitBriskoPortIO();
    InitOscillator();
    InitPCA();
    InitVoltageRef();
    InitSPI();
    InitBriskoIREF();
    InitEMI();
    InitResetSources();
    InitDCDCBuckConv();
    InitEncoder();
    InitAES();
    InitDMA();
    // Without an LCD no kLCD record is inserted, so code that looks it up has to expect that it is
    // absent.
    if (HasLCD()) InitLCD();
}

} // namespace abrel
