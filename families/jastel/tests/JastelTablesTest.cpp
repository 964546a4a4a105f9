// Every register of every Jastel table for every part document the module registers, the part
// data (resource ids, device ids, packages, the ADC parts), the clocks and the import fix-up of
// the two reset records.
#include "DeviceDocument.h"
#include "JastelDocs.h"
#include "JastelView.h"
#include "RegisterTableCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

// Both entry points are declared by hand. With C linkage the name carries no parameter types, so
// the linker does not notice if a signature here and its definition drift apart.
extern "C" void InitJastelDLL();
extern "C" unsigned short GetDLLVersion();

using namespace jastel;

namespace {

using namespace regcheck;

// The order of the registers counts: the import test below reaches WDTCN of this record as regs[0]
// and RSTSRC as regs[1].
const ExpectedPeriph kResetSourcesRec = {0, "Reset_Sources_Init", {{"WDTCN", 0x07}, {"RSTSRC", 0x00}}};
const ExpectedPeriph kTimersRec = {1, "Timer_Init",
                                   Zeros({"CKCON", "TCON", "TMOD", "TL0", "TL1", "TH0", "TH1", "T2CON", "RCAP2L",
                                          "RCAP2H", "TL2", "TH2"})};
const ExpectedPeriph kUARTRec = {3, "UART_Init", Zeros({"PCON", "SCON"})};
const ExpectedPeriph kSPIRec = {5, "SPI_Init", Zeros({"SPI0CFG", "SPI0CN", "SPI0CKR"})};
// ADC0CF does not start at zero. In the masks of the radio code test, 0x60 is the SAR clock radio
// 1624 (0x60 under 0xE0) together with gain code 0, radio 1615.
const ExpectedPeriph kADCRec = {6,
                                "ADC_Init",
                                {{"AMX0SL", 0x00}, {"ADC0CF", 0x60}, {"ADC0CN", 0x00}, {"ADC0GTH", 0xFF},
                                 {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}};
const ExpectedPeriph kComparatorsRec = {9, "Comparator_Init", Zeros({"CPT0CN", "CPT1CN"})};
// RSTSRC stands in this record twice, at positions 1 and 2. The import test expects the comparator
// reset bit in the first entry and 0x00 in the second, so the two must not be merged or swapped.
const ExpectedPeriph kCompResetSourceRec = {
    10, "Comparator_Reset_Source_Init", {{"WDTCN", 0x07}, {"RSTSRC", 0x00}, {"RSTSRC", 0x00, false, false, nullptr, 1}}};
const ExpectedPeriph kVoltageRefRec = {11, "Voltage_Reference_Init", {{"REF0CN", 0x00}}};
const ExpectedPeriph kPortIORec = {12,
                                   "Port_IO_Init",
                                   {{"PRT0MX", 0x00}, {"PRT1MX", 0x00}, {"PRT2MX", 0x00}, {"PRT0CF", 0x00},
                                    {"PRT1CF", 0x00}, {"PRT2CF", 0x00}, {"PRT3CF", 0x00}, {"P0MODE", 0xFF},
                                    {"P1MODE", 0xFF}, {"P2MODE", 0xFF}, {"P3MODE", 0xFF}}};
// OSCXCN 0x30 is the external mode radio 15067 with frequency control 0. OSCICN 0x04 has its two
// frequency bits clear, which is radio 15057.
const ExpectedPeriph kOscillatorsRec = {13, "Oscillator_Init", {{"OSCXCN", 0x30}, {"OSCICN", 0x04}}};
const ExpectedPeriph kInterruptsRec = {14, "Interrupts_Init", Zeros({"IE", "IP", "EIE1", "EIE2", "EIP1", "EIP2"})};

// Every part builds the same map, the parts without ADC commands included.
const ExpectedMap kTables = {&kResetSourcesRec, &kTimersRec,          &kUARTRec,       &kSPIRec,
                             &kADCRec,          &kComparatorsRec,     &kCompResetSourceRec, &kVoltageRefRec,
                             &kPortIORec,       &kOscillatorsRec,     &kInterruptsRec};

// What one part must report: pins is the expected result of MuxPins and adc that of HasAdcCommand,
// both asked with the device id alone.
struct PartRow {
    const char* name;
    UINT resourceId;
    int deviceId;
    int pins;
    bool adc;
};
// The position of a row is also the index into JastelParts() and the number given to the
// document's constructor, so the rows must keep the order of that table. Pins and ADC vary
// independently: Jastel04 has 22 pins with an ADC, Jastel06 has 24 without, and Jastel07 has 22
// and no ADC.
const std::vector<PartRow> kPartRows = {
    {"Jastel02", 1838, 0xC0, 24, true},  {"Jastel03", 1839, 0xC1, 24, true},  {"Jastel04", 1840, 0xC2, 22, true},
    {"Jastel05", 1841, 0xC3, 24, true},  {"Jastel06", 1842, 0xC4, 24, false}, {"Jastel07", 1843, 0xC5, 22, false},
    {"Jastel08", 1844, 0xC6, 24, false},
};

// The same five values are expected on every part, both in a new document and after a reset of the
// peripherals.
const std::array<int, 5> kClocks = {2000000, 16000000, 0, 0, 0};

// The checker gathers its differences in a list and the test expects that list to be empty, so a
// failure prints the report of what was found instead of a bare mismatch.
TEST(JastelTables, EveryJastelPartDocument) {
    std::vector<ExpectedPart> parts;
    for (const PartRow& row : kPartRows) parts.push_back({row.name, kTables});
    const auto differences = regcheck::CheckFamily("Jastel", InitJastelDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(JastelTables, EveryPartHasItsDeviceIdPackageAndHeader) {
    // The sizes must agree before the loop, which indexes JastelParts() by the row number.
    ASSERT_EQ(JastelParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(JastelParts()[n].name, want.name);
        EXPECT_EQ(JastelParts()[n].resourceId, want.resourceId);
        EXPECT_EQ(JastelParts()[n].deviceId, want.deviceId);
        EXPECT_EQ(MuxPins(want.deviceId), want.pins);
        EXPECT_EQ(HasAdcCommand(want.deviceId), want.adc);
        auto doc = std::make_unique<CJastelFamilyDoc>(int(n));
        ASSERT_TRUE(doc->OnNewDocument());
        const auto differences = regcheck::NewDocumentDifferences(*doc, want.deviceId, "Jastel01_defs", kClocks);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

// 0xBF and 0xC7 are the neighbours of the family's range 0xC0 to 0xC6, so a bound that is off by
// one shows up here. An unknown id gets the larger pin count, 24, and no ADC.
TEST(JastelTables, DeviceIdsOutsideTheFamilyHaveNoAdcCommand) {
    for (int id : {0xBF, 0xC7, 0x00, -1}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(HasAdcCommand(id));
        EXPECT_EQ(MuxPins(id), 24);
    }
}

TEST(JastelTables, InitializePeripheralsRestoresTablesAndClocks) {
    // Index 5 is Jastel07, a part with 22 pins and no ADC command. Its reset must still bring back
    // the full map, the ADC record included.
    auto doc = std::make_unique<CJastelFamilyDoc>(5);
    ASSERT_TRUE(doc->OnNewDocument());
    const auto differences = regcheck::ResetDifferences(*doc, kTables, kClocks, "Jastel07 after reset");
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
}

// Values an import wrote by name into both reset records; the fix-up keeps only what the pages
// would store.
struct ImportCase {
    // The first two bytes are the imported values, the next three the values expected after the
    // fix-up. The flags say which extra code texts WDTCN of the reset record must then carry.
    BYTE wdtcn, rstsrc;
    BYTE wantWdtcn, wantRstsrc, wantCompRstsrc;
    bool disableTexts;
    bool lockoutTexts = false;
};
// In the third row 0x24 is split by bit: 0x04 stays in the reset record and 0x20 goes to the
// comparator record. In the last row 0xFF does not stay as the value of WDTCN, which returns to
// 0x07; the lockout write lives on in the text before it.
const ImportCase kImportCases[] = {
    {0x07, 0x00, 0x07, 0x00, 0x00, false}, // nothing imported
    {0xDE, 0x04, 0xDE, 0x04, 0x00, true},  // disabled watchdog, missing clock detector
    {0x05, 0x24, 0x05, 0x04, 0x24, false}, // comparator reset moves to its own record
    {0xFF, 0x20, 0x07, 0x00, 0x20, false, true}, // lockout at the reset interval
};

TEST(JastelTables, ImportFixupOfTheResetRecords) {
    for (const ImportCase& c : kImportCases) {
        SCOPED_TRACE(testing::Message() << int(c.wdtcn) << " " << int(c.rstsrc));
        CJastelFamilyDoc doc(0);
        ASSERT_TRUE(doc.OnNewDocument());
        auto& reset = doc.deviceData.periphs[kResetSources].regs;
        auto& comp = doc.deviceData.periphs[kCompResetSource].regs;
        // An import by name reaches every entry of that name, so the test fills both WDTCN entries
        // and all three RSTSRC entries before it calls the fix-up.
        reset[0].value = comp[0].value = c.wdtcn;
        reset[1].value = comp[1].value = comp[2].value = c.rstsrc;
        FixImportedResetRecords(doc);
        EXPECT_EQ(reset[0].value, c.wantWdtcn);
        EXPECT_EQ(reset[1].value, c.wantRstsrc);
        // Whatever was imported, WDTCN of the comparator record goes back to 0x07 and its second
        // RSTSRC to 0x00.
        EXPECT_EQ(comp[0].value, 0x07);
        EXPECT_EQ(comp[1].value, c.wantCompRstsrc);
        EXPECT_EQ(comp[2].value, 0x00);
        // Comparing to a bool lets one line check both ways: the text must be there when the flag
        // is set and absent when it is clear. Spacing and line ends are part of the match, for C
        // and for assembler alike.
        EXPECT_EQ(reset[0].cAfter == "    WDTCN     = 0xAD;\r\n", c.disableTexts);
        EXPECT_EQ(reset[0].asmAfter == "    mov  WDTCN,     #0ADh\r\n", c.disableTexts);
        EXPECT_EQ(reset[0].cBefore == "    WDTCN     = 0xFF;\r\n", c.lockoutTexts);
        EXPECT_EQ(reset[0].asmBefore == "    mov  WDTCN,     #0FFh\r\n", c.lockoutTexts);
        // After a lockout WDTCN holds 0x07, the value it has in a new document, so the value alone
        // cannot tell the two apart. This flag and the text before the register do.
        EXPECT_EQ(reset[0].alwaysEmit, c.lockoutTexts ? 1 : 0);
    }
}

} // namespace
