/*
 * Describes the Wendal interrupt sources to the shared interrupt engine and opens its pages. One
 * binding feeds three pages: the enable boxes, the priority boxes and the /INT0 and /INT1
 * settings. The menu command shows all three on the interrupt record, while other sheets open
 * either the two box pages or the /INT0 and /INT1 page on a record they pass in.
 */
#include "InterruptPages.h"

#include "Context.h"
#include "WendalDocs.h"
#include "WendalView.h"

namespace wendal {

namespace {

using pages::IntReg;

// "Enable <name> Interrupt" / "Set <name> Priority High" throughout.
constexpr pages::InterruptSource kSources[] = {
    {.name = nullptr, .enableId = 8107, .priorityId = 0, .reg = IntReg::IE, .mask = 0x80,
     .enableText = "Enable All Interrupts   (If not checked, all interrupts are ignored)"},
    {"/INT0", 8112, 8129, IntReg::IE, 0x01},
    {"Timer 0", 8108, 8133, IntReg::IE, 0x02},
    {"/INT1", 8113, 8128, IntReg::IE, 0x04},
    {"Timer 1", 8109, 8132, IntReg::IE, 0x08},
    {"UART0", 8114, 8121, IntReg::IE, 0x10},
    {"Timer 2", 8110, 8131, IntReg::IE, 0x20},
    {"SPI0", 8115, 8122, IntReg::IE, 0x40},
    {"SMB0", 8118, 8124, IntReg::EIE1, 0x01},
    {"AD0WINT", 8119, 8126, IntReg::EIE1, 0x04},
    {"AD0INT", 8120, 8125, IntReg::EIE1, 0x08},
    {"PCA0", 8117, 8127, IntReg::EIE1, 0x10},
    {"CP0", 8116, 8123, IntReg::EIE1, 0x20},
    {"CP1", 8391, 8392, IntReg::EIE1, 0x40},
    {"Timer 3", 8111, 8130, IntReg::EIE1, 0x80},
};

// The ids are the enableId values of kSources, and each source belongs to exactly one group, so a
// new source needs an entry here as well. Order within a group is free of the source order: AD0INT
// (8120) stands before AD0WINT (8119). The global enable has no priority title, matching its
// priorityId of 0.
constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {8107}},
    {"Timer Interrupts", "Timer Interrupt Priorities", 1, {8108, 8109, 8110, 8111, 8112, 8113}},
    {"UART Interrupts", "UART Interrupt Priority", 1, {8114}},
    {"SPI Interrupts", "SPI Interrupt Priority", 1, {8115}},
    {"SMBus Interrupts", "SMBus Interrupt Priority", 1, {8118}},
    {"ADC Interrupts", "ADC Interrupt Priorities", 2, {8120, 8119}},
    {"PCA Interrupts", "PCA Interrupt Priority", 2, {8117}},
    {"Comparator Interrupts", "Comparator Interrupt Priorities", 2, {8116, 8391}},
};

// IP, EIE1, EIP1, IT01CF and IE at positions 0 to 4; /INT0 and /INT1 on P0.0 to P0.7.
const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 8401,
    .priorityDialog = 8402,
    .int01Dialog = 8403,
    .enableCy = 300,
    .sources = kSources,
    .groups = kGroups,
    .ip = 0,
    .eie1 = 1,
    .eip1 = 2,
    .eie2 = -1,
    .eip2 = -1,
    .it01cf = 3,
    .ie = 4,
    .int0Low = 8134,
    .int0High = 8135,
    .int1Low = 8136,
    .int1High = 8137,
    .int0Pin = 8287,
    .int1Pin = 8291,
    .int0PortIO = 8198,
    .int1PortIO = 8196,
    .priorityCy = 300,
    .int01Cy = 300,
};

// Wraps the three page classes in a plain function, which is the form the registry entry takes
// with the menu id.
void RunInterrupts(CDeviceView& view) {
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage, CInt01ConfigPropPage>(view, kInterrupts);
}

void AddTemplates(CResourceModule& module) { pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_WENDAL_INTERRUPTS, &RunInterrupts},
    {Registry(), &AddTemplates},
};

} // namespace

// The enable and priority pages share one class and one binding; the flag alone tells them apart,
// false for enables and true for priorities.
IMPLEMENT_FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage, kInterruptsBinding, false, kContext)

IMPLEMENT_FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage, kInterruptsBinding, true, kContext)

IMPLEMENT_FAMILY_CLASS(CInt01ConfigPropPage, CInt01ConfigPage, kInterruptsBinding, kContext)

INT_PTR RunNestedInterrupts(Periph* interruptPeriph) {
    // Only the enable and priority pages are shown here; the pin settings have their own nested
    // sheet below.
    return pages::RunNestedInterruptsSheet<CIntEnablePropPage, CIntPriorityPropPage>(interruptPeriph, kInterrupts);
}

INT_PTR RunNestedInt01Config(Periph* interruptPeriph) {
    return pages::RunNestedInt01Sheet<CInt01ConfigPropPage>(interruptPeriph, kInterrupts);
}

} // namespace wendal
