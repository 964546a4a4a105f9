// Every register of every Calvet table, and the peripheral set of every part's document.
#include "CalvetDocs.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace calvet;

namespace {

struct ExpectedReg {
    const char* name;
    unsigned reset;
    bool emitOr;
    bool alwaysEmit;
};

struct ExpectedPeriph {
    int id;
    const char* function; // "void NAME()" / "NAME:"
    std::vector<ExpectedReg> regs;
};

const std::vector<ExpectedPeriph>& Expected() {
    static const std::vector<ExpectedPeriph> tables = {
        {0, "Reset_Sources_Init", {{"VDM0CN", 0x00, 0, 0}, {"RSTSRC", 0x00, 0, 0}, {"WDTCN", 0x17, 0, 0}}},
        {2,
         "PCA_Init",
         {{"PCA0CN", 0x00, 0, 0},   {"PCA0MD", 0x00, 0, 0},   {"PCA0CPM0", 0x00, 0, 0}, {"PCA0CPM1", 0x00, 0, 0},
          {"PCA0CPM2", 0x00, 0, 0}, {"PCA0CPM3", 0x00, 0, 0}, {"PCA0CPM4", 0x00, 0, 0}, {"PCA0CPM5", 0x00, 0, 0},
          {"PCA0PWM", 0x00, 0, 0},  {"PCA0L", 0x00, 0, 0},    {"PCA0H", 0x00, 0, 0},    {"PCA0CPL0", 0x00, 0, 0},
          {"PCA0CPH0", 0x00, 0, 0}, {"PCA0CPL1", 0x00, 0, 0}, {"PCA0CPH1", 0x00, 0, 0}, {"PCA0CPL2", 0x00, 0, 0},
          {"PCA0CPH2", 0x00, 0, 0}, {"PCA0CPL3", 0x00, 0, 0}, {"PCA0CPH3", 0x00, 0, 0}}},
        {3,
         "Timer_Init",
         {{"TCON", 0x00, 0, 0},
          {"TMOD", 0x00, 0, 0},
          {"CKCON", 0x00, 0, 0},
          {"TL0", 0x00, 0, 0},
          {"TL1", 0x00, 0, 0},
          {"TH0", 0x00, 0, 0},
          {"TH1", 0x00, 0, 0},
          {"TMR2CN", 0x00, 0, 0},
          {"TMR2RLL", 0x00, 0, 0},
          {"TMR2RLH", 0x00, 0, 0},
          {"TMR2L", 0x00, 0, 0},
          {"TMR2H", 0x00, 0, 0}}},
        {4, "UART_Init", {{"SCON0", 0x00, 0, 0}}},
        {5, "SMBus_Init", {{"SMB0CF", 0x00, 0, 0}, {"SMB0ADR", 0x00, 0, 0}, {"SMB0ADM", 0xFE, 0, 0}}},
        {6, "SPI_Init", {{"SPI0CFG", 0x00, 0, 0}, {"SPI0CN", 0x04, 0, 0}, {"SPI0CKR", 0x00, 0, 0}}},
        {7,
         "ADC_Init",
         {{"ADC0MX", 0x1F, 0, 0},
          {"ADC0CF", 0xF9, 0, 0},
          {"ADC0CN", 0x00, 0, 0},
          {"ADC0GTH", 0xFF, 0, 0},
          {"ADC0GTL", 0xFF, 0, 0},
          {"ADC0LTH", 0x00, 0, 0},
          {"ADC0LTL", 0x00, 0, 0}}},
        {9, "Comparator_Init", {{"CPT0CN", 0x00, 0, 0}, {"CPT0MX", 0x00, 0, 0}, {"CPT0MD", 0x02, 0, 0}}},
        {10,
         "Comparator_Reset_Source_Init",
         {{"VDM0CN", 0x00, 0, 0}, {"RSTSRC", 0x00, 0, 0}, {"WDTCN", 0x17, 0, 0}, {"RSTSRC", 0x00, 0, 0}}},
        {12, "Voltage_Reference_Init", {{"REF0CN", 0x10, 0, 0}}},
        {13, "Voltage_Regulator_Init", {{"REG0CN", 0x00, 0, 0}}},
        {14,
         "Port_IO_Init",
         {{"P0MDIN", 0xFF, 0, 0}, {"P1MDIN", 0xFF, 0, 0},  {"P2MDIN", 0xFF, 0, 0},  {"P0MDOUT", 0x00, 0, 0},
          {"P1MDOUT", 0x00, 0, 0}, {"P2MDOUT", 0x00, 0, 0}, {"P0SKIP", 0x00, 0, 0}, {"P1SKIP", 0x00, 0, 0},
          {"P2SKIP", 0x00, 0, 0},  {"P0DRV", 0x00, 0, 0},   {"P1DRV", 0x00, 0, 0},  {"P2DRV", 0x00, 0, 0},
          {"XBR0", 0x00, 0, 0},    {"XBR1", 0x00, 0, 0},    {"P0MAT", 0xFF, 0, 0},  {"P1MAT", 0xFF, 0, 0},
          {"P0MASK", 0x00, 0, 0},  {"P1MASK", 0x00, 0, 0}}},
        {15,
         "Oscillator_Init",
         {{"OSCXCN", 0x00, 0, 0}, {"CLKSEL", 0x00, 0, 0}, {"OSCICN", 0x80, 0, 0}, {"OSCICL", 0x00, 1, 0}}},
        {16,
         "Interrupts_Init",
         {{"IP", 0x00, 0, 0},
          {"EIE1", 0x00, 0, 0},
          {"EIP1", 0x00, 0, 0},
          {"EIE2", 0x00, 0, 0},
          {"EIP2", 0x00, 0, 0},
          {"IT01CF", 0x01, 0, 0},
          {"IE", 0x00, 0, 0}}},
        {17,
         "Tactara_Init",
         {{"CS0CN", 0x00, 0, 0},
          {"CS0CF", 0x00, 0, 0},
          {"CS0MX", 0x00, 0, 0},
          {"CS0SS", 0x00, 0, 0},
          {"CS0SE", 0x00, 0, 0},
          {"CS0THH", 0x00, 0, 0},
          {"CS0THL", 0x00, 0, 0}}},
    };
    return tables;
}

// The registers that carry texts; every other register has none.
struct ExpectedTexts {
    int id, position;
    const char* cBefore;
    const char* asmBefore;
    const char* cAfter;
    const char* asmAfter;
};

const char* const kWaitC = "    for (i = 0; i < 350; i++);  // Wait 100us for initialization\r\n";
const char* const kWaitAsm = "    clr  A                     ; Wait 100us for initialization\r\n"
                             "    djnz ACC,       $\r\n";

const std::vector<ExpectedTexts> kTexts = {
    {0, 0, "", "", kWaitC, kWaitAsm},
    {10, 0, "", "", kWaitC, kWaitAsm},
    {2, 1, "    PCA0MD    &= ~0x40;\r\n", "    anl  PCA0MD,    #0BFh\r\n", "", ""},
    {2, 15, "", "", "    PCA0MD    |= 0x40;\r\n", "    orl  PCA0MD,    #040h\r\n"},
};

// Registers whose index is not their position.
const std::map<std::pair<int, int>, int> kIndexes = {{{10, 3}, 1}};

// Peripheral ids by set.
const std::set<int> kCommon = {0, 2, 3, 4, 5, 6, 9, 10, 12, 13, 14, 15, 16};

std::set<int> ExpectedIds(char set) {
    std::set<int> ids = kCommon;
    if (set == 'A' || set == 'B') ids.insert(7);
    if (set == 'A' || set == 'C') ids.insert(17);
    return ids;
}

// The part table: name, set, device id, pins.
struct PartRow {
    const char* name;
    char set;
    int deviceId;
    int pins;
};
const std::vector<PartRow> kPartRows = {
    {"Calvet01", 'A', 0x1000000, 17}, {"Calvet02", 'A', 0x1000001, 17}, {"Calvet03", 'B', 0x1000002, 17},
    {"Calvet04", 'A', 0x1000003, 13}, {"Calvet05", 'A', 0x1000004, 13}, {"Calvet06", 'B', 0x1000005, 13},
    {"Calvet07", 'C', 0x1000006, 17}, {"Calvet08", 'C', 0x1000007, 17}, {"Calvet09", 'D', 0x1000008, 17},
    {"Calvet10", 'C', 0x1000009, 13}, {"Calvet11", 'C', 0x100000A, 13}, {"Calvet12", 'D', 0x100000B, 13},
    {"Calvet13", 'A', 0x100000C, 17}, {"Calvet14", 'A', 0x100000D, 17}, {"Calvet15", 'B', 0x100000E, 17},
    {"Calvet16", 'A', 0x100000F, 13}, {"Calvet17", 'A', 0x1000010, 13}, {"Calvet18", 'B', 0x1000011, 13},
    {"Calvet19", 'C', 0x1000012, 17}, {"Calvet20", 'C', 0x1000013, 17}, {"Calvet21", 'D', 0x1000014, 17},
    {"Calvet22", 'C', 0x1000015, 13}, {"Calvet23", 'C', 0x1000016, 13}, {"Calvet24", 'D', 0x1000017, 13},
    {"Calvet25", 'A', 0x1000018, 13}, {"Calvet26", 'A', 0x1000019, 13}, {"Calvet27", 'B', 0x100001A, 13},
    {"Calvet28", 'C', 0x100001B, 13}, {"Calvet29", 'C', 0x100001C, 13}, {"Calvet30", 'D', 0x100001D, 13},
    {"Calvet31", 'A', 0x100001E, 13}, {"Calvet32", 'A', 0x100001F, 13}, {"Calvet33", 'B', 0x1000020, 13},
    {"Calvet34", 'C', 0x1000021, 13}, {"Calvet35", 'C', 0x1000022, 13}, {"Calvet36", 'D', 0x1000023, 13},
};

std::unique_ptr<CCalvetFamilyDoc> NewDoc(int partIndex) {
    auto doc = std::make_unique<CCalvetFamilyDoc>(partIndex);
    EXPECT_TRUE(doc->OnNewDocument());
    return doc;
}

} // namespace

