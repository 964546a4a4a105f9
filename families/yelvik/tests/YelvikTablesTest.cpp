// Every register of every Yelvik table for every part document the module registers, the part
// data (template ids, device ids) and the document defaults.
#include "RegisterTableCheck.h"
#include "YelvikDocs.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

// Declared by hand, so these two lines must be kept in step with the definitions. With C linkage
// the symbol carries no parameter or return types, and the linker would not notice a mismatch.
extern "C" void InitYelvikDLL();
extern "C" unsigned short GetDLLVersion();

using namespace yelvik;

namespace {

using namespace regcheck;

// The slots are C and assembly text before the register write, then C and assembly text after it.
// The two nulls mean that nothing precedes the write. In the assembly version the accumulator
// starts at 0 and djnz decrements before it tests, so the loop runs 256 times.
const RegTexts kVdd5usTexts = {nullptr, nullptr, "    for (i = 0; i < 20; i++);  // Wait 5us for initialization\r\n",
                               "    clr  A                     ; Wait 5us for initialization\r\n"
                               "    djnz ACC,       $\r\n"};
// Here all four slots are used: bit 5 of PFE0CN is cleared before the write and set again after
// it. Both languages use the same mask, as ~0x20 in a byte is 0xDF. The leading 0 in 0DFh is
// needed because an assembler number cannot begin with a letter.
const RegTexts kPrefetchOffTexts = {"    PFE0CN    &= ~0x20;\r\n", "    anl  PFE0CN,    #0DFh\r\n",
                                    "    PFE0CN    |= 0x20;\r\n", "    orl  PFE0CN,    #020h\r\n"};

// A record holds its number, the name of the generated function and the registers in order with
// their defaults. VDM0CN comes first so that its wait is over before RSTSRC is written.
const ExpectedPeriph kResetSourcesRec = {
    0, "Reset_Sources_Init", {{"VDM0CN", 0x00, false, false, &kVdd5usTexts}, {"RSTSRC", 0x00}}};
// The watchdog texts hang on two different registers: the off text on PCA0MD, near the start, and
// the on text on PCA0CPL5, after the mode registers. Moving either row would move its text in the
// expected output.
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
                                 {"PCA0L", 0x00},
                                 {"PCA0H", 0x00},
                                 {"PCA0CPL0", 0x00},
                                 {"PCA0CPL1", 0x00},
                                 {"PCA0CPL2", 0x00},
                                 {"PCA0CPL3", 0x00},
                                 {"PCA0CPL4", 0x00},
                                 {"PCA0CPL5", 0x00, false, false, &kWatchdogOnTexts},
                                 {"PCA0CPH0", 0x00},
                                 {"PCA0CPH1", 0x00},
                                 {"PCA0CPH2", 0x00},
                                 {"PCA0CPH3", 0x00},
                                 {"PCA0CPH4", 0x00},
                                 {"PCA0CPH5", 0x00}}};
// Zeros gives every listed name the default 0x00. A register with another default, or with texts
// around it, needs a written row as in the other records.
const ExpectedPeriph kTimersRec = {
    2, "Timer_Init",
    Zeros({"TCON", "TMOD", "CKCON", "TL0", "TL1", "TH0", "TH1", "TMR2CN", "TMR2RLL", "TMR2RLH", "TMR2L", "TMR2H",
           "TMR3CN", "TMR3RLL", "TMR3RLH", "TMR3L", "TMR3H"})};
