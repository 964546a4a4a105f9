// Every register of every Vantor table for every part document the module registers, the part
// data (resource ids, device ids, package groups) and the clocks.
#include "RegisterTableCheck.h"
#include "VantorDocs.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

// These two are declared by hand with C linkage, so the linker matches them by bare name alone. A
// changed return type or parameter list in the module would still link, so keep both declarations
// in step with its exports.
extern "C" void InitVantorDLL();
extern "C" unsigned short GetDLLVersion();

using namespace vantor;

namespace {

using namespace regcheck;

// The third text is the C wait loop and the fourth the assembly one. Clearing A first gives 256
// passes, because djnz takes 0 to 255 before it tests for zero. Both VDM0CN entries, in records 0
// and 8, point at this one object, so an edit changes what is expected of both.
const RegTexts kVdd100usTexts = {nullptr, nullptr,
                                 "    for (i = 0; i < 350; i++);  // Wait 100us for initialization\r\n",
                                 "    clr  A                     ; Wait 100us for initialization\r\n"
                                 "    djnz ACC,       $\r\n"};

// The leading number of these records runs from 0 to 13 and equals the record's place in the list
// that Tables() builds.
const ExpectedPeriph kResetSourcesRec = {
    0, "Reset_Sources_Init", {{"VDM0CN", 0x00, false, false, &kVdd100usTexts}, {"RSTSRC", 0x00}}};
// Counted from 0, the low compare bytes of all five modules come first (PCA0CPL0 to PCA0CPL4 at 9
// to 13) and the high bytes follow at 14 to 18. Module 4 carries the watchdog: its low byte has
// the watchdog-on texts, while PCA0MD has the watchdog-off ones.
const ExpectedPeriph kPCARec = {1,
                                "PCA_Init",
                                {{"PCA0CN", 0x00},
                                 {"PCA0MD", 0x00, false, false, &kWatchdogOffTexts},
                                 {"PCA0CPM0", 0x00},
                                 {"PCA0CPM1", 0x00},
                                 {"PCA0CPM2", 0x00},
                                 {"PCA0CPM3", 0x00},
                                 {"PCA0CPM4", 0x00},
                                 {"PCA0L", 0x00},
                                 {"PCA0H", 0x00},
                                 {"PCA0CPL0", 0x00},
                                 {"PCA0CPL1", 0x00},
                                 {"PCA0CPL2", 0x00},
                                 {"PCA0CPL3", 0x00},
                                 {"PCA0CPL4", 0x00, false, false, &kWatchdogOnTexts},
                                 {"PCA0CPH0", 0x00},
                                 {"PCA0CPH1", 0x00},
                                 {"PCA0CPH2", 0x00},
                                 {"PCA0CPH3", 0x00},
                                 {"PCA0CPH4", 0x00}}};
const ExpectedPeriph kTimersRec = {2, "Timer_Init",
                                   Zeros({"TCON", "TMOD", "CKCON", "TL0", "TL1", "TH0", "TH1", "TMR2CN", "TMR2RLL",
                                          "TMR2RLH", "TMR2L", "TMR2H", "TMR3CN", "TMR3RLL", "TMR3RLH", "TMR3L",
                                          "TMR3H"})};
const ExpectedPeriph kUARTRec = {3, "UART_Init", {{"SCON0", 0x00}}};
const ExpectedPeriph kSMBusRec = {4, "SMBus_Init", {{"SMB0CF", 0x00}}};
const ExpectedPeriph kSPIRec = {5, "SPI_Init", {{"SPI0CFG", 0x00}, {"SPI0CN", 0x04}, {"SPI0CKR", 0x00}}};
// The greater-than pair starts at 0xFFFF and the less-than pair at 0x0000, high byte before low in
// both.
const ExpectedPeriph kADCRec = {6,
                                "ADC_Init",
                                {{"AMX0P", 0x00}, {"AMX0N", 0x00}, {"ADC0CF", 0xF9}, {"ADC0CN", 0x00},
                                 {"ADC0GTH", 0xFF}, {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}};
const ExpectedPeriph kComparatorRec = {7,
                                       "Comparator_Init",
                                       {{"CPT0CN", 0x00}, {"CPT0MX", 0x00}, {"CPT0MD", 0x02}, {"CPT1CN", 0x00},
                                        {"CPT1MX", 0x00}, {"CPT1MD", 0x02}}};
// RSTSRC is listed twice, so a register name does not identify an entry here; the second one
// differs only by its trailing 1.
const ExpectedPeriph kCompResetSourceRec = {8,
                                            "Comparator_Reset_Source_Init",
                                            {{"VDM0CN", 0x00, false, false, &kVdd100usTexts},
                                             {"RSTSRC", 0x00},
                                             {"RSTSRC", 0x00, false, false, nullptr, 1}}};
const ExpectedPeriph kVoltageRefRec = {9, "Voltage_Reference_Init", {{"REF0CN", 0x00}}};
const ExpectedPeriph kVoltageRegRec = {10, "Voltage_Regulator_Init", {{"REG0CN", 0x00}}};
// P1SKIP is the one value that varies between parts, so the rest of the port I/O record is written
// once and both variants stay equal elsewhere.
ExpectedPeriph PortIORec(BYTE p1Skip) {
    return {11,
            "Port_IO_Init",
            {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P2MDIN", 0xFF}, {"P3MDIN", 0xFF}, {"P0MDOUT", 0x00},
             {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00}, {"P3MDOUT", 0x00}, {"P0SKIP", 0x00}, {"P1SKIP", p1Skip},
             {"P2SKIP", 0x00}, {"XBR0", 0x00}, {"XBR1", 0x00}}};
}
// Both variants are named objects at namespace scope because Tables() is handed their address; a
// temporary would be gone before the check reads it.
const ExpectedPeriph kPortIORec = PortIORec(0x00);
// 0xC0 sets bits 6 and 7, which are P1.6 and P1.7.
const ExpectedPeriph kPortIOSkippedRec = PortIORec(0xC0);
const ExpectedPeriph kOscillatorsRec = {12, "Oscillator_Init", {{"OSCXCN", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0x80}}};
const ExpectedPeriph kInterruptsRec = {
    13, "Interrupts_Init", {{"IP", 0x00}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"IT01CF", 0x01}, {"IE", 0x00}}};

// Thirteen records are common to the whole family and only place 11 comes from the caller. The ADC
// record is included for parts without an ADC too, as their documents are expected to hold the
// same tables.
ExpectedMap Tables(const ExpectedPeriph* portIO) {
    return {&kResetSourcesRec, &kPCARec,        &kTimersRec,          &kUARTRec,        &kSMBusRec,
            &kSPIRec,          &kADCRec,        &kComparatorRec,      &kCompResetSourceRec,
            &kVoltageRefRec,   &kVoltageRegRec, portIO,               &kOscillatorsRec, &kInterruptsRec};
}

// What one part is expected to report. A row has no index of its own: its place in kPartRows is
// the part number handed to CVantorFamilyDoc and used in VantorParts().
struct PartRow {
    const char* name;
    UINT resourceId;
    int deviceId;
    bool adc;
    bool skipped; // P1.6 and P1.7 skipped at reset
};
// The two flags are independent: Vantor07 has an ADC and skipped pins, Vantor08 has skipped pins
// but no ADC.
const std::vector<PartRow> kPartRows = {
    {"Vantor01", 9912, 0x24, true, false},  {"Vantor02", 9914, 0x25, true, false},
    {"Vantor03", 9916, 0x26, true, false},  {"Vantor04", 9918, 0x27, true, false},
    {"Vantor05", 9919, 0x28, false, false}, {"Vantor06", 9920, 0x29, false, false},
    {"Vantor07", 9921, 0x2A, true, true},   {"Vantor08", 9922, 0x2B, false, true},
};

// The first clock is one eighth of the second: 24500000 / 8 = 3062500.
const std::array<int, 5> kClocks = {3062500, 24500000, 0, 0, 0};

TEST(VantorTables, EveryVantorPartDocument) {
    std::vector<ExpectedPart> parts;
    for (const PartRow& row : kPartRows)
        parts.push_back({row.name, Tables(row.skipped ? &kPortIOSkippedRec : &kPortIORec)});
    // The init function is passed on, not called here, so CheckFamily decides when the module
    // registers its parts.
    const auto differences = regcheck::CheckFamily("Vantor", InitVantorDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(VantorTables, EveryPartHasItsResourceDeviceIdPackageAndHeader) {
    // This has to stop the test on a mismatch, since the loop indexes VantorParts() by row and a
    // shorter list would be read past its end.
    ASSERT_EQ(VantorParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(VantorParts()[n].name, want.name);
        EXPECT_EQ(VantorParts()[n].resourceId, want.resourceId);
        EXPECT_EQ(PartHasAdc(want.deviceId), want.adc);
        EXPECT_EQ(PartSkipsP16P17(want.deviceId), want.skipped);
        auto doc = std::make_unique<CVantorFamilyDoc>(int(n));
        ASSERT_TRUE(doc->OnNewDocument());
        // All eight parts are expected to name the same header, that of Vantor01.
        const auto differences = regcheck::NewDocumentDifferences(*doc, want.deviceId, "Vantor01_defs", kClocks);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

TEST(VantorTables, DeviceIdsOutsideTheFamily) {
    // The family's ids run from 0x24 to 0x2B, so 0x23 and 0x2C are the nearest ids on either side;
    // both helpers have to answer false there, not fall back to a default part.
    for (int id : {0x23, 0x2C, 0x00, -1}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(PartHasAdc(id));
        EXPECT_FALSE(PartSkipsP16P17(id));
    }
}

TEST(VantorTables, InitializePeripheralsRestoresTablesAndClocks) {
    // Index 7 is a part with skipped pins, so a reset that put P1SKIP back to 0x00 instead of 0xC0
    // shows up as a difference.
    auto doc = std::make_unique<CVantorFamilyDoc>(7); // Vantor08
    ASSERT_TRUE(doc->OnNewDocument());
    const auto differences =
        regcheck::ResetDifferences(*doc, Tables(&kPortIOSkippedRec), kClocks, "Vantor08 after reset");
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
}

} // namespace
