// Every register of every Faskin table, for every part document the module registers, and the
// part data that the table check does not cover.
#include "FaskinDocs.h"
#include "RegisterTableCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

extern "C" void InitFaskinDLL();

using namespace faskin;

namespace {

using regcheck::ExpectedMap;
using regcheck::ExpectedPart;
using regcheck::ExpectedPeriph;
using regcheck::RegTexts;

// Texts around registers.
const RegTexts kPaged = {"    SFRPAGE   = CONFIG_PAGE;\r\n", "    mov  SFRPAGE,   #CONFIG_PAGE\r\n",
                         "    SFRPAGE   = LEGACY_PAGE;\r\n", "    mov  SFRPAGE,   #LEGACY_PAGE\r\n"};
const RegTexts kVddWait = {nullptr, nullptr, "    for (i = 0; i < 350; i++);  // Wait 100us for initialization\r\n",
                           "    clr  A                     ; Wait 100us for initialization\r\n"
                           "    djnz ACC,       $\r\n"};

const ExpectedPeriph kResetSourcesTable = {
    0, "Reset_Sources_Init", {{"VDM0CN", 0x00, false, false, &kVddWait}, {"RSTSRC", 0x00}, {"WDTCN", 0x17}}};
const ExpectedPeriph kPCATable = {1,
                                  "PCA_Init",
                                  {{"PCA0CN", 0x00},
                                   {"PCA0MD", 0x00, false, false, &kPaged},
                                   {"PCA0CPM0", 0x00, false, false, &kPaged},
                                   {"PCA0CPM1", 0x00, false, false, &kPaged},
                                   {"PCA0CPM2", 0x00, false, false, &kPaged},
                                   {"PCA0CPM3", 0x00},
                                   {"PCA0CPM4", 0x00},
                                   {"PCA0CPM5", 0x00},
                                   {"PCA0PWM", 0x00, false, false, &kPaged},
                                   {"PCA0L", 0x00},
                                   {"PCA0H", 0x00},
                                   {"PCA0CPL0", 0x00},
                                   {"PCA0CPH0", 0x00},
                                   {"PCA0CPL1", 0x00},
                                   {"PCA0CPH1", 0x00},
                                   {"PCA0CPL2", 0x00},
                                   {"PCA0CPH2", 0x00},
                                   {"PCA0CPL3", 0x00},
                                   {"PCA0CPH3", 0x00},
                                   {"PCA0CPL4", 0x00},
                                   {"PCA0CPH4", 0x00},
                                   {"PCA0CPL5", 0x00},
                                   {"PCA0CPH5", 0x00}}};
const ExpectedPeriph kTimersTable = {2,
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
                                      {"TMR2H", 0x00},
                                      {"TMR3CN", 0x00},
                                      {"TMR3RLL", 0x00},
                                      {"TMR3RLH", 0x00},
                                      {"TMR3L", 0x00},
                                      {"TMR3H", 0x00}}};
const ExpectedPeriph kUARTTable = {3, "UART_Init", {{"SCON0", 0x00}}};
const ExpectedPeriph kSMBusTable = {4, "SMBus_Init", {{"SMB0CF", 0x00}, {"SMB0ADR", 0x00}, {"SMB0ADM", 0xFE}}};
const ExpectedPeriph kSPITable = {
    5, "SPI_Init", {{"SPI0CFG", 0x00}, {"SPI0CN", 0x04}, {"SPI0CKR", 0x00, false, false, &kPaged}}};
const ExpectedPeriph kADCTable = {6,
                                  "ADC_Init",
                                  {{"ADC0MX", 0x1F},
                                   {"ADC0CF", 0xF9, false, false, &kPaged},
                                   {"ADC0CN", 0x00},
                                   {"ADC0GTH", 0xFF},
                                   {"ADC0GTL", 0xFF},
                                   {"ADC0LTH", 0x00},
                                   {"ADC0LTL", 0x00}}};
const ExpectedPeriph kComparatorTable = {7, "Comparator_Init", {{"CPT0CN", 0x00}, {"CPT0MX", 0x00}, {"CPT0MD", 0x02}}};
// The reset-sources registers again, then its own RSTSRC with index 1.
const ExpectedPeriph kCompResetSourceTable = {8,
                                              "Comparator_Reset_Source_Init",
                                              {{"VDM0CN", 0x00, false, false, &kVddWait},
                                               {"RSTSRC", 0x00},
                                               {"WDTCN", 0x17},
                                               {"RSTSRC", 0x00, false, false, nullptr, 1}}};
