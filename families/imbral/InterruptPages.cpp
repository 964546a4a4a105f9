#include "InterruptPages.h"

#include "Context.h"
#include "ImbralDocs.h"
#include "ImbralView.h"
#include "SystemPages.h"

namespace imbral {

namespace {

using pages::IntReg;
using pages::ItemText;
using pages::PartVariant;

constexpr pages::InterruptSource kSources[] = {
    {nullptr, 20514, 0, IntReg::IE, 0x80},
    {"/INT0", 20519, 20537, IntReg::IE, 0x01},
    {"Timer 0", 20515, 20541, IntReg::IE, 0x02},
    {"/INT1", 20520, 20536, IntReg::IE, 0x04},
    {"Timer 1", 20516, 20540, IntReg::IE, 0x08},
    {"UART0", 20521, 20528, IntReg::IE, 0x10},
    {"Timer 2", 20517, 20539, IntReg::IE, 0x20},
    {"SPI0", 20522, 20531, IntReg::IE, 0x40},
    {"SMB0", 20525, 20532, IntReg::EIE1, 0x01},
    {.name = "USB", .enableId = 20551, .priorityId = 20553, .reg = IntReg::EIE1, .mask = 0x02,
     .enableText = "Enable USB Interrupts"},
    {"AD0WINT", 20526, 20534, IntReg::EIE1, 0x04},
    {"AD0INT", 20527, 20533, IntReg::EIE1, 0x08},
    {"PCA0", 20524, 20535, IntReg::EIE1, 0x10},
    {"CP0", 20523, 20839, IntReg::EIE1, 0x20},
    {"CP1", 20529, 20542, IntReg::EIE1, 0x40},
    {"Timer 3", 20518, 20538, IntReg::EIE1, 0x80},
    {.name = "VBUS", .enableId = 20552, .priorityId = 20554, .reg = IntReg::EIE2, .mask = 0x01,
     .enableText = "Enable VBUS Interrupts"},
    {"UART1", 20559, 20560, IntReg::EIE2, 0x02},
    {"SMB1", 20530, 20841, IntReg::EIE2, 0x08},
    {"Timer 4", 20838, 20842, IntReg::EIE2, 0x10},
    {"Timer 5", 20840, 20843, IntReg::EIE2, 0x20},
};

constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {20514}},
    {"Timer Interrupts", "Timer Interrupt Priorities", 1, {20515, 20516, 20517, 20518, 20838, 20840, 20519, 20520}},
    {"UART Interrupts", "UART Interrupt Priorities", 1, {20521, 20559}},
    {"SPI Interrupts", "SPI Interrupt Priority", 1, {20522}},
    {"SMBus Interrupts", "SMBus Interrupt Priorities", 1, {20525, 20530}},
    {.enableCaption = "ADC Conversion Complete Interrupts",
     .priorityCaption = "ADC Interrupt Priority",
     .column = 2,
     .sources = {20527},
     .enableGroupId = 20555,
     .priorityGroupId = 20557},
    {.enableCaption = "Window Comparison ADC Interrupts",
     .priorityCaption = "Window Comparison Interrupt Priority",
     .column = 2,
     .sources = {20526},
     .enableGroupId = 20556,
     .priorityGroupId = 20558},
    {"PCA Interrupts", "PCA Interrupt Priority", 2, {20524}},
    {"Comparator Interrupts", "Comparator Interrupt Priorities", 2, {20523, 20529}},
    {.enableCaption = "USB Interrupts",
     .priorityCaption = "USB Interrupt Priorities",
     .column = 2,
     .sources = {20551, 20552},
     .enableGroupId = 21118,
     .priorityGroupId = 21119},
};

bool LacksAdc(int deviceId) { return !HasAdc(deviceId); }

// Without the converter its two sources go; without USB the VBUS source is the INT2 interrupt.
constexpr UINT kAdcIds[] = {20555, 20527, 20556, 20526, 20557, 20533, 20558, 20534};
constexpr UINT kUsbIds[] = {20551, 20553};
constexpr ItemText kInt2Texts[] = {{21118, "INT2 Interrupts"},
                                   {20552, "Enable INT2 Interrupts"},
                                   {21119, "INT2 Interrupt Priority"},
                                   {20554, "Set INT2 Priority High"}};
const PartVariant kVariants[] = {{LacksAdc, kAdcIds, {}}, {LacksUsb, kUsbIds, kInt2Texts}};

const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 20510,
    .priorityDialog = 20511,
    .int01Dialog = 20512,
    .enableCy = 330,
    .sources = kSources,
    .groups = kGroups,
    .int0Low = 20543,
    .int0High = 20544,
    .int1Low = 20545,
    .int1High = 20546,
    .int0Pin = 20549,
    .int1Pin = 20550,
    .int0PortIO = 20547,
    .int1PortIO = 20548,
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
    {Registry(), ID_IMBRAL_INTERRUPTS, &RunInterrupts},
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

} // namespace imbral
