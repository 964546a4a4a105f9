/*
 * Describes the converter, external memory, interrupt and reset source dialogs to their shared
 * engines. Each binding is used twice, once to build the dialog template and once by the page
 * class that runs on it, so both see the same control ids. The interrupt enable, priority and
 * /INT0, /INT1 pages draw on one binding with common source and group tables. Registry entries
 * route the menu commands to SystemCommands and add the reset source rules for imported and opened
 * documents.
 */
#include "SystemPages.h"

#include "Context.h"
#include "JorvekDocs.h"
#include "JorvekView.h"

namespace jorvek {

namespace {

// Jorvek08, Jorvek10 and Jorvek12 have the converter's low power mode and the early warnings.
bool HasLowPowerParts(int deviceId) {
    // The ids are listed singly because the parts alternate: Jorvek07 at 0x1000030 gives false,
    // Jorvek08 at 0x1000031 true, Jorvek09 at 0x1000032 false.
    return deviceId == 0x1000031 || deviceId == 0x1000033 || deviceId == 0x1000035;
}

// The dialog is the same for every part, and hasLowPower decides by device id whether the mode
// applies. The part names in lowPowerGroup are plain text, so they must be edited along with
// HasLowPowerParts.
const pages::DcdcConverterBinding kDcdc = {
    .dialogId = 24535,
    .cx = 297,
    .cy = 332,
    .outputVoltage = 24070,
    .pulseFirst = 24071,
    .highCurrentBypass = 24075,
    .lowCurrentBypass = 24076,
    .adcSync = 24077,
    .limit125 = 24086,
    .limit500 = 24087,
    .localOscillator = 24078,
    .systemClock = 24079,
    .dividerGroup = 24090,
    .divideFirst = 24080,
    .clockSkew = 24084,
    .clockInvert = 24085,
    .sleepVbat = 24088,
    .sleepFloating = 24089,
    .lowPower = 24092,
    .lowPowerGroup = "Low Power Mode Enable, Jorvek08, Jorvek10 and Jorvek12 only",
    .hasLowPower = HasLowPowerParts,
};

// The template is registered for the whole module, but the menu offers the EMI command just on
// Jorvek01 to Jorvek06, the parts whose documents hold an EMI record.
const pages::EmiBinding kEmi = {
    .dialogId = 24100,
    .caption = "EMI0",
    .modeGroup = "EMI Mode",
    .modeFirst = 24145,
    .aleWidth = 24104,
    .addressSetup = 24105,
    .wrRdWidth = 24106,
    .addressHold = 24107,
    .setupLabel = "EMI Address Setup Time:",
    .holdLabel = "EMI Address Hold Time:",
    .holdClock = "SYSCLK",
    .cx = 296,
    .cy = 220,
};

using pages::IntReg;

// Each row gives the enable control, the priority control, the register and the bit mask. The
// first row is the global enable, which has no name and no priority control. No bit appears twice:
// the IE rows together use all eight bits, as do the EIE1 rows, and the EIE2 rows use 0x0F.
constexpr pages::InterruptSource kSources[] = {
    {nullptr, 24239, 0, IntReg::IE, 0x80},
    {"Timer 0", 24240, 24267, IntReg::IE, 0x02},
    {"Timer 1", 24241, 24266, IntReg::IE, 0x08},
    {"Timer 2", 24242, 24265, IntReg::IE, 0x20},
    {"Timer 3", 24243, 24264, IntReg::EIE1, 0x80},
    {"/INT0", 24244, 24263, IntReg::IE, 0x01},
    {"/INT1", 24245, 24262, IntReg::IE, 0x04},
    {"UART0", 24246, 24254, IntReg::IE, 0x10},
    {"SPI0", 24247, 24256, IntReg::IE, 0x40},
    {"SPI1", 24255, 24270, IntReg::EIE2, 0x08},
    {"CP0", 24248, 24257, IntReg::EIE1, 0x20},
    {"CP1", 24253, 24268, IntReg::EIE1, 0x40},
    {"SMB0", 24250, 24258, IntReg::EIE1, 0x01},
    {"AD0INT", 24252, 24259, IntReg::EIE1, 0x08},
    {"AD0WINT", 24251, 24260, IntReg::EIE1, 0x04},
    {"PCA0", 24249, 24261, IntReg::EIE1, 0x10},
    {"Alarm", 24453, 24109, IntReg::EIE1, 0x02},
    {"Oscillator Fail", 24455, 24112, IntReg::EIE2, 0x04},
    {"Port Match", 24452, 24110, IntReg::EIE2, 0x02},
    {"VDD/DC+", 24454, 24111, IntReg::EIE2, 0x01},
};

// Groups refer to sources by enable control id, the second column of kSources. Each of the twenty
// sources is in exactly one group, so a new source needs a row there and its id here. The global
// enable has a null priority title because it has no priority.
constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {24239}},
    {"Timer Interrupts", "Timer Interrupt Priorities", 1, {24240, 24241, 24242, 24243, 24244, 24245}},
    {"UART Interrupts", "UART Interrupt Priority", 1, {24246}},
    {"SPI Interrupts", "SPI Interrupt Priority", 1, {24247, 24255}},
    {"Comparator Interrupts", "Comparator Interrupt Priority", 1, {24248, 24253}},
    {"SMBus Interrupts", "SMBus Interrupt Priority", 1, {24250}},
    {"ADC Conversion Complete Interrupts", "ADC Conversion Complete Interrupt Priority", 2, {24252}},
    {"Window Comparison ADC Interrupts", "Window Comparison ADC Interrupt Priority", 2, {24251}},
    {"PCA Interrupts", "PCA Interrupt Priority", 2, {24249}},
    {"Real Time Clock Interrupts", "Real Time Clock Interrupt Priority", 2, {24453, 24455}},
    {"Port Match Interrupts", "Port Match Interrupt Priority", 2, {24452}},
    {"VDD/DC+ Supply Monitor Interrupts", "VDD/DC+ Supply Monitor Interrupt Priority", 2, {24454}},
};

