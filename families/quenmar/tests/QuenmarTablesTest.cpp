// Every register of every Quenmar table for every part document the module registers, the part
// data (resource ids, device ids, which parts have port 4 and the analog commands, header) and the
// clocks.
#include "QuenmarDocs.h"
#include "RegisterTableCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

// Declared by hand, as is the function below. C linkage puts no parameter types into the symbol
// name, so a changed signature would still link; these declarations have to be kept in step with
// the definitions.
extern "C" void InitQuenmarDLL();
extern "C" unsigned short GetDLLVersion();

using namespace quenmar;

namespace {

using namespace regcheck;

// The texts are compared character for character, so the column spacing and the \r\n endings
// count. The pair serves twice: as the opening text of the port I/O, oscillator and interrupt
// records, and as the text expected after the last changed port match register.
constexpr const char* kConfigC = "    SFRPAGE   = CONFIG_PAGE;\r\n";
constexpr const char* kConfigAsm = "    mov  SFRPAGE,   #CONFIG_PAGE\r\n";

// In order: C before, assembler before, C after, assembler after. CCH0CN is touched while
// CONFIG_PAGE is selected both times: its bit is cleared before the switch to LEGACY_PAGE and set
// again after the switch back. The assembler mask 0DFh is the complement of 020h in eight bits,
// matching ~0x20 in the C text.
const RegTexts kFlsclTexts = {"    CCH0CN    &= ~0x20;\r\n    SFRPAGE   = LEGACY_PAGE;\r\n",
                              "    anl  CCH0CN,    #0DFh\r\n    mov  SFRPAGE,   #LEGACY_PAGE\r\n",
                              "    SFRPAGE   = CONFIG_PAGE;\r\n    CCH0CN    |= 0x20;\r\n",
                              "    mov  SFRPAGE,   #CONFIG_PAGE\r\n    orl  CCH0CN,    #020h\r\n"};

// The leading number of these records runs from 0 to 14, in the same order as kAll lists them. A
// record that is added or moved needs both changed together.
const ExpectedPeriph kResetSourcesRec = {
    0, "Reset_Sources_Init", {{"VDM0CN", 0x00, false, false, &kVddWaitTexts}, {"RSTSRC", 0x00}}};
const ExpectedPeriph kPCARec = {
    1, "PCA_Init",
    Zeros({"PCA0CN",   "PCA0MD",   "PCA0CPM0", "PCA0CPM1", "PCA0CPM2", "PCA0CPM3", "PCA0CPM4", "PCA0CPM5",
           "PCA0L",    "PCA0H",    "PCA0CPL0", "PCA0CPL1", "PCA0CPL2", "PCA0CPL3", "PCA0CPL4", "PCA0CPL5",
           "PCA0CPH0", "PCA0CPH1", "PCA0CPH2", "PCA0CPH3", "PCA0CPH4", "PCA0CPH5"})};
const ExpectedPeriph kTimersRec = {
    2, "Timer_Init",
    Zeros({"TCON", "TMOD", "CKCON", "TL0", "TL1", "TH0", "TH1", "TMR2CN", "TMR2RLL", "TMR2RLH", "TMR2L", "TMR2H",
           "TMR3CN", "TMR3RLL", "TMR3RLH", "TMR3L", "TMR3H"})};
const ExpectedPeriph kUARTRec = {3, "UART_Init", {{"SCON0", 0x00}}};
const ExpectedPeriph kSMBusRec = {4, "SMBus_Init", {{"SMB0CF", 0x00}}};
const ExpectedPeriph kSPIRec = {5, "SPI_Init", {{"SPI0CFG", 0x00}, {"SPI0CN", 0x04}, {"SPI0CKR", 0x00}}};
const ExpectedPeriph kADCRec = {6,
                                "ADC_Init",
                                {{"AMX0P", 0x00}, {"AMX0N", 0x00}, {"ADC0CF", 0xF8}, {"ADC0CN", 0x00},
                                 {"ADC0GTH", 0xFF}, {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}};
// A reset value that is not zero, and it selects a radio in both groups of the IDA0 page. By the
// codes in RadioCodesTest, 0x72 & 0x70 is 0x70, radio 16267, and 0x72 & 0x03 is 2, radio 16270.
const ExpectedPeriph kDACRec = {7, "DAC_Init", {{"IDA0CN", 0x72}}};
const ExpectedPeriph kEMIRec = {8,
                                "EMI_Init",
                                {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}},
                                "    SFRPAGE   = EMI0_PAGE;\r\n",
                                "    mov  SFRPAGE,   #EMI0_PAGE\r\n"};
const ExpectedPeriph kComparatorsRec = {9,
                                        "Comparator_Init",
                                        {{"CPT0CN", 0x00}, {"CPT0MX", 0x00}, {"CPT0MD", 0x02}, {"CPT1CN", 0x00},
                                         {"CPT1MX", 0x00}, {"CPT1MD", 0x02}}};
// RSTSRC stands here twice, so a register name does not identify an entry within a record; its
// position does. The two entries differ in their last value, which is 1 in the second.
const ExpectedPeriph kCompResetSourceRec = {10,
                                            "Comparator_Reset_Source_Init",
                                            {{"VDM0CN", 0x00, false, false, &kVddWaitTexts},
                                             {"RSTSRC", 0x00},
                                             {"RSTSRC", 0x00, false, false, nullptr, 1}}};
const ExpectedPeriph kVoltageRefRec = {11, "Voltage_Reference_Init", {{"REF0CN", 0x00}}};
// The order matters beyond this table, because PortMatchPaging addresses registers by position.
// Counting from 0, P0MAT to P2MAT are 15 to 17 and P0MASK to P2MASK are 18 to 20. A register
// inserted before them shifts those numbers.
const ExpectedPeriph kPortIORec = {12,
                                   "Port_IO_Init",
                                   {{"P0MDIN", 0xFF},  {"P1MDIN", 0xFF},  {"P2MDIN", 0xFF},  {"P3MDIN", 0xFF},
                                    {"P0MDOUT", 0x00}, {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00}, {"P3MDOUT", 0x00},
                                    {"P4MDOUT", 0x00}, {"P0SKIP", 0x00},  {"P1SKIP", 0x00},  {"P2SKIP", 0x00},
                                    {"P3SKIP", 0x00},  {"XBR0", 0x00},    {"XBR1", 0x00},    {"P0MAT", 0xFF},
                                    {"P1MAT", 0xFF},   {"P2MAT", 0xFF},   {"P0MASK", 0x00},  {"P1MASK", 0x00},
                                    {"P2MASK", 0x00}},
                                   kConfigC,
                                   kConfigAsm};
const ExpectedPeriph kOscillatorsRec = {13,
                                        "Oscillator_Init",
                                        {{"OSCLCN", 0x00, true},
                                         {"OSCXCN", 0x00},
                                         {"OSCICN", 0x80},
                                         {"PLL0CN", 0x00},
                                         {"FLSCL", 0x00, false, false, &kFlsclTexts},
                                         {"PLL0DIV", 0x01},
                                         {"PLL0FLT", 0x31},
                                         {"PLL0MUL", 0x01},
                                         {"CLKSEL", 0x00}},
                                        kConfigC,
                                        kConfigAsm};
const ExpectedPeriph kInterruptsRec = {14,
                                       "Interrupts_Init",
                                       {{"IP", 0x00}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"EIE2", 0x00}, {"EIP2", 0x00},
                                        {"IT01CF", 0x01}, {"IE", 0x00}},
                                       kConfigC,
                                       kConfigAsm};

