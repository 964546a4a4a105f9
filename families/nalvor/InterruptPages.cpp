#include "InterruptPages.h"

#include "Context.h"
#include "NalvorDocs.h"
#include "NalvorView.h"

namespace nalvor {

namespace {

using pages::IntReg;
using pages::PartVariant;

constexpr pages::InterruptSource kSources[] = {
    {.name = nullptr, .enableId = 4084, .priorityId = 0, .reg = IntReg::IE, .mask = 0x80,
     .enableText = "Enable All Interrupts (If not checked, all interrupts are ignored)"},
    {"/INT0", 4089, 4447, IntReg::IE, 0x01},
    {"Timer 0", 4085, 4442, IntReg::IE, 0x02},
    {"/INT1", 4090, 4448, IntReg::IE, 0x04},
    {"Timer 1", 4086, 4440, IntReg::IE, 0x08},
    {"UART0", 4091, 4414, IntReg::IE, 0x10},
    {"Timer 2", 4087, 4444, IntReg::IE, 0x20},
    {"SPI0", 4092, 4418, IntReg::EIE1, 0x01},
    {"SMB0", 4095, 4425, IntReg::EIE1, 0x02},
    {"AD0WINT", 4096, 4437, IntReg::EIE1, 0x04},
    {"PCA0", 4094, 4438, IntReg::EIE1, 0x08},
    {"CP0", 4093, 4420, IntReg::EIE1, 0x10},
    {"CP1", 4101, 4422, IntReg::EIE1, 0x20},
    {"CP2", 4102, 4424, IntReg::EIE1, 0x40},
    {"AD0INT", 4097, 4427, IntReg::EIE1, 0x80},
    {"Timer 3", 4088, 4445, IntReg::EIE2, 0x01},
    {"AD1INT", 4103, 4429, IntReg::EIE2, 0x02},
    {"Timer 4", 4099, 4446, IntReg::EIE2, 0x04},
    {"AD2WINT", 4100, 4435, IntReg::EIE2, 0x08},
    {"AD2INT", 4104, 4430, IntReg::EIE2, 0x10},
    {"CAN0", 4106, 4434, IntReg::EIE2, 0x20},
    {"UART1", 4098, 4416, IntReg::EIE2, 0x40},
    {"DMA0", 4105, 4432, IntReg::EIE2, 0x80},
};

// Each priority box stands where its enable box stands; /INT0 and /INT1 sit with the timers.
constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {4084}},
    {"UART Interrupts", "UART Interrupt Priorities", 1, {4091, 4098}},
    {"SPI Interrupts", "SPI Interrupt Priority", 1, {4092}},
    {"Comparator Interrupts", "Comparator Interrupt Priorities", 1, {4093, 4101, 4102}},
    {"SMBus Interrupts", "SMBus Interrupt Priority", 1, {4095}},
    {"DMA Interrupt", "DMA Interrupt Priority", 1, {4105}},
    {.enableCaption = "CAN Interrupt", .priorityCaption = "CAN Interrupt Priority", .column = 1, .sources = {4106},
     .enableGroupId = 4603, .priorityGroupId = 4604},
    {"Timer Interrupts", "Timer Interrupt Priorities", 2, {4085, 4086, 4087, 4088, 4099, 4089, 4090}},
    {"ADC Conversion Complete Interrupts", "ADC Interrupt Priorities", 2, {4097, 4103, 4104}},
    {"Window Comparison ADC Interrupts", "Window Comparison Interrupt Priorities", 2, {4096, 4100}},
    {"PCA Interrupts", "PCA Interrupt Priorities", 2, {4094}},
};

// Nalvor05 to Nalvor08 hide CAN0 and ADC2 on both pages; their bits stay as they are.
bool LacksCanAndAdc2(int deviceId) { return !HasDacs(deviceId); }
constexpr UINT kCanAndAdc2Ids[] = {4603, 4106, 4104, 4100, 4604, 4434, 4430, 4435};
const PartVariant kVariants[] = {{LacksCanAndAdc2, kCanAndAdc2Ids, {}}};

const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 4352,
    .priorityDialog = 4353,
    .int01Dialog = 0,
    .enableCy = 330,
    .sources = kSources,
    .groups = kGroups,
    .ip = 1,
    .eie1 = 2,
    .eip1 = 4,
    .eie2 = 3,
    .eip2 = 5,
    .it01cf = -1,
    .ie = 0,
    .priorityCy = 330,
    .previewCy = 50,
    .variants = kVariants,
    .priorityKeepsPlaces = true,
};

void RunInterrupts(CDeviceView& view) {
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage>(view, kInterrupts);
}

void AddTemplates(CResourceModule& module) { pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_NALVOR_INTERRUPTS, &RunInterrupts},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage, kInterruptsBinding, false, kContext)

IMPLEMENT_FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage, kInterruptsBinding, true, kContext)

INT_PTR RunNestedInterrupts(Periph* interruptPeriph) {
    return pages::RunNestedInterruptsSheet<CIntEnablePropPage, CIntPriorityPropPage>(interruptPeriph, kInterrupts);
}

} // namespace nalvor
