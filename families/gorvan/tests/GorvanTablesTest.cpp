// Every register of every Gorvan table for every part document the module registers, the part
// data (device ids, registration order, EMI group, headers) and the clocks.
#include "GorvanDocs.h"
#include "GorvanView.h"
#include "RegisterTableCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

extern "C" void InitGorvanDLL();
extern "C" unsigned short GetDLLVersion();

using namespace gorvan;

namespace {

using namespace regcheck;

std::vector<ExpectedReg> Zeros(std::initializer_list<const char*> names) {
    std::vector<ExpectedReg> regs;
    for (const char* n : names) regs.push_back({n, 0x00});
    return regs;
}

// VDM0CN waits 100 microseconds after it is written.
const RegTexts kVddWait = {nullptr, nullptr,
                           "    for (i = 0; i < 350; i++);  // Wait 100us for initialization\r\n",
                           "    clr  A                     ; Wait 100us for initialization\r\n"
                           "    djnz ACC,       $\r\n"};
const RegTexts kWatchdogOff = {"    PCA0MD    &= ~0x40;\r\n", "    anl  PCA0MD,    #0BFh\r\n"};
const RegTexts kWatchdogOn = {nullptr, nullptr, "    PCA0MD    |= 0x40;\r\n", "    orl  PCA0MD,    #040h\r\n"};

const ExpectedPeriph kResetSources = {
    0, "Reset_Sources_Init", {{"VDM0CN", 0x00, false, false, &kVddWait}, {"RSTSRC", 0x00}}};
const ExpectedPeriph kDCDC = {1, "DC_DC_Converter_Init", {{"DC0CN", 0x21}, {"DC0CF", 0x00}}};
ExpectedPeriph WithWatchdog(ExpectedPeriph p) {
    p.regs[1].texts = &kWatchdogOff;
    p.regs[21].texts = &kWatchdogOn;
    return p;
}
const ExpectedPeriph kPCA = WithWatchdog(
    {2, "PCA_Init",
     Zeros({"PCA0CN",   "PCA0MD",   "PCA0CPM0", "PCA0CPM1", "PCA0CPM2", "PCA0CPM3", "PCA0CPM4", "PCA0CPM5",
            "PCA0PWM",  "PCA0L",    "PCA0H",    "PCA0CPL0", "PCA0CPH0", "PCA0CPL1", "PCA0CPH1", "PCA0CPL2",
            "PCA0CPH2", "PCA0CPL3", "PCA0CPH3", "PCA0CPL4", "PCA0CPH4", "PCA0CPL5", "PCA0CPH5"})});
const ExpectedPeriph kTimers = {
    3, "Timer_Init",
    Zeros({"TCON", "TMOD", "CKCON", "TL0", "TL1", "TH0", "TH1", "TMR2CN", "TMR2RLL", "TMR2RLH", "TMR2L", "TMR2H",
           "TMR3CN", "TMR3RLL", "TMR3RLH", "TMR3L", "TMR3H"})};
const ExpectedPeriph kUART = {4, "UART_Init", {{"SCON0", 0x00}}};
const ExpectedPeriph kSMBus = {5, "SMBus_Init", {{"SMB0CF", 0x00}, {"SMB0ADR", 0x00}, {"SMB0ADM", 0xFE}}};
const ExpectedPeriph kSPI = {6,
                             "SPI_Init",
                             {{"SPI0CFG", 0x00}, {"SPI0CN", 0x04}, {"SPI0CKR", 0x00},
                              {"SPI1CFG", 0x00}, {"SPI1CN", 0x04}, {"SPI1CKR", 0x00}}};
ExpectedPeriph Adc(int tracking) {
    return {7,
            "ADC_Init",
            {{"ADC0MX", 0x1F}, {"ADC0CF", 0xF8}, {"ADC0CN", 0x00}, {"ADC0AC", 0x00}, {"ADC0TK", tracking},
             {"ADC0PWR", 0x0F}, {"ADC0GTH", 0xFF}, {"ADC0GTL", 0xFF}, {"ADC0LTH", 0x00}, {"ADC0LTL", 0x00}}};
}
const ExpectedPeriph kADC16 = Adc(0x16);
const ExpectedPeriph kADC1E = Adc(0x1E);
const ExpectedPeriph kEMI = {8, "EMI_Init", {{"EMI0CF", 0x03}, {"EMI0TC", 0xFF}}};
const ExpectedPeriph kComparators = {9,
                                     "Comparator_Init",
                                     {{"CPT0CN", 0x00}, {"CPT0MX", 0xFF}, {"CPT0MD", 0x02},
                                      {"CPT1CN", 0x00}, {"CPT1MX", 0xFF}, {"CPT1MD", 0x02}}};
const ExpectedPeriph kCompResetSource = {
    10,
    "Comparator_Reset_Source_Init",
    {{"VDM0CN", 0x00, false, false, &kVddWait}, {"RSTSRC", 0x00}, {"RSTSRC", 0x00}}};
const ExpectedPeriph kIREF = {11, "IREF_Init", {{"IREF0CN", 0x00}}};
const ExpectedPeriph kVoltageRef = {12, "Voltage_Reference_Init", {{"REF0CN", 0x18}}};
const ExpectedPeriph kPortIO = {13,
                                "Port_IO_Init",
                                {{"P0MDIN", 0xFF}, {"P1MDIN", 0xFF}, {"P2MDIN", 0xFF}, {"P0MDOUT", 0},
                                 {"P1MDOUT", 0},   {"P2MDOUT", 0},   {"P0SKIP", 0},    {"P1SKIP", 0},
                                 {"P2SKIP", 0x80}, {"P0DRV", 0},     {"P1DRV", 0},     {"P2DRV", 0},
                                 {"XBR0", 0},      {"XBR1", 0},      {"XBR2", 0},      {"P0MAT", 0xFF},
                                 {"P1MAT", 0xFF},  {"P0MASK", 0},    {"P1MASK", 0}}};
ExpectedPeriph Oscillators(int internalOsc) {
    return {14,
            "Oscillator_Init",
            {{"FLSCL", 0x00}, {"OSCXCN", 0x00}, {"OSCICN", internalOsc, true}, {"CLKSEL", 0x34},
             {"OSCICL", 0x00, true}}};
}
const ExpectedPeriph kOscillators0F = Oscillators(0x0F);
const ExpectedPeriph kOscillators00 = Oscillators(0x00);
const ExpectedPeriph kInterrupts = {15,
                                    "Interrupts_Init",
                                    {{"IP", 0x00}, {"EIE1", 0x00}, {"EIP1", 0x00}, {"EIE2", 0x00}, {"EIP2", 0x00},
                                     {"IT01CF", 0x01}, {"IE", 0x00}}};

const ExpectedMap kCommon = {&kResetSources, &kDCDC,           &kPCA,  &kTimers,     &kUART,   &kSMBus, &kSPI,
                             &kComparators,  &kCompResetSource, &kIREF, &kVoltageRef, &kPortIO, &kInterrupts};
// Gorvan01 to Gorvan06: the EMI and the second ADC0TK and OSCICN reset values.
const ExpectedMap kWithEMI = With(kCommon, {&kADC16, &kOscillators0F, &kEMI});
const ExpectedMap kWithoutEMI = With(kCommon, {&kADC1E, &kOscillators00});

struct PartRow {
    const char* name;
    UINT resourceId;
    int deviceId;
    bool emi;
};
// In registration order: Gorvan07 to Gorvan12 first.
const std::vector<PartRow> kPartRows = {
    {"Gorvan07", 25506, 0x1000080, false}, {"Gorvan08", 25507, 0x1000081, false},
    {"Gorvan09", 25508, 0x1000082, false}, {"Gorvan10", 25509, 0x1000083, false},
    {"Gorvan11", 25510, 0x1000084, false}, {"Gorvan12", 25511, 0x1000085, false},
    {"Gorvan01", 25500, 0x1000060, true},  {"Gorvan02", 25501, 0x1000061, true},
    {"Gorvan03", 25502, 0x1000062, true},  {"Gorvan04", 25503, 0x1000063, true},
    {"Gorvan05", 25504, 0x1000064, true},  {"Gorvan06", 25505, 0x1000065, true},
};

const std::array<int, 5> kClocks = {2500000, 24500000, 20000000, 0, 0};

std::unique_ptr<CGorvanFamilyDoc> NewDoc(int partIndex) {
    auto doc = std::make_unique<CGorvanFamilyDoc>(partIndex);
    EXPECT_TRUE(doc->OnNewDocument());
    return doc;
}

TEST(GorvanTables, EveryGorvanPartDocument) {
    std::vector<ExpectedPart> parts;
    for (const PartRow& row : kPartRows) parts.push_back({row.name, row.emi ? kWithEMI : kWithoutEMI});
    const auto differences = regcheck::CheckFamily("Gorvan", InitGorvanDLL, parts);
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    EXPECT_EQ(GetDLLVersion(), 0);
}

TEST(GorvanTables, EveryPartHasItsDeviceIdOrderGroupAndHeader) {
    ASSERT_EQ(GorvanParts().size(), kPartRows.size());
    for (size_t n = 0; n < kPartRows.size(); ++n) {
        const PartRow& want = kPartRows[n];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(GorvanParts()[n].name, want.name);
        EXPECT_EQ(GorvanParts()[n].resourceId, want.resourceId);
        EXPECT_EQ(HasEMI(want.deviceId), want.emi);
        auto doc = NewDoc(int(n));
        const char* header = want.emi ? "Gorvan01_defs" : "Gorvan07_defs";
        const auto differences = regcheck::NewDocumentDifferences(*doc, want.deviceId, header, kClocks);
        EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
    }
}

TEST(GorvanTables, InitializePeripheralsRestoresTablesAndClocks) {
    auto doc = NewDoc(6);
    const auto differences = regcheck::ResetDifferences(*doc, kWithEMI, kClocks, "Gorvan01 after reset");
    EXPECT_TRUE(differences.empty()) << regcheck::Report(differences);
}

} // namespace
