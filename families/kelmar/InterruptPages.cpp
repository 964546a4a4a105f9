#include "InterruptPages.h"

#include "Context.h"
#include "KelmarDocs.h"
#include "KelmarView.h"

#include <algorithm>

namespace kelmar {

namespace {

using pages::IntReg;
using pages::PartVariant;

constexpr pages::InterruptSource kSources[] = {
    {nullptr, 11191, 0, IntReg::IE, 0x80},
    {"/INT0", 11196, 11214, IntReg::IE, 0x01},
    {"Timer 0", 11192, 11218, IntReg::IE, 0x02},
    {"/INT1", 11197, 11213, IntReg::IE, 0x04},
    {"Timer 1", 11193, 11217, IntReg::IE, 0x08},
    {"UART0", 11198, 11205, IntReg::IE, 0x10},
    {"Timer 2", 11194, 11216, IntReg::IE, 0x20},
    {"SPI0", 11199, 11207, IntReg::IE, 0x40},
    {"SMB0", 11202, 11209, IntReg::EIE1, 0x01},
    {.name = "USB", .enableId = 11405, .priorityId = 11407, .reg = IntReg::EIE1, .mask = 0x02,
     .enableText = "Enable USB Interrupts"},
    {"AD0WINT", 11203, 11211, IntReg::EIE1, 0x04},
    {"AD0INT", 11204, 11210, IntReg::EIE1, 0x08},
    {"PCA0", 11201, 11212, IntReg::EIE1, 0x10},
    {"CP0", 11200, 11208, IntReg::EIE1, 0x20},
    {"CP1", 11206, 11219, IntReg::EIE1, 0x40},
    {"Timer 3", 11195, 11215, IntReg::EIE1, 0x80},
    {.name = "VBUS", .enableId = 11406, .priorityId = 11408, .reg = IntReg::EIE2, .mask = 0x01,
     .enableText = "Enable VBUS Interrupts"},
    {"UART1", 11564, 11565, IntReg::EIE2, 0x02},
};

constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {11191}},
    {"Timer Interrupts", "Timer Interrupt Priorities", 1, {11192, 11193, 11194, 11195, 11196, 11197}},
    {"UART Interrupts", "UART Interrupt Priorities", 1, {11198, 11564}},
    {"SPI Interrupts", "SPI Interrupt Priority", 1, {11199}},
    {"SMBus Interrupts", "SMBus Interrupt Priority", 1, {11202}},
    {.enableCaption = "ADC Conversion Complete Interrupts",
     .priorityCaption = "ADC Interrupt Priority",
     .column = 2,
     .sources = {11204},
     .enableGroupId = 11560,
     .priorityGroupId = 11562},
    {.enableCaption = "Window Comparison ADC Interrupts",
     .priorityCaption = "Window Comparison Interrupt Priority",
     .column = 2,
     .sources = {11203},
     .enableGroupId = 11561,
     .priorityGroupId = 11563},
    {"PCA Interrupts", "PCA Interrupt Priority", 2, {11201}},
    {"Comparator Interrupts", "Comparator Interrupt Priorities", 2, {11200, 11206}},
    {"USB Interrupts", "USB Interrupt Priorities", 2, {11405, 11406}},
};

bool OneOf(int deviceId, std::initializer_list<int> ids) {
    return std::find(ids.begin(), ids.end(), deviceId) != ids.end();
}

// Kelmar03, 04, 07, 08 and 10 hide the UART1 boxes; Kelmar14 shows them.
bool HidesUart1(int deviceId) { return OneOf(deviceId, {162, 163, 166, 167, 169}); }
// Kelmar09 and 10 hide the converter's groups and boxes; Kelmar13 and 14 show them.
bool HidesAdc(int deviceId) { return OneOf(deviceId, {168, 169}); }

constexpr UINT kUart1Ids[] = {11564, 11565};
constexpr UINT kAdcIds[] = {11560, 11204, 11561, 11203, 11562, 11210, 11563, 11211};
const PartVariant kVariants[] = {{HidesUart1, kUart1Ids, {}}, {HidesAdc, kAdcIds, {}}};

const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 11048,
    .priorityDialog = 11049,
    .int01Dialog = 11050,
    .enableCy = 330,
    .sources = kSources,
    .groups = kGroups,
    .int0Low = 11220,
    .int0High = 11221,
    .int1Low = 11222,
    .int1High = 11223,
    .int0Pin = 11322,
    .int1Pin = 11324,
    .int0PortIO = 11282,
    .int1PortIO = 11281,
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
    {Registry(), ID_KELMAR_INTERRUPTS, &RunInterrupts},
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

} // namespace kelmar