// Three dialogs share this binding, so a change to the source or group table reaches the enable
// and the priority page together.
const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 24120,
    .priorityDialog = 24122,
    .int01Dialog = 24138,
    .enableCy = 366,
    .sources = kSources,
    .groups = kGroups,
    .int0Low = 24269,
    .int0High = 24271,
    .int1Low = 24272,
    .int1High = 24273,
    .int0Pin = 24409,
    .int1Pin = 24415,
    .int0PortIO = 24344,
    .int1PortIO = 24342,
};

// The early warning controls depend on the same part test as the converter's low power mode; a
// part that has just one of the two would need a test of its own.
const pages::ResetSourcesBinding kResetSourcesBinding = {
    .dialogId = 24131,
    .cx = 222,
    .cy = 294,
    .compReset = 24277,
    .compStatus = 24327,
    .configureComparator = 24326,
    .vddMonitor = 24283,
    .vddReset = 24281,
    .missingClock = 24279,
    .rtcReset = 24282,
    .vbatWarning = 24285,
    .vddWarning = 24287,
    .vbatAbove = 24289,
    .hasEarlyWarning = HasLowPowerParts,
};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::DcdcConverterTemplate(kDcdc, kPreview));
    module.AddDialog(pages::EmiTemplate(kEmi, kPreview));
    // One call adds the interrupt dialogs, since they share a binding; the other three dialogs are
    // added singly.
    pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview);
    module.AddDialog(pages::ResetSourcesTemplate(kResetSourcesBinding, kPreview));
}

// The reset source rules differ in their ids: the import rule works with both reset source
// records, the rule for opened documents with kCompResetSource alone.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_JORVEK_DCDC, &SystemCommands::RunDcdcConverter},
    {Registry(), ID_JORVEK_EMI, &SystemCommands::RunEmi},
    {Registry(), ID_JORVEK_RESET_SOURCES, &SystemCommands::RunResetSources},
    {Registry(), ID_JORVEK_INTERRUPTS, &SystemCommands::RunInterrupts},
    {Registry(), &pages::ImportedResetSourcesRule<kResetSourcesBinding, abreldesign::kResetSources, abreldesign::kCompResetSource>},
    {Registry(), pages::OpenedResetSourcesRule<kResetSourcesBinding, abreldesign::kCompResetSource>},
    {Registry(), &AddTemplates},
};

} // namespace

// The enable and priority pages below are one engine class told apart by the flag: false selects
// enables, true selects priorities. Swapping the flags would make each page use the other's
// controls.
IMPLEMENT_FAMILY_CLASS(CDCDCConverterPropPage, CDcdcConverterPage, kDcdc, kContext)

IMPLEMENT_FAMILY_CLASS(CEMI0PropPage, CEmiPage, kEmi, kContext)

IMPLEMENT_FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage, kInterruptsBinding, false, kContext)

IMPLEMENT_FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage, kInterruptsBinding, true, kContext)

IMPLEMENT_FAMILY_CLASS(CInt01ConfigPropPage, CInt01ConfigPage, kInterruptsBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

} // namespace jorvek
