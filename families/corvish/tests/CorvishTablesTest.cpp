// Every register of every Corvish table for every part document the module registers, the part
// data (resource ids, device ids, which parts have the ADC and the DAC) and the clocks.
#include "CorvishDocs.h"
#include "RegisterTableCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

extern "C" void InitCorvishDLL();
extern "C" unsigned short GetDLLVersion();

using namespace corvish;

namespace {

using namespace regcheck;

const ExpectedPeriph kResetSourcesRec = {
    0, "Reset_Sources_Init", {{"VDM0CN", 0x00, false, false, &kVddWaitTexts}, {"RSTSRC", 0x00}}};
// PCA0MD with the watchdog-off texts stands before PCA0CPL2 with the watchdog-on texts; the other
// registers have no texts of their own.
const ExpectedPeriph kPCARec = {1,
                                "PCA_Init",
                                {{"PCA0CN", 0x00},
                                 {"PCA0MD", 0x00, false, false, &kWatchdogOffTexts},
                                 {"PCA0CPM0", 0x00},
                                 {"PCA0CPM1", 0x00},
                                 {"PCA0CPM2", 0x00},
                                 {"PCA0L", 0x00},
                                 {"PCA0H", 0x00},
                                 {"PCA0CPL0", 0x00},
                                 {"PCA0CPL1", 0x00},
                                 {"PCA0CPL2", 0x00, false, false, &kWatchdogOnTexts},
                                 {"PCA0CPH0", 0x00},
                                 {"PCA0CPH1", 0x00},
                                 {"PCA0CPH2", 0x00}}};
const ExpectedPeriph kTimersRec = {2, "Timer_Init",
                                   Zeros({"TCON", "TMOD", "CKCON", "TL0", "TL1", "TH0", "TH1", "TMR2CN", "TMR2RLL",
                                          "TMR2RLH", "TMR2L", "TMR2H", "TMR3CN", "TMR3RLL", "TMR3RLH", "TMR3L",
                                          "TMR3H"})};
const ExpectedPeriph kUARTRec = {3, "UART_Init", {{"SCON0", 0x00}}};
const ExpectedPeriph kSMBusRec = {4, "SMBus_Init", {{"SMB0CF", 0x00}}};
const ExpectedPeriph kSPIRec = {5, "SPI_Init", {{"SPI0CFG", 0x00}, {"SPI0CN", 0x04}, {"SPI0CKR", 0x00}}};
// Several values here are not zero: 0x1F sets the low five bits of both multiplexer registers,
// 0xF8 sets the upper five bits of ADC0CF, and the ADC0GT pair reads 0xFFFF while the ADC0LT pair
// reads 0x0000.
const ExpectedPeriph kADCRec = {6,
                                "ADC_Init",
                                {{"AMX0P", 0x1F}, {"AMX0N", 0x1F}, {"ADC0CF", 0xF8}, {"ADC0CN", 0x00},
                                 {"ADC0GTH", 0xFF}, {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}};
// 0x72 splits into the two radio groups of the IDA0 page: 0x72 & 0x70 = 0x70, the update code of
// radio 10389, and 0x72 & 0x03 = 2, the current code of radio 10392.
const ExpectedPeriph kDACRec = {7, "DAC_Init", {{"IDA0CN", 0x72}}};
const ExpectedPeriph kComparatorRec = {8, "Comparator_Init", {{"CPT0CN", 0x00}, {"CPT0MX", 0xFF}, {"CPT0MD", 0x02}}};
// RSTSRC is listed twice and the entries differ in the closing 1, so a register name alone does
// not identify an entry of this record.
const ExpectedPeriph kCompResetSourceRec = {9,
                                            "Comparator_Reset_Source_Init",
                                            {{"VDM0CN", 0x00, false, false, &kVddWaitTexts},
                                             {"RSTSRC", 0x00},
                                             {"RSTSRC", 0x00, false, false, nullptr, 1}}};
const ExpectedPeriph kVoltageRefRec = {10, "Voltage_Reference_Init", {{"REF0CN", 0x00}}};
const ExpectedPeriph kPortIORec = {11,
                                   "Port_IO_Init",
                                   {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P0MDOUT", 0x00}, {"P1MDOUT", 0x00},
                                    {"P2MDOUT", 0x00}, {"P0SKIP", 0x00}, {"P1SKIP", 0x00}, {"XBR0", 0x00},
                                    {"XBR1", 0x00}}};
// OSCICN starts at 0x80, which leaves its divider bits 0x03 at code 0. OSCLCN is the one register
// in these tables with its first flag set.
const ExpectedPeriph kOscillatorsRec = {
    12, "Oscillator_Init", {{"OSCLCN", 0x00, true}, {"OSCXCN", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0x80}}};
const ExpectedPeriph kInterruptsRec = {
    13, "Interrupts_Init", {{"IE", 0x00}, {"IP", 0x00}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"IT01CF", 0x01}}};

// The records every part has; the ADC parts add ADC0 and the voltage reference, Corvish01 the DAC.
const ExpectedMap kCommon = {&kResetSourcesRec, &kPCARec,     &kTimersRec,         &kUARTRec,
                             &kSMBusRec,        &kSPIRec,     &kComparatorRec,     &kCompResetSourceRec,
                             &kPortIORec,       &kOscillatorsRec, &kInterruptsRec};
// Built from kCommon at start-up, so the three maps must stay in this order: objects at namespace
// scope in one file are initialized from top to bottom, and With would otherwise read a map that
// is not yet constructed.
const ExpectedMap kWithAdc = With(kCommon, {&kADCRec, &kVoltageRefRec});
const ExpectedMap kAll = With(kWithAdc, {&kDACRec});

// A row's position matters as well as its contents: the tests use the index n for both
// CCorvishFamilyDoc and CorvishParts(), so the rows must follow the module's own part order.
struct PartRow {
    const char* name;
    UINT resourceId;
    int deviceId;
    bool adc;
    bool dac;
};
const std::vector<PartRow> kPartRows = {
    {"Corvish01", 10000, 0x60, true, true},  {"Corvish02", 10001, 0x61, false, false},
    {"Corvish03", 10002, 9, true, false},    {"Corvish04", 10003, 10, false, false},
    {"Corvish05", 10004, 11, true, false},   {"Corvish06", 10005, 12, false, false},
};

// The DAC is tested first, and kAll already contains the ADC records, so Corvish01 with both flags
// gets 11 + 2 + 1 = 14 records, Corvish03 gets 13 and Corvish02 gets 11.
const ExpectedMap& TablesOf(const PartRow& row) { return row.dac ? kAll : row.adc ? kWithAdc : kCommon; }

// The first two values are related: 24500000 / 8 = 3062500. The same five are expected of a new
// document and after a reset.
const std::array<int, 5> kClocks = {3062500, 24500000, 80000, 0, 0};

TEST(CorvishTables, EveryCorvishPartDocument) {
    std::vector<ExpectedPart> parts;
    for (const PartRow& row : kPartRows) parts.push_back({row.name, TablesOf(row)});
    const auto differences = regcheck::CheckFamily("Corvish", InitCorvishDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(CorvishTables, EveryPartHasItsResourceDeviceIdAnalogAndHeader) {
    // Fatal, because the loop indexes CorvishParts() with the row numbers.
    ASSERT_EQ(CorvishParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(CorvishParts()[n].name, want.name);
        EXPECT_EQ(CorvishParts()[n].resourceId, want.resourceId);
        EXPECT_EQ(PartHasAdc(want.deviceId), want.adc);
        EXPECT_EQ(PartHasDac(want.deviceId), want.dac);
        auto doc = std::make_unique<CCorvishFamilyDoc>(int(n));
        ASSERT_TRUE(doc->OnNewDocument());
        // All six parts are expected to name the same header, Corvish01_defs, whatever the part's
        // own name.
        const auto differences = regcheck::NewDocumentDifferences(*doc, want.deviceId, "Corvish01_defs", kClocks);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

TEST(CorvishTables, DeviceIdsOutsideTheFamily) {
    // The neighbours of both id runs, 8 and 13 around 9 to 12, and 0x5F and 0x62 around 0x60 to
    // 0x61, catch a range test that is one too wide.
    for (int id : {8, 13, 0x5F, 0x62, 0x00, -1}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(PartHasAdc(id));
        EXPECT_FALSE(PartHasDac(id));
    }
}

// The records follow the part of the document's class, also before OnNewDocument gives the
// document its device id.
TEST(CorvishTables, TablesFollowThePartBeforeTheDeviceIdIsSet) {
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        auto doc = std::make_unique<CCorvishFamilyDoc>(int(n));
        // Called directly, without OnNewDocument, so the part can come only from the index given
        // to the constructor.
        doc->InitializePeripherals();
        const auto differences = regcheck::CompareMap(doc->deviceData.periphs, TablesOf(kPartRows[n]), kPartRows[n].name);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

TEST(CorvishTables, InitializePeripheralsRestoresTablesAndClocks) {
    for (int n : {0, 3}) { // Corvish01 with every record, Corvish04 without the analog ones
        auto doc = std::make_unique<CCorvishFamilyDoc>(n);
        ASSERT_TRUE(doc->OnNewDocument());
        // Index 0 expects the full 14 records and index 3 the bare 11, so a reset that adds or
        // loses an analog record shows in one of the two.
        const auto differences = regcheck::ResetDifferences(*doc, TablesOf(kPartRows[size_t(n)]), kClocks,
                                                            std::string(kPartRows[size_t(n)].name) + " after reset");
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

} // namespace
