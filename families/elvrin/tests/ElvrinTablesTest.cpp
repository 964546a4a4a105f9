// Every register of every Elvrin table for every part document the module registers, the part
// data (resource ids, device ids, the converter parts) and the clocks; the Elvrin07 file layout.
#include "ElvrinDocs.h"
#include "RegisterTableCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

extern "C" void InitElvrinDLL();
extern "C" unsigned short GetDLLVersion();

using namespace elvrin;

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
const ExpectedPeriph kADCRec = {5,
                                "ADC_Init",
                                {{"AMX0SL", 0xF0}, {"ADC0CF", 0xF8}, {"ADC0CN", 0x00}, {"ADC0GTH", 0xFF},
                                 {"ADC0GTL", 0xC0}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}};
const ExpectedPeriph kComparatorRec = {6, "Comparator_Init", {{"CPT0CN", 0x00}, {"CPT0MX", 0x00}, {"CPT0MD", 0x02}}};
const ExpectedPeriph kCompResetSourceRec = {7, "Comparator_Reset_Source_Init", {{"RSTSRC", 0x00}}};
const ExpectedPeriph kVoltageRefRec = {8, "Voltage_Reference_Init", {{"REF0CN", 0x00}}};
const ExpectedPeriph kVoltageRegRec = {9, "Voltage_Regulator_Init", {{"REG0CN", 0x00}}};
const ExpectedPeriph kPortIORec = {
    10, "Port_IO_Init", {{"P0MDIN", 0xFF}, {"P0MDOUT", 0x00}, {"XBR0", 0x00}, {"XBR1", 0x00}, {"XBR2", 0x00}}};
const ExpectedPeriph kOscillatorsRec = {11, "Oscillator_Init", {{"OSCXCN", 0x00}, {"OSCICN", 0x04}}};
const ExpectedPeriph kInterruptsRec = {
    12, "Interrupts_Init", {{"IP", 0x00}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"IT01CF", 0x01}, {"IE", 0x00}}};

// Every part builds the same map, the parts without a converter included.
const ExpectedMap kTables = {&kResetSourcesRec, &kPCARec,         &kTimersRec,          &kUARTRec,
                             &kSMBusRec,        &kADCRec,         &kComparatorRec,      &kCompResetSourceRec,
                             &kVoltageRefRec,   &kVoltageRegRec,  &kPortIORec,          &kOscillatorsRec,
                             &kInterruptsRec};

struct PartRow {
    const char* name;
    UINT resourceId;
    int deviceId;
    bool adc;
};
const std::vector<PartRow> kPartRows = {
    {"Elvrin01", 11500, 0xE0, true}, {"Elvrin02", 11501, 0xE1, false}, {"Elvrin03", 11502, 0xE2, true},
    {"Elvrin04", 11503, 0xE3, false}, {"Elvrin05", 11504, 0xE4, true}, {"Elvrin06", 11505, 0xE5, false},
    {"Elvrin07", 11825, 0x1F, false},
};

const std::array<int, 5> kClocks = {3062500, 24500000, 0, 0, 0};

TEST(ElvrinTables, EveryElvrinPartDocument) {
    std::vector<ExpectedPart> parts;
    for (const PartRow& row : kPartRows) parts.push_back({row.name, kTables});
    const auto differences = regcheck::CheckFamily("Elvrin", InitElvrinDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(ElvrinTables, EveryPartHasItsDeviceIdConverterAndHeader) {
    ASSERT_EQ(ElvrinParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(ElvrinParts()[n].name, want.name);
        EXPECT_EQ(ElvrinParts()[n].resourceId, want.resourceId);
        EXPECT_EQ(ElvrinParts()[n].deviceId, want.deviceId);
        EXPECT_EQ(PartHasAdc(want.deviceId), want.adc);
        EXPECT_EQ(IsElvrin07(want.deviceId), want.deviceId == 0x1F);
        std::unique_ptr<CElvrinFamilyDoc> doc;
        if (n == 6)
            doc = std::make_unique<CElvrin07Doc>();
        else
            doc = std::make_unique<CElvrinFamilyDoc>(int(n));
        ASSERT_TRUE(doc->OnNewDocument());
        const auto differences = regcheck::NewDocumentDifferences(*doc, want.deviceId, "Elvrin01_defs", kClocks);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

TEST(ElvrinTables, DeviceIdsOutsideTheFamily) {
    for (int id : {0xDF, 0xE6, 0x1E, 0x20, 0x00, -1}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(PartHasAdc(id));
        EXPECT_FALSE(IsElvrin07(id));
    }
}

TEST(ElvrinTables, InitializePeripheralsRestoresTablesAndClocks) {
    auto doc = std::make_unique<CElvrin07Doc>();
    ASSERT_TRUE(doc->OnNewDocument());
    const auto differences = regcheck::ResetDifferences(*doc, kTables, kClocks, "Elvrin07 after reset");
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
}

} // namespace
