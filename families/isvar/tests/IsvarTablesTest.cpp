// Every register of every Isvar table for every part document the module registers, the part
// data (resource ids, device ids, the converter parts), the clocks and Isvar04's OSCICN.
#include "IsvarDocs.h"
#include "RegisterTableCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

extern "C" void InitIsvarDLL();
extern "C" unsigned short GetDLLVersion();

using namespace isvar;

namespace {

using namespace regcheck;

const ExpectedPeriph kResetSourcesRec = {0, "Reset_Sources_Init", {{"RSTSRC", 0x00}}};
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
                                          "TMR2RLH", "TMR2L", "TMR2H"})};
const ExpectedPeriph kUARTRec = {3, "UART_Init", {{"SCON0", 0x00}}};
const ExpectedPeriph kSMBusRec = {4, "SMBus_Init", {{"SMB0CF", 0x00}}};
const ExpectedPeriph kADCRec = {
    5, "ADC_Init", {{"AMX0SL", 0x00}, {"ADC0CF", 0xF8}, {"ADC0CN", 0x00}, {"ADC0GT", 0xFF}, {"ADC0LT", 0x00}}};
const ExpectedPeriph kComparatorRec = {6, "Comparator_Init", {{"CPT0CN", 0x00}, {"CPT0MX", 0x00}, {"CPT0MD", 0x02}}};
const ExpectedPeriph kCompResetSourceRec = {7, "Comparator_Reset_Source_Init", {{"RSTSRC", 0x00}}};
const ExpectedPeriph kVoltageRefRec = {8, "Voltage_Reference_Init", {{"REF0CN", 0x00}}};
const ExpectedPeriph kPortIORec = {
    9, "Port_IO_Init", {{"P0MDIN", 0xFF}, {"P0MDOUT", 0x00}, {"XBR0", 0x00}, {"XBR1", 0x00}, {"XBR2", 0x00}}};
const ExpectedPeriph kOscillatorsRec = {10, "Oscillator_Init", {{"OSCXCN", 0x00}, {"OSCICN", 0x04}}};
const ExpectedPeriph kOscillatorsIsvar04Rec = {10, "Oscillator_Init", {{"OSCXCN", 0x00}, {"OSCICN", 0x10}}};
const ExpectedPeriph kInterruptsRec = {
    11, "Interrupts_Init", {{"IP", 0x00}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"IT01CF", 0x01}, {"IE", 0x00}}};

// Every part builds the same map, the parts without a converter included; Isvar04 differs only in
// OSCICN.
ExpectedMap Tables(const ExpectedPeriph* oscillators) {
    return {&kResetSourcesRec, &kPCARec,    &kTimersRec,     &kUARTRec,    &kSMBusRec,  &kADCRec,
            &kComparatorRec,   &kCompResetSourceRec, &kVoltageRefRec, &kPortIORec, oscillators, &kInterruptsRec};
}

struct PartRow {
    const char* name;
    UINT resourceId;
    int deviceId;
    bool adc;
    std::array<int, 5> clocks;
    const ExpectedPeriph* oscillators;
};
const std::array<int, 5> k245 = {3062500, 24500000, 0, 0, 0};
const std::array<int, 5> k20 = {2500000, 20000000, 0, 0, 0};
const std::vector<PartRow> kPartRows = {
    {"Isvar01", 1200, 0x56, true, k245, &kOscillatorsRec},  {"Isvar02", 1201, 0x57, false, k245, &kOscillatorsRec},
    {"Isvar03", 1202, 0x58, true, k20, &kOscillatorsRec},   {"Isvar04", 1203, 0x59, false, k20, &kOscillatorsIsvar04Rec},
    {"Isvar05", 1204, 0x5A, false, k20, &kOscillatorsRec},  {"Isvar06", 1205, 0x5B, false, k20, &kOscillatorsRec},
};

TEST(IsvarTables, EveryIsvarPartDocument) {
    std::vector<ExpectedPart> parts;
    for (const PartRow& row : kPartRows) parts.push_back({row.name, Tables(row.oscillators)});
    const auto differences = regcheck::CheckFamily("Isvar", InitIsvarDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(IsvarTables, EveryPartHasItsDeviceIdConverterHeaderAndClocks) {
    ASSERT_EQ(IsvarParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(IsvarParts()[n].name, want.name);
        EXPECT_EQ(IsvarParts()[n].resourceId, want.resourceId);
        EXPECT_EQ(IsvarParts()[n].deviceId, want.deviceId);
        EXPECT_EQ(PartHasAdc(want.deviceId), want.adc);
        auto doc = std::make_unique<CIsvarFamilyDoc>(int(n));
        ASSERT_TRUE(doc->OnNewDocument());
        const auto differences = regcheck::NewDocumentDifferences(*doc, want.deviceId, "Isvar01_defs", want.clocks);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

TEST(IsvarTables, DeviceIdsOutsideTheFamilyHaveNoConverter) {
    for (int id : {0x55, 0x5C, 0x57, 0x59, 0x00, -1}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(PartHasAdc(id));
    }
}

// Reset All brings back the part's own clocks and Isvar04's OSCICN.
TEST(IsvarTables, InitializePeripheralsRestoresTablesAndClocks) {
    for (int n : {0, 3}) {
        const PartRow& row = kPartRows[size_t(n)];
        auto doc = std::make_unique<CIsvarFamilyDoc>(n);
        ASSERT_TRUE(doc->OnNewDocument());
        const auto differences =
            regcheck::ResetDifferences(*doc, Tables(row.oscillators), row.clocks, std::string(row.name) + " after reset");
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

} // namespace
