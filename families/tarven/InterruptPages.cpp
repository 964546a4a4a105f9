#include "InterruptPages.h"

#include "Context.h"
#include "TarvenDocs.h"
#include "TarvenView.h"

namespace tarven {

namespace {

using pages::IntReg;
using pages::PartVariant;

constexpr pages::InterruptSource kSources[] = {
    {nullptr, 21896, 0, IntReg::IE, 0x80},
    {"/INT0", 21901, 21919, IntReg::IE, 0x01},
    {"Timer 0", 21897, 21923, IntReg::IE, 0x02},
    {"/INT1", 21902, 21918, IntReg::IE, 0x04},
    {"Timer 1", 21898, 21922, IntReg::IE, 0x08},
    {"UART0", 21903, 21910, IntReg::IE, 0x10},
    {"Timer 2", 21899, 21921, IntReg::IE, 0x20},
    {"SPI0", 21904, 21912, IntReg::IE, 0x40},
    {"SMB0", 21907, 21914, IntReg::EIE1, 0x01},
    {.name = "USB", .enableId = 21931, .priorityId = 21933, .reg = IntReg::EIE1, .mask = 0x02,
     .enableText = "Enable USB Interrupts"},
    {"AD0WINT", 21908, 21916, IntReg::EIE1, 0x04},
    {"AD0INT", 21909, 21915, IntReg::EIE1, 0x08},
    {"PCA0", 21906, 21917, IntReg::EIE1, 0x10},
    {"CP0", 21905, 21913, IntReg::EIE1, 0x20},
    {"CP1", 21911, 21924, IntReg::EIE1, 0x40},
    {"Timer 3", 21900, 21920, IntReg::EIE1, 0x80},
    {.name = "VBUS", .enableId = 21932, .priorityId = 21934, .reg = IntReg::EIE2, .mask = 0x01,
     .enableText = "Enable VBUS Interrupts"},
    {"UART1", 21929, 21930, IntReg::EIE2, 0x02},
};

constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {21896}},
    {"Timer Interrupts", "Timer Interrupt Priorities", 1, {21897, 21898, 21899, 21900, 21901, 21902}},
    {"UART Interrupts", "UART Interrupt Priorities", 1, {21903, 21929}},
    {"SPI Interrupts", "SPI Interrupt Priority", 1, {21904}},
    {"SMBus Interrupts", "SMBus Interrupt Priority", 1, {21907}},
    {.enableCaption = "ADC Conversion Complete Interrupts",
     .priorityCaption = "ADC Interrupt Priority",
     .column = 2,
     .sources = {21909},
     .enableGroupId = 21925,
     .priorityGroupId = 21927},
    {.enableCaption = "Window Comparison ADC Interrupts",
     .priorityCaption = "Window Comparison Interrupt Priority",
     .column = 2,
     .sources = {21908},
     .enableGroupId = 21926,
     .priorityGroupId = 21928},
    {"PCA Interrupts", "PCA Interrupt Priority", 2, {21906}},
    {"Comparator Interrupts", "Comparator Interrupt Priorities", 2, {21905, 21911}},
    {"USB Interrupts", "USB Interrupt Priorities", 2, {21931, 21932}},
};

bool LacksAdc(int deviceId) { return !HasAdc(deviceId); }

// Without the converter its groups and boxes are hidden on both pages.
constexpr UINT kAdcIds[] = {21925, 21909, 21926, 21908, 21927, 21915, 21928, 21916};
const PartVariant kVariants[] = {{LacksAdc, kAdcIds, {}}};

const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 21525,
    .priorityDialog = 21526,
    .int01Dialog = 21527,
    .enableCy = 330,
    .sources = kSources,
    .groups = kGroups,
    .int0Low = 21666,
    .int0High = 21667,
    .int1Low = 21668,
    .int1High = 21669,
    .int0Pin = 21745,
    .int1Pin = 21747,
    .int0PortIO = 21712,
    .int1PortIO = 21711,
    .priorityCy = 330,
    .int01Cy = 330,
    .previewCy = 56,
    .variants = kVariants,
};

void RunInterrupts(CDeviceView& view) {
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage, CInt01ConfigPropPage>(view, kInterrupts);
}

void AddTemplates(CResourceModule& module) { pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_TARVEN_INTERRUPTS, &RunInterrupts},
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

} // namespace tarven
