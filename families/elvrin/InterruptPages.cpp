#include "InterruptPages.h"

#include "Context.h"
#include "ElvrinDocs.h"
#include "ElvrinView.h"

namespace elvrin {

namespace {

using pages::IntReg;

// "Enable <name> Interrupt" / "Set <name> Priority High" throughout.
constexpr pages::InterruptSource kSources[] = {
    {.name = nullptr, .enableId = 11625, .priorityId = 0, .reg = IntReg::IE, .mask = 0x80,
     .enableText = "Enable All Interrupts   (If not checked, all interrupts are ignored)"},
    {"/INT0", 11629, 11644, IntReg::IE, 0x01},
    {"Timer 0", 11626, 11647, IntReg::IE, 0x02},
    {"/INT1", 11630, 11643, IntReg::IE, 0x04},
    {"Timer 1", 11627, 11646, IntReg::IE, 0x08},
    {"UART0", 11631, 11637, IntReg::IE, 0x10},
    {"Timer 2", 11628, 11645, IntReg::IE, 0x20},
    {"SMB0", 11634, 11639, IntReg::EIE1, 0x01},
    {"AD0WINT", 11635, 11641, IntReg::EIE1, 0x02},
    {"AD0INT", 11636, 11640, IntReg::EIE1, 0x04},
    {"PCA0", 11633, 11642, IntReg::EIE1, 0x08},
    {"CP0 Falling", 11663, 11664, IntReg::EIE1, 0x10},
    {"CP0 Rising", 11632, 11638, IntReg::EIE1, 0x20},
};

// /INT0 and /INT1 are listed with the timers (the dialog has no group of their own).
constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {11625}},
    {"UART Interrupts", "UART Interrupt Priority", 1, {11631}},
    {"Comparator Interrupts", "Comparator Interrupt Priorities", 1, {11632, 11663}},
    {"SMBus Interrupts", "SMBus Interrupt Priority", 1, {11634}},
    {"ADC Conversion Complete Interrupts", "ADC Interrupt Priority", 1, {11636}, 11820, 11823},
    {"Timer Interrupts", "Timer Interrupt Priorities", 2, {11626, 11627, 11628, 11629, 11630}},
    {"PCA Interrupts", "PCA Interrupt Priorities", 2, {11633}},
    {"Window Comparison ADC Interrupts", "Window Comparison Interrupt Priority", 2, {11635}, 11821, 11822},
};

// Elvrin07 hides the converter's groups and boxes; the other parts without a converter show them.
constexpr UINT kAdcControls[] = {11820, 11636, 11821, 11635, 11823, 11640, 11822, 11641};
constexpr pages::PartVariant kVariants[] = {{IsElvrin07, kAdcControls, {}}};

// P0.0 and P0.6 are not bonded out on Elvrin07.
const char* PinText(int deviceId, int pin) { return IsElvrin07(deviceId) && (pin == 0 || pin == 6) ? "N/A" : nullptr; }

const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 11665,
    .priorityDialog = 11666,
    .int01Dialog = 11667,
    .enableCy = 300,
    .sources = kSources,
    .groups = kGroups,
    .ip = 0,
    .eie1 = 1,
    .eip1 = 2,
    .eie2 = -1,
    .eip2 = -1,
    .it01cf = 3,
    .ie = 4,
    .int0Low = 11648,
    .int0High = 11649,
    .int1Low = 11650,
    .int1High = 11651,
    .int0Pin = 11656,
    .int1Pin = 11657,
    .int0PortIO = 11655,
    .int1PortIO = kConfigurePortIO,
    .priorityCy = 300,
    .int01Cy = 300,
    .variants = kVariants,
    .pinButtonsBelow = true,
    .pinText = PinText,
};

void RunInterrupts(CDeviceView& view) {
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage, CInt01ConfigPropPage>(view, kInterrupts);
}

void AddTemplates(CResourceModule& module) { pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ELVRIN_INTERRUPTS, &RunInterrupts},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage, kInterruptsBinding, false, kContext)

IMPLEMENT_FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage, kInterruptsBinding, true, kContext)

IMPLEMENT_FAMILY_CLASS(CInt01ConfigPropPage, CInt01ConfigPage, kInterruptsBinding, kContext)

INT_PTR RunNestedInterrupts(Periph* interruptPeriph) {
    return pages::RunNestedInterruptsSheet<CIntEnablePropPage, CIntPriorityPropPage>(interruptPeriph, kInterrupts);
}

INT_PTR RunNestedInt01Config(Periph* interruptPeriph) {
    return pages::RunNestedInt01Sheet<CInt01ConfigPropPage>(interruptPeriph, kInterrupts);
}

} // namespace elvrin
