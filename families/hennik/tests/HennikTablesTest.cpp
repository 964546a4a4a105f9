// Every register of every Hennik table for both part documents the module registers, the part data
// (resource ids, document strings, device ids, header) and the clocks.
#include "HennikDocs.h"
#include "RegisterTableCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

// Declared by hand with C linkage, which must match the definition or the test does not link.
extern "C" void InitHennikDLL();
extern "C" unsigned short GetDLLVersion();

using namespace hennik;

namespace {

using namespace regcheck;

// Each record gives its place in the tables, the name of its init function and its registers with
// their reset values, in order. RSTSRC is expected here and once more in record 8.
const ExpectedPeriph kResetSourcesRec = {
    0, "Reset_Sources_Init", {{"VDM0CN", 0x00, false, false, &kVddWaitTexts}, {"RSTSRC", 0x00}}};
// The watchdog texts hang on two registers: the off texts on PCA0MD near the start, the on texts
// on PCA0CPL4 further down. Reordering the registers would move that pair as well.
const ExpectedPeriph kPCARec = {1,
                                "PCA_Init",
                                {{"PCA0CN", 0x00},
                                 {"PCA0MD", 0x00, false, false, &kWatchdogOffTexts},
                                 {"PCA0CPM0", 0x00},
                                 {"PCA0CPM1", 0x00},
                                 {"PCA0CPM2", 0x00},
                                 {"PCA0CPM3", 0x00},
                                 {"PCA0CPM4", 0x00},
                                 {"PCA0L", 0x00},
                                 {"PCA0H", 0x00},
                                 {"PCA0CPL0", 0x00},
                                 {"PCA0CPL1", 0x00},
                                 {"PCA0CPL2", 0x00},
                                 {"PCA0CPL3", 0x00},
                                 {"PCA0CPL4", 0x00, false, false, &kWatchdogOnTexts},
                                 {"PCA0CPH0", 0x00},
                                 {"PCA0CPH1", 0x00},
                                 {"PCA0CPH2", 0x00},
                                 {"PCA0CPH3", 0x00},
                                 {"PCA0CPH4", 0x00}}};
// The order matters beyond this test, because the timer pages address registers by position:
// counting from zero, TMR2CN is 7, TMR3CN is 12 and TMR3H is 16, as kTimer3Regs has them.
const ExpectedPeriph kTimersRec = {2, "Timer_Init",
                                   Zeros({"TCON", "TMOD", "CKCON", "TL0", "TL1", "TH0", "TH1", "TMR2CN", "TMR2RLL",
                                          "TMR2RLH", "TMR2L", "TMR2H", "TMR3CN", "TMR3RLL", "TMR3RLH", "TMR3L",
                                          "TMR3H"})};
const ExpectedPeriph kUARTRec = {3, "UART_Init", {{"SCON0", 0x00}}};
const ExpectedPeriph kSMBusRec = {4, "SMBus_Init", {{"SMB0CF", 0x00}}};
const ExpectedPeriph kSPIRec = {5, "SPI_Init", {{"SPI0CFG", 0x00}, {"SPI0CN", 0x04}, {"SPI0CKR", 0x00}}};
// Not every register resets to zero: ADC0CF starts at 0xF8 and both ADC0GT bytes at 0xFF, while
// the ADC0LT bytes start at 0x00.
const ExpectedPeriph kADCRec = {6,
                                "ADC_Init",
                                {{"AMX0P", 0x00}, {"AMX0N", 0x00}, {"ADC0CF", 0xF8}, {"ADC0CN", 0x00},
                                 {"ADC0GTH", 0xFF}, {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}};
const ExpectedPeriph kComparatorRec = {7,
                                       "Comparator_Init",
                                       {{"CPT0CN", 0x00}, {"CPT0MX", 0x00}, {"CPT0MD", 0x02}, {"CPT1CN", 0x00},
                                        {"CPT1MX", 0x00}, {"CPT1MD", 0x02}}};
// RSTSRC alone, its index field 1.
const ExpectedPeriph kCompResetSourceRec = {
    8, "Comparator_Reset_Source_Init", {{"RSTSRC", 0x00, false, false, nullptr, 1}}};
const ExpectedPeriph kVoltageRefRec = {9, "Voltage_Reference_Init", {{"REF0CN", 0x00}}};
const ExpectedPeriph kVoltageRegRec = {10, "Voltage_Regulator_Init", {{"REG0CN", 0x00}}};
// P3MDIN expects a single set bit, 0x01, where the other three ports expect 0xFF.
const ExpectedPeriph kPortIORec = {11,
                                   "Port_IO_Init",
                                   {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P2MDIN", 0xFF}, {"P3MDIN", 0x01},
                                    {"P0MDOUT", 0x00}, {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00}, {"P3MDOUT", 0x00},
                                    {"P0SKIP", 0x00}, {"P1SKIP", 0x00}, {"P2SKIP", 0x00}, {"XBR0", 0x00},
                                    {"XBR1", 0x00}}};
const ExpectedPeriph kOscillatorsRec = {
    12, "Oscillator_Init", {{"OSCXCN", 0x00}, {"CLKMUL", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0x80}}};
// From zero, EIE1 is 1, IT01CF is 5 and IE is 6, the positions the timer pages use for their
// interrupt texts and INT settings.
const ExpectedPeriph kInterruptsRec = {13,
                                       "Interrupts_Init",
                                       {{"IP", 0x00}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"EIE2", 0x00},
                                        {"EIP2", 0x00}, {"IT01CF", 0x01}, {"IE", 0x00}}};

// The pointers stand in the order of the record numbers, 0 to 13, so a new record needs the same
// place in both.
const ExpectedMap kTables = {&kResetSourcesRec, &kPCARec,       &kTimersRec,          &kUARTRec,
                             &kSMBusRec,        &kSPIRec,       &kADCRec,             &kComparatorRec,
                             &kCompResetSourceRec, &kVoltageRefRec, &kVoltageRegRec, &kPortIORec,
                             &kOscillatorsRec,  &kInterruptsRec};

// A row's index doubles as the index into HennikParts() and as the argument of the document's
// constructor, so the rows must keep the order of the parts.
struct PartRow {
    const char* name;
    UINT resourceId;
    const char* docString; // no blank after the File New name
    int deviceId;
    bool hennik01;
};
// In an MFC document string, newlines separate the fields. The leading newline leaves the first
// one, the window title, empty, and the blank after the second name is part of the expected text.
const std::vector<PartRow> kPartRows = {
    {"Hennik01", 8500, "\nHennik01 \nHennik01", 94, true},
    {"Hennik02", 8501, "\nHennik02 \nHennik02", 95, false},
};

// The first clock is an eighth of the second: 12000000 / 8 = 1500000. The same values are expected
// in a new document and after a reset.
const std::array<int, 5> kClocks = {1500000, 12000000, 0, 0, 0};

// The checker returns a list of differences instead of stopping at the first, so one run reports
// every register that deviates.
TEST(HennikTables, EveryHennikPartDocument) {
    // Both parts hold the same tables.
    const auto differences =
        regcheck::CheckFamily("Hennik", InitHennikDLL, {{"Hennik01", kTables}, {"Hennik02", kTables}});
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(HennikTables, EveryPartHasItsResourceDeviceIdAndTheHennik01Header) {
    // Fatal, because the loop indexes HennikParts() by the rows of this table and a shorter part
    // list would be read past its end.
    ASSERT_EQ(HennikParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(HennikParts()[n].name, want.name);
        EXPECT_EQ(HennikParts()[n].resourceId, want.resourceId);
        EXPECT_EQ(std::string(HennikParts()[n].docString), want.docString);
        EXPECT_EQ(IsHennik01(want.deviceId), want.hennik01);
        // A fresh document for each part, so nothing carries over from the previous row.
        auto doc = std::make_unique<CHennikFamilyDoc>(int(n));
        ASSERT_TRUE(doc->OnNewDocument());
        // The header name is the same literal for both rows: Hennik02 documents are expected to
        // name the Hennik01 header too.
        const auto differences = regcheck::NewDocumentDifferences(*doc, want.deviceId, "Hennik01_defs", kClocks);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
    // 0x5D is 93 and 0x60 is 96, the ids on either side of the two parts' 94 and 95; 0 and -1
    // cover values that belong to no part in the table.
    for (int id : {0x5D, 0x60, 0, -1}) EXPECT_FALSE(IsHennik01(id)) << id;
}

// Tried on one part only, which is enough for the tables because both parts are expected to hold
// the same ones.
TEST(HennikTables, InitializePeripheralsRestoresTablesAndClocks) {
    auto doc = std::make_unique<CHennikFamilyDoc>(1); // Hennik02
    ASSERT_TRUE(doc->OnNewDocument());
    // The last argument is the label under which differences are reported.
    const auto differences = regcheck::ResetDifferences(*doc, kTables, kClocks, "Hennik02 after reset");
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
}

} // namespace
