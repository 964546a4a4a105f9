// Every register of every Erwold table for every part document the module registers, the part
// data (device ids, packages, CAN/LIN), the clocks, and the page switches an import gets.
#include "ErwoldDocs.h"
#include "ErwoldView.h"
#include "Paging.h"
#include "RegisterTableCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Compares the register tables, part data and clocks of every Erwold part document with expected
// values written out here. Each ExpectedPeriph constant describes one generated init function: its
// registers in order, their reset values and the texts that stand around single registers. kAll
// gathers these constants, and the first test holds every registered part against it. The second
// test checks the rows of kPartRows against ErwoldParts and a fresh document of each part, so both
// lists must keep the same order. The third damages a document and expects InitializePeripherals
// to restore it.
extern "C" void InitErwoldDLL();
extern "C" unsigned short GetDLLVersion();

using namespace erwold;

namespace {

using namespace regcheck;

// Spacing and the CRLF at the end belong to each expected text. Every page switch exists twice,
// once in C and once in assembler, and a change to one needs the same change to the other.
const char* const kConfigC = "    SFRPAGE   = CONFIG_PAGE;\r\n";
const char* const kConfigAsm = "    mov  SFRPAGE,   #CONFIG_PAGE\r\n";
const char* const kActiveC = "    SFRPAGE   = ACTIVE_PAGE;\r\n";
const char* const kActiveAsm = "    mov  SFRPAGE,   #ACTIVE_PAGE\r\n";
const char* const kActive2C = "    SFRPAGE   = ACTIVE2_PAGE;\r\n";
const char* const kActive2Asm = "    mov  SFRPAGE,   #ACTIVE2_PAGE\r\n";

// The four members are the C and the assembler text before a register, then the C and the
// assembler text after it. A register with these texts is written on the configuration page, and
// the registers after it are back on the active page.
const RegTexts kConfigPage = {kConfigC, kConfigAsm, kActiveC, kActiveAsm};
// For a register inside a function that runs on the second active page. With kConfigPage instead,
// the registers after it would be written on the first active page.
const RegTexts kConfigBackTo2 = {kConfigC, kConfigAsm, kActive2C, kActive2Asm};
const RegTexts kCan0Page = {"    SFRPAGE   = CAN0_PAGE;\r\n", "    mov  SFRPAGE,   #CAN0_PAGE\r\n", kActiveC, kActiveAsm};
// Only the two texts before the register are given; the two after it stay null, which means no
// text there. The assembler mask is the same as the C one: 0BFh is the complement of 0x40 in a
// byte.
const RegTexts kWatchdogOff = {"    PCA0MD    &= ~0x40;\r\n", "    anl  PCA0MD,    #0BFh\r\n"};
// The first two members are null because this text follows its register. The OR sets bit 0x40
// alone and so keeps the timebase bits that PCA0MD was given earlier in the function.
const RegTexts kWatchdogOn = {nullptr, nullptr, "    PCA0MD    |= 0x40;\r\n", "    orl  PCA0MD,    #040h\r\n"};

// Tables whose registers all reset to 0x00 and carry no texts, by name.
std::vector<ExpectedReg> Zeros(std::initializer_list<const char*> names) {
    // Only name and value are set for each register; the remaining members keep their defaults, so
    // callers add texts afterwards by index. The order of the names is the order of the registers
    // in the table.
    std::vector<ExpectedReg> regs;
    for (const char* n : names) regs.push_back({n, 0x00});
    return regs;
}

// A counter array: control, mode, six module modes, PWM (on the configuration page and back),
// counter, six compare pairs; every reset value 0x00.
ExpectedPeriph PcaTable(int id, const char* function, std::initializer_list<const char*> names,
                        const RegTexts* pwmTexts) {
    // Index 8 is the PWM register in both arrays: control 0, mode 1, module modes 2 to 7, then
    // PWM. A name added or dropped before it would hang the page switch on a neighbouring
    // register. Only the pointer is kept, so pwmTexts must outlive the table.
    ExpectedPeriph p = {id, function, Zeros(names)};
    p.regs[8].texts = pwmTexts;
    return p;
}

const ExpectedPeriph kResetSources = {0, "Reset_Sources_Init", {{"VDM0CN", 0x80}, {"RSTSRC", 0x00}}};

// PCA0: the watchdog goes off before PCA0MD and on again after PCA0CPL5.
ExpectedPeriph WithWatchdog(ExpectedPeriph p) {
    // Index 1 is PCA0MD. Index 21 is PCA0CPL5, since the low compare byte of module n stands at 11
    // + 2n, here 11 + 10. Everything between them is written with bit 0x40 clear, while PCA0CPH5
    // at index 22 comes after the bit is set again.
    p.regs[1].texts = &kWatchdogOff;
    p.regs[21].texts = &kWatchdogOn;
    return p;
}
const ExpectedPeriph kPCA0 =
    WithWatchdog(PcaTable(1, "PCA0_Init",
                          {"PCA0CN",   "PCA0MD",   "PCA0CPM0", "PCA0CPM1", "PCA0CPM2", "PCA0CPM3",
                           "PCA0CPM4", "PCA0CPM5", "PCA0PWM",  "PCA0L",    "PCA0H",    "PCA0CPL0",
                           "PCA0CPH0", "PCA0CPL1", "PCA0CPH1", "PCA0CPL2", "PCA0CPH2", "PCA0CPL3",
                           "PCA0CPH3", "PCA0CPL4", "PCA0CPH4", "PCA0CPL5", "PCA0CPH5"},
                          &kConfigPage));

// PCA1: the whole function on the second active page, back to the active page at its end.
ExpectedPeriph OnActive2(ExpectedPeriph p) {
    // The prefix switches the page before the first register. The footer replaces the plain end of
    // the function, so it has to carry the closing brace or the ret itself, after the switch back.
    p.cPrefix = kActive2C;
    p.asmPrefix = kActive2Asm;
    p.cFooter = "    SFRPAGE   = ACTIVE_PAGE;\r\n}";
    p.asmFooter = "    mov  SFRPAGE,   #ACTIVE_PAGE\r\n    ret";
    return p;
}
const ExpectedPeriph kPCA1 =
    OnActive2(PcaTable(2, "PCA1_Init",
                       {"PCA1CN", "PCA1MD",                                                    // control
                        "PCA1CPM6", "PCA1CPM7", "PCA1CPM8", "PCA1CPM9", "PCA1CPM10", "PCA1CPM11", // modes
                        "PCA1PWM", "PCA1L", "PCA1H",                                            // PWM, counter
                        "PCA1CPL6", "PCA1CPH6", "PCA1CPL7", "PCA1CPH7", "PCA1CPL8", "PCA1CPH8", // compare
                        "PCA1CPL9", "PCA1CPH9", "PCA1CPL10", "PCA1CPH10", "PCA1CPL11", "PCA1CPH11"},
                       &kConfigBackTo2));

const ExpectedPeriph kTimers = {
    3, "Timer_Init",
    Zeros({"TCON",     "TMOD",     "CKCON",   "TL0",     "TL1",     "TH0",      "TH1",      "TMR2CN",
           "TMR2RLL",  "TMR2RLH",  "TMR2L",   "TMR2H",   "TMR3CN",  "TMR3RLL",  "TMR3RLH",  "TMR3L",
           "TMR3H",    "TMR4CN",   "TMR4CF",  "TMR4CAPL", "TMR4CAPH", "TMR4L",  "TMR4H",    "TMR5CN",
           "TMR5CF",   "TMR5CAPL", "TMR5CAPH", "TMR5L",   "TMR5H"})};
// SMOD0 and SCON1 do not reset to zero, so this table cannot come from Zeros.
const ExpectedPeriph kUART = {
    4, "UART_Init",
    {{"SCON0", 0x00}, {"SMOD0", 0x0C}, {"SBRLL0", 0x00}, {"SBRLH0", 0x00}, {"SBCON0", 0x00}, {"SCON1", 0x40}}};
const ExpectedPeriph kSMBus = {5, "SMBus_Init", {{"SMB0CF", 0x00}, {"SMB0ADR", 0x00}, {"SMB0ADM", 0xFE}}};
const ExpectedPeriph kSPI = {6, "SPI_Init", {{"SPI0CFG", 0x00}, {"SPI0CN", 0x04}, {"SPI0CKR", 0x00}}};
const ExpectedPeriph kADC = {7,
                             "ADC_Init",
                             {{"ADC0MX", 0x3F}, {"ADC0CF", 0xF8}, {"ADC0CN", 0x00}, {"ADC0TK", 0xFF},
                              {"ADC0GTH", 0xFF}, {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}};
const ExpectedPeriph kEMI = {8, "EMIF_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}}};
// LIN0CF is the only register of the function, and the page switch stands around it rather than in
// the function's prefix and footer as for PCA1.
const ExpectedPeriph kLIN = {9, "LIN_Init", {{"LIN0CF", 0x60, false, false, &kConfigPage}}};
const ExpectedPeriph kCAN = {10, "CAN_Init", {{"CAN0CFG", 0x00, false, false, &kCan0Page}}};
const ExpectedPeriph kComparators = {11,
                                     "Comparator_Init",
                                     {{"CPT0CN", 0x00}, {"CPT0MX", 0xFF}, {"CPT0MD", 0x02},
                                      {"CPT1CN", 0x00}, {"CPT1MX", 0xFF}, {"CPT1MD", 0x02},
                                      {"CPT2CN", 0x00}, {"CPT2MX", 0xFF}, {"CPT2MD", 0x02}}};
// The reset sources' two registers again, then its own RSTSRC with index 1.
const ExpectedPeriph kCompResetSource = {
    12,
    "Comparator_Reset_Source_Init",
    {{"VDM0CN", 0x80}, {"RSTSRC", 0x00}, {"RSTSRC", 0x00, false, false, nullptr, 1}}};
const ExpectedPeriph kVoltageRef = {13, "Voltage_Reference_Init", {{"REF0CN", 0x00}}};
const ExpectedPeriph kVoltageReg = {14, "Voltage_Regulator_Init", {{"REG0CN", 0x10}}};
const ExpectedPeriph kPortIO = {15,
                                "Port_IO_Init",
                                {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P2MDIN", 0xFF}, {"P3MDIN", 0xFF},
                                 {"P0MDOUT", 0},   {"P1MDOUT", 0},   {"P2MDOUT", 0},   {"P3MDOUT", 0},
                                 {"P4MDOUT", 0},   {"P0SKIP", 0},    {"P1SKIP", 0},    {"P2SKIP", 0},
                                 {"P3SKIP", 0},    {"XBR0", 0},      {"XBR1", 0},      {"XBR2", 0},
                                 {"XBR3", 0},      {"P0MAT", 0xFF},  {"P1MAT", 0xFF},  {"P2MAT", 0xFF},
                                 {"P3MAT", 0xFF},  {"P0MASK", 0},    {"P1MASK", 0},    {"P2MASK", 0},
                                 {"P3MASK", 0}}};
const ExpectedPeriph kOscillators = {
    16, "Oscillator_Init", {{"OSCXCN", 0x00}, {"CLKMUL", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0xC0}}};
// IT01CF switches to the configuration page and back before IE. IE stands last, so the priorities,
// the extended enables and the pin selection come before the register that holds the 8051's global
// interrupt enable.
const ExpectedPeriph kInterrupts = {17,
                                    "Interrupts_Init",
                                    {{"IP", 0x00}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"EIE2", 0x00}, {"EIP2", 0x00},
                                     {"IT01CF", 0x00, false, false, &kConfigPage}, {"IE", 0x00}}};

// Every part builds all eighteen, whatever its package and features.
const ExpectedMap kAll = {&kResetSources, &kPCA0,         &kPCA1,      &kTimers,      &kUART,        &kSMBus,
                          &kSPI,          &kADC,          &kEMI,       &kLIN,         &kCAN,         &kComparators,
                          &kCompResetSource, &kVoltageRef, &kVoltageReg, &kPortIO,    &kOscillators, &kInterrupts};

// The part table: name, resource id, device id, pins, CAN and LIN.
struct PartRow {
    const char* name;
    UINT resourceId;
    int deviceId;
    int pins;
    bool canLin;
};
// The position in this list is the index given to CErwoldFamilyDoc, so a row in the wrong place
// compares one part with another's document. CAN and LIN belong to the even device ids in the
// second run and to 0x54 in the first.
const std::vector<PartRow> kPartRows = {
    {"Erwold01", 7475, 0x54, 48, true},  {"Erwold02", 7476, 0x55, 48, false}, {"Erwold03", 7477, 0x62, 32, true},
    {"Erwold04", 7478, 0x63, 32, false}, {"Erwold05", 7479, 0x64, 48, true},  {"Erwold06", 7480, 0x65, 48, false},
    {"Erwold07", 7481, 0x66, 32, true},  {"Erwold08", 7482, 0x67, 32, false}, {"Erwold09", 7483, 0x68, 40, true},
    {"Erwold10", 7484, 0x69, 40, false}, {"Erwold11", 7485, 0x6A, 40, true},  {"Erwold12", 7486, 0x6B, 40, false},
};

std::unique_ptr<CErwoldFamilyDoc> NewDoc(int partIndex) {
    auto doc = std::make_unique<CErwoldFamilyDoc>(partIndex);
    // A non-fatal check, because the ASSERT macros of GoogleTest return without a value and cannot
    // stand in a function that returns a pointer. The caller gets the document even if this fails.
    EXPECT_TRUE(doc->OnNewDocument());
    return doc;
}

} // namespace

TEST(ErwoldTables, EveryErwoldPartDocument) {
    std::vector<ExpectedPart> parts;
    // Every part gets the same kAll, so a register that differs on one package or feature set
    // needs its own map here.
    for (const PartRow& row : kPartRows) parts.push_back({row.name, kAll});
    const auto differences = regcheck::CheckFamily("Erwold", InitErwoldDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(ErwoldTables, EveryPartHasItsDeviceIdPackageFeaturesAndHeader) {
    // Fatal, because the loop below indexes ErwoldParts by the rows of kPartRows and would read
    // past its end if it were shorter.
    ASSERT_EQ(ErwoldParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(ErwoldParts()[n].name, want.name);
        EXPECT_EQ(ErwoldParts()[n].resourceId, want.resourceId);
        EXPECT_EQ(Is48PinDevice(want.deviceId), want.pins == 48);
        EXPECT_EQ(Is40PinDevice(want.deviceId), want.pins == 40);
        EXPECT_EQ(IsCanLinDevice(want.deviceId), want.canLin);
        auto doc = NewDoc(int(n));
        EXPECT_EQ(doc->deviceId, want.deviceId);
        // The header name is that of the first part on all twelve; Erwold12 expects Erwold01_defs
        // too.
        EXPECT_EQ(doc->deviceData.headerName.str(), "Erwold01_defs");
        EXPECT_EQ(doc->deviceData.cInclude.str(), "#include \"compiler_defs.h\"\r\n");
        EXPECT_EQ(doc->deviceData.codeFormat, 0);
        const int clocks[5] = {187500, 24000000, 0, 0, 0};
        for (int c = 0; c < 5; ++c) EXPECT_EQ(doc->clocks[c], clocks[c]) << "clock " << c;
        // Find returns -1 when the text is absent. The document has not been changed yet, so its
        // code must hold the empty configuration remark.
        EXPECT_NE(doc->GenerateCode().Find("// Empty configuration"), -1);
    }
    // The ids between the two runs belong to no Erwold part: 32 pins, no CAN or LIN.
    for (int id : {0x56, 0x61, 0x6C, 0}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Is48PinDevice(id) || Is40PinDevice(id) || IsCanLinDevice(id));
    }
}

TEST(ErwoldTables, InitializePeripheralsRestoresTablesAndClocks) {
    auto doc = NewDoc(3); // Erwold04
    const int changed[5] = {1, 2, 3, 4, 5};
    std::copy(changed, changed + 5, doc->clocks);
    // Index 16 of the port table is XBR3, which resets to 0. The names are qualified because
    // erwold and the unnamed namespace above both have a kPortIO and a kPCA1. This and the next
    // two lines damage a value, a text and a whole entry, so the reset has to rebuild the map and
    // not just the register values.
    doc->deviceData.periphs[erwold::kPortIO].regs[16].value = 0x55;
    doc->deviceData.periphs[erwold::kPCA1].cPrefix.Empty();
    doc->deviceData.periphs.erase(erwold::kCAN);
    doc->deviceData.codeFormat = 1;
    doc->InitializePeripherals();
    const int clocks[5] = {187500, 24000000, 0, 0, 0};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(doc->clocks[c], clocks[c]) << "clock " << c;
    // The code format is the one change that survives the reset, unlike the clocks and tables.
    EXPECT_EQ(doc->deviceData.codeFormat, 1);
    // The reset does not keep the 0x63 that the new document of Erwold04 had; the expected id
    // afterwards is 99, which is in no row of kPartRows.
    EXPECT_EQ(doc->deviceId, 99);
    const auto differences = regcheck::CompareMap(doc->deviceData.periphs, kAll, "Erwold04 after reset");
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
}
