// Every register of every Rivask table for every part document the module registers, the part
// data (template ids, device ids, package, LIN), the document defaults, and the configuration-page
// switches that an import gets.
#include "DunmarTables.h"
#include "RegisterTableCheck.h"
#include "RivaskDocs.h"
#include "RivaskView.h"
#include "SerialEngines.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

// C linkage keeps these names unmangled, so the declarations must match the module's definitions
// in linkage as well as in name to link. InitRivaskDLL is handed to CheckFamily as a function.
extern "C" void InitRivaskDLL();
extern "C" unsigned short GetDLLVersion();

using namespace rivask;

namespace {

using namespace regcheck;

// In the order C before, assembly before, C after, assembly after. The reset tables use it for
// PCA0PWM, LIN0CF and IT01CF, and the import test compares the switches set by the paging rules
// with the same texts.
const RegTexts kConfigPage = {"    SFRPAGE   = CONFIG_PAGE;\r\n", "    mov  SFRPAGE,   #CONFIG_PAGE\r\n",
                              "    SFRPAGE   = ACTIVE_PAGE;\r\n", "    mov  SFRPAGE,   #ACTIVE_PAGE\r\n"};

// Each record gives its number, the name of its init function and its registers with their reset
// values. The number equals the record's place in kAll.
const ExpectedPeriph kResetSourcesRec = {0, "Reset_Sources_Init", {{"VDM0CN", 0x80}, {"RSTSRC", 0x00}}};
// Three registers carry texts of their own: PCA0MD the watchdog-off texts, PCA0PWM the page switch
// and PCA0CPL5 the watchdog-on texts.
const ExpectedPeriph kPCARec = {1,
                                "PCA_Init",
                                {{"PCA0CN", 0x00},
                                 {"PCA0MD", 0x00, false, false, &kWatchdogOffTexts},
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
                                 {"PCA0CPL5", 0x00, false, false, &kWatchdogOnTexts},
                                 {"PCA0CPH5", 0x00}}};
const ExpectedPeriph kTimersRec = {
    2, "Timer_Init",
    Zeros({"TCON", "TMOD", "CKCON", "TL0", "TL1", "TH0", "TH1", "TMR2CN", "TMR2RLL", "TMR2RLH", "TMR2L", "TMR2H",
           "TMR3CN", "TMR3RLL", "TMR3RLH", "TMR3L", "TMR3H"})};
// The import test addresses these registers by position: SCON0 is 0, SBRLL0 is 2 and SBCON0 is 4.
// Reordering the record means changing its cases too.
const ExpectedPeriph kUARTRec = {
    3, "UART_Init", {{"SCON0", 0x00}, {"SMOD0", 0x0C}, {"SBRLL0", 0x00}, {"SBRLH0", 0x00}, {"SBCON0", 0x00}}};
const ExpectedPeriph kSMBusRec = {4, "SMBus_Init", {{"SMB0CF", 0x00}, {"SMB0ADR", 0x00}, {"SMB0ADM", 0xFE}}};
const ExpectedPeriph kSPIRec = {5, "SPI_Init", {{"SPI0CFG", 0x00}, {"SPI0CN", 0x04}, {"SPI0CKR", 0x00}}};
const ExpectedPeriph kADCRec = {6,
                                "ADC_Init",
                                {{"ADC0MX", 0x3F}, {"ADC0CF", 0xF8}, {"ADC0CN", 0x00}, {"ADC0TK", 0xFF},
                                 {"ADC0GTH", 0xFF}, {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}};
const ExpectedPeriph kLINRec = {7, "LIN_Init", {{"LIN0CF", 0x00, false, false, &kConfigPage}}};
const ExpectedPeriph kComparatorsRec = {8,
                                        "Comparator_Init",
                                        {{"CPT0CN", 0x00}, {"CPT0MX", 0xFF}, {"CPT0MD", 0x02}, {"CPT1CN", 0x00},
                                         {"CPT1MX", 0xFF}, {"CPT1MD", 0x02}}};
// RSTSRC stands here twice with the same value, so the name alone does not identify an entry; the
// trailing 1 marks the second.
const ExpectedPeriph kCompResetSourceRec = {
    9, "Comparator_Reset_Source_Init", {{"VDM0CN", 0x80}, {"RSTSRC", 0x00}, {"RSTSRC", 0x00, false, false, nullptr, 1}}};
const ExpectedPeriph kVoltageRefRec = {10, "Voltage_Reference_Init", {{"REF0CN", 0x00}}};
const ExpectedPeriph kVoltageRegRec = {11, "Voltage_Regulator_Init", {{"REG0CN", 0x10}}};
// Positions count here as well: P1MDOUT is 5, XBR2 is 14, P0MAT is 15 and P3MASK is 22 in the
// import cases.
const ExpectedPeriph kPortIORec = {
    12, "Port_IO_Init",
    {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P2MDIN", 0xFF}, {"P3MDIN", 0xFF}, {"P0MDOUT", 0x00}, {"P1MDOUT", 0x00},
     {"P2MDOUT", 0x00}, {"P3MDOUT", 0x00}, {"P0SKIP", 0x00}, {"P1SKIP", 0x00}, {"P2SKIP", 0x00}, {"P3SKIP", 0x00},
     {"XBR0", 0x00}, {"XBR1", 0x00}, {"XBR2", 0x00}, {"P0MAT", 0xFF}, {"P1MAT", 0xFF}, {"P2MAT", 0xFF},
     {"P3MAT", 0xFF}, {"P0MASK", 0x00}, {"P1MASK", 0x00}, {"P2MASK", 0x00}, {"P3MASK", 0x00}}};
const ExpectedPeriph kOscillatorsRec = {
    13, "Oscillator_Init", {{"OSCXCN", 0x00}, {"CLKMUL", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0xC0}}};
// IE, which holds the 8051's global interrupt enable, comes after the priorities and the other
// enables.
const ExpectedPeriph kInterruptsRec = {14,
                                       "Interrupts_Init",
                                       {{"IP", 0x00}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"EIE2", 0x00}, {"EIP2", 0x00},
                                        {"IT01CF", 0x00, false, false, &kConfigPage}, {"IE", 0x00}}};

// Every part builds all fifteen records, the LIN record too.
const ExpectedMap kAll = {&kResetSourcesRec, &kPCARec,          &kTimersRec,      &kUARTRec,
                          &kSMBusRec,        &kSPIRec,          &kADCRec,         &kLINRec,
                          &kComparatorsRec,  &kCompResetSourceRec, &kVoltageRefRec, &kVoltageRegRec,
                          &kPortIORec,       &kOscillatorsRec,  &kInterruptsRec};

struct PartRow {
    const char* name;
    UINT templateId;
    int deviceId;
    int is24Pin;
    int hasLin;
};
// The order has to be that of RivaskParts(), because the test compares by index and makes each
// document from the same index. The device ids form two blocks, 108 to 111 and 172 to 175; in
// each, the last two are the 24-pin parts and the even ids have LIN0.
const std::vector<PartRow> kPartRows = {
    {"Rivask01", 18000, 108, 0, 1}, {"Rivask02", 18001, 109, 0, 0}, {"Rivask03", 18002, 110, 1, 1},
    {"Rivask04", 18003, 111, 1, 0}, {"Rivask05", 18004, 172, 0, 1}, {"Rivask06", 18005, 173, 0, 0},
    {"Rivask07", 18006, 174, 1, 1}, {"Rivask08", 18007, 175, 1, 0},
};

// Expected both in a new document and after a reset.
const std::array<int, 5> kClocks = {187500, 24000000, 0, 0, 0};

// All parts are held to the same kAll, so the tables do not vary by part; what does vary is
// checked in the next test.
TEST(RivaskTables, EveryRivaskPartDocumentBuildsAllFifteen) {
    std::vector<ExpectedPart> parts;
    for (const PartRow& row : kPartRows) parts.push_back({row.name, kAll});
    const auto differences = regcheck::CheckFamily("Rivask", InitRivaskDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(RivaskTables, EveryPartHasItsIdsPackageLinAndDefaults) {
    // Fatal, so that the loop cannot index past the end of a shorter part list.
    ASSERT_EQ(RivaskParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(RivaskParts()[n].name, want.name);
        EXPECT_EQ(RivaskParts()[n].resourceId, want.templateId);
        EXPECT_EQ(PartIs24Pin(want.deviceId), want.is24Pin);
        EXPECT_EQ(PartHasLin(want.deviceId), want.hasLin);
        auto doc = std::make_unique<CRivaskFamilyDoc>(int(n));
        ASSERT_TRUE(doc->OnNewDocument());
        // Part number and flags differ by row, but the definitions name is "Rivask01_defs" for all
        // eight parts.
        const auto differences = regcheck::NewDocumentDifferences(*doc, want.deviceId, "Rivask01_defs", kClocks);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
    // Ids next to both blocks (107, 112, 171, 176) and two further off. With flags of 0 or 1, a
    // sum of 0 means neither package nor LIN is claimed for an unknown id.
    for (int id : {0, 107, 112, 171, 176, 116}) EXPECT_EQ(PartIs24Pin(id) + PartHasLin(id), 0) << id;
}

TEST(RivaskTables, InitializePeripheralsRestoresTablesAndClocks) {
    auto doc = std::make_unique<CRivaskFamilyDoc>(6); // Rivask07
    ASSERT_TRUE(doc->OnNewDocument());
    // Takes the same tables and clocks as the tests of new documents, so a reset has to lead back
    // to the starting state.
    const auto differences = regcheck::ResetDifferences(*doc, kAll, kClocks, "Rivask07 after reset");
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
}

// The page switches an import gets: the configuration page before the first changed register of
// the rule's range and the active page after the last; none outside the range or when nothing
// in it changed.
TEST(RivaskTables, ImportPagingRulesSpanTheirRanges) {
    // The numbers in changed, first and last are positions in the record's register list; first
    // gets the texts before it and last the texts after it.
    struct Case {
        const char* what;
        int id;
        std::vector<int> changed;
        int first, last; // -1: no switch
        // A plain function pointer lets one loop run rules from different namespaces.
        void (*rule)(Periph&);
    };
    // For SBRLL0 and SBCON0 the switch opens at 2 and closes at 4, and SBRLH0 between them gets
    // none. For P0MDIN and P3MASK, position 22 lies outside the rule's range, so both switches
    // land on position 0.
    const Case cases[] = {
        {"UART SCON0 and SMOD0 only", kUART, {0, 1}, -1, -1, dunmar::UpdateUartPaging},
        {"UART SBRLL0 and SBCON0", kUART, {0, 2, 4}, 2, 4, dunmar::UpdateUartPaging},
        {"P1MDOUT and XBR2", kPortIO, {5, 14}, 5, 14, UpdatePortIOPaging},
        {"port match only", kPortIO, {15, 22}, -1, -1, UpdatePortIOPaging},
        {"P0MDIN and P3MASK", kPortIO, {0, 22}, 0, 0, UpdatePortIOPaging},
        {"SMB0CF only", kSMBus, {0}, -1, -1, pages::PageSmbusAddressRegisters},
        {"SMB0ADR and SMB0ADM", kSMBus, {1, 2}, 1, 2, pages::PageSmbusAddressRegisters},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh document for each case, so texts set by one rule cannot show up in the next. The
        // UART, Port I/O and SMBus records start without page texts, so what is found afterwards
        // comes from the rule.
        auto doc = std::make_unique<CRivaskFamilyDoc>(0);
        ASSERT_TRUE(doc->OnNewDocument());
        Periph& p = doc->deviceData.periphs.at(c.id);
        // Flipping the lowest bit changes the value whatever the default is: 0xFF becomes 0xFE,
        // and 0x00 becomes 0x01.
        for (int pos : c.changed) p.regs.at(size_t(pos)).value ^= 0x01;
        c.rule(p);
        // Goes through all the registers, not just the two ends, so a switch on a wrong register
        // fails too.
        for (size_t pos = 0; pos < p.regs.size(); ++pos) {
            const Reg& r = p.regs[pos];
            // With first at -1 no position matches, so empty text is expected throughout.
            EXPECT_EQ(r.cBefore.str(), int(pos) == c.first ? kConfigPage.cBefore : "") << pos;
            EXPECT_EQ(r.asmBefore.str(), int(pos) == c.first ? kConfigPage.asmBefore : "") << pos;
            EXPECT_EQ(r.cAfter.str(), int(pos) == c.last ? kConfigPage.cAfter : "") << pos;
            EXPECT_EQ(r.asmAfter.str(), int(pos) == c.last ? kConfigPage.asmAfter : "") << pos;
        }
    }
}

} // namespace
