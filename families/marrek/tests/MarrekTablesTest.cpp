// Every register of every Marrek table for every part document the module registers, the part
// data (resource ids, device ids, package flag, which parts build the ADC, DACs and temperature
// sensor, header) and the clocks.
#include "MarrekDocs.h"
#include "PcaPages.h"
#include "RateCalculators.h"
#include "RegisterTableCheck.h"
#include "StandardTables.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

// Both functions are called by plain C name, so these declarations must keep C linkage to match
// the exports. InitMarrekDLL is passed to CheckFamily as a function pointer.
extern "C" void InitMarrekDLL();
extern "C" unsigned short GetDLLVersion();

using namespace marrek;

namespace {

using namespace regcheck;

// VDM0CN and RSTSRC appear again in record 9 under another function name, so a changed reset value
// has to be changed in both records.
const ExpectedPeriph kResetSourcesRec = {
    0, "Reset_Sources_Init", {{"VDM0CN", 0x00, false, false, &kVddWaitTexts}, {"RSTSRC", 0x00}}};
// The order of the entries matters as well as their values, because the PCA calculator finds
// registers by position. Counting from 0, PCA0PWM is at 5, the counter at 6 and 7, and the module
// pairs start at 8, so PCA0CPL1 is at 10 and PCA0CPH1 at 11. PCA0CPL2 carries the watchdog texts
// because module 2's low byte is also the watchdog position.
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
                                 {"PCA0CPH2", 0x00},
                                 {"PCA0CLR", 0x00}}};
// There are 28 registers, in an order that the calculators index. CKCON is at 2 and TH0 at 5;
// CKCON1 stands between Timer 3 and Timer 4 at 17, which puts TMR5CN at 23. Inserting a name
// shifts every position after it.
const ExpectedPeriph kTimersRec = {
    2, "Timer_Init",
    Zeros({"TCON",    "TMOD",   "CKCON",   "TL0",     "TL1",     "TH0",    "TH1",    "TMR2CN",  "TMR2RLL", "TMR2RLH",
           "TMR2L",   "TMR2H",  "TMR3CN",  "TMR3RLL", "TMR3RLH", "TMR3L",  "TMR3H",  "CKCON1",  "TMR4CN",  "TMR4RLL",
           "TMR4RLH", "TMR4L",  "TMR4H",   "TMR5CN",  "TMR5RLL", "TMR5RLH", "TMR5L", "TMR5H"})};
const ExpectedPeriph kUARTRec = {3, "UART_Init", {{"SCON0", 0x00}}};
const ExpectedPeriph kSMBusRec = {4,
                                  "SMBus_Init",
                                  {{"SMB0CF", 0x00}, {"SMB0ADR", 0x00}, {"SMB0ADM", 0xFE}, {"SMB1CF", 0x00},
                                   {"SMB1ADR", 0x00}, {"SMB1ADM", 0xFE}, {"SMBTC", 0x00}}};
