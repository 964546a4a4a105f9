// Every register of every Ulvric table for every part document the module registers, the part
// data (resource ids, device ids, package group, LIN) and the clocks.
#include "RegisterTableCheck.h"
#include "UlvricDocs.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

extern "C" void InitUlvricDLL();
extern "C" unsigned short GetDLLVersion();

using namespace ulvric;

namespace {

using namespace regcheck;

const RegTexts kVdd5usTexts = {nullptr, nullptr, "    for (i = 0; i < 20; i++);  // Wait 5us for initialization\r\n",
                               "    clr  A                     ; Wait 5us for initialization\r\n"
                               "    djnz ACC,       $\r\n"};

const ExpectedPeriph kResetSourcesRec = {
    0, "Reset_Sources_Init", {{"VDDMON", 0x00, false, false, &kVdd5usTexts}, {"RSTSRC", 0x00}}};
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
const ExpectedPeriph kSPIRec = {5, "SPI_Init", {{"SPI0CFG", 0x00}, {"SPI0CN", 0x04}, {"SPI0CKR", 0x00}}};
const ExpectedPeriph kADCRec = {6,
                                "ADC_Init",
                                {{"ADC0MX", 0x1F}, {"ADC0CF", 0xF8}, {"ADC0CN", 0x00}, {"ADC0TK", 0xFF},
                                 {"ADC0GTH", 0xFF}, {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}};
const ExpectedPeriph kComparatorRec = {7, "Comparator_Init", {{"CPT0CN", 0x00}, {"CPT0MX", 0xFF}, {"CPT0MD", 0x02}}};
const ExpectedPeriph kCompResetSourceRec = {8,
                                            "Comparator_Reset_Source_Init",
                                            {{"VDDMON", 0x00, false, false, &kVdd5usTexts},
                                             {"RSTSRC", 0x00},
                                             {"RSTSRC", 0x00, false, false, nullptr, 1}}};
const ExpectedPeriph kVoltageRefRec = {9, "Voltage_Reference_Init", {{"REF0CN", 0x00}}};
const ExpectedPeriph kVoltageRegRec = {10, "Voltage_Regulator_Init", {{"REG0CN", 0x10}}};
const ExpectedPeriph kPortIORec = {11,
                                   "Port_IO_Init",
                                   {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P0MDOUT", 0x00}, {"P1MDOUT", 0x00},
                                    {"P0SKIP", 0x00}, {"P1SKIP", 0x00}, {"XBR0", 0x00}, {"XBR1", 0x00},
                                    {"P0MAT", 0xFF}, {"P1MAT", 0xFF}, {"P0MASK", 0x00}, {"P1MASK", 0x00}}};
const ExpectedPeriph kOscillatorsRec = {12, "Oscillator_Init", {{"OSCXCN", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0xC0}}};
const ExpectedPeriph kInterruptsRec = {
    13, "Interrupts_Init", {{"IP", 0x00}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"IT01CF", 0x01}, {"IE", 0x00}}};

// Every part builds the same map; there is no record 4.
const ExpectedMap kTables = {&kResetSourcesRec, &kPCARec,         &kTimersRec,     &kUARTRec,
                             &kSPIRec,          &kADCRec,         &kComparatorRec, &kCompResetSourceRec,
                             &kVoltageRefRec,   &kVoltageRegRec,  &kPortIORec,     &kOscillatorsRec,
                             &kInterruptsRec};

struct PartRow {
    const char* name;
    UINT resourceId;
    int deviceId;
    int pins;
    int lin;
};
const std::vector<PartRow> kPartRows = {
    {"Ulvric01", 12576, 0xD0, 6, 1},  {"Ulvric02", 12577, 0xD1, 6, 0},  {"Ulvric03", 12578, 0xD2, 6, 1},
    {"Ulvric04", 12579, 0xD3, 6, 0},  {"Ulvric05", 12580, 0xD4, 6, 1},  {"Ulvric06", 12581, 0xD5, 6, 0},
    {"Ulvric07", 12582, 0xD6, 16, 1}, {"Ulvric08", 12583, 0xD7, 16, 0}, {"Ulvric09", 12584, 0xD8, 16, 1},
    {"Ulvric10", 12585, 0xD9, 16, 0}, {"Ulvric11", 12586, 0xDA, 16, 1}, {"Ulvric12", 12587, 0xDB, 16, 0},
};

const std::array<int, 5> kClocks = {191406, 24500000, 0, 0, 0};

TEST(UlvricTables, EveryUlvricPartDocument) {
    std::vector<ExpectedPart> parts;
    for (const PartRow& row : kPartRows) parts.push_back({row.name, kTables});
    const auto differences = regcheck::CheckFamily("Ulvric", InitUlvricDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(UlvricTables, EveryPartHasItsDeviceIdPackageLinAndHeader) {
    ASSERT_EQ(UlvricParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(UlvricParts()[n].name, want.name);
        EXPECT_EQ(UlvricParts()[n].resourceId, want.resourceId);
        EXPECT_EQ(PackagePins(want.deviceId), want.pins);
        EXPECT_EQ(IsSixPinPart(want.deviceId), want.pins == 6);
        EXPECT_EQ(IsSixteenPinPart(want.deviceId), want.pins == 16);
        EXPECT_EQ(PartHasLin(want.deviceId), want.lin);
        auto doc = std::make_unique<CUlvricFamilyDoc>(int(n));
        ASSERT_TRUE(doc->OnNewDocument());
        const auto differences = regcheck::NewDocumentDifferences(*doc, want.deviceId, "Ulvric01_defs", kClocks);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

// Outside the family: neither group, no LIN.
TEST(UlvricTables, DeviceIdsOutsideTheFamily) {
    for (int id : {0xCF, 0xDC, 0x00, 0x1D0, -1}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(IsSixPinPart(id));
        EXPECT_FALSE(IsSixteenPinPart(id));
        EXPECT_EQ(PartHasLin(id), 0);
    }
}

TEST(UlvricTables, InitializePeripheralsRestoresTablesAndClocks) {
    auto doc = std::make_unique<CUlvricFamilyDoc>(6); // Ulvric07
    ASSERT_TRUE(doc->OnNewDocument());
    const auto differences = regcheck::ResetDifferences(*doc, kTables, kClocks, "Ulvric07 after reset");
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
}

} // namespace
