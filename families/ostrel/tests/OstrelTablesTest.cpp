// Every register of every Ostrel table for every part document the module registers, with the
// SFR page switches; the part data (resource ids, device ids, document strings, pages offered,
// header), the clocks, and the page switch groups the view and the pages rewrite.
#include "OstrelDocs.h"
#include "RegisterTableCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

// Declared by hand with C linkage, so linking goes by the name: a changed return type or parameter
// in the definition would not be noticed here.
extern "C" void InitOstrelDLL();
extern "C" unsigned short GetDLLVersion();

using namespace ostrel;

namespace {

using namespace regcheck;

// The page is pasted between string literals, so the argument must itself be a literal:
// C_SWITCH("PCA0_PAGE") gives the line that assigns PCA0_PAGE to SFRPAGE, with indent and CRLF. A
// page name held in a variable does not compile here.
#define C_SWITCH(page) "    SFRPAGE   = " page ";\r\n"
#define ASM_SWITCH(page) "    mov  SFRPAGE,   #" page "\r\n"
#define ON_PAGE(page) {C_SWITCH(page), ASM_SWITCH(page)}

// Spelled out, not built with ON_PAGE, because its assembly line ends in a semicolon before the
// CRLF, which ASM_SWITCH does not write.
const RegTexts kLegacy = {C_SWITCH("LEGACY_PAGE"), "    mov  SFRPAGE,   #LEGACY_PAGE;\r\n"};
const RegTexts kUart1 = ON_PAGE("UART1_PAGE");
const RegTexts kDac0 = ON_PAGE("DAC0_PAGE"), kDac1 = ON_PAGE("DAC1_PAGE");
const RegTexts kAdc0 = ON_PAGE("ADC0_PAGE");

// The switch is tied to RSTSRC through &kLegacy, and WDTCN is expected without one. Other records,
// such as kPCARec, carry a switch for the whole record as their last two texts instead.
const ExpectedPeriph kResetSourcesRec = {0, "Reset_Sources_Init", {{"WDTCN", 0x07}, {"RSTSRC", 0x00, false, false, &kLegacy}}};
// The order matters, because kPagingCases names registers by position: TCON to TH1 are 0 to 6,
// then each of Timers 2, 3 and 4 takes six places, starting at 7, 13 and 19.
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
// SCON1 starts at 0x40 with a switch of its own. SCON0 and SSTA0 are listed without one, since
// UpdateUartPaging adds UART0_PAGE only once one of them has changed.
const ExpectedPeriph kUARTRec = {3, "UART_Init", {{"SCON0", 0x00}, {"SSTA0", 0x00}, {"SCON1", 0x40, false, false, &kUart1}}};
const ExpectedPeriph kSMBusRec = {4, "SMBus_Init", Zeros({"SMB0CN", "SMB0CR"}), C_SWITCH("SMB0_PAGE"),
                                  ASM_SWITCH("SMB0_PAGE")};
const ExpectedPeriph kSPIRec = {5, "SPI_Init", {{"SPI0CFG", 0x00}, {"SPI0CN", 0x04}, {"SPI0CKR", 0x00}},
                                C_SWITCH("SPI0_PAGE"), ASM_SWITCH("SPI0_PAGE")};
// Positions 0 to 9 form the ADC0 group and 10 to 15 the ADC2 group of UpdateAdcPaging. Moving a
// register here shifts the positions used in kPagingCases.
const ExpectedPeriph kADCRec = {6,
                                "ADC_Init",
                                {{"AMX0CF", 0x00}, {"AMX0SL", 0x00}, {"AMX0PRT", 0x00}, {"HVA0CN", 0x00},
                                 {"ADC0CF", 0xF8}, {"ADC0CN", 0x00}, {"ADC0GTH", 0xFF}, {"ADC0GTL", 0xFF},
                                 {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}, {"AMX2CF", 0x00}, {"AMX2SL", 0x00},
                                 {"ADC2CF", 0xF8}, {"ADC2CN", 0x00}, {"ADC2GT", 0xFF}, {"ADC2LT", 0x00}}};
// The two registers are on different pages, so each needs its own switch; a single one for the
// record would leave DAC1CN written on the page of DAC0CN.
const ExpectedPeriph kDACRec = {7, "DAC_Init", {{"DAC0CN", 0x00, false, false, &kDac0}, {"DAC1CN", 0x00, false, false, &kDac1}}};
const ExpectedPeriph kEMIRec = {8, "EMI_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}}, C_SWITCH("EMI0_PAGE"),
                                ASM_SWITCH("EMI0_PAGE")};
// Comparator n takes positions 2n and 2n + 1, so CPT1MD is 3 and CPT2CN is 4. No switch is
// expected at reset, as UpdateComparatorPaging adds them for changed registers.
const ExpectedPeriph kComparatorsRec = {9,
                                        "Comparator_Init",
                                        {{"CPT0CN", 0x00}, {"CPT0MD", 0x02}, {"CPT1CN", 0x00}, {"CPT1MD", 0x02},
                                         {"CPT2CN", 0x00}, {"CPT2MD", 0x02}}};
// RSTSRC is expected twice, and the second entry differs from the first only by its trailing 1.
// They are two registers of the record, not a repeated line to merge.
const ExpectedPeriph kCompResetSourceRec = {10,
                                            "Comparator_Reset_Source_Init",
                                            {{"WDTCN", 0x07},
                                             {"RSTSRC", 0x00, false, false, &kLegacy},
                                             {"RSTSRC", 0x00, false, false, &kLegacy, 1}}};
const ExpectedPeriph kVoltageRefRec = {11, "Voltage_Reference_Init", {{"REF0CN", 0x00, false, false, &kAdc0}}};
const ExpectedPeriph kPortIORec = {12,
                                   "Port_IO_Init",
                                   {{"P1MDIN", 0xFF}, {"P2MDIN", 0xFF}, {"P3MDIN", 0xFF}, {"P0MDOUT", 0x00},
                                    {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00}, {"P3MDOUT", 0x00}, {"P4MDOUT", 0x00},
                                    {"P5MDOUT", 0x00}, {"P6MDOUT", 0x00}, {"P7MDOUT", 0x00}, {"XBR0", 0x00},
                                    {"XBR1", 0x00}, {"XBR3", 0x00}, {"XBR2", 0x00}},
                                   C_SWITCH("CONFIG_PAGE"),
                                   ASM_SWITCH("CONFIG_PAGE")};
// OstrelTables.OscillatorPrefixGetsTheConfigPageSwitchOnce uses these positions: OSCXCN is 0,
// CLKSEL 1 and OSCICN 2.
const ExpectedPeriph kOscillatorsRec = {13, "Oscillator_Init", {{"OSCXCN", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0x80}},
                                        C_SWITCH("CONFIG_PAGE"), ASM_SWITCH("CONFIG_PAGE")};
const ExpectedPeriph kInterruptsRec = {14,
                                       "Interrupts_Init",
                                       {{"IE", 0x00}, {"IP", 0xC0}, {"EIE1", 0x00}, {"EIE2", 0x00}, {"EIP1", 0x00},
                                        {"EIP2", 0x00}}};

// Every part gets all fifteen records.
const ExpectedMap kEveryPart = {&kResetSourcesRec, &kTimersRec,     &kPCARec,         &kUARTRec,
                                &kSMBusRec,        &kSPIRec,        &kADCRec,         &kDACRec,
                                &kEMIRec,          &kComparatorsRec, &kCompResetSourceRec, &kVoltageRefRec,
                                &kPortIORec,       &kOscillatorsRec, &kInterruptsRec};

// What is expected of one part. A row's index is also the part number given to COstrelFamilyDoc,
// so rows must stand in the order of OstrelParts().
struct PartRow {
    const char* name;
    UINT resourceId;
    int deviceId;
    // An MFC document template string, split at each newline: the window title is empty, the
    // second piece is the document name and the third must equal fileNewName.
    const char* docString;
    const char* fileNewName; // the templates are found by it
    // The expected answers of HasPortOutputPage and HasAdc2Page for deviceId.
    bool portOutput, adc2;
};
// The blanks at the end of some names are part of the data: from Ostrel04 on, docString and
// fileNewName end in one, and EXPECT_STREQ compares docString exactly. Neither resource ids nor
// device ids rise steadily with the index, so they can't be computed from it.
const std::vector<PartRow> kPartRows = {
    {"Ostrel01", 3000, 32, "\nOstrel01 \nOstrel01", "Ostrel01", true, true},
    {"Ostrel02", 3001, 33, "\nOstrel02 \nOstrel02", "Ostrel02", false, true},
    {"Ostrel03", 3002, 34, "\nOstrel03 \nOstrel03", "Ostrel03", true, true},
    {"Ostrel04", 3003, 35, "\nOstrel04 \nOstrel04 ", "Ostrel04 ", false, true},
    {"Ostrel05", 3598, 13, "\nOstrel05 \nOstrel05 ", "Ostrel05 ", true, false},
    {"Ostrel06", 3599, 14, "\nOstrel06 \nOstrel06 ", "Ostrel06 ", false, false},
    {"Ostrel07", 3600, 15, "\nOstrel07 \nOstrel07 ", "Ostrel07 ", true, false},
    {"Ostrel08", 3594, 16, "\nOstrel08 \nOstrel08 ", "Ostrel08 ", false, false},
};

// The first clock is one eighth of the second: 24500000 / 8 = 3062500. The other three are zero
// both in a new document and after a reset.
const std::array<int, 5> kClocks = {3062500, 24500000, 0, 0, 0};

TEST(OstrelTables, EveryOstrelPartDocument) {
    std::vector<ExpectedPart> parts;
    // The template is looked up by fileNewName, not by name, so the trailing blank of "Ostrel04 "
    // has to be passed on.
    for (const PartRow& row : kPartRows) parts.push_back({row.fileNewName, kEveryPart});
    const auto differences = regcheck::CheckFamily("Ostrel", InitOstrelDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(OstrelTables, EveryPartHasItsDeviceIdPagesDocumentStringAndHeader) {
    // This must stop the test, not just fail it, because the loop indexes OstrelParts() by the
    // rows of kPartRows and would run past the end of a shorter list.
    ASSERT_EQ(OstrelParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(OstrelParts()[n].name, want.name);
        EXPECT_EQ(OstrelParts()[n].resourceId, want.resourceId);
        EXPECT_STREQ(OstrelParts()[n].docString, want.docString);
        // Both rules take the device id, while the document below takes the index. Ostrel05, for
        // example, is index 4 but device 13, with the output page and without the ADC2 page.
        EXPECT_EQ(HasPortOutputPage(want.deviceId), want.portOutput);
        EXPECT_EQ(HasAdc2Page(want.deviceId), want.adc2);
        auto doc = std::make_unique<COstrelFamilyDoc>(int(n));
        ASSERT_TRUE(doc->OnNewDocument());
        // Every part is expected to name the same header, Ostrel01_defs, whatever its own name is.
        const auto differences = regcheck::NewDocumentDifferences(*doc, want.deviceId, "Ostrel01_defs", kClocks);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

TEST(OstrelTables, InitializePeripheralsRestoresTablesAndClocks) {
    // Index 0 is Ostrel01, which has both optional pages, and index 5 is Ostrel06, which has
    // neither.
    for (int part : {0, 5}) {
        auto doc = std::make_unique<COstrelFamilyDoc>(part);
        ASSERT_TRUE(doc->OnNewDocument());
        const auto differences =
            regcheck::ResetDifferences(*doc, kEveryPart, kClocks, kPartRows[size_t(part)].name);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

// The page switch groups: which registers are changed (by position) and which get a switch.
struct PagingCase {
    const char* what;
    // Also compared by address in the test, to tell the UART rule from the others.
    void (*rule)(Periph&);
    // Only its id is used, to fetch the record from a new document; the expected values are not
    // read.
    const ExpectedPeriph* table;
    // Positions may be in any order but must not repeat, since changing a register twice would
    // bring back its old value.
    std::vector<int> changed;
    // A position that is not listed must end up with no text before it.
    std::vector<std::pair<int, const char*>> switches; // position, page
};

// In "timers: group ends", 12 is TMR2H and 13 is TMR3CN: neighbours in the table, yet each gets
// its own switch because the group changes between them. In "timers in every group", 3 is listed
// before 0 but the switch still goes to 0, so table order decides.
const std::vector<PagingCase> kPagingCases = {
    {"UART0: SSTA0 alone", UpdateUartPaging, &kUARTRec, {1}, {{1, "UART0_PAGE"}}},
    {"UART0: SCON0 and SSTA0", UpdateUartPaging, &kUARTRec, {0, 1, 2}, {{0, "UART0_PAGE"}}},
    {"UART: SCON1 alone is outside the group", UpdateUartPaging, &kUARTRec, {2}, {}},
    {"ADC at reset", UpdateAdcPaging, &kADCRec, {}, {}},
    {"ADC0CF and ADC2LT", UpdateAdcPaging, &kADCRec, {4, 15}, {{4, "ADC0_PAGE"}, {15, "ADC2_PAGE"}}},
    {"ADC0 last, ADC2 first", UpdateAdcPaging, &kADCRec, {9, 10, 13}, {{9, "ADC0_PAGE"}, {10, "ADC2_PAGE"}}},
    {"ADC0 first alone", UpdateAdcPaging, &kADCRec, {0, 3}, {{0, "ADC0_PAGE"}}},
    {"timers in every group", UpdateTimerPaging, &kTimersRec, {3, 0, 7, 18, 24},
     {{0, "TIMER01_PAGE"}, {7, "TMR2_PAGE"}, {18, "TMR3_PAGE"}, {24, "TMR4_PAGE"}}},
    {"timers: group ends", UpdateTimerPaging, &kTimersRec, {6, 12, 13, 19},
     {{6, "TIMER01_PAGE"}, {12, "TMR2_PAGE"}, {13, "TMR3_PAGE"}, {19, "TMR4_PAGE"}}},
    {"comparators 1 and 2", UpdateComparatorPaging, &kComparatorsRec, {3, 4, 5}, {{3, "CPT1_PAGE"}, {4, "CPT2_PAGE"}}},
    {"comparator 0 mode alone", UpdateComparatorPaging, &kComparatorsRec, {1}, {{1, "CPT0_PAGE"}}},
};

TEST(OstrelTables, PageSwitchGoesBeforeTheFirstChangedRegisterOfEachGroup) {
    for (const PagingCase& c : kPagingCases) {
        SCOPED_TRACE(c.what);
        COstrelFamilyDoc doc(0);
        ASSERT_TRUE(doc.OnNewDocument());
        // A copy, so the rule works on this record and leaves the document's own unchanged.
        Periph p = doc.deviceData.periphs.at(c.table->id);
        // The old text before each register shows whether the rule clears what it no longer needs,
        // and the text after it shows that the rule leaves that side alone.
        for (Reg& r : p.regs) r.cBefore = r.asmBefore = "stale\r\n", r.cAfter = "kept\r\n";
        // Flipping the lowest bit differs from any reset value: ADC0CF goes from 0xF8 to 0xF9 and
        // ADC0LTL from 0x00 to 0x01.
        for (int pos : c.changed) p.regs[size_t(pos)].value ^= 0x01;
        c.rule(p);
        for (size_t n = 0; n < p.regs.size(); ++n) {
            SCOPED_TRACE(static_cast<const char*>(p.regs[n].name));
            CString c1, a1;
            for (const auto& [pos, page] : c.switches)
                if (size_t(pos) == n) {
                    // Joined at run time because page is a pointer here, and C_SWITCH accepts
                    // literals only. The spacing must stay equal to that of the macros.
                    c1 = CString("    SFRPAGE   = ") + page + ";\r\n";
                    a1 = CString("    mov  SFRPAGE,   #") + page + "\r\n";
                }
            // With all three UART registers changed, SCON0 gets the switch, SSTA0 is cleared and
            // SCON1 keeps its old text.
            const bool ownText = c.rule == UpdateUartPaging && n == 2; // SCON1 is outside the rule
            EXPECT_EQ(p.regs[n].cBefore, ownText ? CString("stale\r\n") : c1);
            EXPECT_EQ(p.regs[n].asmBefore, ownText ? CString("stale\r\n") : a1);
            EXPECT_EQ(p.regs[n].cAfter, CString("kept\r\n"));
        }
    }
}

// A missing switch is added while the record writes any register (CLKSEL alone as well); the loop
// variable stays only while a written register waits with it.
TEST(OstrelTables, OscillatorPrefixGetsTheConfigPageSwitchOnce) {
    const CString config = "    SFRPAGE   = CONFIG_PAGE;\r\n";
    const CString loop = "    int i = 0;\r\n";
    const struct {
        const char* what;
        CString prefix;
        // Positions are those of kOscillatorsRec.
        int changed; // position changed, -1 none
        CString want;
        // The wait can be present although OSCXCN is unchanged; then it is not written and does
        // not keep the declaration.
        bool crystalWait; // OSCXCN waits with the loop variable
    } cases[] = {
        {"switch kept", config, 2, config, false},
        {"loop variable gets the switch", loop, 0, loop + config, true},
        {"loop variable and switch kept", loop + config, 0, loop + config, true},
        {"empty prefix, OSCICN changed", "", 2, config, false},
        {"empty prefix, only CLKSEL changed", "", 1, config, false},
        {"empty prefix at reset", "", -1, "", false},
        // Nothing written waits: the declaration goes (the switch stays).
        {"unused loop variable at reset", loop, -1, config, true},
        {"unused loop variable, only CLKSEL changed", loop, 1, config, true},
        {"loop variable without a wait", loop, 0, config, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        COstrelFamilyDoc doc(0);
        ASSERT_TRUE(doc.OnNewDocument());
        Periph p = doc.deviceData.periphs.at(kOscillators);
        p.cPrefix = c.prefix;
        // Only the C prefix is completed, so this text must come back as it was.
        p.asmPrefix = "asm\r\n";
        if (c.changed >= 0) p.regs[size_t(c.changed)].value ^= 0x01;
        // This loop uses i without declaring it, so the C code needs the declaration in the prefix
        // whenever OSCXCN is written with it.
        if (c.crystalWait) p.regs[0].cAfter = "    for (i = 0; i < 3000; i++);  // Wait 1ms for initialization\r\n";
        CompleteOscillatorPrefix(p);
        EXPECT_EQ(p.cPrefix, c.want);
        EXPECT_EQ(p.asmPrefix, CString("asm\r\n"));
    }
}

} // namespace
