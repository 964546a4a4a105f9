// Every register of every Kelmar table for every part document the module registers, the part
// data (resource ids, device ids, groups, header) and the clocks.
#include "KelmarDocs.h"
#include "RegisterTableCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

// Writes down by hand the registers, start values and generated texts expected of each peripheral
// record, then has the regcheck helpers compare them with the documents the module creates. The
// records are gathered in kAll, which serves every part, while kPartRows holds what differs
// between parts. Row order matters, because a row's position is also the index into KelmarParts()
// and the index NewDoc opens. Each helper returns a list of differences, and an empty list means a
// match.
extern "C" void InitKelmarDLL();
extern "C" unsigned short GetDLLVersion();

using namespace kelmar;

namespace {

using namespace regcheck;

// Keeps the names in the order given, which matters to Pca, where entries are picked by position
// afterwards.
std::vector<ExpectedReg> Zeros(std::initializer_list<const char*> names) {
    std::vector<ExpectedReg> regs;
    for (const char* n : names) regs.push_back({n, 0x00});
    return regs;
}

// The first two texts are null and only the last two are set, one in C and one in assembly. In the
// assembly loop A starts at 0, so the first djnz wraps it to 255 and the loop runs 256 times.
const RegTexts kVddWait = {nullptr, nullptr,
                           "    for (i = 0; i < 350; i++);  // Wait 100us for initialization\r\n",
                           "    clr  A                     ; Wait 100us for initialization\r\n"
                           "    djnz ACC,       $\r\n"};
// Both texts clear bit 6 and keep the others: ~0x40 in a byte is 0xBF, the mask the assembly line
// uses.
const RegTexts kWatchdogOff = {"    PCA0MD    &= ~0x40;\r\n", "    anl  PCA0MD,    #0BFh\r\n"};
// Uses the last two places instead of the first two, and sets the same bit 6 again by or-ing in
// 0x40.
const RegTexts kWatchdogOn = {nullptr, nullptr, "    PCA0MD    |= 0x40;\r\n", "    orl  PCA0MD,    #040h\r\n"};

const ExpectedPeriph kResetSourcesRec = {
    0, "Reset_Sources_Init", {{"VDM0CN", 0x00, false, false, &kVddWait}, {"RSTSRC", 0x00}}};
// Starts from an all-zero record and then attaches the two watchdog texts by index. Inserting or
// reordering a name in the list shifts those indexes and puts the texts on the wrong register.
ExpectedPeriph Pca() {
    ExpectedPeriph p = {1, "PCA_Init",
                        Zeros({"PCA0CN", "PCA0MD", "PCA0CPM0", "PCA0CPM1", "PCA0CPM2", "PCA0CPM3", "PCA0CPM4",
                               "PCA0L", "PCA0H", "PCA0CPL0", "PCA0CPL1", "PCA0CPL2", "PCA0CPL3", "PCA0CPL4",
                               "PCA0CPH0", "PCA0CPH1", "PCA0CPH2", "PCA0CPH3", "PCA0CPH4"})};
    p.regs[1].texts = &kWatchdogOff;
    // Index 13 is PCA0CPL4, counting PCA0CN as 0, so the text that turns PCA0MD bit 6 back on
    // belongs to that register and not to PCA0MD itself.
    p.regs[13].texts = &kWatchdogOn;
    return p;
}
// The copied record still points at the two watchdog texts, which is valid because they are
// constants at namespace scope and not locals of Pca.
const ExpectedPeriph kPCARec = Pca();
// Timers 0 to 3 only.
const ExpectedPeriph kTimersRec = {2, "Timer_Init",
                                   Zeros({"TCON", "TMOD", "CKCON", "TL0", "TL1", "TH0", "TH1", "TMR2CN", "TMR2RLL",
                                          "TMR2RLH", "TMR2L", "TMR2H", "TMR3CN", "TMR3RLL", "TMR3RLH", "TMR3L",
                                          "TMR3H"})};
const ExpectedPeriph kUARTRec = {3,
                                 "UART_Init",
                                 {{"SCON0", 0x00}, {"SBRLL1", 0x00}, {"SBRLH1", 0x00}, {"SCON1", 0x00},
                                  {"SMOD1", 0x0C}, {"SBCON1", 0x00}}};
// One SMBus interface.
const ExpectedPeriph kSMBusRec = {4, "SMBus_Init", {{"SMB0CF", 0x00}}};
const ExpectedPeriph kSPIRec = {5, "SPI_Init", {{"SPI0CFG", 0x00}, {"SPI0CN", 0x04}, {"SPI0CKR", 0x00}}};
// The GT pair starts at 0xFF and the LT pair at 0x00, so a table that zeroed all eight registers
// would not match.
const ExpectedPeriph kADCRec = {6,
                                "ADC_Init",
                                {{"AMX0P", 0x00}, {"AMX0N", 0x00}, {"ADC0CF", 0xF8}, {"ADC0CN", 0x00},
                                 {"ADC0GTH", 0xFF}, {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}};
const ExpectedPeriph kEMIRec = {7, "EMI_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}}};
const ExpectedPeriph kComparatorsRec = {8,
                                        "Comparator_Init",
                                        {{"CPT0CN", 0x00}, {"CPT0MX", 0x00}, {"CPT0MD", 0x02},
                                         {"CPT1CN", 0x00}, {"CPT1MX", 0x00}, {"CPT1MD", 0x02}}};
// RSTSRC is listed twice, and the second entry differs only in its trailing 1. Dropping it as a
// duplicate would change the record that is expected.
const ExpectedPeriph kCompResetSourceRec = {
    9,
    "Comparator_Reset_Source_Init",
    {{"VDM0CN", 0x00, false, false, &kVddWait}, {"RSTSRC", 0x00}, {"RSTSRC", 0x00, false, false, nullptr, 1}}};
const ExpectedPeriph kVoltageRefRec = {10, "Voltage_Reference_Init", {{"REF0CN", 0x00}}};
const ExpectedPeriph kVoltageRegRec = {11, "Voltage_Regulator_Init", {{"REG0CN", 0x00}}};
const ExpectedPeriph kPrefetchRec = {12, "Prefetch_Init", {{"PFE0CN", 0x20}}};
const ExpectedPeriph kPortIORec = {13,
                                   "Port_IO_Init",
                                   {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P2MDIN", 0xFF}, {"P3MDIN", 0xFF},
                                    {"P4MDIN", 0xFF}, {"P0MDOUT", 0}, {"P1MDOUT", 0}, {"P2MDOUT", 0},
                                    {"P3MDOUT", 0}, {"P4MDOUT", 0}, {"P0SKIP", 0}, {"P1SKIP", 0},
                                    {"P2SKIP", 0}, {"P3SKIP", 0}, {"XBR0", 0}, {"XBR1", 0}, {"XBR2", 0}}};
// CLKMUL before CLKSEL; OSCICN resets to 0x80; OSCLCN is or-ed in.
const ExpectedPeriph kOscillatorsRec = {14,
                                        "Oscillator_Init",
                                        {{"OSCXCN", 0x00}, {"OSCLCN", 0x00, true}, {"FLSCL", 0x80},
                                         {"CLKMUL", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0x80}}};
// IE comes last, after the other enable and priority registers. On the 8051 it holds the global
// interrupt enable bit.
const ExpectedPeriph kInterruptsRec = {15,
                                       "Interrupts_Init",
                                       {{"IP", 0x00}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"EIE2", 0x00},
                                        {"EIP2", 0x00}, {"IT01CF", 0x01}, {"IE", 0x00}}};

// Every part holds all sixteen records, whatever its menu offers.
const ExpectedMap kAll = {&kResetSourcesRec, &kPCARec,         &kTimersRec,          &kUARTRec,
                          &kSMBusRec,        &kSPIRec,         &kADCRec,             &kEMIRec,
                          &kComparatorsRec,  &kCompResetSourceRec, &kVoltageRefRec,  &kVoltageRegRec,
                          &kPrefetchRec,     &kPortIORec,      &kOscillatorsRec,     &kInterruptsRec};

// The flags are the answers the family's HasPort4, HasUart1 and similar functions must give for
// the device id alone.
struct PartRow {
    const char* name;
    UINT resourceId;
    int deviceId;
    bool port4, uart1, adc, emi, adcPackage, lowFreqOsc;
};
// Neither id can be computed from the row number: resource ids skip from 11005 to 11007 and from
// 11011 to 11566, and device ids jump from 171 to 416. The flags are not tied to each other
// either: Kelmar13 has adcPackage set without adc, and Kelmar09 has port4 without adcPackage.
const std::vector<PartRow> kPartRows = {
    {"Kelmar01", 11000, 160, true, true, true, true, true, true},
    {"Kelmar02", 11001, 161, true, true, true, true, true, true},
    {"Kelmar03", 11002, 162, false, false, true, false, false, true},
    {"Kelmar04", 11003, 163, false, false, true, false, false, true},
    {"Kelmar05", 11004, 164, true, true, true, true, true, true},
    {"Kelmar06", 11005, 165, true, true, true, true, true, true},
    {"Kelmar07", 11007, 166, false, false, true, false, false, false},
    {"Kelmar08", 11009, 167, false, false, true, false, false, false},
    {"Kelmar09", 11010, 168, true, true, false, true, false, true},
    {"Kelmar10", 11011, 169, false, false, false, false, false, true},
    {"Kelmar11", 11566, 170, false, true, true, false, false, true},
    {"Kelmar12", 11567, 171, false, true, true, false, false, true},
    {"Kelmar13", 11568, 416, true, true, false, true, true, true},
    {"Kelmar14", 11569, 417, false, false, false, false, false, true},
};

// The same five values are expected of a new document and of one that has been reset.
const std::array<int, 5> kClocks = {1500000, 12000000, 80000, 0, 0};

// A failed OnNewDocument is reported but does not stop the test, so the caller still gets the
// document and goes on with its comparison.
std::unique_ptr<CKelmarFamilyDoc> NewDoc(int partIndex) {
    auto doc = std::make_unique<CKelmarFamilyDoc>(partIndex);
    EXPECT_TRUE(doc->OnNewDocument());
    return doc;
}

TEST(KelmarTables, EveryKelmarPartDocument) {
    std::vector<ExpectedPart> parts;
    for (const PartRow& row : kPartRows) parts.push_back({row.name, kAll});
    const auto differences = regcheck::CheckFamily("Kelmar", InitKelmarDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(KelmarTables, EveryPartHasItsDeviceIdGroupsAndHeader) {
    // A count mismatch has to end the test here, since the loop indexes KelmarParts() by the row
    // numbers of kPartRows.
    ASSERT_EQ(KelmarParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(KelmarParts()[n].name, want.name);
        EXPECT_EQ(KelmarParts()[n].resourceId, want.resourceId);
        EXPECT_EQ(HasPort4(want.deviceId), want.port4);
        EXPECT_EQ(HasUart1(want.deviceId), want.uart1);
        EXPECT_EQ(HasAdc(want.deviceId), want.adc);
        EXPECT_EQ(HasEmi(want.deviceId), want.emi);
        EXPECT_EQ(AdcPackage(want.deviceId), want.adcPackage);
        EXPECT_EQ(HasLowFreqOsc(want.deviceId), want.lowFreqOsc);
        auto doc = NewDoc(int(n));
        // The header name is the same for all parts, so "Kelmar01_defs" is right for Kelmar14 as
        // well.
        const auto differences = regcheck::NewDocumentDifferences(*doc, want.deviceId, "Kelmar01_defs", kClocks);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

TEST(KelmarTables, InitializePeripheralsRestoresTablesAndClocks) {
    // Indexes start at 0, so 13 is the last row, Kelmar14, the name used in the label below.
    auto doc = NewDoc(13);
    const auto differences = regcheck::ResetDifferences(*doc, kAll, kClocks, "Kelmar14 after reset");
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
}

} // namespace