const ExpectedPeriph kUARTRec = {3, "UART_Init", {{"SCON0", 0x00}}};
const ExpectedPeriph kSMBusRec = {4, "SMBus_Init", {{"SMB0CF", 0x00}}};
const ExpectedPeriph kSPIRec = {5, "SPI_Init", {{"SPI0CFG", 0x00}, {"SPI0CN", 0x04}, {"SPI0CKR", 0x00}}};
// The defaults are not all zero. The two GT bytes form 0xFFFF and the two LT bytes 0x0000, so no
// 16-bit result lies above the first or below the second.
const ExpectedPeriph kADCRec = {6,
                                "ADC_Init",
                                {{"ADC0MX", 0x1F}, {"ADC0CF", 0xF8}, {"ADC0CN", 0x00}, {"ADC0TK", 0xFF},
                                 {"ADC0GTH", 0xFF}, {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}};
const ExpectedPeriph kDACRec = {
    7, "DAC_Init", {{"IDA0CN", 0x73, false, false, nullptr, 0}, {"IDA1CN", 0x73, false, false, nullptr, 0}}};
const ExpectedPeriph kComparatorsRec = {8,
                                        "Comparator_Init",
                                        {{"CPT0CN", 0x00}, {"CPT0MX", 0xFF}, {"CPT0MD", 0x02}, {"CPT1CN", 0x00},
                                         {"CPT1MX", 0xFF}, {"CPT1MD", 0x02}}};
// RSTSRC is listed twice on purpose, and the second row differs by the 1 in its last field. The
// first two rows repeat kResetSourcesRec, including the wait after VDM0CN.
const ExpectedPeriph kCompResetSourceRec = {9,
                                            "Comparator_Reset_Source_Init",
                                            {{"VDM0CN", 0x00, false, false, &kVdd5usTexts},
                                             {"RSTSRC", 0x00},
                                             {"RSTSRC", 0x00, false, false, nullptr, 1}}};
const ExpectedPeriph kVoltageRefRec = {10, "Voltage_Reference_Init", {{"REF0CN", 0x00}}};
const ExpectedPeriph kVoltageRegRec = {11, "Voltage_Regulator_Init", {{"REG0CN", 0x10}}};
const ExpectedPeriph kFlashRec = {12, "Flash_Init", {{"ONESHOT", 0x0F, false, false, &kPrefetchOffTexts}}};
const ExpectedPeriph kPortIORec = {
    13, "Port_IO_Init",
    {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P2MDIN", 0xFF}, {"P0MDOUT", 0x00}, {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00},
     {"P0SKIP", 0x00}, {"P1SKIP", 0x00}, {"P2SKIP", 0x00}, {"P0ODEN", 0x00}, {"XBR0", 0x00}, {"XBR1", 0x00},
     {"P0MAT", 0xFF}, {"P1MAT", 0xFF}, {"P0MASK", 0x00}, {"P1MASK", 0x00}}};
// FLSCL takes the same prefetch texts as ONESHOT in kFlashRec, so the bit is off during either
// write. It comes before the clock registers.
const ExpectedPeriph kOscillatorsRec = {14,
                                        "Oscillator_Init",
                                        {{"FLSCL", 0x00, false, false, &kPrefetchOffTexts},
                                         {"OSCXCN", 0x00},
                                         {"CLKMUL", 0x00},
                                         {"CLKSEL", 0x00},
                                         {"OSCICN", 0x80}}};
const ExpectedPeriph kPrefetchRec = {15, "Prefetch_Init", {{"PFE0CN", 0x20}}};
// IE is last, so priorities, the extended enables and the pin setup in IT01CF are in place before
// the register with the global enable bit is written.
const ExpectedPeriph kInterruptsRec = {16,
                                       "Interrupts_Init",
                                       {{"IP", 0x00}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"EIE2", 0x00}, {"EIP2", 0x00},
                                        {"IT01CF", 0x01}, {"IE", 0x00}}};

// Every part builds all seventeen records.
const ExpectedMap kAll = {&kResetSourcesRec, &kPCARec,        &kTimersRec,          &kUARTRec,
                          &kSMBusRec,        &kSPIRec,        &kADCRec,             &kDACRec,
                          &kComparatorsRec,  &kCompResetSourceRec, &kVoltageRefRec, &kVoltageRegRec,
                          &kFlashRec,        &kPortIORec,     &kOscillatorsRec,     &kPrefetchRec,
                          &kInterruptsRec};

struct PartRow {
    const char* name;
    UINT templateId;
    int deviceId;
};
// The order counts: row n is compared with entry n of YelvikParts(), and n is also the number the
// document is created with.
const std::vector<PartRow> kPartRows = {
    {"Yelvik01", 13001, 0x90}, {"Yelvik02", 13002, 0x91}, {"Yelvik03", 13003, 0x92}, {"Yelvik04", 13004, 0x93}};

// The first entry is the second divided by 128: 24500000 / 128 = 191406.25, cut to a whole number
// of hertz. 32768 Hz is the usual watch crystal frequency.
const std::array<int, 5> kClocks = {191406, 24500000, 32768, 0, 0};

TEST(YelvikTables, EveryYelvikPartDocumentBuildsAllSeventeen) {
    std::vector<ExpectedPart> parts;
    // The parts share one map, so a part whose registers differ would need a map of its own here.
    for (const PartRow& row : kPartRows) parts.push_back({row.name, kAll});
    const auto differences = regcheck::CheckFamily("Yelvik", InitYelvikDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(YelvikTables, EveryPartHasItsIdsAndDefaults) {
    // Has to be an ASSERT, since the loop indexes YelvikParts() by the row count of this table.
    ASSERT_EQ(YelvikParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(YelvikParts()[n].name, want.name);
        EXPECT_EQ(YelvikParts()[n].resourceId, want.templateId);
        auto doc = std::make_unique<CYelvikFamilyDoc>(int(n));
        // The defaults are compared only after the document has been set up successfully; on
        // failure the test ends here.
        ASSERT_TRUE(doc->OnNewDocument());
        // The definitions name is "Yelvik01_defs" for all four parts, not one name per part.
        const auto differences = regcheck::NewDocumentDifferences(*doc, want.deviceId, "Yelvik01_defs", kClocks);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

TEST(YelvikTables, InitializePeripheralsRestoresTablesAndClocks) {
    auto doc = std::make_unique<CYelvikFamilyDoc>(2); // Yelvik03
    ASSERT_TRUE(doc->OnNewDocument());
    // Uses the same kAll and kClocks as the tests of a new document, so a reset has to lead back
    // to the state a fresh document starts in.
    const auto differences = regcheck::ResetDifferences(*doc, kAll, kClocks, "Yelvik03 after reset");
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
}

} // namespace
