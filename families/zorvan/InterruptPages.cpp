#include "InterruptPages.h"

#include "Context.h"
#include "ZorvanDocs.h"
#include "ZorvanView.h"

namespace zorvan {

namespace {

using pages::IntReg;

constexpr pages::InterruptSource kSources[] = {
    {.name = nullptr, .enableId = 6134, .priorityId = 0, .reg = IntReg::IE, .mask = 0x80,
     .enableText = "Enable All Interrupts (If not checked, all interrupts are ignored)"},
    {"/INT0", 6139, 6388, IntReg::IE, 0x01},
    {"Timer 0", 6135, 6384, IntReg::IE, 0x02},
    {"/INT1", 6140, 6389, IntReg::IE, 0x04},
    {"Timer 1", 6136, 6383, IntReg::IE, 0x08},
    {"UART0", 6141, 6370, IntReg::IE, 0x10},
    {"Timer 2", 6137, 6385, IntReg::IE, 0x20},
    {"SPI0", 6142, 6372, IntReg::EIE1, 0x01},
    {"SMB0", 6145, 6376, IntReg::EIE1, 0x02},
    {"AD0WINT", 6146, 6381, IntReg::EIE1, 0x04},
    {"PCA0", 6144, 6382, IntReg::EIE1, 0x08},
    {"CP0 Falling", 6143, 6379, IntReg::EIE1, 0x10},
    {"CP0 Rising", 6152, 6373, IntReg::EIE1, 0x20},
    {"CP1 Falling", 6151, 6374, IntReg::EIE1, 0x40},
    {"CP1 Rising", 6489, 6375, IntReg::EIE1, 0x80},
    {"Timer 3", 6138, 6386, IntReg::EIE2, 0x01},
    {"AD0INT", 6147, 6377, IntReg::EIE2, 0x02},
    {"Timer 4", 6149, 6387, IntReg::EIE2, 0x04},
    {"UART1", 6148, 6371, IntReg::EIE2, 0x40},
};

// The priority page has the enable page's groups in their columns, from its top; /INT0 and /INT1 sit with the
// timers.
constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {6134}},
    {"UART Interrupts", "UART Interrupt Priorities", 1, {6141, 6148}},
    {"SPI Interrupts", "SPI Interrupt Priority", 1, {6142}},
    {"Comparator Interrupts", "Comparator Interrupt Priorities", 1, {6143, 6152, 6151, 6489}},
    {"SMBus Interrupts", "SMBus Interrupt Priority", 1, {6145}},
    {"Timer Interrupts", "Timer Interrupt Priorities", 2, {6135, 6136, 6137, 6138, 6149, 6139, 6140}},
    {"ADC Conversion Complete Interrupt", "ADC Interrupt Priority", 2, {6147}},
    {"Window Comparison ADC Interrupt", "Window Comparison Interrupt Priority", 2, {6146}},
    {"PCA Interrupts", "PCA Interrupt Priority", 2, {6144}},
};

const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 6056,
    .priorityDialog = 6057,
    .int01Dialog = 0,
    .enableCy = 295,
    .sources = kSources,
    .groups = kGroups,
    .ip = 1,
    .eie1 = 2,
    .eip1 = 4,
    .eie2 = 3,
    .eip2 = 5,
    .it01cf = -1,
    .ie = 0,
    .priorityCy = 295,
    .previewCy = 50,
};

void RunInterrupts(CDeviceView& view) {
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage>(view, kInterrupts);
}

void AddTemplates(CResourceModule& module) { pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ZORVAN_INTERRUPTS, &RunInterrupts},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage, kInterruptsBinding, false, kContext)

IMPLEMENT_FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage, kInterruptsBinding, true, kContext)

INT_PTR RunNestedInterrupts(Periph* interruptPeriph) {
    return pages::RunNestedInterruptsSheet<CIntEnablePropPage, CIntPriorityPropPage>(interruptPeriph, kInterrupts);
}

} // namespace zorvan