const ExpectedPeriph kVoltageRefTable = {9, "Voltage_Reference_Init", {{"REF0CN", 0x10, false, false, &kPaged}}};
const ExpectedPeriph kVoltageRegTable = {10, "Voltage_Regulator_Init", {{"REG0CN", 0x00, false, false, &kPaged}}};
const ExpectedPeriph kPortIOTable = {11,
                                     "Port_IO_Init",
                                     {{"P0MDIN", 0xFF, false, false, &kPaged},
                                      {"P1MDIN", 0xFF, false, false, &kPaged},
                                      {"P2MDIN", 0xFF, false, false, &kPaged},
                                      {"P3MDIN", 0xFF, false, false, &kPaged},
                                      {"P4MDIN", 0xFF, false, false, &kPaged},
                                      {"P5MDIN", 0xFF, false, false, &kPaged},
                                      {"P6MDIN", 0x3F, false, false, &kPaged},
                                      {"P0MDOUT", 0x00, false, false, &kPaged},
                                      {"P1MDOUT", 0x00, false, false, &kPaged},
                                      {"P2MDOUT", 0x00, false, false, &kPaged},
                                      {"P3MDOUT", 0x00, false, false, &kPaged},
                                      {"P4MDOUT", 0x00, false, false, &kPaged},
                                      {"P5MDOUT", 0x00, false, false, &kPaged},
                                      {"P6MDOUT", 0x00, false, false, &kPaged},
                                      {"P0SKIP", 0x00, false, false, &kPaged},
                                      {"P1SKIP", 0x00, false, false, &kPaged},
                                      {"P2SKIP", 0x00, false, false, &kPaged},
                                      {"P0DRV", 0x00, false, false, &kPaged},
                                      {"P1DRV", 0x00, false, false, &kPaged},
                                      {"P2DRV", 0x00, false, false, &kPaged},
                                      {"P3DRV", 0x00, false, false, &kPaged},
                                      {"P4DRV", 0x00, false, false, &kPaged},
                                      {"P5DRV", 0x00, false, false, &kPaged},
                                      {"P6DRV", 0x00, false, false, &kPaged},
                                      {"XBR0", 0x00, false, false, &kPaged},
                                      {"XBR1", 0x00, false, false, &kPaged},
                                      {"P0MAT", 0xFF},
                                      {"P1MAT", 0xFF},
                                      {"P0MASK", 0x00},
                                      {"P1MASK", 0x00}}};
const ExpectedPeriph kOscillatorsTable = {12,
                                          "Oscillator_Init",
                                          {{"OSCXCN", 0x00, false, false, &kPaged},
                                           {"CLKSEL", 0x00, false, false, &kPaged},
                                           {"OSCICN", 0x80, false, false, &kPaged},
                                           {"OSCICL", 0x00, true, false, &kPaged}}};
const ExpectedPeriph kInterruptsTable = {13,
                                         "Interrupts_Init",
                                         {{"IP", 0x00},
                                          {"EIE1", 0x00},
                                          {"EIP1", 0x00, false, false, &kPaged},
                                          {"EIE2", 0x00},
                                          {"EIP2", 0x00, false, false, &kPaged},
                                          {"IT01CF", 0x01, false, false, &kPaged},
                                          {"IE", 0x00}}};
const ExpectedPeriph kTactaraTable = {14,
                                      "Tactara_Init",
                                      {{"CS0CN", 0x00},
                                       {"CS0CF", 0x00},
                                       {"CS0MX", 0x00},
                                       {"CS0SS", 0x00, false, false, &kPaged},
                                       {"CS0SE", 0x00, false, false, &kPaged},
                                       {"CS0THH", 0x00},
                                       {"CS0THL", 0x00}}};
const ExpectedPeriph kEEPROMTable = {
    15, "EEPROM_Init", {{"EECNTL", 0x01, false, false, &kPaged}, {"EEKEY", 0x00, false, false, &kPaged}}};

