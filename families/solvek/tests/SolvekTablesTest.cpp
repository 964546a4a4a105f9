// Every register of every Solvek table for every part document the module registers; the part
// data (resource ids, device ids, package groups, DACs command, crossbar pins, header), the
// clocks, and Reset All.
#include "RegisterTableCheck.h"
#include "SolvekDocs.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

extern "C" void InitSolvekDLL();
extern "C" unsigned short GetDLLVersion();

using namespace solvek;

namespace {

using namespace regcheck;

const ExpectedPeriph kResetSourcesRec = {0, "Reset_Sources_Init", {{"WDTCN", 0x07}, {"RSTSRC", 0x00}}};
const ExpectedPeriph kTimersRec = {1, "Timer_Init",
                                   Zeros({"CKCON", "TCON", "TMOD", "TL0", "TL1", "TH0", "TH1", "T2CON", "RCAP2L",
                                          "RCAP2H", "TL2", "TH2", "TMR3CN", "TMR3RLL", "TMR3RLH", "TMR3L", "TMR3H"})};
const ExpectedPeriph kPCARec = {2, "PCA_Init",
                                Zeros({"PCA0CN", "PCA0MD", "PCA0CPM0", "PCA0CPM1", "PCA0CPM2", "PCA0CPM3",
                                       "PCA0CPM4", "PCA0L", "PCA0H", "PCA0CPL0", "PCA0CPL1", "PCA0CPL2", "PCA0CPL3",
                                       "PCA0CPL4", "PCA0CPH0", "PCA0CPH1", "PCA0CPH2", "PCA0CPH3", "PCA0CPH4"})};
const ExpectedPeriph kUARTRec = {3, "UART_Init", Zeros({"PCON", "SCON"})};
const ExpectedPeriph kSMBusRec = {4, "SMBus_Init", Zeros({"SMB0CN", "SMB0CR"})};
const ExpectedPeriph kSPIRec = {5, "SPI_Init", Zeros({"SPI0CFG", "SPI0CN", "SPI0CKR"})};
const ExpectedPeriph kADCRec = {6,
                                "ADC_Init",
                                {{"AMX0CF", 0x00}, {"AMX0SL", 0x00}, {"ADC0CF", 0x60}, {"ADC0CN", 0x00},
                                 {"ADC0GTH", 0xFF}, {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}};
const ExpectedPeriph kDACRec = {7, "DAC_Init", Zeros({"DAC0CN", "DAC1CN"})};
const ExpectedPeriph kComparatorsRec = {8, "Comparator_Init", Zeros({"CPT0CN", "CPT1CN"})};
const ExpectedPeriph kCompResetSourceRec = {
    9, "Comparator_Reset_Source_Init", {{"WDTCN", 0x07}, {"RSTSRC", 0x00}, {"RSTSRC", 0x00, false, false, nullptr, 1}}};
const ExpectedPeriph kVoltageRefRec = {10, "Voltage_Reference_Init", Zeros({"REF0CN"})};
const ExpectedPeriph kPortIORec = {11, "Port_IO_Init",
                                   Zeros({"PRT0CF", "PRT1CF", "PRT2CF", "PRT3CF", "XBR0", "XBR1", "XBR2"})};
const ExpectedPeriph kOscillatorsRec = {12, "Oscillator_Init", {{"OSCXCN", 0x30}, {"OSCICN", 0x04}}};
const ExpectedPeriph kInterruptsRec = {13, "Interrupts_Init", Zeros({"IE", "IP", "EIE1", "EIE2", "EIP1", "EIP2"})};

// Every part has all fourteen records, the DAC record included.
const ExpectedMap kEveryPart = {&kResetSourcesRec, &kTimersRec,          &kPCARec,        &kUARTRec,
                                &kSMBusRec,        &kSPIRec,             &kADCRec,        &kDACRec,
                                &kComparatorsRec,  &kCompResetSourceRec, &kVoltageRefRec, &kPortIORec,
                                &kOscillatorsRec,  &kInterruptsRec};

struct PartRow {
    const char* name;
    UINT resourceId;
    int deviceId;
    Package package;
    bool dacs;
    int pins;
};
const std::vector<PartRow> kPartRows = {
    {"Solvek01", 15040, 176, Package::A, true, 24},  {"Solvek02", 15041, 177, Package::B, true, 16},
    {"Solvek03", 15042, 178, Package::C, true, 8},   {"Solvek06", 15043, 179, Package::A, true, 24},
    {"Solvek07", 15044, 180, Package::B, true, 16},  {"Solvek08", 15045, 181, Package::C, true, 8},
    {"Solvek11", 15046, 182, Package::A, true, 24},  {"Solvek12", 15047, 183, Package::B, true, 16},
    {"Solvek13", 15048, 184, Package::C, true, 8},   {"Solvek16", 15049, 185, Package::A, true, 24},
    {"Solvek17", 15050, 186, Package::B, true, 16},  {"Solvek18", 15051, 187, Package::C, true, 8},
    {"Solvek19", 15052, 188, Package::A, false, 24}, {"Solvek20", 15053, 189, Package::B, false, 16},
};

const std::array<int, 5> kClocks = {2000000, 16000000, 0, 0, 0};

TEST(SolvekTables, EverySolvekPartDocument) {
    std::vector<ExpectedPart> parts;
    for (const PartRow& row : kPartRows) parts.push_back({row.name, kEveryPart});
    const auto differences = regcheck::CheckFamily("Solvek", InitSolvekDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(SolvekTables, EveryPartHasItsDeviceIdPackageCommandsPinsAndHeader) {
    ASSERT_EQ(SolvekParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(SolvekParts()[n].name, want.name);
        EXPECT_EQ(SolvekParts()[n].resourceId, want.resourceId);
        EXPECT_EQ(PackageOf(want.deviceId), want.package);
        EXPECT_EQ(HasDacsCommand(want.deviceId), want.dacs);
        EXPECT_EQ(CrossbarPins(want.deviceId), want.pins);
        auto doc = std::make_unique<CSolvekFamilyDoc>(int(n));
        ASSERT_TRUE(doc->OnNewDocument());
        const auto differences = regcheck::NewDocumentDifferences(*doc, want.deviceId, "Solvek01_defs", kClocks);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

TEST(SolvekTables, InitializePeripheralsRestoresTablesAndClocks) {
    for (int part : {0, 13}) {
        auto doc = std::make_unique<CSolvekFamilyDoc>(part);
        ASSERT_TRUE(doc->OnNewDocument());
        const auto differences =
            regcheck::ResetDifferences(*doc, kEveryPart, kClocks, kPartRows[size_t(part)].name);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

} // namespace
