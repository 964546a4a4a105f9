// Every register of every Kovrin table for both part documents, the part data and the clocks.
#include "KovrinDocs.h"
#include "RegisterTableCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

// Declared by hand with C linkage, which must match the definitions or the test will not link.
extern "C" void InitKovrinDLL();
extern "C" unsigned short GetDLLVersion();

using namespace kovrin;

namespace {

using namespace regcheck;

const RegTexts kVdd100usTexts = {nullptr, nullptr,
                                 "    for (i = 0; i < 350; i++);  // Wait 100us for initialization\r\n",
                                 "    clr  A                     ; Wait 100us for initialization\r\n"
                                 "    djnz ACC,       $\r\n"};

// The order of registers within a record is part of what is expected, because the page bindings
// address registers by position: VDM0CN is 0 and RSTSRC is 1.
const ExpectedPeriph kResetSourcesRec = {
    0, "Reset_Sources_Init", {{"VDM0CN", 0x00, false, false, &kVdd100usTexts}, {"RSTSRC", 0x00}}};
const ExpectedPeriph kTimersRec = {1, "Timer_Init", Zeros({"TCON", "TMOD", "CKCON", "TL0", "TL1", "TH0", "TH1"})};
// SMOD0 starts at 0x0C, both data length bits set, which is the code of the 8-bit data radio.
const ExpectedPeriph kUARTRec = {
    2, "UART_Init", {{"SCON0", 0x00}, {"SBRLL0", 0x00}, {"SBRLH0", 0x00}, {"SMOD0", 0x0C}, {"SBCON0", 0x00}}};
const ExpectedPeriph kVoltageRegRec = {3, "Voltage_Regulator_Init", {{"REG0CN", 0x00}}};
const ExpectedPeriph kPortIORec = {
    4, "Port_IO_Init", {{"P0MDOUT", 0x00}, {"P2MDOUT", 0x00}, {"P3MDOUT", 0x00}, {"GPIOCN", 0x40}}};
// The UART page reads CLKMUL at position 1 and CLKSEL at position 2, so reordering this record
// would break its USB clock. The low bits of OSCICN start at 0, the divide-by-8 setting, which
// agrees with the 1500000 Hz that comes first in kClocks.
const ExpectedPeriph kOscillatorsRec = {
    5, "Oscillator_Init", {{"OSCLCN", 0x00}, {"CLKMUL", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0x80}}};
// IE comes last, at position 5, the number the timer and UART bindings give as ie.
const ExpectedPeriph kInterruptsRec = {6, "Interrupts_Init", Zeros({"IP", "EIE1", "EIP1", "EIE2", "EIP2", "IE"})};

// The records stand in the order of their leading numbers, 0 to 6, and both parts are held to this
// one list.
const ExpectedMap kTables = {&kResetSourcesRec, &kTimersRec,      &kUARTRec,      &kVoltageRegRec,
                             &kPortIORec,       &kOscillatorsRec, &kInterruptsRec};

struct PartRow {
    const char* name;
    UINT resourceId;
    int deviceId;
    const char* docString;
    const char* fileNewName; // the templates are found by it
};
// The trailing spaces count: the file-new name is the text after each newline in the document
// string, space included.
const std::vector<PartRow> kPartRows = {{"Kovrin01", 3721, 0x11, "\nKovrin01 \nKovrin01 ", "Kovrin01 "},
                                        {"Kovrin02", 3722, 0x12, "\nKovrin02 \nKovrin02 ", "Kovrin02 "}};

// The string resource of a template id in the module's resources.
std::string DocString(UINT id) {
    CWinApp app;
    InitKovrinDLL();
    for (const CResourceModule* module : CResourceModule::Registered())
        if (const CString* s = module->FindString(id)) return s->str();
    // A visible word instead of an empty string makes a missing resource easy to tell in the
    // failure message.
    return "(none)";
}

const std::array<int, 5> kClocks = {1500000, 12000000, 88000, 0, 0};

TEST(KovrinTables, EveryKovrinPartDocument) {
    std::vector<ExpectedPart> parts;
    for (const PartRow& row : kPartRows) parts.push_back({row.fileNewName, kTables});
    const auto differences = regcheck::CheckFamily("Kovrin", InitKovrinDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(KovrinTables, EveryPartHasItsResourceDeviceIdAndHeader) {
    // Fatal, so that the loop cannot index past the end of a shorter parts list. Rows and parts
    // are compared by position, so their order must agree too.
    ASSERT_EQ(KovrinParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(KovrinParts()[n].name, want.name);
        EXPECT_EQ(KovrinParts()[n].resourceId, want.resourceId);
        EXPECT_EQ(KovrinParts()[n].deviceId, want.deviceId);
        EXPECT_EQ(DocString(want.resourceId), want.docString);
        auto doc = std::make_unique<CKovrinFamilyDoc>(int(n));
        ASSERT_TRUE(doc->OnNewDocument());
        // Both parts are expected to name the same header, "Kovrin01_defs", so the row's own name
        // is not used here.
        const auto differences = regcheck::NewDocumentDifferences(*doc, want.deviceId, "Kovrin01_defs", kClocks);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

TEST(KovrinTables, InitializePeripheralsRestoresTablesAndClocks) {
    // The argument is a position in the parts list, not a device id, so 1 is the second part.
    auto doc = std::make_unique<CKovrinFamilyDoc>(1); // Kovrin02
    ASSERT_TRUE(doc->OnNewDocument());
    const auto differences = regcheck::ResetDifferences(*doc, kTables, kClocks, "Kovrin02 after reset");
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
}

} // namespace
