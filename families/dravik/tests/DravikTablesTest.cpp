// Every register of every Dravik table for every part document the module registers, the part
// data (resource ids, device ids, package and menu groups) and the clocks.
#include "DravikDocs.h"
#include "RegisterTableCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

// Declared with C linkage to match the module's entry points; with C++ linkage the names would be
// mangled and not link.
extern "C" void InitDravikDLL();
extern "C" unsigned short GetDLLVersion();

using namespace dravik;

namespace {

using namespace regcheck;

// The first number of a record is its place in kTables, the text its init function, and then come
// the registers with their reset values. Register order matters as much as the values, because the
// page bindings address registers by position: RSTSRC is 1 here.
const ExpectedPeriph kResetSourcesRec = {
    0, "Reset_Sources_Init", {{"VDM0CN", 0x00, false, false, &kVddWaitTexts}, {"RSTSRC", 0x00}}};
// The low and high compare bytes of each module are neighbours; the watchdog comes back on after
// PCA0CPL2, before PCA0CPH2.
const ExpectedPeriph kPCARec = {1,
                                "PCA_Init",
                                {{"PCA0CN", 0x00},
                                 {"PCA0MD", 0x00, false, false, &kWatchdogOffTexts},
                                 {"PCA0CPM0", 0x00},
                                 {"PCA0CPM1", 0x00},
                                 {"PCA0CPM2", 0x00},
                                 {"PCA0PWM", 0x00},
                                 {"PCA0L", 0x00},
                                 {"PCA0H", 0x00},
                                 {"PCA0CPL0", 0x00},
                                 {"PCA0CPH0", 0x00},
                                 {"PCA0CPL1", 0x00},
                                 {"PCA0CPH1", 0x00},
                                 {"PCA0CPL2", 0x00, false, false, &kWatchdogOnTexts},
                                 {"PCA0CPH2", 0x00}}};
// Positions count from 0, so CKCON is 2, TMR3CN 12 and TMR3H 16, the numbers the Timer 3 binding
// uses. Inserting a register in the middle would shift all the later ones.
const ExpectedPeriph kTimersRec = {2, "Timer_Init",
                                   Zeros({"TCON", "TMOD", "CKCON", "TL0", "TL1", "TH0", "TH1", "TMR2CN", "TMR2RLL",
                                          "TMR2RLH", "TMR2L", "TMR2H", "TMR3CN", "TMR3RLL", "TMR3RLH", "TMR3L",
                                          "TMR3H"})};
const ExpectedPeriph kUARTRec = {3, "UART_Init", {{"SCON0", 0x00}}};
const ExpectedPeriph kSMBusRec = {4, "SMBus_Init", {{"SMB0CF", 0x00}, {"SMB0ADR", 0x00}, {"SMB0ADM", 0xFE}}};
// Not every reset value is zero: a record merely cleared to zeros would fail at SPI0CN.
const ExpectedPeriph kSPIRec = {5, "SPI_Init", {{"SPI0CFG", 0x00}, {"SPI0CN", 0x04}, {"SPI0CKR", 0x00}}};
const ExpectedPeriph kADCRec = {6,
                                "ADC_Init",
                                {{"AMX0P", 0x1F}, {"AMX0N", 0x1F}, {"ADC0CF", 0xF8}, {"ADC0CN", 0x00},
                                 {"ADC0GTH", 0xFF}, {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}};
const ExpectedPeriph kDACRec = {7, "DAC_Init", {{"IDA0CN", 0x72}}};
const ExpectedPeriph kComparatorRec = {8, "Comparator_Init", {{"CPT0CN", 0x00}, {"CPT0MX", 0xFF}, {"CPT0MD", 0x02}}};
// RSTSRC stands here twice, so its rows can be told apart only by position and not by name. VDM0CN
// and RSTSRC are also in the reset sources record, under another init function.
const ExpectedPeriph kCompResetSourceRec = {9,
                                            "Comparator_Reset_Source_Init",
                                            {{"VDM0CN", 0x00, false, false, &kVddWaitTexts},
                                             {"RSTSRC", 0x00},
                                             {"RSTSRC", 0x00, false, false, nullptr, 1}}};
const ExpectedPeriph kVoltageRefRec = {10, "Voltage_Reference_Init", {{"REF0CN", 0x00}}};
// XBR0 is at position 9, after three registers each of MDIN, MDOUT and SKIP. The serial bindings
// rely on that number for their crossbar checks.
const ExpectedPeriph kPortIORec = {11,
                                   "Port_IO_Init",
                                   {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P2MDIN", 0x0F}, {"P0MDOUT", 0x00},
                                    {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00}, {"P0SKIP", 0x00}, {"P1SKIP", 0x00},
                                    {"P2SKIP", 0x00}, {"XBR0", 0x00}, {"XBR1", 0x00}, {"P0MAT", 0xFF},
                                    {"P1MAT", 0xFF}, {"P0MASK", 0x00}, {"P1MASK", 0x00}}};
const ExpectedPeriph kOscillatorsRec = {
    12, "Oscillator_Init", {{"OSCLCN", 0x00, true}, {"OSCXCN", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0x80}}};
// The pages use IE at 0, EIE1 at 2 and IT01CF at 4; the priority registers IP and EIP1 lie between
// them.
const ExpectedPeriph kInterruptsRec = {
    13, "Interrupts_Init", {{"IE", 0x00}, {"IP", 0x00}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"IT01CF", 0x01}}};

// Every part holds all fourteen records, the menus without ADC included.
const ExpectedMap kTables = {&kResetSourcesRec, &kPCARec,        &kTimersRec,     &kUARTRec,
                             &kSMBusRec,        &kSPIRec,        &kADCRec,        &kDACRec,
                             &kComparatorRec,   &kCompResetSourceRec, &kVoltageRefRec, &kPortIORec,
                             &kOscillatorsRec,  &kInterruptsRec};

// What differs from part to part; the register tables do not, so they are kept apart in kTables.
struct PartRow {
    const char* name;
    UINT resourceId;
    int deviceId;
    bool adc;   // ADC, DAC and Voltage Reference in the menu
    bool port2; // 20 crossbar pins
};
// Must keep the order of DravikParts(), because rows are compared by index and the same index
// selects the part when a document is made. The device ids run without a gap from 0x15 to 0x18.
const std::vector<PartRow> kPartRows = {
    {"Dravik01", 9000, 0x15, true, false},
    {"Dravik02", 9001, 0x16, false, false},
    {"Dravik03", 9002, 0x17, true, true},
    {"Dravik04", 9003, 0x18, false, true},
};

// The first value is the second divided by 8: 24500000 / 8 = 3062500. A new document and a reset
// one must both hold all five.
const std::array<int, 5> kClocks = {3062500, 24500000, 80000, 0, 0};

// Expects the same fourteen tables under each part name, so a register changed for one part only
// is reported too.
TEST(DravikTables, EveryDravikPartDocument) {
    std::vector<ExpectedPart> parts;
    for (const PartRow& row : kPartRows) parts.push_back({row.name, kTables});
    const auto differences = regcheck::CheckFamily("Dravik", InitDravikDLL, parts);
    // The differences are collected in a list, so one run reports all of them and not just the
    // first.
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(DravikTables, EveryPartHasItsResourceDeviceIdGroupsAndHeader) {
    // Stops the test on a count mismatch, since the loop indexes both lists with the same n.
    ASSERT_EQ(DravikParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(DravikParts()[n].name, want.name);
        EXPECT_EQ(DravikParts()[n].resourceId, want.resourceId);
        EXPECT_EQ(PartHasAdc(want.deviceId), want.adc);
        EXPECT_EQ(PartHasPort2Pins(want.deviceId), want.port2);
        // The document takes the part's index, not its device id: 0 is Dravik01 with id 0x15.
        auto doc = std::make_unique<CDravikFamilyDoc>(int(n));
        ASSERT_TRUE(doc->OnNewDocument());
        // The header name is the same for all four parts, while the device id is the row's own.
        const auto differences = regcheck::NewDocumentDifferences(*doc, want.deviceId, "Dravik01_defs", kClocks);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

TEST(DravikTables, DeviceIdsOutsideTheFamily) {
    // 0x14 and 0x19 lie directly outside the family's range on either side, so a bound that is off
    // by one is caught. Both queries must answer false for an unknown id.
    for (int id : {0x14, 0x19, 0x00, -1}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(PartHasAdc(id));
        EXPECT_FALSE(PartHasPort2Pins(id));
    }
}

TEST(DravikTables, InitializePeripheralsRestoresTablesAndClocks) {
    // Index 3 is a part without ADC in its menu. Its ADC, DAC and voltage reference records must
    // be restored all the same, as kTables holds them for each part.
    auto doc = std::make_unique<CDravikFamilyDoc>(3); // Dravik04
    ASSERT_TRUE(doc->OnNewDocument());
    const auto differences = regcheck::ResetDifferences(*doc, kTables, kClocks, "Dravik04 after reset");
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
}

} // namespace
