#include "InterruptPages.h"

#include "Context.h"
#include "GalmorDocs.h"
#include "GalmorView.h"

namespace galmor {

namespace {

using pages::IntReg;

constexpr pages::InterruptSource kSources[] = {
    {nullptr, 22910, 0, IntReg::IE, 0x80},
    {"/INT0", 22915, 22933, IntReg::IE, 0x01},
    {"Timer 0", 22911, 22937, IntReg::IE, 0x02},
    {"/INT1", 22916, 22932, IntReg::IE, 0x04},
    {"Timer 1", 22912, 22936, IntReg::IE, 0x08},
    {"UART0", 22917, 22924, IntReg::IE, 0x10},
    {"Timer 2", 22913, 22935, IntReg::IE, 0x20},
    {"SPI0", 22918, 22926, IntReg::IE, 0x40},
    {"SMB0", 22921, 22928, IntReg::EIE1, 0x01},
    {.name = "USB", .enableId = 22945, .priorityId = 22947, .reg = IntReg::EIE1, .mask = 0x02,
     .enableText = "Enable USB Interrupts"},
    {"PCA0", 22920, 22931, IntReg::EIE1, 0x10},
    {"Timer 3", 22914, 22934, IntReg::EIE1, 0x80},
    {.name = "VBUS", .enableId = 22946, .priorityId = 22948, .reg = IntReg::EIE2, .mask = 0x01,
     .enableText = "Enable VBUS Interrupts"},
    {"UART1", 22943, 22944, IntReg::EIE2, 0x02},
};

constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {22910}},
    {"Timer Interrupts", "Timer Interrupt Priorities", 1, {22911, 22912, 22913, 22914, 22915, 22916}},
    {"UART Interrupts", "UART Interrupt Priorities", 1, {22917, 22943}},
    {"SPI Interrupts", "SPI Interrupt Priority", 1, {22918}},
    {"SMBus Interrupts", "SMBus Interrupt Priority", 2, {22921}},
    {"PCA Interrupts", "PCA Interrupt Priority", 2, {22920}},
    {"USB Interrupts", "USB Interrupt Priorities", 2, {22945, 22946}},
};

const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 22658,
    .priorityDialog = 22660,
    .int01Dialog = 22662,
    .enableCy = 330,
    .sources = kSources,
    .groups = kGroups,
    .int0Low = 22765,
    .int0High = 22766,
    .int1Low = 22767,
    .int1High = 22768,
    .int0Pin = 22823,
    .int1Pin = 22825,
    .int0PortIO = 22807,
    .int1PortIO = 22742,
    .priorityCy = 330,
    .int01Cy = 330,
    .previewCy = 56,
};

void RunInterrupts(CDeviceView& view) {
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage, CInt01ConfigPropPage>(view, kInterrupts);
}

void AddTemplates(CResourceModule& module) { pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_GALMOR_INTERRUPTS, &RunInterrupts},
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

} // namespace galmor
