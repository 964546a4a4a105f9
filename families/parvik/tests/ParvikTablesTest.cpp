// Every register of every Parvik table for every part document the module registers, with the
// SFR page switches; the part data (resource ids, device ids, port output page, header), the clocks,
// the page switch groups the view and the pages rewrite, and the oscillator prefix rule.
#include "ParvikDocs.h"
#include "RegisterTableCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

extern "C" void InitParvikDLL();
extern "C" unsigned short GetDLLVersion();

using namespace parvik;

namespace {

using namespace regcheck;

#define C_SWITCH(page) "    SFRPAGE   = " page ";\r\n"
#define ASM_SWITCH(page) "    mov  SFRPAGE,   #" page "\r\n"
#define ON_PAGE(page) {C_SWITCH(page), ASM_SWITCH(page)}

const RegTexts kLegacy = {C_SWITCH("LEGACY_PAGE"), "    mov  SFRPAGE,   #LEGACY_PAGE;\r\n"};
const RegTexts kUart1 = ON_PAGE("UART1_PAGE");
const RegTexts kDac0 = ON_PAGE("DAC0_PAGE"), kDac1 = ON_PAGE("DAC1_PAGE");
const RegTexts kAdc0 = ON_PAGE("ADC0_PAGE");
// FLSCL between the flash cache's bit and the legacy page.
const RegTexts kFlscl = {"    CCH0CN    &= ~0x20;\r\n" C_SWITCH("LEGACY_PAGE"),
                         "    anl  CCH0CN,    #0DFh\r\n" ASM_SWITCH("LEGACY_PAGE"),
                         C_SWITCH("CONFIG_PAGE") "    CCH0CN    |= 0x20;\r\n",
                         ASM_SWITCH("CONFIG_PAGE") "    orl  CCH0CN,    #020h\r\n"};

const ExpectedPeriph kResetSourcesRec = {0, "Reset_Sources_Init", {{"WDTCN", 0x07}, {"RSTSRC", 0x00, false, false, &kLegacy}}};
const ExpectedPeriph kTimersRec = {1, "Timer_Init",
                                   Zeros({"TCON",   "TMOD",   "CKCON",  "TL0",    "TL1",    "TH0",    "TH1",
                                          "TMR2CN", "TMR2CF", "RCAP2L", "RCAP2H", "TMR2L",  "TMR2H",  "TMR3CN",
                                          "TMR3CF", "RCAP3L", "RCAP3H", "TMR3L",  "TMR3H",  "TMR4CN", "TMR4CF",
                                          "RCAP4L", "RCAP4H", "TMR4L",  "TMR4H"})};
const ExpectedPeriph kPCARec = {2,
                                "PCA_Init",
                                Zeros({"PCA0CN",   "PCA0MD",   "PCA0CPM0", "PCA0CPM1", "PCA0CPM2", "PCA0CPM3",
                                       "PCA0CPM4", "PCA0CPM5", "PCA0L",    "PCA0H",    "PCA0CPL0", "PCA0CPL1",
                                       "PCA0CPL2", "PCA0CPL3", "PCA0CPL4", "PCA0CPL5", "PCA0CPH0", "PCA0CPH1",
                                       "PCA0CPH2", "PCA0CPH3", "PCA0CPH4", "PCA0CPH5"}),
                                C_SWITCH("PCA0_PAGE"),
                                ASM_SWITCH("PCA0_PAGE")};
const ExpectedPeriph kUARTRec = {3, "UART_Init", {{"SCON0", 0x00}, {"SSTA0", 0x00}, {"SCON1", 0x40, false, false, &kUart1}}};
const ExpectedPeriph kSMBusRec = {4, "SMBus_Init", Zeros({"SMB0CN", "SMB0CR"}), C_SWITCH("SMB0_PAGE"),
                                  ASM_SWITCH("SMB0_PAGE")};
const ExpectedPeriph kSPIRec = {5, "SPI_Init", {{"SPI0CFG", 0x00}, {"SPI0CN", 0x04}, {"SPI0CKR", 0x00}},
                                C_SWITCH("SPI0_PAGE"), ASM_SWITCH("SPI0_PAGE")};
const ExpectedPeriph kADCRec = {6,
                                "ADC_Init",
                                {{"AMX0CF", 0x00}, {"AMX0SL", 0x00}, {"ADC0CF", 0xF8}, {"ADC0CN", 0x00},
                                 {"ADC0GTH", 0xFF}, {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00},
                                 {"AMX2CF", 0x00}, {"AMX2SL", 0x00}, {"ADC2CF", 0xF8}, {"ADC2CN", 0x00},
                                 {"ADC2GT", 0xFF}, {"ADC2LT", 0x00}}};
const ExpectedPeriph kDACRec = {7, "DAC_Init", {{"DAC0CN", 0x00, false, false, &kDac0}, {"DAC1CN", 0x00, false, false, &kDac1}}};
const ExpectedPeriph kEMIRec = {8, "EMI_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}}};
const ExpectedPeriph kComparatorsRec = {9,
                                        "Comparator_Init",
                                        {{"CPT0CN", 0x00}, {"CPT0MD", 0x32}, {"CPT1CN", 0x00}, {"CPT1MD", 0x32}}};
const ExpectedPeriph kCompResetSourceRec = {10,
                                            "Comparator_Reset_Source_Init",
                                            {{"WDTCN", 0x07},
                                             {"RSTSRC", 0x00, false, false, &kLegacy},
                                             {"RSTSRC", 0x00, false, false, &kLegacy, 1}}};
const ExpectedPeriph kVoltageRefRec = {11, "Voltage_Reference_Init", {{"REF0CN", 0x00, false, false, &kAdc0}}};
const ExpectedPeriph kPortIORec = {12,
                                   "Port_IO_Init",
                                   {{"P1MDIN", 0xFF}, {"P0MDOUT", 0x00}, {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00},
                                    {"P3MDOUT", 0x00}, {"P4MDOUT", 0x00}, {"P5MDOUT", 0x00}, {"P6MDOUT", 0x00},
                                    {"P7MDOUT", 0x00}, {"XBR0", 0x00}, {"XBR1", 0x00}, {"XBR2", 0x00}},
                                   C_SWITCH("CONFIG_PAGE"),
                                   ASM_SWITCH("CONFIG_PAGE")};
const ExpectedPeriph kOscillatorsRec = {13,
                                        "Oscillator_Init",
                                        {{"OSCXCN", 0x00}, {"OSCICN", 0x80}, {"PLL0CN", 0x00},
                                         {"FLSCL", 0x80, false, false, &kFlscl}, {"PLL0DIV", 0x01},
                                         {"PLL0FLT", 0x31}, {"PLL0MUL", 0x01}, {"CLKSEL", 0x00}},
                                        C_SWITCH("CONFIG_PAGE"),
                                        ASM_SWITCH("CONFIG_PAGE")};
const ExpectedPeriph kInterruptsRec = {14, "Interrupts_Init", Zeros({"IE", "IP", "EIE1", "EIE2", "EIP1", "EIP2"})};

// Every part builds the same fifteen records.
const ExpectedMap kEveryPart = {&kResetSourcesRec, &kTimersRec,      &kPCARec,         &kUARTRec,
                                &kSMBusRec,        &kSPIRec,         &kADCRec,         &kDACRec,
                                &kEMIRec,          &kComparatorsRec, &kCompResetSourceRec, &kVoltageRefRec,
                                &kPortIORec,       &kOscillatorsRec, &kInterruptsRec};

struct PartRow {
    const char* name;
    UINT resourceId;
    int deviceId;
    bool portOutput;
};
const std::vector<PartRow> kPartRows = {
    {"Parvik01", 5000, 64, true},  {"Parvik02", 5001, 65, false}, {"Parvik03", 5002, 66, true},
    {"Parvik04", 5003, 67, false}, {"Parvik05", 5004, 68, true},  {"Parvik06", 5005, 69, false},
    {"Parvik07", 5006, 70, true},  {"Parvik08", 5007, 71, false},
};

const std::array<int, 5> kClocks = {3062500, 24500000, 0, 0, 0};

TEST(ParvikTables, EveryParvikPartDocument) {
    std::vector<ExpectedPart> parts;
    for (const PartRow& row : kPartRows) parts.push_back({row.name, kEveryPart});
    const auto differences = regcheck::CheckFamily("Parvik", InitParvikDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(ParvikTables, EveryPartHasItsIdsPagesAndHeader) {
    ASSERT_EQ(ParvikParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(ParvikParts()[n].name, want.name);
        EXPECT_EQ(ParvikParts()[n].resourceId, want.resourceId);
        EXPECT_EQ(ParvikParts()[n].deviceId, want.deviceId);
        EXPECT_EQ(HasPortOutputPage(want.deviceId), want.portOutput);
        auto doc = std::make_unique<CParvikFamilyDoc>(int(n));
        ASSERT_TRUE(doc->OnNewDocument());
        const auto differences = regcheck::NewDocumentDifferences(*doc, want.deviceId, "Parvik01_defs", kClocks);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

TEST(ParvikTables, InitializePeripheralsRestoresTablesAndClocks) {
    for (int part : {0, 7}) {
        auto doc = std::make_unique<CParvikFamilyDoc>(part);
        ASSERT_TRUE(doc->OnNewDocument());
        const auto differences = regcheck::ResetDifferences(*doc, kEveryPart, kClocks,
                                                            kPartRows[size_t(part)].name);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

// The page switch groups: which registers are changed (by position) and which get a switch.
struct PagingCase {
    const char* what;
    void (*rule)(Periph&);
    const ExpectedPeriph* table;
    std::vector<int> changed;
    std::vector<std::pair<int, const char*>> switches; // position, page
};

const std::vector<PagingCase> kPagingCases = {
    {"UART0: SSTA0 alone", UpdateUartPaging, &kUARTRec, {1}, {{1, "UART0_PAGE"}}},
    {"UART0: SCON0 and SSTA0", UpdateUartPaging, &kUARTRec, {0, 1, 2}, {{0, "UART0_PAGE"}}},
    {"UART: SCON1 alone is outside the group", UpdateUartPaging, &kUARTRec, {2}, {}},
    {"EMI at reset", UpdateEmiPaging, &kEMIRec, {}, {}},
    {"EMI0TC alone", UpdateEmiPaging, &kEMIRec, {1}, {{1, "EMI0_PAGE"}}},
    {"EMI0CF and EMI0TC", UpdateEmiPaging, &kEMIRec, {1, 0}, {{0, "EMI0_PAGE"}}},
    {"ADC2CF alone", UpdateAdcPaging, &kADCRec, {10}, {{10, "ADC2_PAGE"}}},
    {"ADC0CN then AMX0SL", UpdateAdcPaging, &kADCRec, {3, 1}, {{1, "ADC0_PAGE"}}},
    {"ADC0 last and ADC2 first and last", UpdateAdcPaging, &kADCRec, {7, 8, 13}, {{7, "ADC0_PAGE"}, {8, "ADC2_PAGE"}}},
    {"timers in every group", UpdateTimerGroupPaging, &kTimersRec, {3, 0, 7, 18, 24},
     {{0, "TIMER01_PAGE"}, {7, "TMR2_PAGE"}, {18, "TMR3_PAGE"}, {24, "TMR4_PAGE"}}},
    {"comparator 1 only", UpdateComparatorGroupPaging, &kComparatorsRec, {3}, {{3, "CPT1_PAGE"}}},
    {"comparators 0 and 1", UpdateComparatorGroupPaging, &kComparatorsRec, {1, 2, 3}, {{1, "CPT0_PAGE"}, {2, "CPT1_PAGE"}}},
};

TEST(ParvikTables, PageSwitchGoesBeforeTheFirstChangedRegisterOfEachGroup) {
    for (const PagingCase& c : kPagingCases) {
        SCOPED_TRACE(c.what);
        CParvikFamilyDoc doc(0);
        ASSERT_TRUE(doc.OnNewDocument());
        Periph p = doc.deviceData.periphs.at(c.table->id);
        for (Reg& r : p.regs) r.cBefore = r.asmBefore = "stale\r\n", r.cAfter = "kept\r\n";
        for (int pos : c.changed) p.regs[size_t(pos)].value ^= 0x01;
        c.rule(p);
        for (size_t n = 0; n < p.regs.size(); ++n) {
            SCOPED_TRACE(static_cast<const char*>(p.regs[n].name));
            CString c1, a1;
            for (const auto& [pos, page] : c.switches)
                if (size_t(pos) == n) {
                    c1 = CString("    SFRPAGE   = ") + page + ";\r\n";
                    a1 = CString("    mov  SFRPAGE,   #") + page + "\r\n";
                }
            const bool ownText = c.rule == UpdateUartPaging && n == 2; // SCON1 is outside the rule
            EXPECT_EQ(p.regs[n].cBefore, ownText ? CString("stale\r\n") : c1);
            EXPECT_EQ(p.regs[n].asmBefore, ownText ? CString("stale\r\n") : a1);
            EXPECT_EQ(p.regs[n].cAfter, CString("kept\r\n"));
        }
    }
}

// The Oscillators command's prefix rule: the configuration switch is added once while the record
// writes any register (CLKSEL or PLL0DIV alone as well); a prefix opening with the loop variable
// keeps only that line and the switch; anything else stays.
TEST(ParvikTables, OscillatorPrefixRuleOfTheOscillatorsCommand) {
    const CString config = "    SFRPAGE   = CONFIG_PAGE;\r\n";
    const CString loop = "    int i = 0;\r\n";
    const struct {
        const char* prefix;
        int changed; // position, -1 none
        CString want;
    } cases[] = {
        {"", -1, ""},
        {"", 7, config},
        {"", 4, config},
        {"", 0, config},
        {"", 3, config},
        {"    SFRPAGE   = CONFIG_PAGE;\r\n", 1, config},
        {"    int i = 0;\r\n", 4, loop + config},
        {"    int i = 0;\r\n", 2, loop + config},
        {"    int i = 0;\r\n    SFRPAGE   = CONFIG_PAGE;\r\n", 0, loop + config},
        {"    int i = 0;\r\n    SFRPAGE   = CONFIG_PAGE;\r\n", -1, loop + config},
        {"    SFRPAGE   = CONFIG_PAGE;\r\n", -1, config},
    };
    for (const auto& c : cases) {
        CParvikFamilyDoc doc(0);
        ASSERT_TRUE(doc.OnNewDocument());
        Periph p = doc.deviceData.periphs.at(kOscillators);
        p.cPrefix = c.prefix;
        p.asmPrefix = "asm\r\n";
        if (c.changed >= 0) p.regs[size_t(c.changed)].value ^= 0x04;
        CompleteOscillatorPrefix(p);
        EXPECT_EQ(p.cPrefix, c.want) << c.prefix << " / " << c.changed;
        EXPECT_EQ(p.asmPrefix, CString("asm\r\n"));
    }
}

} // namespace