// Every part builds all fifteen records.
const ExpectedMap kAll = {&kResetSourcesRec, &kPCARec,         &kTimersRec,      &kUARTRec,        &kSMBusRec,
                          &kSPIRec,          &kADCRec,         &kDACRec,         &kEMIRec,         &kComparatorsRec,
                          &kCompResetSourceRec, &kVoltageRefRec, &kPortIORec,    &kOscillatorsRec, &kInterruptsRec};

struct PartRow {
    const char* name;
    UINT resourceId;
    int deviceId;
    bool port4;
    bool analog;
};
// Must follow the order of QuenmarParts(), since both are compared by index and that index also
// creates the document. Resource and device ids rise together with it: Quenmar10 at index 9 has
// 16394 + 9 = 16403 and 0x36 + 9 = 0x3F.
const std::vector<PartRow> kPartRows = {
    {"Quenmar01", 16394, 0x36, true, true},   {"Quenmar02", 16395, 0x37, false, true},
    {"Quenmar03", 16396, 0x38, false, true},  {"Quenmar04", 16397, 0x39, true, false},
    {"Quenmar05", 16398, 0x3A, false, false}, {"Quenmar06", 16399, 0x3B, false, false},
    {"Quenmar07", 16400, 0x3C, false, true},  {"Quenmar08", 16401, 0x3D, false, true},
    {"Quenmar09", 16402, 0x3E, false, true},  {"Quenmar10", 16403, 0x3F, false, true},
};

