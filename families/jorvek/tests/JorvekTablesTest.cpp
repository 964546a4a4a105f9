// Every register of every Jorvek table for every part document the module registers, the part
// data (device ids, registration order, EMI group, headers) and the clocks.
#include "JorvekDocs.h"
#include "JorvekView.h"
#include "RegisterTableCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

// Declared by hand with C linkage, so the linker matches the name alone; a changed signature in
// the module has to be repeated here.
extern "C" void InitJorvekDLL();
extern "C" unsigned short GetDLLVersion();

using namespace jorvek;

namespace {

using namespace regcheck;

// Each expected record holds the peripheral number, the name of its init function and the
// registers by position with their reset values.
const ExpectedPeriph kResetSources = {
    0, "Reset_Sources_Init", {{"VDM0CN", 0x00, false, false, &kVddWaitTexts}, {"RSTSRC", 0x00}}};
const ExpectedPeriph kDCDC = {1, "DC_DC_Converter_Init", {{"DC0CN", 0x21}, {"DC0CF", 0x00}}};
// Works on its own copy and picks registers by position: 1 is PCA0MD and 21 is PCA0CPL5, counting
// PCA0CN as 0. A register inserted into the PCA list shifts these, and both indexes must follow.
ExpectedPeriph WithWatchdog(ExpectedPeriph p) {
    p.regs[1].texts = &kWatchdogOffTexts;
    p.regs[21].texts = &kWatchdogOnTexts;
    return p;
}
const ExpectedPeriph kPCA = WithWatchdog(
    {2, "PCA_Init",
     Zeros({"PCA0CN",   "PCA0MD",   "PCA0CPM0", "PCA0CPM1", "PCA0CPM2", "PCA0CPM3", "PCA0CPM4", "PCA0CPM5",
            "PCA0PWM",  "PCA0L",    "PCA0H",    "PCA0CPL0", "PCA0CPH0", "PCA0CPL1", "PCA0CPH1", "PCA0CPL2",
            "PCA0CPH2", "PCA0CPL3", "PCA0CPH3", "PCA0CPL4", "PCA0CPH4", "PCA0CPL5", "PCA0CPH5"})});
// The order matters beyond this test: Timer 3's page binding addresses TMR3CN to TMR3H as
// positions 12 to 16, so a register added earlier in the list would move them.
const ExpectedPeriph kTimers = {
    3, "Timer_Init",
    Zeros({"TCON", "TMOD", "CKCON", "TL0", "TL1", "TH0", "TH1", "TMR2CN", "TMR2RLL", "TMR2RLH", "TMR2L", "TMR2H",
           "TMR3CN", "TMR3RLL", "TMR3RLH", "TMR3L", "TMR3H"})};
const ExpectedPeriph kUART = {4, "UART_Init", {{"SCON0", 0x00}}};
const ExpectedPeriph kSMBus = {5, "SMBus_Init", {{"SMB0CF", 0x00}, {"SMB0ADR", 0x00}, {"SMB0ADM", 0xFE}}};
// The two interfaces interleaved.
const ExpectedPeriph kSPI = {6,
                             "SPI_Init",
                             {{"SPI0CFG", 0x00}, {"SPI1CFG", 0x00}, {"SPI0CN", 0x04}, {"SPI1CN", 0x04},
                              {"SPI0CKR", 0x00}, {"SPI1CKR", 0x00}}};
const ExpectedPeriph kADC = {7,
                             "ADC_Init",
                             {{"ADC0MX", 0x1F}, {"ADC0CF", 0xF8}, {"ADC0CN", 0x00}, {"ADC0AC", 0x00},
                              {"ADC0TK", 0x3E}, {"ADC0PWR", 0x0F}, {"ADC0GTH", 0xFF}, {"ADC0GTL", 0xFF},
                              {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}};
// Number 8 belongs to the EMI even on parts without one. Their records go from 7, the ADC,
// straight to 9, the comparators, so the later numbers are the same on every part.
const ExpectedPeriph kEMI = {8, "EMI_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}}};
const ExpectedPeriph kComparators = {9,
                                     "Comparator_Init",
                                     {{"CPT0CN", 0x00}, {"CPT0MX", 0xFF}, {"CPT0MD", 0x02},
                                      {"CPT1CN", 0x00}, {"CPT1MX", 0xFF}, {"CPT1MD", 0x02}}};
// The appended RSTSRC keeps index 1 at position 2.
const ExpectedPeriph kCompResetSource = {
    10,
    "Comparator_Reset_Source_Init",
    {{"VDM0CN", 0x00, false, false, &kVddWaitTexts}, {"RSTSRC", 0x00}, {"RSTSRC", 0x00, false, false, nullptr, 1}}};
const ExpectedPeriph kIREF = {11, "IREF_Init", {{"IREF0CN", 0x00}}};
const ExpectedPeriph kVoltageRef = {12, "Voltage_Reference_Init", {{"REF0CN", 0x18}}};
// P2SKIP is the one skip register that does not start at zero: 0x80 sets bit 7, the bit for P2.7.
const ExpectedPeriph kPortIO = {13,
                                "Port_IO_Init",
                                {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P2MDIN", 0xFF}, {"P0MDOUT", 0},
                                 {"P1MDOUT", 0},   {"P2MDOUT", 0},   {"P0SKIP", 0},    {"P1SKIP", 0},
                                 {"P2SKIP", 0x80}, {"P0DRV", 0},     {"P1DRV", 0},     {"P2DRV", 0},
                                 {"XBR0", 0},      {"XBR1", 0},      {"XBR2", 0},      {"P0MAT", 0xFF},
                                 {"P1MAT", 0xFF},  {"P0MASK", 0},    {"P1MASK", 0}}};
// Only OSCICL is written with "|=".
const ExpectedPeriph kOscillators = {14,
                                     "Oscillator_Init",
                                     {{"FLSCL", 0x00}, {"OSCXCN", 0x00}, {"OSCICN", 0x0F}, {"CLKSEL", 0x34},
                                      {"OSCICL", 0x00, true}}};
// EIE1 at position 1 is what Timer 3's binding means by interrupt register 1, so this order cannot
// change alone.
const ExpectedPeriph kInterrupts = {15,
                                    "Interrupts_Init",
                                    {{"IP", 0x00}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"EIE2", 0x00}, {"EIP2", 0x00},
                                     {"IT01CF", 0x01}, {"IE", 0x00}}};

// Jorvek07 to Jorvek12: fifteen records; Jorvek01 to Jorvek06 add the EMI.
const ExpectedMap kWithoutEMI = {&kResetSources, &kDCDC,  &kPCA,       &kTimers,     &kUART,
                                 &kSMBus,        &kSPI,   &kADC,       &kComparators, &kCompResetSource,
                                 &kIREF,         &kVoltageRef, &kPortIO, &kOscillators, &kInterrupts};
// The maps hold pointers to the constants above, which live as long as the program; a temporary
// record must not be put in one.
const ExpectedMap kWithEMI = With(kWithoutEMI, {&kEMI});

// The row's place in kPartRows is also the part index given to the document. The emi flag decides
// the expected records, the header name and the record count.
struct PartRow {
    const char* name;
    UINT resourceId;
    int deviceId;
    bool emi;
};
// In registration order.
const std::vector<PartRow> kPartRows = {
    {"Jorvek01", 24010, 0x1000024, true},  {"Jorvek02", 24011, 0x1000025, true},
    {"Jorvek03", 24012, 0x1000026, true},  {"Jorvek04", 24014, 0x1000027, true},
    {"Jorvek05", 24016, 0x1000028, true},  {"Jorvek06", 24018, 0x1000029, true},
    {"Jorvek07", 24020, 0x1000030, false}, {"Jorvek08", 24022, 0x1000031, false},
    {"Jorvek09", 24024, 0x1000032, false}, {"Jorvek10", 24026, 0x1000033, false},
    {"Jorvek11", 24028, 0x1000034, false}, {"Jorvek12", 24030, 0x1000035, false},
};

// Expected both in a new document and after a reset.
const std::array<int, 5> kClocks = {2500000, 24500000, 20000000, 0, 0};

// Takes an index into JorvekParts(), not a device id. The check is non-fatal because a fatal gtest
// assertion cannot be used in a function that returns a value; after a failure the test goes on
// with the document as it is.
std::unique_ptr<CJorvekFamilyDoc> NewDoc(int partIndex) {
    auto doc = std::make_unique<CJorvekFamilyDoc>(partIndex);
    EXPECT_TRUE(doc->OnNewDocument());
    return doc;
}

TEST(JorvekTables, EveryJorvekPartDocument) {
    std::vector<ExpectedPart> parts;
    for (const PartRow& row : kPartRows) parts.push_back({row.name, row.emi ? kWithEMI : kWithoutEMI});
    // CheckFamily returns its findings as a list, so one run reports every difference instead of
    // stopping at the first.
    const auto differences = regcheck::CheckFamily("Jorvek", InitJorvekDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(JorvekTables, EveryPartHasItsDeviceIdOrderGroupAndHeader) {
    // Fatal, since the loop counts by kPartRows and would index past the end of a shorter part
    // list.
    ASSERT_EQ(JorvekParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(JorvekParts()[n].name, want.name);
        EXPECT_EQ(JorvekParts()[n].resourceId, want.resourceId);
        // HasEMI decides from the device id, so it is compared with the table separately from the
        // record count below.
        EXPECT_EQ(HasEMI(want.deviceId), want.emi);
        auto doc = NewDoc(int(n));
        const char* header = want.emi ? "Jorvek01_defs" : "Jorvek07_defs";
        const auto differences = regcheck::NewDocumentDifferences(*doc, want.deviceId, header, kClocks);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
        EXPECT_EQ(doc->deviceData.periphs.size(), want.emi ? 16u : 15u);
    }
}

// The ids between Jorvek06 and Jorvek07 belong to no part, so neither group claims them as its own.
TEST(JorvekTables, HeaderGroupsFollowTheDeviceIdRange) {
    // The view gets no document here; HeaderNames is tried with the id passed to it.
    CJorvekView view;
    const struct {
        int deviceId;
        const char* cName;
        const char* asmName;
    } cases[] = {{0x1000024, "Jorvek01_defs", "Jorvek01"}, {0x1000029, "Jorvek01_defs", "Jorvek01"},
                 {0x1000030, "Jorvek07_defs", "Jorvek07"}, {0x1000032, "Jorvek07_defs", "Jorvek07"},
                 {0x1000035, "Jorvek07_defs", "Jorvek07"}, {0x1000036, "Jorvek01_defs", "Jorvek01"}};
    // The cases take both ends of each group. 0x1000035 still gives Jorvek07 while 0x1000036 gives
    // Jorvek01, so the Jorvek07 group is a bounded range and Jorvek01 is also the answer for an id
    // above it.
    for (const auto& c : cases) {
        CString cName, asmName;
        view.HeaderNames(c.deviceId, cName, asmName);
        // The id is printed in hex so that a failure can be matched to its row.
        EXPECT_EQ(cName.str(), c.cName) << std::hex << c.deviceId;
        EXPECT_EQ(asmName.str(), c.asmName) << std::hex << c.deviceId;
    }
}

// Index 0 is Jorvek01, a part with the EMI, so the reset is checked on the full set of sixteen
// records.
TEST(JorvekTables, InitializePeripheralsRestoresTablesAndClocks) {
    auto doc = NewDoc(0);
    const auto differences = regcheck::ResetDifferences(*doc, kWithEMI, kClocks, "Jorvek01 after reset");
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
}

} // namespace
