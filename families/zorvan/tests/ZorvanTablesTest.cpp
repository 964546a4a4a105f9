// Every register of every Zorvan table for every part document the module registers, with the
// SFR page switches; the part data (resource ids, device ids, port output page, header), the clocks,
// the page switch groups the view and the pages rewrite, and the oscillator prefix rule.
#include "ZorvanDocs.h"
#include "RegisterTableCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

// Declared here with C linkage, so the linker finds the module's two entry points by their plain
// names. CheckFamily receives InitZorvanDLL as a function pointer.
extern "C" void InitZorvanDLL();
extern "C" unsigned short GetDLLVersion();

using namespace zorvan;

namespace {

using namespace regcheck;

// The pieces are joined as adjacent string literals, so the argument has to be a literal and not a
// variable. C_SWITCH("ADC0_PAGE") gives the line SFRPAGE = ADC0_PAGE; with its indent and line
// end.
#define C_SWITCH(page) "    SFRPAGE   = " page ";\r\n"
#define ASM_SWITCH(page) "    mov  SFRPAGE,   #" page "\r\n"
// The C text comes first and the assembler text second, the order in which RegTexts takes them.
#define ON_PAGE(page) {C_SWITCH(page), ASM_SWITCH(page)}

// Written out by hand because the assembler line for the legacy page ends in a semicolon, which
// ASM_SWITCH does not produce.
const RegTexts kLegacy = {C_SWITCH("LEGACY_PAGE"), "    mov  SFRPAGE,   #LEGACY_PAGE;\r\n"};
const RegTexts kUart1 = ON_PAGE("UART1_PAGE");
const RegTexts kAdc0 = ON_PAGE("ADC0_PAGE");
// FLSCL between the flash cache's bit and the legacy page.
const RegTexts kFlscl = {"    CCH0CN    &= ~0x20;\r\n" C_SWITCH("LEGACY_PAGE"),
                         "    anl  CCH0CN,    #0DFh\r\n" ASM_SWITCH("LEGACY_PAGE"),
                         C_SWITCH("CONFIG_PAGE") "    CCH0CN    |= 0x20;\r\n",
                         ASM_SWITCH("CONFIG_PAGE") "    orl  CCH0CN,    #020h\r\n"};

// An entry holds the register name and its expected value; where more follows, the fifth member
// points to the texts around that register. RSTSRC therefore expects the legacy page switch, WDTCN
// none.
const ExpectedPeriph kResetSourcesRec = {0, "Reset_Sources_Init", {{"WDTCN", 0x07}, {"RSTSRC", 0x00, false, false, &kLegacy}}};
// The order of the names matters beyond this table, because the paging cases address registers by
// position: 0 to 6 belong to timers 0 and 1, 7 to 12 to timer 2, 13 to 18 to timer 3 and 19 to 24
// to timer 4.
const ExpectedPeriph kTimersRec = {1, "Timer_Init",
                                   Zeros({"TCON",   "TMOD",   "CKCON",  "TL0",    "TL1",    "TH0",    "TH1",
                                          "TMR2CN", "TMR2CF", "RCAP2L", "RCAP2H", "TMR2L",  "TMR2H",  "TMR3CN",
                                          "TMR3CF", "RCAP3L", "RCAP3H", "TMR3L",  "TMR3H",  "TMR4CN", "TMR4CF",
                                          "RCAP4L", "RCAP4H", "TMR4L",  "TMR4H"})};
// Here the switch belongs to the whole record, as its last two members, and not to a single
// register as with RSTSRC or SCON1.
const ExpectedPeriph kPCARec = {2,
                                "PCA_Init",
                                Zeros({"PCA0CN",   "PCA0MD",   "PCA0CPM0", "PCA0CPM1", "PCA0CPM2", "PCA0CPM3",
                                       "PCA0CPM4", "PCA0CPM5", "PCA0L",    "PCA0H",    "PCA0CPL0", "PCA0CPL1",
                                       "PCA0CPL2", "PCA0CPL3", "PCA0CPL4", "PCA0CPL5", "PCA0CPH0", "PCA0CPH1",
                                       "PCA0CPH2", "PCA0CPH3", "PCA0CPH4", "PCA0CPH5"}),
                                C_SWITCH("PCA0_PAGE"),
                                ASM_SWITCH("PCA0_PAGE")};
// SCON1 carries its own UART1 switch even at reset. SCON0 and SSTA0 expect none, since
// UpdateUartPaging adds theirs once one of them has changed.
const ExpectedPeriph kUARTRec = {3, "UART_Init", {{"SCON0", 0x00}, {"SSTA0", 0x00}, {"SCON1", 0x40, false, false, &kUart1}}};
const ExpectedPeriph kSMBusRec = {4, "SMBus_Init", Zeros({"SMB0CN", "SMB0CR"}), C_SWITCH("SMB0_PAGE"),
                                  ASM_SWITCH("SMB0_PAGE")};
const ExpectedPeriph kSPIRec = {5, "SPI_Init", {{"SPI0CFG", 0x00}, {"SPI0CN", 0x04}, {"SPI0CKR", 0x00}},
                                C_SWITCH("SPI0_PAGE"), ASM_SWITCH("SPI0_PAGE")};
const ExpectedPeriph kADCRec = {6,
                                "ADC_Init",
                                {{"AMX0CF", 0x00}, {"AMX0SL", 0x00}, {"ADC0CF", 0xF8}, {"ADC0CN", 0x00},
                                 {"ADC0GTH", 0xFF}, {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}};
const ExpectedPeriph kEMIRec = {7, "EMI_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}}};
const ExpectedPeriph kComparatorsRec = {8,
                                        "Comparator_Init",
                                        {{"CPT0CN", 0x00}, {"CPT0MD", 0x32}, {"CPT1CN", 0x00}, {"CPT1MD", 0x32}}};
const ExpectedPeriph kCompResetSourceRec = {9,
                                            "Comparator_Reset_Source_Init",
                                            {{"WDTCN", 0x07},
                                             {"RSTSRC", 0x00, false, false, &kLegacy},
                                             {"RSTSRC", 0x00, false, false, &kLegacy, 1}}};
const ExpectedPeriph kVoltageRefRec = {10, "Voltage_Reference_Init", {{"REF0CN", 0x00, false, false, &kAdc0}}};
const ExpectedPeriph kPortIORec = {11,
                                   "Port_IO_Init",
                                   {{"P1MDIN", 0xFF}, {"P0MDOUT", 0x00}, {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00},
                                    {"P3MDOUT", 0x00}, {"P4MDOUT", 0x00}, {"P5MDOUT", 0x00}, {"P6MDOUT", 0x00},
                                    {"P7MDOUT", 0x00}, {"XBR0", 0x00}, {"XBR1", 0x00}, {"XBR2", 0x00}},
                                   C_SWITCH("CONFIG_PAGE"),
                                   ASM_SWITCH("CONFIG_PAGE")};
// The record's own switch selects the configuration page first. FLSCL leaves it for the legacy
// page, and its trailing text switches back, so the PLL registers and CLKSEL after it are again
// written on the configuration page.
const ExpectedPeriph kOscillatorsRec = {12,
                                        "Oscillator_Init",
                                        {{"OSCXCN", 0x00}, {"OSCICN", 0x80}, {"PLL0CN", 0x00},
                                         {"FLSCL", 0x80, false, false, &kFlscl}, {"PLL0DIV", 0x01},
                                         {"PLL0FLT", 0x31}, {"PLL0MUL", 0x01}, {"CLKSEL", 0x00}},
                                        C_SWITCH("CONFIG_PAGE"),
                                        ASM_SWITCH("CONFIG_PAGE")};
const ExpectedPeriph kInterruptsRec = {13, "Interrupts_Init", Zeros({"IE", "IP", "EIE1", "EIE2", "EIP1", "EIP2"})};

// Every part builds the same fourteen records.
const ExpectedMap kEveryPart = {&kResetSourcesRec, &kTimersRec,      &kPCARec,         &kUARTRec,
                                &kSMBusRec,        &kSPIRec,         &kADCRec,
                                &kEMIRec,          &kComparatorsRec, &kCompResetSourceRec, &kVoltageRefRec,
                                &kPortIORec,       &kOscillatorsRec, &kInterruptsRec};

struct PartRow {
    const char* name;
    UINT resourceId;
    int deviceId;
    bool portOutput;
};
// Row n is compared with ZorvanParts()[n], and n is also the index given to the document's
// constructor, so the rows must keep the module's order. Index 3, for example, is Zorvan02 with
// device id 75 and no port output page.
const std::vector<PartRow> kPartRows = {
    {"Parvik11", 6000, 72, true},
    {"Parvik12", 6001, 73, false},
    {"Zorvan01", 6002, 74, true},
    {"Zorvan02", 6003, 75, false},
};

// The first two values differ by a factor of eight: 24500000 / 8 = 3062500.
const std::array<int, 5> kClocks = {3062500, 24500000, 0, 0, 0};

// The parts differ by name alone here, as all of them share kEveryPart. An empty list of
// differences is the pass condition, and the report text is added to the message on failure.
TEST(ZorvanTables, EveryZorvanPartDocument) {
    std::vector<ExpectedPart> parts;
    for (const PartRow& row : kPartRows) parts.push_back({row.name, kEveryPart});
    const auto differences = regcheck::CheckFamily("Zorvan", InitZorvanDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(ZorvanTables, EveryPartHasItsIdsPagesAndHeader) {
    // An ASSERT rather than an EXPECT: with a shorter part list the loop below would index past
    // its end.
    ASSERT_EQ(ZorvanParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(ZorvanParts()[n].name, want.name);
        EXPECT_EQ(ZorvanParts()[n].resourceId, want.resourceId);
        EXPECT_EQ(ZorvanParts()[n].deviceId, want.deviceId);
        EXPECT_EQ(HasPortOutputPage(want.deviceId), want.portOutput);
        // The constructor takes the part's index, not its device id. OnNewDocument has to run
        // before the document is compared.
        auto doc = std::make_unique<CZorvanFamilyDoc>(int(n));
        ASSERT_TRUE(doc->OnNewDocument());
        // The header name is the same for the four parts, also for the two whose names begin with
        // Zorvan.
        const auto differences = regcheck::NewDocumentDifferences(*doc, want.deviceId, "Parvik01_defs", kClocks);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

TEST(ZorvanTables, InitializePeripheralsRestoresTablesAndClocks) {
    // The first and the last part stand for the family; the test above compares the tables of the
    // others.
    for (int part : {0, 3}) {
        auto doc = std::make_unique<CZorvanFamilyDoc>(part);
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
    // The order in this list has no effect, since the values are all changed before the rule runs.
    // {3, 1} for the ADC still expects the switch at position 1, the lower one.
    std::vector<int> changed;
    std::vector<std::pair<int, const char*>> switches; // position, page
};

// In the timer case positions 3 and 0 lie in one group, so a single switch is expected at 0, while
// 7, 18 and 24 each open a group of their own. An empty switch list means that the rule must leave
// no switch in its group.
const std::vector<PagingCase> kPagingCases = {
    {"UART0: SSTA0 alone", UpdateUartPaging, &kUARTRec, {1}, {{1, "UART0_PAGE"}}},
    {"UART0: SCON0 and SSTA0", UpdateUartPaging, &kUARTRec, {0, 1, 2}, {{0, "UART0_PAGE"}}},
    {"UART: SCON1 alone is outside the group", UpdateUartPaging, &kUARTRec, {2}, {}},
    {"EMI at reset", UpdateEmiPaging, &kEMIRec, {}, {}},
    {"EMI0TC alone", UpdateEmiPaging, &kEMIRec, {1}, {{1, "EMI0_PAGE"}}},
    {"EMI0CF and EMI0TC", UpdateEmiPaging, &kEMIRec, {1, 0}, {{0, "EMI0_PAGE"}}},
    {"ADC0GTL alone", UpdateAdcPaging, &kADCRec, {5}, {{5, "ADC0_PAGE"}}},
    {"ADC0CN then AMX0SL", UpdateAdcPaging, &kADCRec, {3, 1}, {{1, "ADC0_PAGE"}}},
    {"ADC at reset", UpdateAdcPaging, &kADCRec, {}, {}},
    {"timers in every group", UpdateTimerGroupPaging, &kTimersRec, {3, 0, 7, 18, 24},
     {{0, "TIMER01_PAGE"}, {7, "TMR2_PAGE"}, {18, "TMR3_PAGE"}, {24, "TMR4_PAGE"}}},
    {"comparator 1 only", UpdateComparatorGroupPaging, &kComparatorsRec, {3}, {{3, "CPT1_PAGE"}}},
    {"comparators 0 and 1", UpdateComparatorGroupPaging, &kComparatorsRec, {1, 2, 3}, {{1, "CPT0_PAGE"}, {2, "CPT1_PAGE"}}},
};

TEST(ZorvanTables, PageSwitchGoesBeforeTheFirstChangedRegisterOfEachGroup) {
    for (const PagingCase& c : kPagingCases) {
        SCOPED_TRACE(c.what);
        CZorvanFamilyDoc doc(0);
        ASSERT_TRUE(doc.OnNewDocument());
        // A copy of the document's record, so the changes below stay out of the document. at()
        // throws if the id is absent instead of creating an empty record.
        Periph p = doc.deviceData.periphs.at(c.table->id);
        // The stale texts show whether the rule clears old switches as well as setting new ones.
        // The text after the register is not the rule's business and has to survive.
        for (Reg& r : p.regs) r.cBefore = r.asmBefore = "stale\r\n", r.cAfter = "kept\r\n";
        // Flipping one bit makes the value differ from the one in a new document whatever it was:
        // ADC0GTL goes from 0xFF to 0xFE, CPT1MD from 0x32 to 0x33.
        for (int pos : c.changed) p.regs[size_t(pos)].value ^= 0x01;
        c.rule(p);
        for (size_t n = 0; n < p.regs.size(); ++n) {
            SCOPED_TRACE(static_cast<const char*>(p.regs[n].name));
            CString c1, a1;
            // A register without an entry keeps c1 and a1 empty, so its stale switch is expected
            // to be gone.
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

// The Oscillators command's prefix rule: the configuration switch ends the prefix unless it is
// there (the 28 characters from 30 before the end), also with FLSCL alone changed, whose own texts
// write CCH0CN on that page; a prefix opening with the loop variable and ending with the switch
// keeps only those two lines; anything else stays. Prefixes shorter than the switch line are read
// within their bounds.
TEST(ZorvanTables, OscillatorPrefixRuleOfTheOscillatorsCommand) {
    // This line is 30 characters long with its line end and 28 without it. That is why the case
    // whose prefix lacks the line end does not count as ending in the switch and gets a second
    // one.
    const CString config = "    SFRPAGE   = CONFIG_PAGE;\r\n";
    const CString loop = "    int i = 0;\r\n";
    const struct {
        const char* prefix;
        std::vector<int> changed; // positions
        CString want;
    } cases[] = {
        {"", {}, config},
        {"", {7}, config},
        {"", {4}, config},
        {"", {0}, config},
        {"", {3}, config},
        {"", {3, 1}, config},
        {"x", {}, CString("x") + config},
        {"    SFRPAGE   = CONFIG_PAGE;\r\n", {1}, config},
        {"    SFRPAGE   = CONFIG_PAGE;\r\n", {}, config},
        {"    SFRPAGE   = CONFIG_PAGE;", {}, CString("    SFRPAGE   = CONFIG_PAGE;") + config},
        {"    int i = 0;\r\n", {4}, loop + config},
        {"    int i = 0;\r\n", {2}, loop + config},
        {"    int i = 0;\r\n", {3}, loop + config},
        {"    int i = 0;\r\n    SFRPAGE   = CONFIG_PAGE;\r\n", {0}, loop + config},
        {"    int i = 0;\r\n    SFRPAGE   = CONFIG_PAGE;\r\n    x\r\n", {3}, loop + config + "    x\r\n" + config},
        {"  y\r\n    SFRPAGE   = CONFIG_PAGE;\r\n", {3}, "  y\r\n    SFRPAGE   = CONFIG_PAGE;\r\n"},
    };
    for (const auto& c : cases) {
        CZorvanFamilyDoc doc(0);
        ASSERT_TRUE(doc.OnNewDocument());
        Periph p = doc.deviceData.periphs.at(kOscillators);
        p.cPrefix = c.prefix;
        p.asmPrefix = "asm\r\n";
        // Bit 0x04 is flipped, so OSCICN for example goes from 0x80 to 0x84. Some cases change
        // nothing, to show that the switch is added to an unchanged record too.
        for (int pos : c.changed) p.regs[size_t(pos)].value ^= 0x04;
        CompleteOscillatorPrefix(p);
        EXPECT_EQ(p.cPrefix, c.want) << c.prefix << " / " << c.changed.size();
        // The rule edits the C prefix and must leave the assembler prefix as it found it.
        EXPECT_EQ(p.asmPrefix, CString("asm\r\n"));
    }
}

} // namespace
