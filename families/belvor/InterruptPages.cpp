/*
 * Lists the interrupt sources once and builds two pages from that list, one for the enable bits
 * and one for the priority bits. Each source carries a control id for either page with one
 * register and mask, and the groups refer to sources by their enable id, even where they lay out
 * the priority page. The menu command and the nested sheet open the same pair of page classes, so
 * a change to the tables shows in both.
 */
#include "InterruptPages.h"

#include "BelvorDocs.h"
#include "BelvorView.h"
#include "Context.h"

namespace belvor {

namespace {

using pages::IntReg;

// The external interrupts 6 and 7 name their priority bits PX6 and PX7.
constexpr pages::InterruptSource kSources[] = {
    {.name = nullptr, .enableId = 2161, .priorityId = 0, .reg = IntReg::IE, .mask = 0x80,
     .enableText = "Enable All Interrupts (If not checked, all interrupts are ignored)"},
    {"/INT0", 2166, 2402, IntReg::IE, 0x01},
    {"Timer 0", 2162, 2398, IntReg::IE, 0x02},
    {"/INT1", 2167, 2403, IntReg::IE, 0x04},
    {"Timer 1", 2163, 2397, IntReg::IE, 0x08},
    {"UART0", 2168, 2385, IntReg::IE, 0x10},
    {"Timer 2", 2164, 2399, IntReg::IE, 0x20},
    {"SPI0", 2169, 2387, IntReg::EIE1, 0x01},
    {"SMB0", 2172, 2391, IntReg::EIE1, 0x02},
    {"AD0WINT", 2173, 2395, IntReg::EIE1, 0x04},
    {"PCA0", 2171, 2396, IntReg::EIE1, 0x08},
    {"CP0 Falling", 2170, 2394, IntReg::EIE1, 0x10},
    {"CP0 Rising", 2178, 2388, IntReg::EIE1, 0x20},
    {"CP1 Falling", 2177, 2389, IntReg::EIE1, 0x40},
    {"CP1 Rising", 2472, 2390, IntReg::EIE1, 0x80},
    {"Timer 3", 2165, 2400, IntReg::EIE2, 0x01},
    {"AD0INT", 2174, 2392, IntReg::EIE2, 0x02},
    {"Timer 4", 2176, 2401, IntReg::EIE2, 0x04},
    {"AD1INT", 2179, 2393, IntReg::EIE2, 0x08},
    {.name = "EX6", .enableId = 2004, .priorityId = 2006, .reg = IntReg::EIE2, .mask = 0x10,
     .priorityText = "Set PX6 Priority High"},
    {.name = "EX7", .enableId = 2005, .priorityId = 2007, .reg = IntReg::EIE2, .mask = 0x20,
     .priorityText = "Set PX7 Priority High"},
    {"UART1", 2175, 2386, IntReg::EIE2, 0x40},
    {"XTLVLD", 2009, 2009, IntReg::EIE2, 0x80},
};

// The priority page has the enable page's groups in their columns, from its top; /INT0 and /INT1 sit with the
// timers, the external interrupts 6 and 7 and the crystal-valid interrupt in a group of their own.
constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {2161}},
    {"UART Interrupts", "UART Interrupt Priorities", 1, {2168, 2175}},
    {"SPI Interrupts", "SPI Interrupt Priority", 1, {2169}},
    {"Comparator Interrupts", "Comparator Interrupt Priorities", 1, {2170, 2178, 2177, 2472}},
    {"SMBus Interrupts", "SMBus Interrupt Priority", 1, {2172}},
    {"External Interrupts", "External Interrupt Priorities", 1, {2004, 2005, 2009}},
    {"Timer Interrupts", "Timer Interrupt Priorities", 2, {2162, 2163, 2164, 2165, 2176, 2166, 2167}},
    {"ADC Conversion Complete Interrupts", "ADC Interrupt Priorities", 2, {2174, 2179}},
    {"Window Comparison ADC Interrupts", "Window Comparison Interrupt Priority", 2, {2173}},
    {"PCA Interrupts", "PCA Interrupt Priority", 2, {2171}},
};

// The register fields are positions in the interrupt record, where the enables and priorities do
// not alternate after IE and IP: EIE1 and EIE2 are 2 and 3, EIP1 and EIP2 are 4 and 5. AD1INT,
// listed under EIE2 with mask 0x08, thus has its enable at position 3 and its priority at position
// 5.
const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 2049,
    .priorityDialog = 2051,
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
    // The template arguments give the enable page first and the priority page second, the same
    // order as in the nested sheet.
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage>(view, kInterrupts);
}

void AddTemplates(CResourceModule& module) { pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_BELVOR_INTERRUPTS, &RunInterrupts},
    {Registry(), &AddTemplates},
};

} // namespace

// The flag tells the two classes apart, as they share base and binding: false makes the enable
// page, true the priority page.
IMPLEMENT_FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage, kInterruptsBinding, false, kContext)

IMPLEMENT_FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage, kInterruptsBinding, true, kContext)

INT_PTR RunNestedInterrupts(Periph* interruptPeriph) {
    // Works on the record the caller passes in, where RunInterrupts starts from the view, and
    // hands the sheet's result back to the caller.
    return pages::RunNestedInterruptsSheet<CIntEnablePropPage, CIntPriorityPropPage>(interruptPeriph, kInterrupts);
}

} // namespace belvor
