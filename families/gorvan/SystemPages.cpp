#include "SystemPages.h"

#include "Context.h"
#include "GorvanDocs.h"
#include "GorvanView.h"

namespace gorvan {

namespace {

// Gorvan07 to Gorvan12 (the parts without the EMI) have the converter's low power mode.
bool HasLowPowerMode(int deviceId) { return !HasEMI(deviceId); }

const pages::DcdcConverterBinding kDcdc = {
    .dialogId = 25560,
    .cx = 297,
    .cy = 332,
    .outputVoltage = 25766,
    .pulseFirst = 25767,
    .highCurrentBypass = 25771,
    .lowCurrentBypass = 25772,
    .adcSync = 25773,
    .limit125 = 25782,
    .limit500 = 25783,
    .localOscillator = 25774,
    .systemClock = 25775,
    .dividerGroup = 25786,
    .divideFirst = 25776,
    .clockSkew = 25780,
    .clockInvert = 25781,
    .sleepVbat = 25784,
    .sleepFloating = 25785,
    .lowPower = 25788,
    .lowPowerGroup = "Low Power Mode Enable, Gorvan07 to Gorvan12 only",
    .hasLowPower = HasLowPowerMode,
};

const pages::EmiBinding kEmi = {
    .dialogId = 25519,
    .caption = "EMI0",
    .modeGroup = "EMI Mode",
    .modeFirst = 25815,
    .aleWidth = 25798,
    .addressSetup = 25799,
    .wrRdWidth = 25800,
    .addressHold = 25801,
    .setupLabel = "EMI Address Setup Time:",
    .holdLabel = "EMI Address Hold Time:",
    .holdClock = "SYSCLK",
    .cx = 296,
    .cy = 201,
};

using pages::IntReg;

constexpr pages::InterruptSource kSources[] = {
    {nullptr, 25909, 0, IntReg::IE, 0x80},
    {"SPI0", 25917, 25926, IntReg::IE, 0x40},
    {"Timer 2", 25912, 25935, IntReg::IE, 0x20},
    {"UART0", 25916, 25924, IntReg::IE, 0x10},
    {"Timer 1", 25911, 25936, IntReg::IE, 0x08},
    {"/INT1", 25915, 25932, IntReg::IE, 0x04},
    {"Timer 0", 25910, 25937, IntReg::IE, 0x02},
    {"/INT0", 25914, 25933, IntReg::IE, 0x01},
    {"Timer 3", 25913, 25934, IntReg::EIE1, 0x80},
    {"CP1", 25923, 25938, IntReg::EIE1, 0x40},
    {"CP0", 25918, 25927, IntReg::EIE1, 0x20},
    {"PCA0", 25919, 25931, IntReg::EIE1, 0x10},
    {"AD0INT", 25922, 25929, IntReg::EIE1, 0x08},
    {"AD0WINT", 25921, 25930, IntReg::EIE1, 0x04},
    {"Alarm", 26125, 25802, IntReg::EIE1, 0x02},
    {"SMB0", 25920, 25928, IntReg::EIE1, 0x01},
    {"CS0EOS", 25690, 0, IntReg::EIE2, 0x40},
    {"CS0CMPF", 25689, 0, IntReg::EIE2, 0x20},
    {"CS0INT", 25688, 0, IntReg::EIE2, 0x10},
    {"SPI1", 25925, 25940, IntReg::EIE2, 0x08},
    {"Oscillator Fail", 26127, 25805, IntReg::EIE2, 0x04},
    {"Port Match", 26124, 25803, IntReg::EIE2, 0x02},
    {"VDD/DC+", 26126, 25804, IntReg::EIE2, 0x01},
};

constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {25909}},
    {"Timer Interrupts", "Timer Interrupt Priorities", 1, {25910, 25911, 25912, 25913, 25914, 25915}},
    {"UART Interrupts", "UART Interrupt Priority", 1, {25916}},
    {"SPI Interrupts", "SPI Interrupt Priority", 1, {25917, 25925}},
    {"Comparator Interrupts", "Comparator Interrupt Priority", 1, {25918, 25923}},
    {"SMBus Interrupts", "SMBus Interrupt Priority", 1, {25920}},
    {"ADC Conversion Complete Interrupts", "ADC Conversion Complete Interrupt Priority", 2, {25922}},
    {"Window Comparison ADC Interrupts", "Window Comparison ADC Interrupt Priority", 2, {25921}},
    {"PCA Interrupts", "PCA Interrupt Priority", 2, {25919}},
    {"Capacitive Touch Sense Interrupts", nullptr, 2, {25688, 25689, 25690}},
    {"Real Time Clock Interrupts", "Real Time Clock Interrupt Priority", 2, {26125, 26127}},
    {"Port Match Interrupts", "Port Match Interrupt Priority", 2, {26124}},
    {"VDD/DC+ Supply Monitor Interrupts", "VDD/DC+ Supply Monitor Interrupt Priority", 2, {26126}},
};

// The INT0/INT1 page keeps the control ids of the design it comes from; its pins are P0.0 to P0.7.
const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 25526,
    .priorityDialog = 25527,
    .int01Dialog = 25537,
    .enableCy = 366,
    .sources = kSources,
    .groups = kGroups,
    .int0Low = 23472,
    .int0High = 23474,
    .int1Low = 23475,
    .int1High = 23476,
    .int0Pin = 23612,
    .int1Pin = 23618,
    .int0PortIO = 23547,
    .int1PortIO = 23545,
};

// The early-warning boxes serve Gorvan07 alone.
bool HasEarlyWarning(int deviceId) { return deviceId == 0x1000080; }

const pages::ResetSourcesBinding kResetSourcesBinding = {
    .dialogId = 25532,
    .cx = 222,
    .cy = 294,
    .compReset = 25947,
    .compStatus = 25997,
    .configureComparator = 25996,
    .vddMonitor = 25953,
    .vddReset = 25951,
    .missingClock = 25949,
    .rtcReset = 25952,
    .vbatWarning = 25955,
    .vddWarning = 25957,
    .vbatAbove = 25959,
    .hasEarlyWarning = HasEarlyWarning,
};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::DcdcConverterTemplate(kDcdc, kPreview));
    module.AddDialog(pages::EmiTemplate(kEmi, kPreview));
    pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview);
    module.AddDialog(pages::ResetSourcesTemplate(kResetSourcesBinding, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_GORVAN_DCDC, &SystemCommands::RunDcdcConverter},
    {Registry(), ID_GORVAN_EMI, &SystemCommands::RunEmi},
    {Registry(), ID_GORVAN_RESET_SOURCES, &SystemCommands::RunResetSources},
    {Registry(), ID_GORVAN_INTERRUPTS, &SystemCommands::RunInterrupts},
    {Registry(), &pages::ImportedResetSourcesRule<kResetSourcesBinding, abreldesign::kResetSources, abreldesign::kCompResetSource>},
    {Registry(), pages::OpenedResetSourcesRule<kResetSourcesBinding, abreldesign::kCompResetSource>},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CDCDCConverterPropPage, CDcdcConverterPage, kDcdc, kContext)

IMPLEMENT_FAMILY_CLASS(CEMI0PropPage, CEmiPage, kEmi, kContext)

IMPLEMENT_FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage, kInterruptsBinding, false, kContext)

IMPLEMENT_FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage, kInterruptsBinding, true, kContext)

IMPLEMENT_FAMILY_CLASS(CInt01ConfigPropPage, CInt01ConfigPage, kInterruptsBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

} // namespace gorvan
