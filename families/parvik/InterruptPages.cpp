/*
 * Lays out the interrupt enable and priority pages from one table of sources and one of groups.
 * The same two page classes run in two ways: from the view's menu, and nested under another page
 * that passes in its own interrupt copy. The binding ties the table's register names to positions
 * in the interrupt record.
 */
#include "InterruptPages.h"

#include "Context.h"
#include "ParvikDocs.h"
#include "ParvikView.h"

namespace parvik {

namespace {

using pages::IntReg;

// A row gives the name, the enable box, the priority box, the enable register and one mask that
// serves both pages. SPI0, for example, has mask 0x01 in EIE1: its enable bit is in position 2 and
// its priority bit in position 4 (EIP1). The first row is the global enable, which has no
// priority, hence the 0. The groups below refer to sources by enable box id, on the priority page
// too, so a new source needs a row here and its id in a group.
constexpr pages::InterruptSource kSources[] = {
    {.name = nullptr, .enableId = 5089, .priorityId = 0, .reg = IntReg::IE, .mask = 0x80,
     .enableText = "Enable All Interrupts (If not checked, all interrupts are ignored)"},
    {"/INT0", 5094, 5353, IntReg::IE, 0x01},
    {"Timer 0", 5090, 5349, IntReg::IE, 0x02},
    {"/INT1", 5095, 5354, IntReg::IE, 0x04},
    {"Timer 1", 5091, 5348, IntReg::IE, 0x08},
    {"UART0", 5096, 5335, IntReg::IE, 0x10},
    {"Timer 2", 5092, 5350, IntReg::IE, 0x20},
    {"SPI0", 5097, 5337, IntReg::EIE1, 0x01},
    {"SMB0", 5100, 5341, IntReg::EIE1, 0x02},
    {"AD0WINT", 5101, 5346, IntReg::EIE1, 0x04},
    {"PCA0", 5099, 5347, IntReg::EIE1, 0x08},
    {"CP0 Falling", 5098, 5344, IntReg::EIE1, 0x10},
    {"CP0 Rising", 5107, 5338, IntReg::EIE1, 0x20},
    {"CP1 Falling", 5106, 5339, IntReg::EIE1, 0x40},
    {"CP1 Rising", 5472, 5340, IntReg::EIE1, 0x80},
    {"Timer 3", 5093, 5351, IntReg::EIE2, 0x01},
    {"AD0INT", 5102, 5342, IntReg::EIE2, 0x02},
    {"Timer 4", 5104, 5352, IntReg::EIE2, 0x04},
    {"AD2WINT", 5105, 5345, IntReg::EIE2, 0x08},
    {"AD2INT", 5108, 5343, IntReg::EIE2, 0x10},
    {"UART1", 5103, 5336, IntReg::EIE2, 0x40},
};

// The priority page has the enable page's groups in their columns, from its top; /INT0 and /INT1 sit with the
// timers.
constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {5089}},
    {"UART Interrupts", "UART Interrupt Priorities", 1, {5096, 5103}},
    {"SPI Interrupts", "SPI Interrupt Priority", 1, {5097}},
    {"Comparator Interrupts", "Comparator Interrupt Priorities", 1, {5098, 5107, 5106, 5472}},
    {"SMBus Interrupts", "SMBus Interrupt Priority", 1, {5100}},
    {"Timer Interrupts", "Timer Interrupt Priorities", 2, {5090, 5091, 5092, 5093, 5104, 5094, 5095}},
    {"ADC Conversion Complete Interrupts", "ADC Interrupt Priorities", 2, {5102, 5108}},
    {"Window Comparison ADC Interrupts", "Window Comparison Interrupt Priorities", 2, {5101, 5105}},
    {"PCA Interrupts", "PCA Interrupt Priority", 2, {5099}},
};

// The ADC and PCA bindings use these record positions as well (EIE1 at 2, EIE2 at 3), so they must
// be changed together. The 0 dialog and the -1 position mark what this family does not have.
const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 5508,
    .priorityDialog = 5511,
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
};

void RunInterrupts(CDeviceView& view) {
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage>(view, kInterrupts);
}

void AddTemplates(CResourceModule& module) { pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_PARVIK_INTERRUPTS, &RunInterrupts},
    {Registry(), &AddTemplates},
};

} // namespace

// The flag selects the page's role: false shows the enable boxes, true the priority boxes, both
// from the same binding.
IMPLEMENT_FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage, kInterruptsBinding, false, kContext)

IMPLEMENT_FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage, kInterruptsBinding, true, kContext)

INT_PTR RunNestedInterrupts(Periph* interruptPeriph) {
    // Works on the caller's copy instead of starting from a view, so the calling page sees the
    // edits in the record it already holds.
    return pages::RunNestedInterruptsSheet<CIntEnablePropPage, CIntPriorityPropPage>(interruptPeriph, kInterrupts);
}

} // namespace parvik
