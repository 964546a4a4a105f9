// Every register of every Helvik table for every part document the module registers, the part
// data (template ids, device ids, packages, CAN/LIN), the document defaults and the header names.
#include "HelvikDocs.h"
#include "HelvikView.h"
#include "RegisterTableCheck.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Declared by hand with C linkage, which must match the definition or the test will not link.
extern "C" void InitHelvikDLL();

using namespace helvik;

namespace {

using regcheck::ExpectedMap;
using regcheck::ExpectedPart;
using regcheck::ExpectedPeriph;
using regcheck::ExpectedReg;
using regcheck::RegTexts;

// The four texts are C and assembly before the register is written, then C and assembly after it.
// Here they select the configuration page and return to the active one.
const RegTexts kConfigPage = {"    SFRPAGE   = CONFIG_PAGE;\r\n", "    mov  SFRPAGE,   #CONFIG_PAGE\r\n",
                              "    SFRPAGE   = ACTIVE_PAGE;\r\n", "    mov  SFRPAGE,   #ACTIVE_PAGE\r\n"};
const RegTexts kCanPage = {"    SFRPAGE   = CAN0_PAGE;\r\n", "    mov  SFRPAGE,   #CAN0_PAGE\r\n",
                           "    SFRPAGE   = ACTIVE_PAGE;\r\n", "    mov  SFRPAGE,   #ACTIVE_PAGE\r\n"};
// Clears bit 6 ahead of the PCA0MD write. The two languages must agree: ~0x40 in a byte is 0xBF,
// the 0BFh of the assembly line.
const RegTexts kWdtOff = {"    PCA0MD    &= ~0x40;\r\n", "    anl  PCA0MD,    #0BFh\r\n"};
// The two nulls mean no text before the write; the watchdog bit is set again only after PCA0CPL5
// has been written.
const RegTexts kWdtOn = {nullptr, nullptr, "    PCA0MD    |= 0x40;\r\n", "    orl  PCA0MD,    #040h\r\n"};

// A table as the register list reads: "NAME RESET" pairs in position order; a name followed by
// "@config", "@can", "@wdtoff", "@wdton" carries those texts, "#1" an index of its own.
struct Table {
    int id;
    const char* function;
    const char* regs;
};
// Adjacent literals are joined without a separator, so each continued piece must end in a space;
// otherwise "00" and the next name would be read as one word. Order matters too, since a
// register's place in the string is its position.
const Table kTables[] = {
    {0, "Reset_Sources_Init", "VDM0CN 80 RSTSRC 00"},
    {1, "PCA_Init",
     "PCA0CN 00 PCA0MD@wdtoff 00 PCA0CPM0 00 PCA0CPM1 00 PCA0CPM2 00 PCA0CPM3 00 PCA0CPM4 00 PCA0CPM5 00 "
     "PCA0PWM@config 00 PCA0L 00 PCA0H 00 PCA0CPL0 00 PCA0CPH0 00 PCA0CPL1 00 PCA0CPH1 00 PCA0CPL2 00 PCA0CPH2 00 "
     "PCA0CPL3 00 PCA0CPH3 00 PCA0CPL4 00 PCA0CPH4 00 PCA0CPL5@wdton 00 PCA0CPH5 00"},
    {2, "Timer_Init",
     "TCON 00 TMOD 00 CKCON 00 TL0 00 TL1 00 TH0 00 TH1 00 TMR2CN 00 TMR2RLL 00 TMR2RLH 00 TMR2L 00 TMR2H 00 "
     "TMR3CN 00 TMR3RLL 00 TMR3RLH 00 TMR3L 00 TMR3H 00"},
    {3, "UART_Init", "SCON0 00 SMOD0 0C SBRLL0 00 SBRLH0 00 SBCON0 00"},
    {4, "SMBus_Init", "SMB0CF 00 SMB0ADR 00 SMB0ADM FE"},
    {5, "SPI_Init", "SPI0CFG 00 SPI0CN 04 SPI0CKR 00"},
    {6, "ADC_Init", "ADC0MX 3F ADC0CF F8 ADC0CN 00 ADC0TK FF ADC0GTH FF ADC0GTL FF ADC0LTH 00 ADC0LTL 00"},
    {7, "EMIF_Init", "EMI0CF 03 EMI0TC FF"},
    {8, "LIN_Init", "LIN0CF@config 00"},
    {9, "CAN_Init", "CAN0CFG@can 00"},
    {10, "Comparator_Init", "CPT0CN 00 CPT0MX FF CPT0MD 02 CPT1CN 00 CPT1MX FF CPT1MD 02"},
    {11, "Comparator_Reset_Source_Init", "VDM0CN 80 RSTSRC 00 RSTSRC#1 00"},
    {12, "Voltage_Reference_Init", "REF0CN 00"},
    {13, "Voltage_Regulator_Init", "REG0CN 10"},
    {14, "Port_IO_Init",
     "P0MDIN FF P1MDIN FF P2MDIN FF P3MDIN FF P0MDOUT 00 P1MDOUT 00 P2MDOUT 00 P3MDOUT 00 P4MDOUT 00 "
     "P0SKIP 00 P1SKIP 00 P2SKIP 00 P3SKIP 00 XBR0 00 XBR1 00 XBR2 00 P0MAT FF P1MAT FF P2MAT FF P3MAT FF "
     "P0MASK 00 P1MASK 00 P2MASK 00 P3MASK 00"},
    {15, "Oscillator_Init", "OSCXCN 00 CLKMUL 00 CLKSEL 00 OSCICN C0"},
    {16, "Interrupts_Init", "IP 00 EIE1 00 EIP1 00 EIE2 00 EIP2 00 IT01CF@config 00 IE 00"},
};

// The expected tables, built once from the text above (the names outlive the checks).
const ExpectedMap& AllTables() {
    // ExpectedReg and the map keep raw pointers into these containers. A deque does not move its
    // elements when it grows at the end; a vector would, and short strings store their characters
    // inside the moved object.
    static std::deque<std::string> names;
    static std::deque<ExpectedPeriph> periphs;
    static ExpectedMap all;
    if (!all.empty()) return all;
    for (const Table& t : kTables) {
        ExpectedPeriph p{t.id, t.function, {}};
        std::istringstream in(t.regs);
        std::string word, reset;
        while (in >> word >> reset) {
            // Resets are hexadecimal without a prefix, so "F8" becomes 248.
            ExpectedReg r{nullptr, std::stoi(reset, nullptr, 16)};
            const auto mark = word.find_first_of("@#");
            // "PCA0CPL5@wdton" has its mark at 8, giving the tag "@wdton" and the name "PCA0CPL5".
            // "RSTSRC#1" has it at 6: no texts, index 1. The tag is copied out before the word is
            // cut.
            if (mark != std::string::npos) {
                const std::string tag = word.substr(mark);
                r.texts = tag == "@config" ? &kConfigPage : tag == "@can" ? &kCanPage : tag == "@wdtoff" ? &kWdtOff
                          : tag == "@wdton"  ? &kWdtOn : nullptr;
                if (tag[0] == '#') r.index = std::stoi(tag.substr(1));
                word.resize(mark);
            }
            // The name is stored first because word is overwritten by the next read, which would
            // change the text behind the pointer.
            r.name = names.emplace_back(word).c_str();
            p.regs.push_back(r);
        }
        all.push_back(&periphs.emplace_back(std::move(p)));
    }
    return all;
}

// The part table: name, template id, device id, pins, EMIF, CAN and LIN.
struct PartRow {
    const char* name;
    UINT templateId;
    int deviceId;
    int pins;
    bool emif, canLin;
};
// Rows must stand in the order of HelvikParts(), as the tests use the row number as the part
// index.
const std::vector<PartRow> kPartRows = {
    {"Helvik01", 14000, 199, 48, true, true},  {"Helvik02", 14002, 200, 48, true, false},
    {"Helvik03", 14004, 201, 32, false, true}, {"Helvik04", 14006, 202, 32, false, false},
    {"Helvik05", 14009, 203, 48, true, true},  {"Helvik06", 14012, 204, 48, true, false},
    {"Helvik07", 14015, 205, 32, false, true}, {"Helvik08", 14017, 206, 32, false, false},
    {"Helvik09", 14019, 76, 40, true, true},   {"Helvik10", 14021, 77, 40, true, false},
    {"Helvik11", 14423, 78, 40, true, true},   {"Helvik12", 14425, 79, 40, true, false},
};

// EXPECT_TRUE does not stop the test, so the document is returned even when its setup fails.
std::unique_ptr<CHelvikFamilyDoc> NewDoc(int partIndex) {
    auto doc = std::make_unique<CHelvikFamilyDoc>(partIndex);
    EXPECT_TRUE(doc->OnNewDocument());
    return doc;
}

} // namespace

