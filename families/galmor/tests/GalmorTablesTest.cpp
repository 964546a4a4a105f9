// Every register of every Galmor table for every part document the module registers, the part
// data (resource ids, device ids, header) and the clocks.
#include "GalmorDocs.h"
#include "RegisterTableCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

extern "C" void InitGalmorDLL();
extern "C" unsigned short GetDLLVersion();

using namespace galmor;

namespace {

using namespace regcheck;

const ExpectedPeriph kResetSourcesRec = {
    0, "Reset_Sources_Init", {{"VDM0CN", 0x00, false, false, &kVddWaitTexts}, {"RSTSRC", 0x00}}};
ExpectedPeriph Pca() {
    ExpectedPeriph p = {1, "PCA_Init",
                        Zeros({"PCA0CN", "PCA0MD", "PCA0CPM0", "PCA0CPM1", "PCA0CPM2", "PCA0PWM", "PCA0L", "PCA0H",
                               "PCA0CPL0", "PCA0CPH0", "PCA0CPL1", "PCA0CPH1", "PCA0CPL2", "PCA0CPH2"})};
    p.regs[1].texts = &kWatchdogOffTexts;
    p.regs[12].texts = &kWatchdogOnTexts;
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
const ExpectedPeriph kEMIRec = {6, "EMI_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}}};
const ExpectedPeriph kCompResetSourceRec = {7,
                                            "Comparator_Reset_Source_Init",
                                            {{"VDM0CN", 0x00, false, false, &kVddWaitTexts},
                                             {"RSTSRC", 0x00},
                                             {"RSTSRC", 0x00, false, false, nullptr, 1}}};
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
const ExpectedPeriph kInterruptsRec = {15,
                                       "Interrupts_Init",
                                       {{"IP", 0x00}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"EIE2", 0x00},
                                        {"EIP2", 0x00}, {"IT01CF", 0x01}, {"IE", 0x00}}};

// Thirteen records, the same for every part.
const ExpectedMap kTables = {&kResetSourcesRec, &kPCARec,          &kTimersRec,    &kUARTRec,
                             &kSMBusRec,        &kSPIRec,          &kEMIRec,       &kCompResetSourceRec,
                             &kVoltageRegRec,   &kPrefetchRec,     &kPortIORec,    &kOscillatorsRec,
                             &kInterruptsRec};

struct PartRow {
    const char* name;
    UINT resourceId;
    int deviceId;
};
// In template order.
const std::vector<PartRow> kPartRows = {
    {"Galmor03", 22949, 0x1000036},
    {"Galmor04", 22950, 0x1000037},
    {"Galmor01", 22951, 0x1000038},
    {"Galmor02", 22952, 0x1000039},
};

const std::array<int, 5> kClocks = {1500000, 12000000, 80000, 0, 0};

TEST(GalmorTables, EveryGalmorPartDocument) {
    std::vector<ExpectedPart> parts;
    for (const PartRow& row : kPartRows) parts.push_back({row.name, kTables});
    const auto differences = regcheck::CheckFamily("Galmor", InitGalmorDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(GalmorTables, EveryPartHasItsDeviceIdAndTheGalmor03Header) {
    ASSERT_EQ(GalmorParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(GalmorParts()[n].name, want.name);
        EXPECT_EQ(GalmorParts()[n].resourceId, want.resourceId);
        EXPECT_EQ(GalmorParts()[n].deviceId, want.deviceId);
        auto doc = std::make_unique<CGalmorFamilyDoc>(int(n));
        ASSERT_TRUE(doc->OnNewDocument());
        const auto differences = regcheck::NewDocumentDifferences(*doc, want.deviceId, "Galmor03_defs", kClocks);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

TEST(GalmorTables, InitializePeripheralsRestoresTablesAndClocks) {
    for (int part : {0, 3}) { // Galmor03, Galmor02
        auto doc = std::make_unique<CGalmorFamilyDoc>(part);
        ASSERT_TRUE(doc->OnNewDocument());
        const auto differences = regcheck::ResetDifferences(*doc, kTables, kClocks, kPartRows[size_t(part)].name);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

} // namespace
