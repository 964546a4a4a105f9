/*
 * Describes the interrupt enables and priorities as tables and hangs two pages on them, one for
 * the enable bits and one for the priority bits. The sources table links each bit to its check
 * boxes, and the groups table arranges those boxes by their enable ids. Both the menu command and
 * the nested sheet opened from other pages use the same pair of page classes.
 */
#include "InterruptPages.h"

#include "Context.h"
#include "OstrelDocs.h"
#include "OstrelView.h"

namespace ostrel {

namespace {

using pages::IntReg;

// The first row is the global enable: it has no name and no priority box, and brings its own text.
// In the other rows the order is name, enable box, priority box, register, mask. There is one
// register and one mask per row, with no separate field for the priority bit. The masks must agree
// with those in the ADC and comparator bindings; CP1, for instance, is 0x20 of EIE1 in both
// places.
constexpr pages::InterruptSource kSources[] = {
    {.name = nullptr, .enableId = 3140, .priorityId = 0, .reg = IntReg::IE, .mask = 0x80,
     .enableText = "Enable All Interrupts (If not checked, all interrupts are ignored)"},
    {"/INT0", 3145, 3445, IntReg::IE, 0x01},
    {"Timer 0", 3141, 3441, IntReg::IE, 0x02},
    {"/INT1", 3146, 3446, IntReg::IE, 0x04},
    {"Timer 1", 3142, 3440, IntReg::IE, 0x08},
    {"UART0", 3147, 3427, IntReg::IE, 0x10},
    {"Timer 2", 3143, 3442, IntReg::IE, 0x20},
    {"SPI0", 3148, 3429, IntReg::EIE1, 0x01},
    {"SMB0", 3151, 3432, IntReg::EIE1, 0x02},
    {"AD0WINT", 3152, 3438, IntReg::EIE1, 0x04},
    {"PCA0", 3150, 3439, IntReg::EIE1, 0x08},
    {"CP0", 3149, 3435, IntReg::EIE1, 0x10},
    {"CP1", 3158, 3430, IntReg::EIE1, 0x20},
    {"CP2", 3157, 3431, IntReg::EIE1, 0x40},
    {"Timer 3", 3144, 3443, IntReg::EIE2, 0x01},
    {"AD0INT", 3153, 3433, IntReg::EIE2, 0x02},
    {"Timer 4", 3155, 3444, IntReg::EIE2, 0x04},
    {"AD2WINT", 3156, 3437, IntReg::EIE2, 0x08},
    {"AD2INT", 3159, 3434, IntReg::EIE2, 0x10},
    {"CAN", 3160, 3436, IntReg::EIE2, 0x20},
    {"UART1", 3154, 3428, IntReg::EIE2, 0x40},
};

// Each priority box stands where its enable box stands; /INT0 and /INT1 sit with the timers.
constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {3140}},
    {"UART Interrupts", "UART Interrupt Priorities", 1, {3147, 3154}},
    {"SPI Interrupts", "SPI Interrupt Priority", 1, {3148}},
    {"Comparator Interrupts", "Comparator Interrupt Priorities", 1, {3149, 3158, 3157}},
    {"SMBus Interrupts", "SMBus Interrupt Priority", 1, {3151}},
    {"ADC Conversion Complete Interrupts", "ADC Interrupt Priorities", 1, {3153, 3159}},
    {"Timer Interrupts", "Timer Interrupt Priorities", 2, {3141, 3142, 3143, 3144, 3155, 3145, 3146}},
    {"PCA Interrupts", "PCA Interrupt Priority", 2, {3150}},
    {"Window Comparison ADC Interrupts", "Window Comparison Interrupt Priorities", 2, {3152, 3156}},
    {"CAN Interrupts", "CAN Interrupt Priority", 2, {3160}},
};

// The register members are positions in the interrupt record, which runs IE, IP, EIE1, EIE2, EIP1,
// EIP2; that is why eie2 is 3 and eip1 is 4. The value -1 marks a register the family does not
// have here, as 0 would mean IE.
const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 3013,
    .priorityDialog = 3014,
    .int01Dialog = 0,
    .enableCy = 279,
    .sources = kSources,
    .groups = kGroups,
    .ip = 1,
    .eie1 = 2,
    .eip1 = 4,
    .eie2 = 3,
    .eip2 = 5,
    .it01cf = -1,
    .ie = 0,
    .priorityCy = 279,
    .previewCy = 50,
    .priorityKeepsPlaces = true,
};

void RunInterrupts(CDeviceView& view) {
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage>(view, kInterrupts);
}

void AddTemplates(CResourceModule& module) { pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_OSTREL_INTERRUPTS, &RunInterrupts},
    {Registry(), &AddTemplates},
};

} // namespace

// The flag is what tells the two classes apart: false gives the enable page, true the priority
// page, both on the same binding.
IMPLEMENT_FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage, kInterruptsBinding, false, kContext)

IMPLEMENT_FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage, kInterruptsBinding, true, kContext)

INT_PTR RunNestedInterrupts(Periph* interruptPeriph) {
    return pages::RunNestedInterruptsSheet<CIntEnablePropPage, CIntPriorityPropPage>(interruptPeriph, kInterrupts);
}

} // namespace ostrel