// The first clock is one eighth of the second: 24500000 / 8 = 3062500.
const std::array<int, 5> kClocks = {3062500, 24500000, 80000, 0, 0};

TEST(QuenmarTables, EveryQuenmarPartDocument) {
    std::vector<ExpectedPart> parts;
    // The same map is expected for each part, including those without port 4 or the analog
    // commands. Their port I/O record still has P4MDOUT, and their ADC and DAC records still
    // exist.
    for (const PartRow& row : kPartRows) parts.push_back({row.name, kAll});
    const auto differences = regcheck::CheckFamily("Quenmar", InitQuenmarDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(QuenmarTables, EveryPartHasItsDeviceIdCommandsAndHeader) {
    // Fatal, because the loop indexes QuenmarParts() up to the size of kPartRows; a shorter list
    // would be read past its end.
    ASSERT_EQ(QuenmarParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(QuenmarParts()[n].name, want.name);
        EXPECT_EQ(QuenmarParts()[n].resourceId, want.resourceId);
        EXPECT_EQ(HasPort4(want.deviceId), want.port4);
        EXPECT_EQ(HasAnalog(want.deviceId), want.analog);
        auto doc = std::make_unique<CQuenmarFamilyDoc>(int(n));
        ASSERT_TRUE(doc->OnNewDocument());
        // The header name is the one of Quenmar01 for all ten parts.
        const auto differences = regcheck::NewDocumentDifferences(*doc, want.deviceId, "Quenmar01_defs", kClocks);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

TEST(QuenmarTables, InitializePeripheralsRestoresTablesAndClocks) {
    auto doc = std::make_unique<CQuenmarFamilyDoc>(9); // Quenmar10
    ASSERT_TRUE(doc->OnNewDocument());
    const auto differences = regcheck::ResetDifferences(*doc, kAll, kClocks, "Quenmar10 after reset");
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
}

// The port match registers: the legacy page before the first changed one, the configuration
// page after the last; none when all are at reset.
TEST(QuenmarTables, PortMatchPaging) {
    auto doc = std::make_unique<CQuenmarFamilyDoc>(0);
    ASSERT_TRUE(doc->OnNewDocument());
    // A copy, so the edits below leave the document's own record as it was.
    Periph portIO = doc->deviceData.periphs.at(kPortIO);
    UpdatePortMatchPaging(portIO);
    // With all six port match registers still at reset, the call must leave their C texts empty.
    for (size_t n = 15; n < 21; ++n) EXPECT_TRUE(portIO.regs[n].cBefore.IsEmpty() && portIO.regs[n].cAfter.IsEmpty());
    // Both values differ from reset, 0xFF for P1MAT and 0x00 for P1MASK. The changed range now
    // runs from 16 to 19, with P2MAT and P0MASK inside it unchanged.
    portIO.regs[16].value = 0xFE; // P1MAT
    portIO.regs[19].value = 0x01; // P1MASK
    // The second call works on the record that the first one already handled, so the paging has to
    // follow the current values and not depend on a fresh record.
    UpdatePortMatchPaging(portIO);
    EXPECT_STREQ(portIO.regs[16].cBefore.c_str(), "    SFRPAGE   = LEGACY_PAGE;\r\n");
    EXPECT_STREQ(portIO.regs[16].asmBefore.c_str(), "    mov  SFRPAGE,   #LEGACY_PAGE\r\n");
    EXPECT_STREQ(portIO.regs[19].cAfter.c_str(), kConfigC);
    EXPECT_STREQ(portIO.regs[19].asmAfter.c_str(), kConfigAsm);
    // P0MAT precedes the first changed register and is at reset, so the page switch must not be
    // attached to it.
    EXPECT_TRUE(portIO.regs[15].cBefore.IsEmpty());
    // P1MAT opens the changed range but does not close it. Switching back here would leave P1MASK
    // to be written on the wrong page.
    EXPECT_TRUE(portIO.regs[16].cAfter.IsEmpty());
}

} // namespace
