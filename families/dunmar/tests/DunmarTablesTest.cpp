// Every register of every Dunmar table for every part document the module registers, the part
// data (device ids, packages, features), the clocks, and the page switches an import gets.
#include "DunmarDocs.h"
#include "DunmarView.h"
#include "DunmarTables.h"
#include "RegisterTableCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

extern "C" void InitDunmarDLL();

using namespace dunmar;

namespace {

using regcheck::ExpectedMap;
using regcheck::ExpectedPart;
using regcheck::ExpectedPeriph;
using regcheck::RegTexts;

const RegTexts kConfigPage = {"    SFRPAGE   = CONFIG_PAGE;\r\n", "    mov  SFRPAGE,   #CONFIG_PAGE\r\n",
                              "    SFRPAGE   = ACTIVE_PAGE;\r\n", "    mov  SFRPAGE,   #ACTIVE_PAGE\r\n"};
const RegTexts kCan0Page = {"    SFRPAGE   = CAN0_PAGE;\r\n", "    mov  SFRPAGE,   #CAN0_PAGE\r\n",
                            "    SFRPAGE   = ACTIVE_PAGE;\r\n", "    mov  SFRPAGE,   #ACTIVE_PAGE\r\n"};
const RegTexts kWatchdogOff = {"    PCA0MD    &= ~0x40;\r\n", "    anl  PCA0MD,    #0BFh\r\n"};
const RegTexts kWatchdogOn = {nullptr, nullptr, "    PCA0MD    |= 0x40;\r\n", "    orl  PCA0MD,    #040h\r\n"};

const ExpectedPeriph kResetSourcesTable = {0, "Reset_Sources_Init", {{"VDM0CN", 0x80}, {"RSTSRC", 0x00}}};
const ExpectedPeriph kPCATable = {1,
                             "PCA_Init",
                             {{"PCA0CN", 0x00},
                              {"PCA0MD", 0x00, false, false, &kWatchdogOff},
                              {"PCA0CPM0", 0x00},
                              {"PCA0CPM1", 0x00},
                              {"PCA0CPM2", 0x00},
                              {"PCA0CPM3", 0x00},
                              {"PCA0CPM4", 0x00},
                              {"PCA0CPM5", 0x00},
                              {"PCA0PWM", 0x00, false, false, &kConfigPage},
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
                              {"PCA0CPL5", 0x00, false, false, &kWatchdogOn},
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
const ExpectedPeriph kUARTTable = {
    3, "UART_Init", {{"SCON0", 0x00}, {"SMOD0", 0x0C}, {"SBRLL0", 0x00}, {"SBRLH0", 0x00}, {"SBCON0", 0x00}}};
const ExpectedPeriph kSMBusTable = {4, "SMBus_Init", {{"SMB0CF", 0x00}, {"SMB0ADR", 0x00}, {"SMB0ADM", 0xFE}}};
const ExpectedPeriph kSPITable = {5, "SPI_Init", {{"SPI0CFG", 0x00}, {"SPI0CN", 0x04}, {"SPI0CKR", 0x00}}};
const ExpectedPeriph kADCTable = {6,
                             "ADC_Init",
                             {{"ADC0MX", 0x3F},
                              {"ADC0CF", 0xF8},
                              {"ADC0CN", 0x00},
                              {"ADC0TK", 0xFF},
                              {"ADC0GTH", 0xFF},
                              {"ADC0GTL", 0xFF},
                              {"ADC0LTH", 0x00},
                              {"ADC0LTL", 0x00}}};
const ExpectedPeriph kEMITable = {7, "EMIF_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}}};
const ExpectedPeriph kLINTable = {8, "LIN_Init", {{"LIN0CF", 0x00, false, false, &kConfigPage}}};
const ExpectedPeriph kCANTable = {9, "CAN_Init", {{"CAN0CFG", 0x00, false, false, &kCan0Page}}};
const ExpectedPeriph kComparatorsTable = {10,
                                     "Comparator_Init",
                                     {{"CPT0CN", 0x00},
                                      {"CPT0MX", 0xFF},
                                      {"CPT0MD", 0x02},
                                      {"CPT1CN", 0x00},
                                      {"CPT1MX", 0xFF},
                                      {"CPT1MD", 0x02}}};
// Copies of the two reset-source registers, then its own RSTSRC with index 1.
const ExpectedPeriph kCompResetSourceTable = {
    11,
    "Comparator_Reset_Source_Init",
    {{"VDM0CN", 0x80}, {"RSTSRC", 0x00}, {"RSTSRC", 0x00, false, false, nullptr, 1}}};
const ExpectedPeriph kVoltageRefTable = {12, "Voltage_Reference_Init", {{"REF0CN", 0x00}}};
const ExpectedPeriph kVoltageRegTable = {13, "Voltage_Regulator_Init", {{"REG0CN", 0x10}}};
const ExpectedPeriph kPortIOTable = {14,
                                "Port_IO_Init",
                                {{"P0MDIN", 0xFF},  {"P1MDIN", 0xFF},  {"P2MDIN", 0xFF},  {"P3MDIN", 0xFF},
                                 {"P0MDOUT", 0x00}, {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00}, {"P3MDOUT", 0x00},
                                 {"P4MDOUT", 0x00}, {"P0SKIP", 0x00},  {"P1SKIP", 0x00},  {"P2SKIP", 0x00},
                                 {"P3SKIP", 0x00},  {"XBR0", 0x00},    {"XBR1", 0x00},    {"XBR2", 0x00},
                                 {"P0MAT", 0xFF},   {"P1MAT", 0xFF},   {"P2MAT", 0xFF},   {"P3MAT", 0xFF},
                                 {"P0MASK", 0x00},  {"P1MASK", 0x00},  {"P2MASK", 0x00},  {"P3MASK", 0x00}}};
const ExpectedPeriph kOscillatorsTable = {
    15, "Oscillator_Init", {{"OSCXCN", 0x00}, {"CLKMUL", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0xC0}}};
const ExpectedPeriph kInterruptsTable = {16,
                                    "Interrupts_Init",
                                    {{"IP", 0x00},
                                     {"EIE1", 0x00},
                                     {"EIP1", 0x00},
                                     {"EIE2", 0x00},
                                     {"EIP2", 0x00},
                                     {"IT01CF", 0x00, false, false, &kConfigPage},
                                     {"IE", 0x00}}};

// Every part builds all seventeen, whatever its package and features.
const ExpectedMap kAll = {&kResetSourcesTable, &kPCATable,        &kTimersTable,          &kUARTTable,       &kSMBusTable,       &kSPITable,
                          &kADCTable,          &kEMITable,        &kLINTable,             &kCANTable,        &kComparatorsTable, &kCompResetSourceTable,
                          &kVoltageRefTable,   &kVoltageRegTable, &kPortIOTable,          &kOscillatorsTable, &kInterruptsTable};

// The part table: name, device id, pins, LIN, CAN.
struct PartRow {
    const char* name;
    int deviceId;
    int pins;
    bool lin, can;
};
const std::vector<PartRow> kPartRows = {
    {"Dunmar01", 116, 24, true, true},  {"Dunmar02", 117, 24, false, true}, {"Dunmar03", 118, 24, true, false},
    {"Dunmar04", 119, 24, false, false}, {"Dunmar05", 120, 24, true, true},  {"Dunmar06", 121, 24, false, true},
    {"Dunmar07", 122, 24, true, false},  {"Dunmar08", 123, 24, false, false}, {"Dunmar09", 124, 32, true, true},
    {"Dunmar10", 125, 32, false, true},  {"Dunmar11", 126, 32, true, false},  {"Dunmar12", 127, 32, false, false},
    {"Dunmar13", 148, 32, true, true},   {"Dunmar14", 149, 32, false, true},  {"Dunmar15", 150, 32, true, false},
    {"Dunmar16", 151, 32, false, false}, {"Dunmar17", 152, 40, true, true},   {"Dunmar18", 153, 40, false, true},
    {"Dunmar19", 154, 40, true, false},  {"Dunmar20", 155, 40, false, false}, {"Dunmar21", 156, 40, true, true},
    {"Dunmar22", 157, 40, false, true},  {"Dunmar23", 158, 40, true, false},  {"Dunmar24", 159, 40, false, false},
};

std::unique_ptr<CDunmarFamilyDoc> NewDoc(int partIndex) {
    auto doc = std::make_unique<CDunmarFamilyDoc>(partIndex);
    EXPECT_TRUE(doc->OnNewDocument());
    return doc;
}

} // namespace

TEST(DunmarTables, EveryDunmarPartDocument) {
    std::vector<ExpectedPart> parts;
    for (const PartRow& row : kPartRows) parts.push_back({row.name, kAll});
    const auto differences = regcheck::CheckFamily("Dunmar", InitDunmarDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
}

TEST(DunmarTables, EveryPartHasItsDeviceIdPackageFeaturesAndHeader) {
    ASSERT_EQ(DunmarParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(DunmarParts()[n].name, want.name);
        EXPECT_EQ(DunmarParts()[n].resourceId, 19000u + n);
        EXPECT_EQ(Is24PinPackage(want.deviceId), want.pins == 24);
        EXPECT_EQ(Is32PinPackage(want.deviceId), want.pins == 32);
        EXPECT_EQ(Is40PinPackage(want.deviceId), want.pins == 40);
        EXPECT_EQ(HasLIN(want.deviceId), want.lin);
        EXPECT_EQ(HasCAN(want.deviceId), want.can);
        auto doc = NewDoc(int(n));
        EXPECT_EQ(doc->deviceId, want.deviceId);
        EXPECT_EQ(doc->deviceData.headerName.str(), "Dunmar09_defs");
        EXPECT_EQ(doc->deviceData.cInclude.str(), "#include \"compiler_defs.h\"\r\n");
        EXPECT_EQ(doc->deviceData.codeFormat, 0);
        const int clocks[5] = {187500, 24000000, 0, 0, 0};
        for (int c = 0; c < 5; ++c) EXPECT_EQ(doc->clocks[c], clocks[c]) << "clock " << c;
        EXPECT_NE(doc->GenerateCode().Find("// Empty configuration"), -1);
    }
}

TEST(DunmarTables, FeatureTestsRefuseOtherIds) {
    for (int id : {0, 115, 128, 147, 160, 0x1000000}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Is24PinPackage(id) || Is32PinPackage(id) || Is40PinPackage(id) || HasLIN(id) || HasCAN(id));
    }
}

TEST(DunmarTables, InitializePeripheralsRestoresTablesAndClocks) {
    auto doc = NewDoc(19); // Dunmar20
    const int changed[5] = {1, 2, 3, 4, 5};
    std::copy(changed, changed + 5, doc->clocks);
    doc->deviceData.periphs[kPortIO].regs[3].value = 0x55;
    doc->deviceData.periphs.erase(kCAN);
    doc->deviceData.codeFormat = 1;
    doc->InitializePeripherals();
    const int clocks[5] = {187500, 24000000, 0, 0, 0};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(doc->clocks[c], clocks[c]) << "clock " << c;
    EXPECT_EQ(doc->deviceData.codeFormat, 1);
    EXPECT_EQ(doc->deviceId, 155);
    const auto differences = regcheck::CompareMap(doc->deviceData.periphs, kAll, "Dunmar20 after reset");
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
}

// The page switch rules an import runs: configuration page before the first changed register of
// the range, active page after the last; registers outside the range keep their texts.
TEST(DunmarPaging, SwitchesAroundTheChangedRegistersOfTheRange) {
    const std::string config = "    SFRPAGE   = CONFIG_PAGE;\r\n";
    const std::string active = "    SFRPAGE   = ACTIVE_PAGE;\r\n";
    struct Case {
        const char* what;
        int id;
        std::vector<int> changed;
        int first, last; // positions that get the switches; -1 none
        void (*rule)(Periph&);
    };
    const Case cases[] = {
        {"UART SCON0 only (not paged)", kUART, {0}, -1, -1, UpdateUartPaging},
        {"UART SBRLL0 and SBCON0", kUART, {0, 2, 4}, 2, 4, UpdateUartPaging},
        {"EMI0TC only", kEMI, {1}, 1, 1, UpdateEmiPaging},
        {"P1MDOUT and XBR2", kPortIO, {5, 15}, 5, 15, UpdatePortIOPaging},
        {"port match only (not paged)", kPortIO, {16, 23}, -1, -1, UpdatePortIOPaging},
        {"P0MDIN and P3MASK", kPortIO, {0, 23}, 0, 0, UpdatePortIOPaging},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = NewDoc(16);
        Periph& p = doc->deviceData.periphs[c.id];
        for (int pos : c.changed) p.regs[size_t(pos)].value ^= 0x01;
        c.rule(p);
        for (size_t pos = 0; pos < p.regs.size(); ++pos) {
            SCOPED_TRACE(pos);
            EXPECT_EQ(p.regs[pos].cBefore.str(), int(pos) == c.first ? config : "");
            EXPECT_EQ(p.regs[pos].cAfter.str(), int(pos) == c.last ? active : "");
        }
        if (c.first >= 0) {
            EXPECT_EQ(p.regs[size_t(c.first)].asmBefore.str(), "    mov  SFRPAGE,   #CONFIG_PAGE\r\n");
        }
        if (c.last >= 0) {
            EXPECT_EQ(p.regs[size_t(c.last)].asmAfter.str(), "    mov  SFRPAGE,   #ACTIVE_PAGE\r\n");
        }
    }
}
