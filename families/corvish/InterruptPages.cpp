#include "InterruptPages.h"

#include "Context.h"
#include "CorvishDocs.h"
#include "CorvishView.h"

namespace corvish {

namespace {

using pages::IntReg;

// "Enable <name> Interrupt" / "Set <name> Priority High" throughout; the ADC boxes are hidden on
// the parts without an ADC.
constexpr pages::InterruptSource kSources[] = {
    {.name = nullptr, .enableId = 10160, .priorityId = 0, .reg = IntReg::IE, .mask = 0x80,
     .enableText = "Enable All Interrupts   (If not checked, all interrupts are ignored)"},
    {"/INT0", 10165, 10182, IntReg::IE, 0x01},
    {"Timer 0", 10161, 10186, IntReg::IE, 0x02},
    {"/INT1", 10166, 10181, IntReg::IE, 0x04},
    {"Timer 1", 10162, 10185, IntReg::IE, 0x08},
    {"UART0", 10167, 10174, IntReg::IE, 0x10},
    {"Timer 2", 10163, 10184, IntReg::IE, 0x20},
    {"SPI0", 10168, 10175, IntReg::IE, 0x40},
    {"SMB0", 10171, 10177, IntReg::EIE1, 0x01},
    {"AD0WINT", 10172, 10179, IntReg::EIE1, 0x04, true},
    {"AD0INT", 10173, 10178, IntReg::EIE1, 0x08, true},
    {"PCA0", 10170, 10180, IntReg::EIE1, 0x10},
    {"CP0", 10169, 10176, IntReg::EIE1, 0x20},
    {"Timer 3", 10164, 10183, IntReg::EIE1, 0x80},
};

constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {10160}},
    {"Timers", "Timer Priorities", 1, {10161, 10162, 10163, 10164}},
    {"External Interrupts", "External Interrupt Priorities", 1, {10165, 10166}},
    {"Serial Interfaces", "Serial Interface Priorities", 1, {10167, 10168, 10171}},
    {"ADC Conversion Complete Interrupts", "ADC Interrupt Priority", 2, {10173}, 10463, 10465},
    {"Window Comparison ADC Interrupts", "Window Comparison Interrupt Priority", 2, {10172}, 10464, 10466},
    {"Comparator", "Comparator Priority", 2, {10169}},
    {"PCA0", "PCA0 Priority", 2, {10170}},
};

bool LacksAdc(int deviceId) { return !PartHasAdc(deviceId); }

// The ADC group boxes go with their boxes.
constexpr UINT kAdcGroups[] = {10463, 10464, 10465, 10466};
constexpr pages::PartVariant kVariants[] = {{LacksAdc, kAdcGroups, {}}};

const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 10040,
    .priorityDialog = 10042,
    .int01Dialog = 10044,
    .enableCy = 300,
    .sources = kSources,
    .groups = kGroups,
    .ip = 1,
    .eie1 = 2,
    .eip1 = 3,
    .eie2 = -1,
    .eip2 = -1,
    .it01cf = 4,
    .ie = 0,
    .int0Low = 10187,
    .int0High = 10188,
    .int1Low = 10189,
    .int1High = 10190,
    .int0Pin = 10371,
    .int1Pin = 10375,
    .int0PortIO = 10286,
    .int1PortIO = 10283,
    .hidesOptional = LacksAdc,
    .priorityCy = 300,
    .int01Cy = 300,
    .variants = kVariants,
    .pinButtonsBelow = true,
};

void RunInterrupts(CDeviceView& view) {
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage, CInt01ConfigPropPage>(view, kInterrupts);
}

void AddTemplates(CResourceModule& module) { pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_CORVISH_INTERRUPTS, &RunInterrupts},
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

} // namespace corvish
