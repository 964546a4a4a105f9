#include "InterruptPages.h"

#include "AmbrekDocs.h"
#include "AmbrekView.h"
#include "Context.h"

namespace ambrek {

namespace {

using pages::IntReg;
using pages::PartVariant;

constexpr pages::InterruptSource kSources[] = {
    {nullptr, 10546, 0, IntReg::IE, 0x80},
    {"/INT0", 10551, 10569, IntReg::IE, 0x01},
    {"Timer 0", 10547, 10573, IntReg::IE, 0x02},
    {"/INT1", 10552, 10568, IntReg::IE, 0x04},
    {"Timer 1", 10548, 10572, IntReg::IE, 0x08},
    {"UART0", 10553, 10560, IntReg::IE, 0x10},
    {"Timer 2", 10549, 10571, IntReg::IE, 0x20},
    {"SPI0", 10554, 10562, IntReg::IE, 0x40},
    {"SMB0", 10557, 10564, IntReg::EIE1, 0x01},
    {"Port Match", 10561, 10574, IntReg::EIE1, 0x02},
    {"AD0WINT", 10558, 10566, IntReg::EIE1, 0x04},
    {"AD0INT", 10559, 10565, IntReg::EIE1, 0x08},
    {"PCA0", 10556, 10567, IntReg::EIE1, 0x10},
    {"CP0", 10555, 10563, IntReg::EIE1, 0x20},
    {"Timer 3", 10550, 10570, IntReg::EIE1, 0x80},
};

constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {10546}},
    {"Timer Interrupts", "Timer Interrupt Priorities", 1, {10547, 10548, 10549, 10550, 10551, 10552}},
    {"UART Interrupts", "UART Interrupt Priority", 1, {10553}},
    {"SPI Interrupts", "SPI Interrupt Priority", 1, {10554}},
    {"SMBus Interrupts", "SMBus Interrupt Priority", 1, {10557}},
    {.enableCaption = "ADC Conversion Complete Interrupts",
     .priorityCaption = "ADC Interrupt Priority",
     .column = 2,
     .sources = {10559},
     .enableGroupId = 10713,
     .priorityGroupId = 10715},
    {.enableCaption = "Window Comparison ADC Interrupts",
     .priorityCaption = "Window Comparison Interrupt Priority",
     .column = 2,
     .sources = {10558},
     .enableGroupId = 10714,
     .priorityGroupId = 10716},
    {"PCA Interrupts", "PCA Interrupt Priority", 2, {10556}},
    {"Comparator Interrupts", "Comparator Interrupt Priority", 2, {10555}},
    {"Port Match Interrupts", "Port Match Interrupt Priority", 2, {10561}},
};

// The even-numbered parts have no converter: its groups and boxes are hidden there.
bool HidesAdc(int deviceId) { return !HasAnalog(deviceId); }

constexpr UINT kAdcIds[] = {10713, 10559, 10714, 10558, 10715, 10565, 10716, 10566};
const PartVariant kVariants[] = {{HidesAdc, kAdcIds, {}}};

// IE, IP, EIE1, EIP1, IT01CF at positions 0 to 4; no EIE2 or EIP2.
const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 10504,
    .priorityDialog = 10505,
    .int01Dialog = 10506,
    .enableCy = 330,
    .sources = kSources,
    .groups = kGroups,
    .ip = 1,
    .eie1 = 2,
    .eip1 = 3,
    .eie2 = -1,
    .eip2 = -1,
    .it01cf = 4,
    .ie = 0,
    .int0Low = 10575,
    .int0High = 10576,
    .int1Low = 10577,
    .int1High = 10578,
    .int0Pin = 10692,
    .int1Pin = 10696,
    .int0PortIO = 10633,
    .int1PortIO = 10636,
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
    {Registry(), ID_AMBREK_INTERRUPTS, &RunInterrupts},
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

} // namespace ambrek
