// Every register of every Imbral table for every part document the module registers, the part
// data (device ids, groups, header) and the clocks, and the paging rules an import runs.
#include "ImbralDocs.h"
#include "ImbralView.h"
#include "RegisterTableCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

extern "C" void InitImbralDLL();
extern "C" unsigned short GetDLLVersion();

using namespace imbral;

namespace {

using namespace regcheck;

// Keeps the order of the names, because later code addresses these registers by position.
std::vector<ExpectedReg> Zeros(std::initializer_list<const char*> names) {
    std::vector<ExpectedReg> regs;
    for (const char* n : names) regs.push_back({n, 0x00});
    return regs;
}

// The two languages count differently: the C loop makes 350 passes, while djnz starts from 0 and
// wraps to 255 first, which gives 256 passes.
const RegTexts kVddWait = {nullptr, nullptr,
                           "    for (i = 0; i < 350; i++);  // Wait 100us for initialization\r\n",
                           "    clr  A                     ; Wait 100us for initialization\r\n"
                           "    djnz ACC,       $\r\n"};
// Both forms clear bit 6 and keep the other bits: 0BFh is the eight-bit complement of 0x40.
const RegTexts kWatchdogOff = {"    PCA0MD    &= ~0x40;\r\n", "    anl  PCA0MD,    #0BFh\r\n"};
const RegTexts kWatchdogOn = {nullptr, nullptr, "    PCA0MD    |= 0x40;\r\n", "    orl  PCA0MD,    #040h\r\n"};

// VDM0CN comes before RSTSRC and carries the wait, so the wait belongs to the first register, not
// to the end of the record.
const ExpectedPeriph kResetSources = {
    0, "Reset_Sources_Init", {{"VDM0CN", 0x00, false, false, &kVddWait}, {"RSTSRC", 0x00}}};
// Zeros gives plain registers without texts, so the two watchdog texts are attached afterwards, by
// position.
ExpectedPeriph Pca() {
    ExpectedPeriph p = {1, "PCA_Init",
                        Zeros({"PCA0CN", "PCA0MD", "PCA0CPM0", "PCA0CPM1", "PCA0CPM2", "PCA0CPM3", "PCA0CPM4",
                               "PCA0L", "PCA0H", "PCA0CPL0", "PCA0CPL1", "PCA0CPL2", "PCA0CPL3", "PCA0CPL4",
                               "PCA0CPH0", "PCA0CPH1", "PCA0CPH2", "PCA0CPH3", "PCA0CPH4"})};
    // Position 1 is PCA0MD, the register the text itself changes.
    p.regs[1].texts = &kWatchdogOff;
    // Position 13 is PCA0CPL4. A name added or removed earlier in the list would move the text to
    // another register without a compile error.
    p.regs[13].texts = &kWatchdogOn;
    return p;
}
const ExpectedPeriph kPCA = Pca();
// The paging test relies on these positions: CKCON1 is 17, timer 4 takes 18 to 22 and timer 5
// takes 23 to 27. CKCON at 2 lies outside that group.
const ExpectedPeriph kTimers = {
    2, "Timer_Init",
    Zeros({"TCON",   "TMOD",   "CKCON",   "TL0",     "TL1",   "TH0",   "TH1",     "TMR2CN",  "TMR2RLL", "TMR2RLH",
           "TMR2L",  "TMR2H",  "TMR3CN",  "TMR3RLL", "TMR3RLH", "TMR3L", "TMR3H", "CKCON1",  "TMR4CN",  "TMR4RLL",
           "TMR4RLH", "TMR4L", "TMR4H",   "TMR5CN",  "TMR5RLL", "TMR5RLH", "TMR5L", "TMR5H"})};
const ExpectedPeriph kUART = {3,
                              "UART_Init",
                              {{"SCON0", 0x00}, {"SBRLL1", 0x00}, {"SBRLH1", 0x00}, {"SCON1", 0x00},
                               {"SMOD1", 0x0C}, {"SBCON1", 0x00}}};
// SMB1CF at position 3 starts the group that the SMBus1 paging rule handles; SMBTC at 6 belongs to
// it as well.
const ExpectedPeriph kSMBus = {4,
                               "SMBus_Init",
                               {{"SMB0CF", 0x00}, {"SMB0ADR", 0x00}, {"SMB0ADM", 0xFE}, {"SMB1CF", 0x00},
                                {"SMB1ADR", 0x00}, {"SMB1ADM", 0xFE}, {"SMBTC", 0x00}}};
const ExpectedPeriph kSPI = {5, "SPI_Init", {{"SPI0CFG", 0x00}, {"SPI0CN", 0x04}, {"SPI0CKR", 0x00}}};
const ExpectedPeriph kADC = {6,
                             "ADC_Init",
                             {{"AMX0P", 0x00}, {"AMX0N", 0x00}, {"ADC0CF", 0xF8}, {"ADC0CN", 0x00},
                              {"ADC0GTH", 0xFF}, {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}};
const ExpectedPeriph kEMI = {7, "EMI_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}}};
const ExpectedPeriph kComparators = {8,
                                     "Comparator_Init",
                                     {{"CPT0CN", 0x00}, {"CPT0MX", 0x00}, {"CPT0MD", 0x02},
                                      {"CPT1CN", 0x00}, {"CPT1MX", 0x00}, {"CPT1MD", 0x02}}};
// RSTSRC stands here twice, so the record has three entries for two registers. The entries must
// stay separate and in this order, and only the last one carries the trailing 1.
const ExpectedPeriph kCompResetSource = {
    9,
    "Comparator_Reset_Source_Init",
    {{"VDM0CN", 0x00, false, false, &kVddWait}, {"RSTSRC", 0x00}, {"RSTSRC", 0x00, false, false, nullptr, 1}}};
const ExpectedPeriph kVoltageRef = {10, "Voltage_Reference_Init", {{"REF0CN", 0x00}}};
const ExpectedPeriph kVoltageReg = {11, "Voltage_Regulator_Init", {{"REG01CN", 0x00}}};
const ExpectedPeriph kPrefetch = {12, "Prefetch_Init", {{"PFE0CN", 0x20}}};
// Input modes take positions 0 to 4, output modes 5 to 9 and skip registers 10 to 13. An ADC input
// refers to them by number: P2.5 uses entries 2 and 12, both with mask 0x20.
const ExpectedPeriph kPortIO = {13,
                                "Port_IO_Init",
                                {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P2MDIN", 0xFF}, {"P3MDIN", 0xFF},
                                 {"P4MDIN", 0xFF}, {"P0MDOUT", 0}, {"P1MDOUT", 0}, {"P2MDOUT", 0},
                                 {"P3MDOUT", 0}, {"P4MDOUT", 0}, {"P0SKIP", 0}, {"P1SKIP", 0},
                                 {"P2SKIP", 0}, {"P3SKIP", 0}, {"XBR0", 0}, {"XBR1", 0}, {"XBR2", 0}}};
const ExpectedPeriph kOscillators = {14,
                                     "Oscillator_Init",
                                     {{"OSCXCN", 0x00}, {"OSCLCN", 0x00, true}, {"FLSCL", 0x80},
                                      {"CLKSEL", 0x00}, {"OSCICN", 0xC0}}};
const ExpectedPeriph kInterrupts = {15,
                                    "Interrupts_Init",
                                    {{"IP", 0x00}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"EIE2", 0x00}, {"EIP2", 0x00},
                                     {"IT01CF", 0x01}, {"IE", 0x00}}};

// Every part holds all sixteen records, whatever its menu offers.
const ExpectedMap kAll = {&kResetSources, &kPCA,          &kTimers,     &kUART,       &kSMBus,    &kSPI,
                          &kADC,          &kEMI,          &kComparators, &kCompResetSource, &kVoltageRef,
                          &kVoltageReg,   &kPrefetch,     &kPortIO,     &kOscillators, &kInterrupts};

// The three flags are the answers expected from HasPort4, HasAdc and HasUsbClock for the row's
// device id.
struct PartRow {
    const char* name;
    UINT resourceId;
    int deviceId;
    bool port4, adc, usbClock;
};
// Rows stand in the order of ImbralParts(), since row n is compared with part n. Port 4 goes with
// even device ids only up to 0x0400000B: 0x0400000C is even and has none.
const std::vector<PartRow> kPartRows = {
    {"Imbral01", 20500, 0x04000000, true, true, true},    {"Imbral02", 20501, 0x04000001, false, true, true},
    {"Imbral03", 20502, 0x04000002, true, true, true},    {"Imbral04", 20503, 0x04000003, false, true, true},
    {"Imbral05", 20504, 0x04000004, true, false, true},   {"Imbral06", 20505, 0x04000005, false, false, true},
    {"Imbral07", 20506, 0x04000006, true, false, true},   {"Imbral08", 20507, 0x04000007, false, false, true},
    {"Imbral09", 21112, 0x04000008, true, true, false},   {"Imbral10", 21113, 0x04000009, false, true, false},
    {"Imbral11", 21114, 0x0400000A, true, true, false},   {"Imbral12", 21115, 0x0400000B, false, true, false},
    {"Imbral13", 21116, 0x0400000C, false, true, true},
};

// A new document must hold these values in this order, and a reset must bring them back.
const std::array<int, 5> kClocks = {1500000, 12000000, 80000, 0, 0};

// Takes the position in the part list, not a device id. A failed OnNewDocument is recorded but
// does not stop the test, so the caller still gets the document.
std::unique_ptr<CImbralFamilyDoc> NewDoc(int partIndex) {
    auto doc = std::make_unique<CImbralFamilyDoc>(partIndex);
    EXPECT_TRUE(doc->OnNewDocument());
    return doc;
}

TEST(ImbralTables, EveryImbralPartDocument) {
    std::vector<ExpectedPart> parts;
    for (const PartRow& row : kPartRows) parts.push_back({row.name, kAll});
    const auto differences = regcheck::CheckFamily("Imbral", InitImbralDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(ImbralTables, EveryPartHasItsDeviceIdGroupsAndHeader) {
    // Has to stop the test on a mismatch, because the loop indexes ImbralParts() with the row
    // count of kPartRows.
    ASSERT_EQ(ImbralParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(ImbralParts()[n].name, want.name);
        EXPECT_EQ(ImbralParts()[n].resourceId, want.resourceId);
        EXPECT_EQ(HasPort4(want.deviceId), want.port4);
        EXPECT_EQ(HasAdc(want.deviceId), want.adc);
        EXPECT_EQ(HasUsbClock(want.deviceId), want.usbClock);
        auto doc = NewDoc(int(n));
        // The header name is the same for all thirteen parts, so it does not follow the part's own
        // name.
        const auto differences = regcheck::NewDocumentDifferences(*doc, want.deviceId, "Imbral01_defs", kClocks);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

TEST(ImbralTables, InitializePeripheralsRestoresTablesAndClocks) {
    // Index 12 is the last row, Imbral13.
    auto doc = NewDoc(12);
    const auto differences = regcheck::ResetDifferences(*doc, kAll, kClocks, "Imbral13 after reset");
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
}

// The switch to the group's page before the first register that differs, back after the last;
// every other register of the group without page texts; registers outside the group untouched.
TEST(ImbralTables, PagingRulesWrapTheChangedRegistersOfTheirGroup) {
    // The positions in changed are out of order on purpose of the case: each list may include one
    // below the group, which must not count towards first or last.
    struct Case {
        const char* name;
        int id;
        void (*rule)(Periph&);
        std::vector<int> changed;
        int first, last;
        const char* open;
    };
    // In the first case 19 (TMR4RLL) opens the page and 26 (TMR5L) closes it, while 2 (CKCON) is
    // ignored. With CKCON1 alone, one register carries both switches. The imbral:: qualifier is
    // needed: a bare kTimers or kSMBus here means the expected record above, not the record's id.
    const Case cases[] = {
        {"timers 4 and 5", imbral::kTimers, UpdateTimerPaging, {19, 26, 2}, 19, 26, "    SFRPAGE   = CONFIG_PAGE;\r\n"},
        {"CKCON1 alone", imbral::kTimers, UpdateTimerPaging, {17}, 17, 17, "    SFRPAGE   = CONFIG_PAGE;\r\n"},
        {"SMBus1", imbral::kSMBus, UpdateSmbus1Paging, {4, 6, 0}, 4, 6, "    SFRPAGE   = SMBUS1_PAGE;\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = NewDoc(0);
        Periph& p = doc->deviceData.periphs[c.id];
        // Old text in front of every register shows both halves of the rule: inside the group it
        // must be replaced or cleared, outside it must survive.
        for (Reg& r : p.regs) r.cBefore = "stale\r\n";
        // 0x5A differs from every reset value in these two records, which are 0x00 and 0xFE, so
        // each listed register counts as changed.
        for (int pos : c.changed) p.regs[size_t(pos)].value = 0x5A;
        c.rule(p);
        // The group runs from this position to the end of the record: 17 is CKCON1, 3 is SMB1CF.
        const int groupFirst = c.id == imbral::kTimers ? 17 : 3;
        for (int pos = 0; pos < int(p.regs.size()); ++pos) {
            SCOPED_TRACE(pos);
            const Reg& r = p.regs[size_t(pos)];
            if (pos < groupFirst) {
                EXPECT_EQ(r.cBefore.str(), "stale\r\n");
                continue;
            }
            // Changed or not, registers between first and last get no switch of their own, because
            // the page stays selected across them.
            EXPECT_EQ(r.cBefore.str(), pos == c.first ? c.open : "");
            EXPECT_EQ(r.cAfter.str(), pos == c.last ? "    SFRPAGE   = LEGACY_PAGE;\r\n" : "");
            EXPECT_EQ(r.asmAfter.str(), pos == c.last ? "    mov  SFRPAGE,   #LEGACY_PAGE\r\n" : "");
        }
    }
}

} // namespace
