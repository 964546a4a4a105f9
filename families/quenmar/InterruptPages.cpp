#include "InterruptPages.h"

#include "Context.h"
#include "QuenmarDocs.h"
#include "QuenmarView.h"

namespace quenmar {

namespace {

using pages::IntReg;
using pages::PartVariant;

constexpr pages::InterruptSource kSources[] = {
    {nullptr, 16505, 0, IntReg::IE, 0x80},
    {"/INT0", 16510, 16527, IntReg::IE, 0x01},
    {"Timer 0", 16506, 16531, IntReg::IE, 0x02},
    {"/INT1", 16511, 16526, IntReg::IE, 0x04},
    {"Timer 1", 16507, 16530, IntReg::IE, 0x08},
    {"UART0", 16512, 16519, IntReg::IE, 0x10},
    {"Timer 2", 16508, 16529, IntReg::IE, 0x20},
    {"SPI0", 16513, 16520, IntReg::IE, 0x40},
    {"SMB0", 16516, 16522, IntReg::EIE1, 0x01},
    {"AD0WINT", 16517, 16524, IntReg::EIE1, 0x04},
    {"AD0INT", 16518, 16523, IntReg::EIE1, 0x08},
    {"PCA0", 16515, 16525, IntReg::EIE1, 0x10},
    {"CP0", 16514, 16521, IntReg::EIE1, 0x20},
    {"CP1", 16793, 16794, IntReg::EIE1, 0x40},
    {"Timer 3", 16509, 16528, IntReg::EIE1, 0x80},
    {"Port Match", 16235, 16234, IntReg::EIE2, 0x02},
};

constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {16505}},
    {"Timer Interrupts", "Timer Interrupt Priorities", 1, {16506, 16507, 16508, 16509, 16510, 16511}},
    {"UART Interrupts", "UART Interrupt Priority", 1, {16512}},
    {"SPI Interrupts", "SPI Interrupt Priority", 1, {16513}},
    {"SMBus Interrupts", "SMBus Interrupt Priority", 1, {16516}},
    {.enableCaption = "ADC Conversion Complete Interrupts",
     .priorityCaption = "ADC Interrupt Priority",
     .column = 2,
     .sources = {16518},
     .enableGroupId = 16830,
     .priorityGroupId = 16832},
    {.enableCaption = "Window Comparison ADC Interrupts",
     .priorityCaption = "Window Comparison Interrupt Priority",
     .column = 2,
     .sources = {16517},
     .enableGroupId = 16831,
     .priorityGroupId = 16833},
    {"PCA Interrupts", "PCA Interrupt Priority", 2, {16515}},
    {"Comparator Interrupts", "Comparator Interrupt Priorities", 2, {16514, 16793}},
    {"Port Match Interrupts", "Port Match Interrupt Priority", 2, {16235}},
};

// Quenmar04 to 06 have no converter: its groups and boxes are hidden there.
bool HidesAdc(int deviceId) { return !HasAnalog(deviceId); }

constexpr UINT kAdcIds[] = {16830, 16518, 16831, 16517, 16832, 16523, 16833, 16524};
const PartVariant kVariants[] = {{HidesAdc, kAdcIds, {}}};

const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 16801,
    .priorityDialog = 16802,
    .int01Dialog = 16803,
    .enableCy = 330,
    .sources = kSources,
    .groups = kGroups,
    .int0Low = 16532,
    .int0High = 16533,
    .int1Low = 16534,
    .int1High = 16535,
    .int0Pin = 16686,
    .int1Pin = 16691,
    .int0PortIO = 16596,
    .int1PortIO = 16594,
    .priorityCy = 330,
    .int01Cy = 330,
    .previewCy = 56,
    .variants = kVariants,
    .pinButtonsBelow = true,
};

void RunInterrupts(CDeviceView& view) {
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage, CInt01ConfigPropPage>(view, kInterrupts);
}

void AddTemplates(CResourceModule& module) { pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_QUENMAR_INTERRUPTS, &RunInterrupts},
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

} // namespace quenmar
