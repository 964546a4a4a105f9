// Every register of every Forsk table for every part document the module registers, the part
// data (resource ids, device ids, header) and the clocks.
#include "ForskDocs.h"
#include "RegisterTableCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

extern "C" void InitForskDLL();
extern "C" unsigned short GetDLLVersion();

using namespace forsk;

namespace {

using namespace regcheck;

const ExpectedPeriph kResetSourcesRec = {
    0, "Reset_Sources_Init", {{"VDM0CN", 0x00, false, false, &kVddWaitTexts}, {"RSTSRC", 0x00}}};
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
const ExpectedPeriph kSMBusRec = {4, "SMBus_Init", {{"SMB0CF", 0x00}, {"SMB0CN", 0x00}}};
const ExpectedPeriph kSPIRec = {5, "SPI_Init", {{"SPI0CFG", 0x00}, {"SPI0CN", 0x04}, {"SPI0CKR", 0x00}}};
const ExpectedPeriph kADCRec = {6,
                                "ADC_Init",
                                {{"ADC0CN", 0x10}, {"ADC0CF", 0x00}, {"ADC0MD", 0x00}, {"ADC0CLK", 0x00},
                                 {"ADC0DECH", 0x07}, {"ADC0DECL", 0xFF}, {"ADC0BUF", 0x00}, {"ADC0MUX", 0x00}}};
const ExpectedPeriph kDACRec = {7, "DAC_Init", {{"IDA0CN", 0x70}, {"IDA1CN", 0x70}}};
const ExpectedPeriph kComparatorRec = {8, "Comparator_Init", {{"CPT0CN", 0x00}, {"CPT0MX", 0xFF}, {"CPT0MD", 0x02}}};
const ExpectedPeriph kCompResetSourceRec = {9,
                                            "Comparator_Reset_Source_Init",
                                            {{"VDM0CN", 0x00, false, false, &kVddWaitTexts},
                                             {"RSTSRC", 0x00},
                                             {"RSTSRC", 0x00, false, false, nullptr, 1}}};
const ExpectedPeriph kVoltageRefRec = {10, "Voltage_Reference_Init", {{"REF0CN", 0x00}}};
const ExpectedPeriph kPrefetchRec = {11, "Prefetch_Init", {{"PFE0CN", 0x20}}};
const ExpectedPeriph kPortIORec = {12,
                                   "Port_IO_Init",
                                   {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P0MDOUT", 0x00}, {"P1MDOUT", 0x00},
                                    {"P2MDOUT", 0x00}, {"P0SKIP", 0x00}, {"P1SKIP", 0x00}, {"XBR0", 0x00},
                                    {"XBR1", 0x00}}};
const ExpectedPeriph kOscillatorsRec = {
    13, "Oscillator_Init", {{"OSCXCN", 0x00}, {"FLSCL", 0x00}, {"CLKMUL", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0x80}}};
const ExpectedPeriph kInterruptsRec = {
    14, "Interrupts_Init", {{"IP", 0x00}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"IT01CF", 0x01}, {"IE", 0x00}}};

// Every part builds the same fifteen records.
const ExpectedMap kAll = {&kResetSourcesRec, &kPCARec,        &kTimersRec,          &kUARTRec,       &kSMBusRec,
                          &kSPIRec,          &kADCRec,        &kDACRec,             &kComparatorRec, &kCompResetSourceRec,
                          &kVoltageRefRec,   &kPrefetchRec,   &kPortIORec,          &kOscillatorsRec, &kInterruptsRec};

struct PartRow {
    const char* name;
    UINT resourceId;
    int deviceId;
};
const std::vector<PartRow> kPartRows = {
    {"Forsk01", 12000, 112}, {"Forsk02", 12001, 113}, {"Forsk03", 12002, 114}, {"Forsk04", 12003, 115}};

const std::array<int, 5> kClocks = {3062500, 24500000, 0, 0, 0};

TEST(ForskTables, EveryForskPartDocument) {
    std::vector<ExpectedPart> parts;
    for (const PartRow& row : kPartRows) parts.push_back({row.name, kAll});
    const auto differences = regcheck::CheckFamily("Forsk", InitForskDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(ForskTables, EveryPartHasItsResourceDeviceIdAndHeader) {
    ASSERT_EQ(ForskParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(ForskParts()[n].name, want.name);
        EXPECT_EQ(ForskParts()[n].resourceId, want.resourceId);
        auto doc = std::make_unique<CForskFamilyDoc>(int(n));
        ASSERT_TRUE(doc->OnNewDocument());
        const auto differences = regcheck::NewDocumentDifferences(*doc, want.deviceId, "Forsk01_defs", kClocks);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

TEST(ForskTables, InitializePeripheralsRestoresTablesAndClocks) {
    for (int n : {0, 3}) {
        auto doc = std::make_unique<CForskFamilyDoc>(n);
        ASSERT_TRUE(doc->OnNewDocument());
        const auto differences = regcheck::ResetDifferences(*doc, kAll, kClocks,
                                                            std::string(kPartRows[size_t(n)].name) + " after reset");
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

} // namespace