const ExpectedPeriph kSPIRec = {5, "SPI_Init", {{"SPI0CFG", 0x00}, {"SPI0CN", 0x04}, {"SPI0CKR", 0x00}}};
// The window registers do not start at zero throughout: the greater-than pair starts at 0xFFFF and
// the less-than pair at 0x0000.
const ExpectedPeriph kADCRec = {6,
                                "ADC_Init",
                                {{"AMX0P", 0x1F}, {"AMX0N", 0x1F}, {"ADC0CF", 0xF8}, {"ADC0CN", 0x00},
                                 {"ADC0GTH", 0xFF}, {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}};
// 0x72 is 0x70 in the update source bits plus 2 in the output current bits, so a new document
// starts with neither field at zero.
const ExpectedPeriph kDACsRec = {7, "DAC_Init", {{"IDA0CN", 0x72}, {"IDA1CN", 0x72}}};
const ExpectedPeriph kComparatorRec = {8, "Comparator_Init", {{"CPT0CN", 0x00}, {"CPT0MX", 0xFF}, {"CPT0MD", 0x02}}};
const ExpectedPeriph kCompResetSourceRec = {9,
                                            "Comparator_Reset_Source_Init",
                                            {{"VDM0CN", 0x00, false, false, &kVddWaitTexts},
                                             {"RSTSRC", 0x00},
                                             {"RSTSRC", 0x00, false, false, nullptr, 1}}};
const ExpectedPeriph kVoltageRefRec = {10, "Voltage_Reference_Init", {{"REF0CN", 0x00}}};
// Port 2 has only P2.0 to P2.3, hence 0x0F where the other two ports have 0xFF. The record is part
// of kNoAdc and so of every map, which means parts with package flag 0 expect the same 0x0F.
const ExpectedPeriph kPortIORec = {11,
                                   "Port_IO_Init",
                                   {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P2MDIN", 0x0F}, {"P0MDOUT", 0x00},
                                    {"P1MDOUT", 0x00}, {"P2MDOUT", 0x00}, {"P0SKIP", 0x00}, {"P1SKIP", 0x00},
                                    {"P2SKIP", 0x00}, {"XBR0", 0x00}, {"XBR1", 0x00}, {"P0MAT", 0xFF},
                                    {"P1MAT", 0xFF}, {"P0MASK", 0x00}, {"P1MASK", 0x00}}};
// OSCICN at 0x80 leaves the divider in bits 1-0 at 0, which goes with the first clock in kClocks
// being an eighth of the second.
const ExpectedPeriph kOscillatorsRec = {
    12, "Oscillator_Init", {{"OSCLCN", 0x00, true}, {"OSCXCN", 0x00}, {"CLKSEL", 0x00}, {"OSCICN", 0x80}}};
const ExpectedPeriph kInterruptsRec = {13,
                                       "Interrupts_Init",
                                       {{"IE", 0x00}, {"IP", 0x80}, {"IPH", 0x80}, {"EIE1", 0x00}, {"EIE2", 0x00},
                                        {"EIP1", 0x00}, {"EIP1H", 0x00}, {"EIP2", 0x00}, {"EIP2H", 0x00},
                                        {"IT01CF", 0x01}}};
const ExpectedPeriph kTempSensorRec = {14, "TemperatureSensor_Init", {{"TS0CN", 0x00, true}}};

// Marrek14: neither ADC, DACs nor temperature sensor; the reference record stays.
const ExpectedMap kNoAdc = {&kResetSourcesRec, &kPCARec,           &kTimersRec,          &kUARTRec,
                            &kSMBusRec,        &kSPIRec,           &kComparatorRec,      &kCompResetSourceRec,
                            &kVoltageRefRec,   &kPortIORec,        &kOscillatorsRec,     &kInterruptsRec};
// Each map extends the one before, so the definitions must stay in this order: objects in one
// source file are initialized from top to bottom.
const ExpectedMap kReduced = With(kNoAdc, {&kADCRec, &kDACsRec});
const ExpectedMap kFull = With(kReduced, {&kTempSensorRec});

// One expected part. The tables pointer does double duty: the map it points to gives the expected
// registers, and its address tells whether the part has an ADC or a temperature sensor. A row must
// therefore point to one of the three shared maps, not to an equal copy.
struct PartRow {
    const char* name;
    UINT resourceId;
    int deviceId;
    int packageFlag;
    const ExpectedMap* tables;
};
// Row n must describe MarrekParts()[n], and n is also the number given to the document's
// constructor. Device ids rise by one per row, but resource ids skip 25276, 25284 and 25286, so
// they cannot be computed from the row number.
const std::vector<PartRow> kPartRows = {
    {"Marrek01", 25271, 0x1000040, 1, &kFull},    {"Marrek02", 25272, 0x1000041, 1, &kReduced},
    {"Marrek03", 25273, 0x1000042, 1, &kFull},    {"Marrek04", 25274, 0x1000043, 1, &kReduced},
    {"Marrek05", 25275, 0x1000044, 1, &kFull},    {"Marrek06", 25277, 0x1000045, 1, &kReduced},
    {"Marrek07", 25278, 0x1000046, 0, &kFull},    {"Marrek08", 25279, 0x1000047, 0, &kReduced},
    {"Marrek09", 25280, 0x1000048, 1, &kFull},    {"Marrek10", 25281, 0x1000049, 1, &kReduced},
    {"Marrek11", 25282, 0x100004a, 0, &kFull},    {"Marrek12", 25283, 0x100004b, 0, &kReduced},
    {"Marrek13", 25285, 0x100004c, 0, &kFull},    {"Marrek14", 25287, 0x100004d, 0, &kNoAdc},
};

// Expected both in a new document and after a reset. The first value is the second divided by 8:
// 24500000 / 8 = 3062500.
const std::array<int, 5> kClocks = {3062500, 24500000, 80000, 0, 0};

TEST(MarrekTables, EveryMarrekPartDocument) {
    std::vector<ExpectedPart> parts;
    for (const PartRow& row : kPartRows) parts.push_back({row.name, *row.tables});
    // CheckFamily returns a list of differences instead of failing by itself. An empty list
    // passes, and the report is only built when the expectation fails.
    const auto differences = regcheck::CheckFamily("Marrek", InitMarrekDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(MarrekTables, EveryPartHasItsDeviceIdPackageAndHeader) {
    // This has to be an ASSERT: the loop indexes MarrekParts() by row number, and a shorter list
    // would be read past its end.
    ASSERT_EQ(MarrekParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(MarrekParts()[n].name, want.name);
        EXPECT_EQ(MarrekParts()[n].resourceId, want.resourceId);
        EXPECT_EQ(PackageFlag(want.deviceId), want.packageFlag);
        // Compares addresses, not contents: every map but kNoAdc includes the ADC record. Only
        // kFull has the temperature sensor, so the next check tests for that one map.
        EXPECT_EQ(HasAdc(want.deviceId), want.tables != &kNoAdc);
        EXPECT_EQ(HasTempSensor(want.deviceId), want.tables == &kFull);
        auto doc = std::make_unique<CMarrekFamilyDoc>(int(n));
        // A document that fails to open ends the whole test, so the rows after it are not tried.
        ASSERT_TRUE(doc->OnNewDocument());
        // The header is "Marrek05_defs" for every part, not one named after the part.
        const auto differences = regcheck::NewDocumentDifferences(*doc, want.deviceId, "Marrek05_defs", kClocks);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

TEST(MarrekTables, InitializePeripheralsRestoresTablesAndClocks) {
    // Marrek14 has the smallest set of tables, so the reset is checked on a document without
    // records 6, 7 and 14.
    auto doc = std::make_unique<CMarrekFamilyDoc>(13); // Marrek14
    ASSERT_TRUE(doc->OnNewDocument());
    const auto differences = regcheck::ResetDifferences(*doc, kNoAdc, kClocks, "Marrek14 after reset");
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
}

// The calculators' register positions name the registers they write and read.
TEST(MarrekTables, PcaCalculatorPositionsNameTheirRegisters) {
    auto doc = std::make_unique<CMarrekFamilyDoc>(0);
    ASSERT_TRUE(doc->OnNewDocument());
    const Periph& pca = doc->deviceData.periphs.at(kPcaBinding.pcaId);
    const Periph& timers = doc->deviceData.periphs.at(kPcaBinding.timersId);
    const pages::pca::Record& rec = kPcaBinding.record;
    // at() throws for a position outside the record, and a negative one becomes a huge size_t and
    // throws too, so a wrong position fails the test instead of reading stray memory.
    auto name = [](const Periph& p, int pos) { return std::string(p.regs.at(size_t(pos)).name.c_str()); };
    for (int n = 0; n < rec.modules; ++n) {
        EXPECT_EQ(name(pca, rec.Cpl(n)), "PCA0CPL" + std::to_string(n));
        EXPECT_EQ(name(pca, rec.Cph(n)), "PCA0CPH" + std::to_string(n));
    }
    EXPECT_EQ(name(pca, rec.WatchdogPos()), "PCA0CPL2");
    EXPECT_EQ(name(pca, rec.pwm), "PCA0PWM");
    EXPECT_EQ(name(pca, rec.counterL), "PCA0L");
    EXPECT_EQ(name(pca, rec.counterH), "PCA0H");
    EXPECT_EQ(name(pca, pages::pca::kPca0md), "PCA0MD");
    EXPECT_EQ(name(timers, kPcaBinding.ckcon), "CKCON");
    EXPECT_EQ(name(timers, kPcaBinding.th0), "TH0");
    // The bit-rate calculator's Timer 5 selector and the timers the rate calculators restore.
    EXPECT_EQ(name(timers, kTimer5Regs.control), "TMR5CN");
    EXPECT_EQ(name(timers, kTimer5Regs.rll), "TMR5RLL");
    EXPECT_EQ(name(timers, kTimer5Regs.h), "TMR5H");
    EXPECT_EQ(name(timers, kTimer5Regs.clockReg), "CKCON1");
    // The calculators' register count must equal the size of the whole timer record, so a register
    // added to the record needs both counts raised.
    EXPECT_EQ(size_t(kBitRateCalculator.regs.count), timers.regs.size());
    EXPECT_EQ(size_t(kBaudRateCalculator.regs.count), timers.regs.size());
    const Periph& interrupts = doc->deviceData.periphs.at(kInterrupts);
    EXPECT_EQ(name(interrupts, kTimer5Regs.interruptReg), "EIE2");
}

} // namespace