TEST(CalvetTables, EveryRegisterOfEveryTable) {
    auto doc = NewDoc(0); // Calvet01, set A: every table
    const auto& periphs = doc->deviceData.periphs;
    for (const ExpectedPeriph& want : Expected()) {
        SCOPED_TRACE("peripheral " + std::to_string(want.id));
        auto it = periphs.find(want.id);
        ASSERT_NE(it, periphs.end());
        const Periph& p = it->second;
        EXPECT_EQ(p.id, want.id);
        EXPECT_EQ(p.cHeader.str(), std::string("void ") + want.function + "()\r\n{");
        EXPECT_EQ(p.asmHeader.str(), std::string(want.function) + ":\r\n");
        EXPECT_EQ(p.cFooter.str(), "}");
        EXPECT_EQ(p.asmFooter.str(), "    ret");
        EXPECT_EQ(p.cPrefix.str(), "");
        EXPECT_EQ(p.asmPrefix.str(), "");
        ASSERT_EQ(p.regs.size(), want.regs.size());
        for (size_t pos = 0; pos < want.regs.size(); ++pos) {
            SCOPED_TRACE("position " + std::to_string(pos));
            const Reg& r = p.regs[pos];
            const ExpectedReg& e = want.regs[pos];
            EXPECT_EQ(r.name.str(), e.name);
            EXPECT_EQ(r.resetValue, e.reset);
            EXPECT_EQ(r.value, e.reset);
            EXPECT_EQ(r.emitOr != 0, e.emitOr);
            EXPECT_EQ(r.alwaysEmit != 0, e.alwaysEmit);
            auto index = kIndexes.find({want.id, int(pos)});
            EXPECT_EQ(r.index, index == kIndexes.end() ? int(pos) : index->second);
            ExpectedTexts texts = {want.id, int(pos), "", "", "", ""};
            for (const ExpectedTexts& t : kTexts)
                if (t.id == want.id && t.position == int(pos)) texts = t;
            EXPECT_EQ(r.cBefore.str(), texts.cBefore);
            EXPECT_EQ(r.asmBefore.str(), texts.asmBefore);
            EXPECT_EQ(r.cAfter.str(), texts.cAfter);
            EXPECT_EQ(r.asmAfter.str(), texts.asmAfter);
        }
    }
}

TEST(CalvetTables, EveryPartHasItsPeripheralSet) {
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
        std::set<int> ids;
        for (const auto& [id, p] : doc->deviceData.periphs) ids.insert(id);
        EXPECT_EQ(ids, ExpectedIds(want.set));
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
