// Every register of every Nalvor table for every part document the module registers, with the
// SFR page switches; the part data (resource ids, device ids, DACs, EMI command, crossbar pins,
// header), the clocks, and the page switch groups the view and the pages rewrite.
#include "NalvorDocs.h"
#include "RegisterTableCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

// Compares what the module registers and builds with tables of expected values. The Expected
// records hold register names, reset values and page switch texts, and kPartRows picks the record
// map for a part and holds its ids and features. The first three tests apply these to the
// registered family, to new documents and to a reset. The last two feed altered peripherals to the
// rules that rewrite SFRPAGE switches, and the paging cases address registers by their position in
// the same records.
extern "C" void InitNalvorDLL();
extern "C" unsigned short GetDLLVersion();

using namespace nalvor;

namespace {

using namespace regcheck;

// The page must be a string literal, since the macros join it to its neighbours at compile time.
// Spacing and the CR LF ending count, because the texts are compared whole.
#define C_SWITCH(page) "    SFRPAGE   = " page ";\r\n"
#define ASM_SWITCH(page) "    mov  SFRPAGE,   #" page "\r\n"
#define ON_PAGE(page) {C_SWITCH(page), ASM_SWITCH(page)}

// Spelled out instead of using ON_PAGE because this assembler text ends in a semicolon, which
// ASM_SWITCH does not produce.
const RegTexts kLegacy = {C_SWITCH("LEGACY_PAGE"), "    mov  SFRPAGE,   #LEGACY_PAGE;\r\n"};
const RegTexts kUart1 = ON_PAGE("UART1_PAGE");
const RegTexts kDac0 = ON_PAGE("DAC0_PAGE"), kDac1 = ON_PAGE("DAC1_PAGE");
const RegTexts kAdc0 = ON_PAGE("ADC0_PAGE"), kAdc1 = ON_PAGE("ADC1_PAGE"), kAdc2 = ON_PAGE("ADC2_PAGE");

const ExpectedPeriph kResetSourcesRec = {0, "Reset_Sources_Init", {{"WDTCN", 0x07}, {"RSTSRC", 0x00, false, false, &kLegacy}}};
// The order matters to the paging cases below: positions 0 to 6 are timers 0 and 1, 7 to 12 timer
// 2, 13 to 18 timer 3 and 19 to 24 timer 4.
const ExpectedPeriph kTimersRec = {1, "Timer_Init",
                                   Zeros({"TCON",   "TMOD",   "CKCON",  "TL0",    "TL1",    "TH0",    "TH1",
                                          "TMR2CN", "TMR2CF", "RCAP2L", "RCAP2H", "TMR2L",  "TMR2H",  "TMR3CN",
                                          "TMR3CF", "RCAP3L", "RCAP3H", "TMR3L",  "TMR3H",  "TMR4CN", "TMR4CF",
                                          "RCAP4L", "RCAP4H", "TMR4L",  "TMR4H"})};
// One page serves the whole record, so the switch texts belong to the record and not to a
// register. The low compare bytes of the six modules come first (positions 10 to 15), then the
// high bytes (16 to 21).
const ExpectedPeriph kPCARec = {2,
                                "PCA_Init",
                                Zeros({"PCA0CN",   "PCA0MD",   "PCA0CPM0", "PCA0CPM1", "PCA0CPM2", "PCA0CPM3",
                                       "PCA0CPM4", "PCA0CPM5", "PCA0L",    "PCA0H",    "PCA0CPL0", "PCA0CPL1",
                                       "PCA0CPL2", "PCA0CPL3", "PCA0CPL4", "PCA0CPL5", "PCA0CPH0", "PCA0CPH1",
                                       "PCA0CPH2", "PCA0CPH3", "PCA0CPH4", "PCA0CPH5"}),
                                C_SWITCH("PCA0_PAGE"),
                                ASM_SWITCH("PCA0_PAGE")};
// SCON1 has a switch text of its own at reset, while SCON0 and SSTA0 get theirs from
// UpdateUartPaging once they change.
const ExpectedPeriph kUARTRec = {3, "UART_Init", {{"SCON0", 0x00}, {"SSTA0", 0x00}, {"SCON1", 0x40, false, false, &kUart1}}};
const ExpectedPeriph kSMBusRec = {4, "SMBus_Init", Zeros({"SMB0CN", "SMB0CR"}), C_SWITCH("SMB0_PAGE"),
                                  ASM_SWITCH("SMB0_PAGE")};
const ExpectedPeriph kSPIRec = {5, "SPI_Init", {{"SPI0CFG", 0x00}, {"SPI0CN", 0x04}, {"SPI0CKR", 0x00}},
                                C_SWITCH("SPI0_PAGE"), ASM_SWITCH("SPI0_PAGE")};
// Positions 0 to 7 belong to ADC0, 8 and 9 to ADC1, and 10 to 17 to ADC2; the paging cases count
// on these bounds.
const ExpectedPeriph kADCRec = {6,
                                "ADC_Init",
                                {{"AMX0SL", 0x00}, {"ADC0CF", 0xF0}, {"ADC0CN", 0x00}, {"ADC0CPT", 0xD7},
                                 {"ADC0GTH", 0xFF}, {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00},
                                 {"ADC1CF", 0xF0}, {"ADC1CN", 0x00}, {"AMX2CF", 0x00}, {"AMX2SL", 0x00},
                                 {"ADC2CF", 0xF8}, {"ADC2CN", 0x00}, {"ADC2GTH", 0xFF}, {"ADC2GTL", 0xFF},
                                 {"ADC2LTH", 0x00}, {"ADC2LTL", 0x00}}};
const ExpectedPeriph kDACRec = {7, "DAC_Init", {{"DAC0CN", 0x00, false, false, &kDac0}, {"DAC1CN", 0x00, false, false, &kDac1}}};
const ExpectedPeriph kEMIRec = {8, "EMI_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}}};
const ExpectedPeriph kDMARec = {9, "DMA_Init", Zeros({"DMA0CN", "DMA0CF", "DMA0IDT"})};
const ExpectedPeriph kComparatorsRec = {10,
                                        "Comparator_Init",
                                        {{"CPT0CN", 0x00}, {"CPT0MD", 0x02}, {"CPT1CN", 0x00}, {"CPT1MD", 0x02},
                                         {"CPT2CN", 0x00}, {"CPT2MD", 0x02}}};
// RSTSRC stands here twice, at positions 1 and 2, so a name alone does not identify a row of this
// record.
const ExpectedPeriph kCompResetSourceRec = {11,
                                            "Comparator_Reset_Source_Init",
                                            {{"WDTCN", 0x07},
                                             {"RSTSRC", 0x00, false, false, &kLegacy},
                                             {"RSTSRC", 0x00, false, false, &kLegacy, 1}}};
const ExpectedPeriph kVoltageRefRec = {12,
                                       "Voltage_Reference_Init",
                                       {{"REF0CN", 0x00, false, false, &kAdc0},
                                        {"REF1CN", 0x00, false, false, &kAdc1},
                                        {"REF2CN", 0x00, false, false, &kAdc2}}};
// XBR3 comes before XBR2. Keep the order as it is, since registers are addressed by position
// elsewhere, as the PCA binding does with XBR0.
const ExpectedPeriph kPortIORec = {13,
                                   "Port_IO_Init",
                                   {{"P1MDIN", 0xFF}, {"P2MDIN", 0xFF}, {"P0MDOUT", 0x00}, {"P1MDOUT", 0x00},
                                    {"P2MDOUT", 0x00}, {"P3MDOUT", 0x00}, {"P4MDOUT", 0x00}, {"P5MDOUT", 0x00},
                                    {"P6MDOUT", 0x00}, {"P7MDOUT", 0x00}, {"XBR0", 0x00}, {"XBR1", 0x00},
                                    {"XBR3", 0x00}, {"XBR2", 0x00}},
                                   C_SWITCH("CONFIG_PAGE"),
                                   ASM_SWITCH("CONFIG_PAGE")};
const ExpectedPeriph kOscillatorsRec = {14, "Oscillator_Init", {{"OSCXCN", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0x80}},
                                        C_SWITCH("CONFIG_PAGE"), ASM_SWITCH("CONFIG_PAGE")};
const ExpectedPeriph kInterruptsRec = {15, "Interrupts_Init", Zeros({"IE", "IP", "EIE1", "EIE2", "EIP1", "EIP2"})};

// Nalvor05 to Nalvor08 have no DAC record; every part has the EMI record.
const ExpectedMap kNoDacs = {&kResetSourcesRec, &kTimersRec,          &kPCARec,        &kUARTRec,
                             &kSMBusRec,        &kSPIRec,             &kADCRec,        &kEMIRec,
                             &kDMARec,          &kComparatorsRec,     &kCompResetSourceRec, &kVoltageRefRec,
                             &kPortIORec,       &kOscillatorsRec,     &kInterruptsRec};
// Derived from kNoDacs, so a change to a shared record reaches both maps and they differ in the
// DAC record alone.
const ExpectedMap kWithDacs = With(kNoDacs, {&kDACRec});

// The rows must stay in the order of NalvorParts(), because the tests use a row's index as the
// part index of the document.
struct PartRow {
    const char* name;
    UINT resourceId;
    // Not the part index: Nalvor05 has index 4 but device id 1. The feature queries take this id.
    int deviceId;
    bool dacs, emiCommand;
    int pins;
};
const std::vector<PartRow> kPartRows = {
    {"Nalvor01", 4000, 80, true, true, 32},  {"Nalvor02", 4001, 81, true, false, 24},
    {"Nalvor03", 4002, 82, true, true, 32},  {"Nalvor04", 4003, 83, true, false, 24},
    {"Nalvor05", 4004, 1, false, true, 32},  {"Nalvor06", 4005, 2, false, false, 24},
    {"Nalvor07", 4006, 3, false, true, 32},  {"Nalvor08", 4007, 4, false, false, 24},
};

// The first clock is an eighth of the second: 24500000 / 8 = 3062500.
const std::array<int, 5> kClocks = {3062500, 24500000, 0, 0, 0};

TEST(NalvorTables, EveryNalvorPartDocument) {
    std::vector<ExpectedPart> parts;
    // The DAC flag alone decides the map; the EMI command flag does not, as the EMI record is
    // there even on parts without the command.
    for (const PartRow& row : kPartRows) parts.push_back({row.name, row.dacs ? kWithDacs : kNoDacs});
    const auto differences = regcheck::CheckFamily("Nalvor", InitNalvorDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(NalvorTables, EveryPartHasItsDeviceIdCommandsPinsAndHeader) {
    // Fatal on purpose: the loop indexes NalvorParts() with the row number, which would run past
    // the end if the list were shorter.
    ASSERT_EQ(NalvorParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(NalvorParts()[n].name, want.name);
        EXPECT_EQ(NalvorParts()[n].resourceId, want.resourceId);
        EXPECT_EQ(HasDacs(want.deviceId), want.dacs);
        EXPECT_EQ(HasEmiCommand(want.deviceId), want.emiCommand);
        EXPECT_EQ(CrossbarPins(want.deviceId), want.pins);
        // The constructor takes the part index, while the check below takes the device id. All
        // eight parts expect the same header name, Nalvor01_defs.
        auto doc = std::make_unique<CNalvorFamilyDoc>(int(n));
        ASSERT_TRUE(doc->OnNewDocument());
        const auto differences = regcheck::NewDocumentDifferences(*doc, want.deviceId, "Nalvor01_defs", kClocks);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

TEST(NalvorTables, InitializePeripheralsRestoresTablesAndClocks) {
    // One part from each map: index 0 is Nalvor01 with the DAC record, index 5 is Nalvor06 without
    // it.
    for (int part : {0, 5}) {
        auto doc = std::make_unique<CNalvorFamilyDoc>(part);
        ASSERT_TRUE(doc->OnNewDocument());
        const auto differences = regcheck::ResetDifferences(*doc, part == 0 ? kWithDacs : kNoDacs, kClocks,
                                                            kPartRows[size_t(part)].name);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

// The page switch groups: which registers are changed (by position) and which get a switch.
struct PagingCase {
    const char* what;
    // A plain function pointer, so that the test can also compare it to recognise the UART rule.
    void (*rule)(Periph&);
    const ExpectedPeriph* table;
    // Positions may come in any order: {7, 0, 17} still expects the ADC0 switch at 0, the lowest
    // changed position of its group.
    std::vector<int> changed;
    std::vector<std::pair<int, const char*>> switches; // position, page
};

// In the timer case 3 and 0 share a group, so one switch goes to 0; 7, 18 and 24 lie in three
// other groups and get one each. A case without switches expects the old texts to be cleared from
// the registers its rule covers.
const std::vector<PagingCase> kPagingCases = {
    {"UART0: SSTA0 alone", UpdateUartPaging, &kUARTRec, {1}, {{1, "UART0_PAGE"}}},
    {"UART0: SCON0 and SSTA0", UpdateUartPaging, &kUARTRec, {0, 1, 2}, {{0, "UART0_PAGE"}}},
    {"UART: SCON1 alone is outside the group", UpdateUartPaging, &kUARTRec, {2}, {}},
    {"DMA at reset", UpdateDmaPaging, &kDMARec, {}, {}},
    {"DMA0IDT alone", UpdateDmaPaging, &kDMARec, {2}, {{2, "DMA0_PAGE"}}},
    {"EMI0TC alone", UpdateEmiPaging, &kEMIRec, {1}, {{1, "EMI0_PAGE"}}},
    {"ADC1CN and ADC2CF", UpdateAdcPaging, &kADCRec, {9, 12}, {{9, "ADC1_PAGE"}, {12, "ADC2_PAGE"}}},
    {"ADC0 last and first", UpdateAdcPaging, &kADCRec, {7, 0, 17}, {{0, "ADC0_PAGE"}, {17, "ADC2_PAGE"}}},
    {"timers in every group", UpdateTimerPaging, &kTimersRec, {3, 0, 7, 18, 24},
     {{0, "TIMER01_PAGE"}, {7, "TMR2_PAGE"}, {18, "TMR3_PAGE"}, {24, "TMR4_PAGE"}}},
    {"comparators 1 and 2", UpdateComparatorPaging, &kComparatorsRec, {3, 4, 5}, {{3, "CPT1_PAGE"}, {4, "CPT2_PAGE"}}},
};

TEST(NalvorTables, PageSwitchGoesBeforeTheFirstChangedRegisterOfEachGroup) {
    for (const PagingCase& c : kPagingCases) {
        SCOPED_TRACE(c.what);
        CNalvorFamilyDoc doc(0);
        ASSERT_TRUE(doc.OnNewDocument());
        // A copy, so the rule under test does not alter the document's own table.
        Periph p = doc.deviceData.periphs.at(c.table->id);
        // The stale text shows whether the rule replaces or clears what stood before a register,
        // and the kept text shows that it leaves cAfter alone.
        for (Reg& r : p.regs) r.cBefore = r.asmBefore = "stale\r\n", r.cAfter = "kept\r\n";
        // Flipping the lowest bit makes a value differ from its reset value whatever that is: 0x00
        // becomes 0x01 and 0xFF becomes 0xFE.
        for (int pos : c.changed) p.regs[size_t(pos)].value ^= 0x01;
        c.rule(p);
        for (size_t n = 0; n < p.regs.size(); ++n) {
            SCOPED_TRACE(static_cast<const char*>(p.regs[n].name));
            // Both stay empty unless the case lists a switch for this position, so an unlisted
            // register must end up with no text before it.
            CString c1, a1;
            for (const auto& [pos, page] : c.switches)
                if (size_t(pos) == n) {
                    c1 = CString("    SFRPAGE   = ") + page + ";\r\n";
                    a1 = CString("    mov  SFRPAGE,   #") + page + "\r\n";
                }
            // SCON1 must still hold the stale text even when it has changed itself, as in the
            // cases that list position 2.
            const bool ownText = c.rule == UpdateUartPaging && n == 2; // SCON1 is outside the rule
            EXPECT_EQ(p.regs[n].cBefore, ownText ? CString("stale\r\n") : c1);
            EXPECT_EQ(p.regs[n].asmBefore, ownText ? CString("stale\r\n") : a1);
            EXPECT_EQ(p.regs[n].cAfter, CString("kept\r\n"));
        }
    }
}

TEST(NalvorTables, OscillatorPrefixEndsWithOneConfigPageSwitch) {
    const CString config = "    SFRPAGE   = CONFIG_PAGE;\r\n";
    // The switch is added when it is missing, is not doubled when the prefix already ends with it,
    // and follows any other text.
    const struct {
        const char* prefix;
        CString want;
    } cases[] = {
        {"", config},
        {"    SFRPAGE   = CONFIG_PAGE;\r\n", config},
        {"    int i = 0;\r\n", CString("    int i = 0;\r\n") + config},
        {"    int i = 0;\r\n    SFRPAGE   = CONFIG_PAGE;\r\n", CString("    int i = 0;\r\n") + config},
    };
    for (const auto& c : cases) {
        Periph p;
        p.cPrefix = c.prefix;
        // The assembler prefix has no switch and must come back unchanged, since the rule
        // completes the C prefix alone.
        p.asmPrefix = "asm\r\n";
        CompleteOscillatorPrefix(p);
        EXPECT_EQ(p.cPrefix, c.want) << c.prefix;
        EXPECT_EQ(p.asmPrefix, CString("asm\r\n"));
    }
}

} // namespace