// Set D: what every part builds; C adds the ADC and the reference, B the EEPROM, A all three.
const ExpectedMap kSetD = {&kResetSourcesTable, &kPCATable,        &kTimersTable,       &kUARTTable,
                           &kSMBusTable,        &kSPITable,        &kComparatorTable,   &kCompResetSourceTable,
                           &kVoltageRegTable,   &kPortIOTable,     &kOscillatorsTable,  &kInterruptsTable,
                           &kTactaraTable};
const ExpectedMap kSetC = regcheck::With(kSetD, {&kADCTable, &kVoltageRefTable});
const ExpectedMap kSetB = regcheck::With(kSetD, {&kEEPROMTable});
const ExpectedMap kSetA = regcheck::With(kSetC, {&kEEPROMTable});

// The part table: name, template id, device id, records.
struct PartRow {
    const char* name;
    UINT templateId;
    int deviceId;
    const ExpectedMap* periphs;
};
const std::vector<PartRow> kPartRows = {
    {"Faskin01", 17027, 128, &kSetA},       {"Faskin02", 17029, 129, &kSetB},       {"Faskin03", 17031, 130, &kSetC},
    {"Faskin04", 17033, 131, &kSetD},       {"Faskin05", 17036, 132, &kSetA},       {"Faskin06", 17038, 133, &kSetB},
    {"Faskin07", 17040, 134, &kSetC},       {"Faskin08", 17041, 135, &kSetD},       {"Faskin09", 17042, 136, &kSetA},
    {"Faskin10", 17043, 137, &kSetB},       {"Faskin11", 17045, 138, &kSetC},       {"Faskin12", 17047, 139, &kSetD},
    {"Faskin13", 17048, 140, &kSetA},       {"Faskin14", 17049, 141, &kSetB},       {"Faskin15", 17051, 142, &kSetC},
    {"Faskin16", 17053, 143, &kSetD},       {"Faskin17", 17669, 0x3000000, &kSetD},
    {"Faskin18", 17670, 0x3000001, &kSetD},
};

std::unique_ptr<CFaskinFamilyDoc> NewDoc(int partIndex) {
    auto doc = std::make_unique<CFaskinFamilyDoc>(partIndex);
    EXPECT_TRUE(doc->OnNewDocument());
    return doc;
}

} // namespace

TEST(FaskinTables, EveryFaskinPartDocument) {
    std::vector<ExpectedPart> parts;
    for (const PartRow& row : kPartRows) parts.push_back({row.name, *row.periphs});
    const auto differences = regcheck::CheckFamily("Faskin", InitFaskinDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
}

TEST(FaskinTables, EveryPartHasItsIdsClocksAndHeader) {
    ASSERT_EQ(FaskinParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(FaskinParts()[n].name, want.name);
        EXPECT_EQ(FaskinParts()[n].resourceId, want.templateId);
        auto doc = NewDoc(int(n));
        EXPECT_EQ(doc->deviceId, want.deviceId);
        EXPECT_EQ(doc->deviceData.headerName.str(), "Faskin01_defs");
        EXPECT_EQ(doc->deviceData.cInclude.str(), "#include \"compiler_defs.h\"\r\n");
        EXPECT_EQ(doc->deviceData.codeFormat, 0);
        const int clocks[5] = {2500000, 24500000, 20000000, 0, 0};
        for (int c = 0; c < 5; ++c) EXPECT_EQ(doc->clocks[c], clocks[c]) << "clock " << c;
        EXPECT_EQ(doc->deviceData.periphs.size(), want.periphs->size());
    }
}

TEST(FaskinTables, InitializePeripheralsRestoresTablesAndClocks) {
    auto doc = NewDoc(1); // Faskin02
    const int changed[5] = {1, 2, 3, 4, 5};
    std::copy(changed, changed + 5, doc->clocks);
    Reg& p0mdin = doc->deviceData.periphs[kPortIO].regs[0];
    p0mdin.value = 0x55;
    p0mdin.cBefore.Empty();
    doc->deviceData.periphs[kADC]; // a lookup of an id the part does not build leaves an empty entry
    doc->deviceData.codeFormat = 1;
    doc->InitializePeripherals();
    const int clocks[5] = {2500000, 24500000, 20000000, 0, 0};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(doc->clocks[c], clocks[c]) << "clock " << c;
    EXPECT_EQ(doc->deviceData.codeFormat, 1);
    EXPECT_EQ(doc->deviceId, 129);
    const auto differences = regcheck::CompareMap(doc->deviceData.periphs, kSetB, "Faskin02 after reset");
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
}
