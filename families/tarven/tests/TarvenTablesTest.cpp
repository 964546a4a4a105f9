// Every register of every Tarven table for every part document the module registers, the part
// data (resource ids, device ids, which parts build the ADC and reference, header) and the clocks.
#include "RegisterTableCheck.h"
#include "TarvenDocs.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

extern "C" void InitTarvenDLL();
extern "C" unsigned short GetDLLVersion();

using namespace tarven;

namespace {

using namespace regcheck;

const ExpectedPeriph kResetSourcesRec = {
    0, "Reset_Sources_Init", {{"VDM0CN", 0x00, false, false, &kVddWaitTexts}, {"RSTSRC", 0x00}}};
ExpectedPeriph Pca() {
    ExpectedPeriph p = {1, "PCA_Init",
                        Zeros({"PCA0CN", "PCA0MD", "PCA0CPM0", "PCA0CPM1", "PCA0CPM2", "PCA0CPM3", "PCA0CPM4",
                               "PCA0PWM", "PCA0L", "PCA0H", "PCA0CPL0", "PCA0CPH0", "PCA0CPL1", "PCA0CPH1",
                               "PCA0CPL2", "PCA0CPH2", "PCA0CPL3", "PCA0CPH3", "PCA0CPL4", "PCA0CPH4"})};
    p.regs[1].texts = &kWatchdogOffTexts;
    p.regs[18].texts = &kWatchdogOnTexts;
    return p;
}
const ExpectedPeriph kPCARec = Pca();
const ExpectedPeriph kTimersRec = {2, "Timer_Init",
                                   Zeros({"TCON", "TMOD", "CKCON", "TL0", "TL1", "TH0", "TH1", "TMR2CN", "TMR2RLL",
                                          "TMR2RLH", "TMR2L", "TMR2H", "TMR3CN", "TMR3RLL", "TMR3RLH", "TMR3L",
                                          "TMR3H"})};
const ExpectedPeriph kUARTRec = {3,
                                 "UART_Init",
                                 {{"SCON0", 0x00}, {"SBRLL1", 0x00}, {"SBRLH1", 0x00}, {"SCON1", 0x00},
                                  {"SMOD1", 0x0C}, {"SBCON1", 0x00}}};
const ExpectedPeriph kSMBusRec = {4, "SMBus_Init", {{"SMB0CF", 0x00}}};
const ExpectedPeriph kSPIRec = {5, "SPI_Init", {{"SPI0CFG", 0x00}, {"SPI0CN", 0x04}, {"SPI0CKR", 0x00}}};
const ExpectedPeriph kADCRec = {6,
                                "ADC_Init",
                                {{"AMX0P", 0x00}, {"ADC0CF", 0xF8}, {"ADC0CN", 0x00}, {"ADC0GTH", 0xFF},
                                 {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}};
const ExpectedPeriph kEMIRec = {7, "EMI_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}}};
const ExpectedPeriph kComparatorRec = {8,
                                       "Comparator_Init",
                                       {{"CPT0CN", 0x00}, {"CPT0MX", 0x00}, {"CPT0MD", 0x02}, {"CPT1CN", 0x00},
                                        {"CPT1MX", 0x00}, {"CPT1MD", 0x02}}};
const ExpectedPeriph kCompResetSourceRec = {9,
                                            "Comparator_Reset_Source_Init",
                                            {{"VDM0CN", 0x00, false, false, &kVddWaitTexts},
                                             {"RSTSRC", 0x00},
                                             {"RSTSRC", 0x00, false, false, nullptr, 1}}};
const ExpectedPeriph kVoltageRefRec = {10, "Voltage_Reference_Init", {{"REF0CN", 0x00}}};
const ExpectedPeriph kVoltageRegRec = {11, "Voltage_Regulator_Init", {{"REG01CN", 0x00}}};
const ExpectedPeriph kPrefetchRec = {12, "Prefetch_Init", {{"PFE0CN", 0x20}}};
const ExpectedPeriph kPortIORec = {13,
                                   "Port_IO_Init",
                                   {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P2MDIN", 0xFF}, {"P3MDIN", 0xFF},
                                    {"P0MDOUT", 0x00}, {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00}, {"P3MDOUT", 0x00},
                                    {"P0SKIP", 0x00}, {"P1SKIP", 0x00}, {"P2SKIP", 0x00}, {"XBR0", 0x00},
                                    {"XBR1", 0x00}, {"XBR2", 0x00}}};
const ExpectedPeriph kOscillatorsRec = {14,
                                        "Oscillator_Init",
                                        {{"OSCXCN", 0x00}, {"OSCLCN", 0x00, true}, {"FLSCL", 0x80},
                                         {"CLKSEL", 0x00}, {"OSCICN", 0xC0}}};
const ExpectedPeriph kOscillators06Rec = Variant(kOscillatorsRec, {{4, {"OSCICN", 0x80}}});
const ExpectedPeriph kInterruptsRec = {15,
                                       "Interrupts_Init",
                                       {{"IP", 0x00}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"EIE2", 0x00},
                                        {"EIP2", 0x00}, {"IT01CF", 0x01}, {"IE", 0x00}}};

// Fourteen records without the ADC and the voltage reference.
const ExpectedMap kNoAdc = {&kResetSourcesRec, &kPCARec,        &kTimersRec,     &kUARTRec,
                            &kSMBusRec,        &kSPIRec,        &kEMIRec,        &kComparatorRec,
                            &kCompResetSourceRec, &kVoltageRegRec, &kPrefetchRec, &kPortIORec,
                            &kOscillatorsRec,  &kInterruptsRec};
const ExpectedMap kFull = With(kNoAdc, {&kADCRec, &kVoltageRefRec});
const ExpectedMap kTarven06 = With(kNoAdc, {&kOscillators06Rec});

struct PartRow {
    const char* name;
    UINT resourceId;
    int deviceId;
    const ExpectedMap* tables;
};
// In template order.
const std::vector<PartRow> kPartRows = {
    {"Tarven05", 21862, 0x34, &kFull},      {"Tarven06", 21863, 0x35, &kTarven06},
    {"Tarven07", 21945, 0x100004E, &kFull}, {"Tarven08", 21946, 0x100004F, &kFull},
    {"Tarven01", 21864, 0x2C, &kFull},      {"Tarven02", 21865, 0x2D, &kFull},
    {"Tarven03", 21866, 0x2E, &kNoAdc},     {"Tarven04", 21867, 0x2F, &kNoAdc},
};

const std::array<int, 5> kClocks = {1500000, 12000000, 80000, 0, 0};

TEST(TarvenTables, EveryTarvenPartDocument) {
    std::vector<ExpectedPart> parts;
    for (const PartRow& row : kPartRows) parts.push_back({row.name, *row.tables});
    const auto differences = regcheck::CheckFamily("Tarven", InitTarvenDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(TarvenTables, EveryPartHasItsDeviceIdGroupsAndHeader) {
    ASSERT_EQ(TarvenParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(TarvenParts()[n].name, want.name);
        EXPECT_EQ(TarvenParts()[n].resourceId, want.resourceId);
        EXPECT_EQ(HasAdc(want.deviceId), want.tables == &kFull);
        EXPECT_EQ(LacksUpperP2(want.deviceId), want.deviceId == 0x2D || want.deviceId == 0x2F);
        auto doc = std::make_unique<CTarvenFamilyDoc>(int(n));
        ASSERT_TRUE(doc->OnNewDocument());
        const auto differences = regcheck::NewDocumentDifferences(*doc, want.deviceId, "Tarven05_defs", kClocks);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

TEST(TarvenTables, InitializePeripheralsRestoresTablesAndClocks) {
    for (int part : {1, 6}) { // Tarven06, Tarven03
        auto doc = std::make_unique<CTarvenFamilyDoc>(part);
        ASSERT_TRUE(doc->OnNewDocument());
        const auto differences =
            regcheck::ResetDifferences(*doc, *kPartRows[size_t(part)].tables, kClocks, kPartRows[size_t(part)].name);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

} // namespace
