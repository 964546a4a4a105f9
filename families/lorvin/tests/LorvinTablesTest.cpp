// Every register of every Lorvin table for every part document the module registers, the part
// data (resource ids, device ids, packages, ADC groups, header) and the clocks.
#include "LorvinDocs.h"
#include "RegisterTableCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

extern "C" void InitLorvinDLL();
extern "C" unsigned short GetDLLVersion();

using namespace lorvin;

namespace {

using namespace regcheck;

const ExpectedPeriph kWatchdogRec = {0, "Watchdog_Timer_Init", {{"WDTCN", 0x17}}};
const ExpectedPeriph kResetSourcesRec = {
    1, "Reset_Sources_Init", {{"VDM0CN", 0x80, false, false, &kVddWaitTexts}, {"RSTSRC", 0x02}}};
const ExpectedPeriph kPCARec = {2, "PCA_Init",
                                Zeros({"PCA0CN", "PCA0MD", "PCA0CPM0", "PCA0CPM1", "PCA0CPM2", "PCA0PWM", "PCA0L",
                                       "PCA0H", "PCA0CPL0", "PCA0CPH0", "PCA0CPL1", "PCA0CPH1", "PCA0CPL2",
                                       "PCA0CPH2", "PCA0CLR", "PCA0POL", "PCA0CENT"})};
const ExpectedPeriph kTimersRec = {3, "Timer_Init",
                                   Zeros({"TCON", "TMOD", "CKCON", "TL0", "TL1", "TH0", "TH1", "TMR2CN", "TMR2RLL",
                                          "TMR2RLH", "TMR2L", "TMR2H", "TMR3CN", "TMR3RLL", "TMR3RLH", "TMR3L",
                                          "TMR3H"})};
const ExpectedPeriph kUARTRec = {4, "UART_Init", {{"SCON0", 0x00}}};
const ExpectedPeriph kSMBusRec = {5, "SMBus_Init", Zeros({"SMB0CF", "SMB0ADR", "SMB0ADM", "SMB0TC"})};
const ExpectedPeriph kSPIRec = {6, "SPI_Init", {{"SPI0CFG", 0x00}, {"SPI0CN", 0x04}, {"SPI0CKR", 0x00}}};
const ExpectedPeriph kADCRec = {7,
                                "ADC_Init",
                                {{"ADC0MX", 0x1F}, {"ADC0CF", 0xF8}, {"ADC0CN0", 0x00}, {"ADC0CN1", 0x01},
                                 {"ADC0AC", 0x00}, {"ADC0TK", 0x1E}, {"ADC0PWR", 0x0F}, {"ADC0GTH", 0xFF},
                                 {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}};
const ExpectedPeriph kComparatorsRec = {9,
                                        "Comparator_Init",
                                        {{"CPT0CN", 0x00}, {"CPT0MX", 0xFF}, {"CPT0MD", 0x02},
                                         {"CPT1CN", 0x00}, {"CPT1MX", 0xFF}, {"CPT1MD", 0x02}}};
const ExpectedPeriph kCompResetSourceRec = {10,
                                            "Comparator_Reset_Source_Init",
                                            {{"VDM0CN", 0x80, false, false, &kVddWaitTexts},
                                             {"RSTSRC", 0x02},
                                             {"RSTSRC", 0x00, false, false, nullptr, 1}}};
const ExpectedPeriph kVoltageRefRec = {11, "Voltage_Reference_Init", {{"REF0CN", 0x00}}};
const ExpectedPeriph kVoltageRef18Rec = {11, "Voltage_Reference_Init", {{"REF0CN", 0x18}}};
const ExpectedPeriph kPortIORec = {12,
                                   "Port_IO_Init",
                                   {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P2MDIN", 0x0F}, {"P0MDOUT", 0x00},
                                    {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00}, {"P0SKIP", 0x00}, {"P1SKIP", 0x00},
                                    {"P2SKIP", 0x00}, {"XBR0", 0x00}, {"XBR1", 0x00}, {"XBR2", 0x00},
                                    {"P0MAT", 0x00}, {"P1MAT", 0x00}, {"P0MASK", 0x00}, {"P1MASK", 0x00}}};
const ExpectedPeriph kPortIOMatFFRec = Variant(kPortIORec, {{13, {"P1MAT", 0xFF}}});
const ExpectedPeriph kOscillatorsRec = {13, "Oscillator_Init", {{"OSCLCN", 0x00, true}, {"CLKSEL", 0x30}}};
const ExpectedPeriph kInterruptsRec = {14,
                                       "Interrupts_Init",
                                       {{"IE", 0x00}, {"IP", 0x80}, {"EIE1", 0x00}, {"EIP1", 0x00},
                                        {"IT01CF", 0x01}}};

// Without ADC and reference: no records 7 and 11.
const ExpectedMap kNoAdc = {&kWatchdogRec,    &kResetSourcesRec,    &kPCARec,    &kTimersRec,
                            &kUARTRec,        &kSMBusRec,           &kSPIRec,    &kComparatorsRec,
                            &kCompResetSourceRec, &kPortIORec,      &kOscillatorsRec, &kInterruptsRec};
const ExpectedMap kWithAdc = With(kNoAdc, {&kADCRec, &kVoltageRefRec});
const ExpectedMap kLorvin01 = With(kWithAdc, {&kVoltageRef18Rec});
const ExpectedMap kLorvin04 = With(kNoAdc, {&kPortIOMatFFRec});

struct PartRow {
    const char* name;
    UINT resourceId;
    int deviceId;
    int pins;
    const ExpectedMap* tables;
};
const std::vector<PartRow> kPartRows = {
    {"Lorvin01-GU/IU", 26534, 0x1000090, 24, &kLorvin01}, {"Lorvin02-GU/IU", 26535, 0x1000092, 24, &kWithAdc},
    {"Lorvin03-GU/IU", 26536, 0x1000094, 24, &kWithAdc},  {"Lorvin04-GU/IU", 26537, 0x1000096, 24, &kLorvin04},
    {"Lorvin05-GU/IU", 26538, 0x1000098, 24, &kNoAdc},    {"Lorvin06-GU/IU", 26539, 0x100009a, 24, &kNoAdc},
    {"Lorvin07-GS/IS", 26540, 0x100009c, 16, &kWithAdc},  {"Lorvin08-GS/IS", 26541, 0x100009d, 16, &kWithAdc},
    {"Lorvin09-GS/IS", 26542, 0x100009e, 16, &kWithAdc},  {"Lorvin10-GS/IS", 26543, 0x100009f, 16, &kNoAdc},
    {"Lorvin11-GS/IS", 26544, 0x10000a0, 16, &kNoAdc},    {"Lorvin12-GS/IS", 26545, 0x10000a1, 16, &kNoAdc},
    {"Lorvin01-GM/IM", 26550, 0x1000091, 20, &kLorvin01}, {"Lorvin02-GM/IM", 26551, 0x1000093, 20, &kWithAdc},
    {"Lorvin03-GM/IM", 26552, 0x1000095, 20, &kWithAdc},  {"Lorvin04-GM/IM", 26553, 0x1000097, 20, &kLorvin04},
    {"Lorvin05-GM/IM", 26554, 0x1000099, 20, &kNoAdc},    {"Lorvin06-GM/IM", 26555, 0x100009b, 20, &kNoAdc},
};

const std::array<int, 5> kClocks = {3062500, 24500000, 80000, 0, 0};

TEST(LorvinTables, EveryLorvinPartDocument) {
    std::vector<ExpectedPart> parts;
    for (const PartRow& row : kPartRows) parts.push_back({row.name, *row.tables});
    const auto differences = regcheck::CheckFamily("Lorvin", InitLorvinDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(LorvinTables, EveryPartHasItsDeviceIdPackageAndHeader) {
    ASSERT_EQ(LorvinParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(LorvinParts()[n].name, want.name);
        EXPECT_EQ(LorvinParts()[n].resourceId, want.resourceId);
        EXPECT_EQ(PackagePins(want.deviceId), want.pins);
        EXPECT_EQ(HasAdc(want.deviceId), want.tables != &kNoAdc && want.tables != &kLorvin04);
        auto doc = std::make_unique<CLorvinFamilyDoc>(int(n));
        ASSERT_TRUE(doc->OnNewDocument());
        const auto differences = regcheck::NewDocumentDifferences(*doc, want.deviceId, "Lorvin01_defs", kClocks);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

TEST(LorvinTables, InitializePeripheralsRestoresTablesAndClocks) {
    auto doc = std::make_unique<CLorvinFamilyDoc>(15); // Lorvin04-GM/IM
    ASSERT_TRUE(doc->OnNewDocument());
    const auto differences = regcheck::ResetDifferences(*doc, kLorvin04, kClocks, "Lorvin04-GM/IM after reset");
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
}

} // namespace
