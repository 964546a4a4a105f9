// Every register of every Belvor table for every part document the module registers; the part
// data (resource ids, device ids, port output page, header) and the clocks.
#include "BelvorDocs.h"
#include "RegisterTableCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

extern "C" void InitBelvorDLL();
extern "C" unsigned short GetDLLVersion();

using namespace belvor;

namespace {

using namespace regcheck;

const ExpectedPeriph kResetSourcesRec = {0, "Reset_Sources_Init", {{"WDTCN", 0x07}, {"RSTSRC", 0x00}}};
const ExpectedPeriph kTimersRec = {1, "Timer_Init",
                                   Zeros({"CKCON",   "TCON",   "TMOD",   "TL0",    "TL1",   "TH0",
                                          "TH1",     "T2CON",  "RCAP2L", "RCAP2H", "TL2",   "TH2",
                                          "TMR3CN",  "TMR3RLL", "TMR3RLH", "TMR3L", "TMR3H", "T4CON",
                                          "RCAP4L",  "RCAP4H", "TL4",    "TH4"})};
const ExpectedPeriph kPCARec = {2, "PCA_Init",
                                Zeros({"PCA0CN",   "PCA0MD",   "PCA0CPM0", "PCA0CPM1", "PCA0CPM2",
                                       "PCA0CPM3", "PCA0CPM4", "PCA0L",    "PCA0H",    "PCA0CPL0",
                                       "PCA0CPL1", "PCA0CPL2", "PCA0CPL3", "PCA0CPL4", "PCA0CPH0",
                                       "PCA0CPH1", "PCA0CPH2", "PCA0CPH3", "PCA0CPH4"})};
const ExpectedPeriph kUARTRec = {3, "UART_Init", Zeros({"PCON", "SCON0", "SCON1"})};
const ExpectedPeriph kSMBusRec = {4, "SMBus_Init", Zeros({"SMB0CN", "SMB0CR"})};
const ExpectedPeriph kSPIRec = {5, "SPI_Init", Zeros({"SPI0CFG", "SPI0CN", "SPI0CKR"})};
const ExpectedPeriph kADCRec = {6,
                                "ADC_Init",
                                {{"AMX0CF", 0x00}, {"AMX0SL", 0x00}, {"ADC0CF", 0xF8}, {"ADC0CN", 0x00},
                                 {"ADC0GTH", 0xFF}, {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00},
                                 {"ADC1CF", 0xF8}, {"AMX1SL", 0x00}, {"ADC1CN", 0x00}}};
const ExpectedPeriph kDACRec = {7, "DAC_Init", Zeros({"DAC0CN", "DAC1CN"})};
const ExpectedPeriph kEMIRec = {8, "EMI_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}}};
const ExpectedPeriph kComparatorsRec = {9, "Comparator_Init", Zeros({"CPT0CN", "CPT1CN"})};
// The second RSTSRC also carries index 1.
const ExpectedPeriph kCompResetSourceRec = {10,
                                            "Comparator_Reset_Source_Init",
                                            {{"WDTCN", 0x07}, {"RSTSRC", 0x00}, {"RSTSRC", 0x00, false, false, nullptr, 1}}};
const ExpectedPeriph kVoltageRefRec = {11, "Voltage_Reference_Init", {{"REF0CN", 0x00}}};
const ExpectedPeriph kPortIORec = {12,
                                   "Port_IO_Init",
                                   {{"P1MDIN", 0xFF}, {"P0MDOUT", 0x00}, {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00},
                                    {"P3MDOUT", 0x00}, {"P74OUT", 0x00}, {"XBR0", 0x00}, {"XBR1", 0x00},
                                    {"XBR2", 0x00}}};
const ExpectedPeriph kOscillatorsRec = {13, "Oscillator_Init", {{"OSCXCN", 0x00}, {"OSCICN", 0x04}}};
const ExpectedPeriph kInterruptsRec = {14, "Interrupts_Init", Zeros({"IE", "IP", "EIE1", "EIE2", "EIP1", "EIP2"})};

// Every part builds the same fifteen records.
const ExpectedMap kEveryPart = {&kResetSourcesRec, &kTimersRec,      &kPCARec,             &kUARTRec,
                                &kSMBusRec,        &kSPIRec,         &kADCRec,             &kDACRec,
                                &kEMIRec,          &kComparatorsRec, &kCompResetSourceRec, &kVoltageRefRec,
                                &kPortIORec,       &kOscillatorsRec, &kInterruptsRec};

struct PartRow {
    const char* name;
    UINT resourceId;
    int deviceId;
    bool portOutput;
};
const std::vector<PartRow> kPartRows = {
    {"Belvor01", 2000, 0x30, true},
    {"Belvor02", 2001, 0x31, false},
    {"Belvor03", 2002, 0x32, true},
    {"Belvor04", 2003, 0x33, false},
};

const std::array<int, 5> kClocks = {2000000, 16000000, 0, 0, 0};

TEST(BelvorTables, EveryBelvorPartDocument) {
    std::vector<ExpectedPart> parts;
    for (const PartRow& row : kPartRows) parts.push_back({row.name, kEveryPart});
    const auto differences = regcheck::CheckFamily("Belvor", InitBelvorDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(BelvorTables, EveryPartHasItsIdsPagesAndHeader) {
    ASSERT_EQ(BelvorParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(BelvorParts()[n].name, want.name);
        EXPECT_EQ(BelvorParts()[n].resourceId, want.resourceId);
        EXPECT_EQ(BelvorParts()[n].deviceId, want.deviceId);
        EXPECT_EQ(HasPortOutputPage(want.deviceId), want.portOutput);
        auto doc = std::make_unique<CBelvorFamilyDoc>(int(n));
        ASSERT_TRUE(doc->OnNewDocument());
        const auto differences = regcheck::NewDocumentDifferences(*doc, want.deviceId, "Belvor01_defs", kClocks);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

TEST(BelvorTables, InitializePeripheralsRestoresTablesAndClocks) {
    for (int part : {0, 3}) {
        auto doc = std::make_unique<CBelvorFamilyDoc>(part);
        ASSERT_TRUE(doc->OnNewDocument());
        const auto differences = regcheck::ResetDifferences(*doc, kEveryPart, kClocks, kPartRows[size_t(part)].name);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

} // namespace