// Every part is held to the same seventeen tables, whatever its package or features, so a part
// without LIN must still carry the LIN table.
TEST(HelvikTables, EveryHelvikPartDocumentBuildsAllSeventeen) {
    std::vector<ExpectedPart> parts;
    for (const PartRow& row : kPartRows) parts.push_back({row.name, AllTables()});
    const auto differences = regcheck::CheckFamily("Helvik", InitHelvikDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
}

TEST(HelvikTables, EveryPartHasItsIdsPackageFeaturesAndDefaults) {
    // Has to be an ASSERT: the loop indexes HelvikParts() by row number and would run past the end
    // of a shorter list.
    ASSERT_EQ(HelvikParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(HelvikParts()[n].name, want.name);
        EXPECT_EQ(HelvikParts()[n].resourceId, want.templateId);
        // There is no separate test for 32 pins; such a part passes by failing both the 48 and the
        // 40 pin test.
        EXPECT_EQ(Is48PinPart(want.deviceId), want.pins == 48);
        EXPECT_EQ(Is40PinPart(want.deviceId), want.pins == 40);
        EXPECT_EQ(IsCanLinPart(want.deviceId), want.canLin);
        auto doc = NewDoc(int(n));
        EXPECT_EQ(doc->deviceId, want.deviceId);
        EXPECT_EQ(doc->deviceData.headerName.str(), "Helvik01_defs");
        EXPECT_EQ(doc->deviceData.cInclude.str(), "#include \"compiler_defs.h\"\r\n");
        EXPECT_EQ(doc->deviceData.codeFormat, 0);
        const int clocks[5] = {187500, 24000000, 0, 0, 0};
        for (int c = 0; c < 5; ++c) EXPECT_EQ(doc->clocks[c], clocks[c]) << "clock " << c;
        // Find returns -1 when the text is absent, so a new document must generate code that
        // declares itself empty.
        EXPECT_NE(doc->GenerateCode().Find("// Empty configuration"), -1);
    }
}

TEST(HelvikTables, PackageTestsRefuseOtherIds) {
    // 75 and 80 lie just outside the 40-pin ids 76 to 79, and 198 and 207 just outside 199 to 206,
    // so a range test that is off by one fails here.
    for (int id : {0, 75, 80, 198, 207, 84, 116}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Is48PinPart(id) || Is40PinPart(id) || IsCanLinPart(id));
    }
}

// Damages a document in three ways, through its clocks, one register value and a missing record,
// then expects the reset to undo them while the device id stays.
TEST(HelvikTables, InitializePeripheralsRestoresTablesAndClocks) {
    auto doc = NewDoc(10); // Helvik11
    const int changed[5] = {1, 2, 3, 4, 5};
    std::copy(changed, changed + 5, doc->clocks);
    // Position 15 of the port I/O table is XBR2, whose reset value is 0.
    doc->deviceData.periphs[kPortIO].regs[15].value = 0x40;
    // With the whole record gone, a reset that merely rewrote the values of existing records would
    // not pass; the LIN table has to be built anew.
    doc->deviceData.periphs.erase(kLIN);
    doc->InitializePeripherals();
    const int clocks[5] = {187500, 24000000, 0, 0, 0};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(doc->clocks[c], clocks[c]) << "clock " << c;
    EXPECT_EQ(doc->deviceId, 78);
    const auto differences = regcheck::CompareMap(doc->deviceData.periphs, AllTables(), "Helvik11 after reset");
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
}
