// Every register of every Ambrek table for every part document the module registers, the part
// data (resource ids, device ids, which parts have the analog commands, header) and the clocks.
#include "AmbrekDocs.h"
#include "RegisterTableCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

extern "C" void InitAmbrekDLL();
extern "C" unsigned short GetDLLVersion();

using namespace ambrek;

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
                                 {"PCA0PWM", 0x00},
                                 {"PCA0L", 0x00},
                                 {"PCA0H", 0x00},
                                 {"PCA0CPL0", 0x00},
                                 {"PCA0CPH0", 0x00},
                                 {"PCA0CPL1", 0x00},
                                 {"PCA0CPH1", 0x00},
                                 {"PCA0CPL2", 0x00, false, false, &kWatchdogOnTexts},
                                 {"PCA0CPH2", 0x00}}};
const ExpectedPeriph kTimersRec = {
    2, "Timer_Init",
    Zeros({"TCON", "TMOD", "CKCON", "TL0", "TL1", "TH0", "TH1", "TMR2CN", "TMR2RLL", "TMR2RLH", "TMR2L", "TMR2H",
           "TMR3CN", "TMR3RLL", "TMR3RLH", "TMR3L", "TMR3H"})};
const ExpectedPeriph kUARTRec = {3, "UART_Init", {{"SCON0", 0x00}}};
const ExpectedPeriph kSMBusRec = {4, "SMBus_Init", {{"SMB0CF", 0x00}, {"SMB0ADR", 0x00}, {"SMB0ADM", 0xFE}}};
const ExpectedPeriph kSPIRec = {5, "SPI_Init", {{"SPI0CFG", 0x00}, {"SPI0CN", 0x04}, {"SPI0CKR", 0x00}}};
const ExpectedPeriph kADCRec = {6,
                                "ADC_Init",
                                {{"AMX0P", 0x1F}, {"ADC0CF", 0xF9}, {"ADC0CN", 0x00}, {"ADC0GTH", 0xFF},
                                 {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}};
const ExpectedPeriph kDACRec = {7, "DAC_Init", {{"IDA0CN", 0x72}}};
const ExpectedPeriph kComparatorRec = {8, "Comparator_Init", {{"CPT0CN", 0x00}, {"CPT0MX", 0xFF}, {"CPT0MD", 0x02}}};
// The second RSTSRC reads index 1 too.
const ExpectedPeriph kCompResetSourceRec = {9,
                                            "Comparator_Reset_Source_Init",
                                            {{"VDM0CN", 0x00, false, false, &kVddWaitTexts},
                                             {"RSTSRC", 0x00},
                                             {"RSTSRC", 0x00, false, false, nullptr, 1}}};
const ExpectedPeriph kVoltageRefRec = {10, "Voltage_Reference_Init", {{"REF0CN", 0x00}}};
const ExpectedPeriph kVoltageRegRec = {11, "Voltage_Regulator_Init", {{"REG0CN", 0x00}}};
const ExpectedPeriph kPortIORec = {12,
                                   "Port_IO_Init",
                                   {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P0MDOUT", 0x00}, {"P1MDOUT", 0x00},
                                    {"P2MDOUT", 0x00}, {"P0SKIP", 0x00}, {"P1SKIP", 0x00}, {"XBR0", 0x00},
                                    {"XBR1", 0x00}, {"P0MAT", 0x00}, {"P1MAT", 0x00}, {"P0MASK", 0xFF},
                                    {"P1MASK", 0xFF}}};
const ExpectedPeriph kOscillatorsRec = {
    13, "Oscillator_Init", {{"OSCLCN", 0x00, true}, {"OSCXCN", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0x80}}};
const ExpectedPeriph kInterruptsRec = {
    14, "Interrupts_Init", {{"IE", 0x00}, {"IP", 0x00}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"IT01CF", 0x01}}};

// Every part builds all fifteen records, the analog ones too.
const ExpectedMap kAll = {&kResetSourcesRec, &kPCARec,         &kTimersRec,       &kUARTRec,
                          &kSMBusRec,        &kSPIRec,         &kADCRec,          &kDACRec,
                          &kComparatorRec,   &kCompResetSourceRec, &kVoltageRefRec, &kVoltageRegRec,
                          &kPortIORec,       &kOscillatorsRec, &kInterruptsRec};

struct PartRow {
    const char* name;
    UINT resourceId;
    int deviceId;
    bool analog;
};
const std::vector<PartRow> kPartRows = {
    {"Ambrek01", 10717, 0x19, true},  {"Ambrek02", 10719, 0x1A, false}, {"Ambrek03", 10721, 0x1B, true},
    {"Ambrek04", 10723, 0x1C, false}, {"Ambrek05", 10725, 0x1D, true},  {"Ambrek06", 10728, 0x1E, false},
};

const std::array<int, 5> kClocks = {3062500, 24500000, 80000, 0, 0};

TEST(AmbrekTables, EveryAmbrekPartDocument) {
    std::vector<ExpectedPart> parts;
    // Ambrek01's File New name ends in a blank.
    for (const PartRow& row : kPartRows) parts.push_back({row.resourceId == 10717 ? "Ambrek01 " : row.name, kAll});
    const auto differences = regcheck::CheckFamily("Ambrek", InitAmbrekDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(AmbrekTables, EveryPartHasItsDeviceIdCommandsAndHeader) {
    ASSERT_EQ(AmbrekParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(AmbrekParts()[n].name, want.name);
        EXPECT_EQ(AmbrekParts()[n].resourceId, want.resourceId);
        EXPECT_EQ(AmbrekParts()[n].deviceId, want.deviceId);
        EXPECT_EQ(HasAnalog(want.deviceId), want.analog);
        auto doc = std::make_unique<CAmbrekFamilyDoc>(int(n));
        ASSERT_TRUE(doc->OnNewDocument());
        const auto differences = regcheck::NewDocumentDifferences(*doc, want.deviceId, "Ambrek01_defs", kClocks);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

TEST(AmbrekTables, InitializePeripheralsRestoresTablesAndClocks) {
    auto doc = std::make_unique<CAmbrekFamilyDoc>(3); // Ambrek04
    ASSERT_TRUE(doc->OnNewDocument());
    const auto differences = regcheck::ResetDifferences(*doc, kAll, kClocks, "Ambrek04 after reset");
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
}

} // namespace
