// Every register of every Calvet table, for every part document the module registers, and the
// part data that the table check does not cover.
#include "CalvetDocs.h"
#include "RegisterTableCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

extern "C" void InitCalvetDLL();

using namespace calvet;

namespace {

using regcheck::ExpectedMap;
using regcheck::ExpectedPart;
using regcheck::ExpectedPeriph;
using regcheck::RegTexts;

// Texts around registers.
const RegTexts kVddWait = {nullptr, nullptr, "    for (i = 0; i < 350; i++);  // Wait 100us for initialization\r\n",
                           "    clr  A                     ; Wait 100us for initialization\r\n"
                           "    djnz ACC,       $\r\n"};
const RegTexts kWatchdogOff = {"    PCA0MD    &= ~0x40;\r\n", "    anl  PCA0MD,    #0BFh\r\n"};
const RegTexts kWatchdogOn = {nullptr, nullptr, "    PCA0MD    |= 0x40;\r\n", "    orl  PCA0MD,    #040h\r\n"};

const ExpectedPeriph kResetSourcesTable = {
    0, "Reset_Sources_Init", {{"VDM0CN", 0x00, false, false, &kVddWait}, {"RSTSRC", 0x00}, {"WDTCN", 0x17}}};
// Its own RSTSRC keeps index 1, the index of the RSTSRC before it.
const ExpectedPeriph kCompResetSourceTable = {10,
                                              "Comparator_Reset_Source_Init",
                                              {{"VDM0CN", 0x00, false, false, &kVddWait},
                                               {"RSTSRC", 0x00},
                                               {"WDTCN", 0x17},
                                               {"RSTSRC", 0x00, false, false, nullptr, 1}}};
const ExpectedPeriph kPCATable = {2,
                                  "PCA_Init",
                                  {{"PCA0CN", 0x00},
                                   {"PCA0MD", 0x00, false, false, &kWatchdogOff},
                                   {"PCA0CPM0", 0x00},
                                   {"PCA0CPM1", 0x00},
                                   {"PCA0CPM2", 0x00},
                                   {"PCA0CPM3", 0x00},
                                   {"PCA0CPM4", 0x00},
                                   {"PCA0CPM5", 0x00},
                                   {"PCA0PWM", 0x00},
                                   {"PCA0L", 0x00},
                                   {"PCA0H", 0x00},
                                   {"PCA0CPL0", 0x00},
                                   {"PCA0CPH0", 0x00},
                                   {"PCA0CPL1", 0x00},
                                   {"PCA0CPH1", 0x00},
                                   {"PCA0CPL2", 0x00, false, false, &kWatchdogOn},
                                   {"PCA0CPH2", 0x00},
                                   {"PCA0CPL3", 0x00},
                                   {"PCA0CPH3", 0x00}}};
const ExpectedPeriph kTimersTable = {3,
                                     "Timer_Init",
                                     {{"TCON", 0x00},
                                      {"TMOD", 0x00},
                                      {"CKCON", 0x00},
                                      {"TL0", 0x00},
                                      {"TL1", 0x00},
                                      {"TH0", 0x00},
                                      {"TH1", 0x00},
                                      {"TMR2CN", 0x00},
                                      {"TMR2RLL", 0x00},
                                      {"TMR2RLH", 0x00},
                                      {"TMR2L", 0x00},
                                      {"TMR2H", 0x00}}};
const ExpectedPeriph kUARTTable = {4, "UART_Init", {{"SCON0", 0x00}}};
const ExpectedPeriph kSMBusTable = {5, "SMBus_Init", {{"SMB0CF", 0x00}, {"SMB0ADR", 0x00}, {"SMB0ADM", 0xFE}}};
const ExpectedPeriph kSPITable = {6, "SPI_Init", {{"SPI0CFG", 0x00}, {"SPI0CN", 0x04}, {"SPI0CKR", 0x00}}};
const ExpectedPeriph kADCTable = {7,
                                  "ADC_Init",
                                  {{"ADC0MX", 0x1F},
                                   {"ADC0CF", 0xF9},
                                   {"ADC0CN", 0x00},
                                   {"ADC0GTH", 0xFF},
                                   {"ADC0GTL", 0xFF},
                                   {"ADC0LTH", 0x00},
                                   {"ADC0LTL", 0x00}}};
const ExpectedPeriph kComparatorsTable = {9, "Comparator_Init", {{"CPT0CN", 0x00}, {"CPT0MX", 0x00}, {"CPT0MD", 0x02}}};
const ExpectedPeriph kVoltageRefTable = {12, "Voltage_Reference_Init", {{"REF0CN", 0x10}}};
const ExpectedPeriph kVoltageRegTable = {13, "Voltage_Regulator_Init", {{"REG0CN", 0x00}}};
const ExpectedPeriph kPortIOTable = {14,
                                     "Port_IO_Init",
                                     {{"P0MDIN", 0xFF},
                                      {"P1MDIN", 0xFF},
                                      {"P2MDIN", 0xFF},
                                      {"P0MDOUT", 0x00},
                                      {"P1MDOUT", 0x00},
                                      {"P2MDOUT", 0x00},
                                      {"P0SKIP", 0x00},
                                      {"P1SKIP", 0x00},
                                      {"P2SKIP", 0x00},
                                      {"P0DRV", 0x00},
                                      {"P1DRV", 0x00},
                                      {"P2DRV", 0x00},
                                      {"XBR0", 0x00},
                                      {"XBR1", 0x00},
                                      {"P0MAT", 0xFF},
                                      {"P1MAT", 0xFF},
                                      {"P0MASK", 0x00},
                                      {"P1MASK", 0x00}}};
const ExpectedPeriph kOscillatorsTable = {
    15, "Oscillator_Init", {{"OSCXCN", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0x80}, {"OSCICL", 0x00, true}}};
const ExpectedPeriph kInterruptsTable = {16,
                                         "Interrupts_Init",
                                         {{"IP", 0x00},
                                          {"EIE1", 0x00},
                                          {"EIP1", 0x00},
                                          {"EIE2", 0x00},
                                          {"EIP2", 0x00},
                                          {"IT01CF", 0x01},
                                          {"IE", 0x00}}};
const ExpectedPeriph kTactaraTable = {17,
                                      "Tactara_Init",
                                      {{"CS0CN", 0x00},
                                       {"CS0CF", 0x00},
                                       {"CS0MX", 0x00},
                                       {"CS0SS", 0x00},
                                       {"CS0SE", 0x00},
                                       {"CS0THH", 0x00},
                                       {"CS0THL", 0x00}}};

// The peripherals of each set: D has neither the ADC nor capacitive sense, B the ADC, C capacitive
// sense, A both.
const ExpectedMap kSetD = {&kResetSourcesTable, &kPCATable,          &kTimersTable,     &kUARTTable,
                           &kSMBusTable,        &kSPITable,          &kComparatorsTable, &kCompResetSourceTable,
                           &kVoltageRefTable,   &kVoltageRegTable,   &kPortIOTable,     &kOscillatorsTable,
                           &kInterruptsTable};
const ExpectedMap kSetB = regcheck::With(kSetD, {&kADCTable});
const ExpectedMap kSetC = regcheck::With(kSetD, {&kTactaraTable});
const ExpectedMap kSetA = regcheck::With(kSetB, {&kTactaraTable});

// The parts in template order: name, peripherals, device id, pins.
struct PartRow {
    const char* name;
    const ExpectedMap& periphs;
    int deviceId;
    int pins;
};
const std::vector<PartRow> kPartRows = {
    {"Calvet01", kSetA, 0x1000000, 17}, {"Calvet02", kSetA, 0x1000001, 17}, {"Calvet03", kSetB, 0x1000002, 17},
    {"Calvet04", kSetA, 0x1000003, 13}, {"Calvet05", kSetA, 0x1000004, 13}, {"Calvet06", kSetB, 0x1000005, 13},
    {"Calvet07", kSetC, 0x1000006, 17}, {"Calvet08", kSetC, 0x1000007, 17}, {"Calvet09", kSetD, 0x1000008, 17},
    {"Calvet10", kSetC, 0x1000009, 13}, {"Calvet11", kSetC, 0x100000A, 13}, {"Calvet12", kSetD, 0x100000B, 13},
    {"Calvet13", kSetA, 0x100000C, 17}, {"Calvet14", kSetA, 0x100000D, 17}, {"Calvet15", kSetB, 0x100000E, 17},
    {"Calvet16", kSetA, 0x100000F, 13}, {"Calvet17", kSetA, 0x1000010, 13}, {"Calvet18", kSetB, 0x1000011, 13},
    {"Calvet19", kSetC, 0x1000012, 17}, {"Calvet20", kSetC, 0x1000013, 17}, {"Calvet21", kSetD, 0x1000014, 17},
    {"Calvet22", kSetC, 0x1000015, 13}, {"Calvet23", kSetC, 0x1000016, 13}, {"Calvet24", kSetD, 0x1000017, 13},
    {"Calvet25", kSetA, 0x1000018, 13}, {"Calvet26", kSetA, 0x1000019, 13}, {"Calvet27", kSetB, 0x100001A, 13},
    {"Calvet28", kSetC, 0x100001B, 13}, {"Calvet29", kSetC, 0x100001C, 13}, {"Calvet30", kSetD, 0x100001D, 13},
    {"Calvet31", kSetA, 0x100001E, 13}, {"Calvet32", kSetA, 0x100001F, 13}, {"Calvet33", kSetB, 0x1000020, 13},
    {"Calvet34", kSetC, 0x1000021, 13}, {"Calvet35", kSetC, 0x1000022, 13}, {"Calvet36", kSetD, 0x1000023, 13},
};

std::unique_ptr<CCalvetFamilyDoc> NewDoc(int partIndex) {
    auto doc = std::make_unique<CCalvetFamilyDoc>(partIndex);
    EXPECT_TRUE(doc->OnNewDocument());
    return doc;
}

} // namespace

TEST(CalvetTables, EveryCalvetPartDocument) {
    std::vector<ExpectedPart> parts;
    for (const PartRow& row : kPartRows) parts.push_back({row.name, row.periphs});
    const auto differences = regcheck::CheckFamily("Calvet", InitCalvetDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
}

TEST(CalvetTables, EveryPartHasItsDeviceIdPinsAndHeader) {
    ASSERT_EQ(CalvetParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(CalvetParts()[n].name, want.name);
        EXPECT_EQ(CalvetParts()[n].pins, want.pins);
        auto doc = NewDoc(int(n));
        EXPECT_EQ(doc->deviceId, want.deviceId);
        EXPECT_EQ(doc->deviceData.headerName.str(), "Calvet01_defs");
        EXPECT_EQ(doc->deviceData.cInclude.str(), "#include \"compiler_defs.h\"\r\n");
        EXPECT_EQ(doc->deviceData.codeFormat, 0);
        // A fresh document writes no register.
        EXPECT_NE(doc->GenerateCode().Find("// Empty configuration"), -1);
    }
}

TEST(CalvetTables, InitializePeripheralsRestoresTablesAndClocks) {
    auto doc = NewDoc(20); // Calvet21
    const int changed[5] = {1, 2, 3, 4, 5};
    std::copy(changed, changed + 5, doc->clocks);
    doc->deviceData.periphs[kPortIO].regs[3].value = 0x55;
    doc->deviceData.codeFormat = 1;
    doc->InitializePeripherals();
    const int defaults[5] = {2500000, 24500000, 20000000, 0, 0};
    EXPECT_TRUE(std::equal(defaults, defaults + 5, doc->clocks));
    EXPECT_EQ(doc->deviceData.periphs[kPortIO].regs[3].value, 0x00);
    EXPECT_EQ(doc->deviceData.codeFormat, 1);
    EXPECT_EQ(doc->deviceId, 0x1000014);
}
