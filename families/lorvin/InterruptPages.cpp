/*
 * Describes the interrupt pages as data for the shared engine: one table of sources with their
 * enable bits, one table that arranges them in groups, and a list of controls to hide on parts
 * without the ADC. kInterruptsBinding ties these to the dialog ids and register positions, and the
 * enable, priority and INT0/INT1 pages share it. The menu command opens the three pages together,
 * while the nested runners open a subset for other pages.
 */
#include "InterruptPages.h"

#include "Context.h"
#include "LorvinDocs.h"
#include "LorvinView.h"

namespace lorvin {

namespace {

using pages::IntReg;
using pages::PartVariant;

// Sixteen sources cover the eight bits of IE and the eight bits of EIE1, each exactly once, so a
// mask may not repeat within a register. The global enable has no priority, hence its priorityId 0
// and null name. Priority label ids are given just for the two ADC sources, because those labels
// have to be hidden on some parts.
constexpr pages::InterruptSource kSources[] = {
    {.name = nullptr, .enableId = 26717, .priorityId = 0, .reg = IntReg::IE, .mask = 0x80,
     .enableText = "Enable All Interrupts"},
    {.name = "Timer 0", .enableId = 26718, .priorityId = 27048, .reg = IntReg::IE, .mask = 0x02,
     .enableText = "Enable Timer 0 Interrupt (TF0)", .priorityLabel = "Timer 0:"},
    {.name = "Timer 1", .enableId = 26719, .priorityId = 27046, .reg = IntReg::IE, .mask = 0x08,
     .enableText = "Enable Timer 1 Interrupt (TF1)", .priorityLabel = "Timer 1:"},
    {.name = "Timer 2", .enableId = 26720, .priorityId = 27044, .reg = IntReg::IE, .mask = 0x20,
     .enableText = "Enable Timer 2 Interrupt (TF2L or TF2H)", .priorityLabel = "Timer 2:"},
    {.name = "Timer 3", .enableId = 26721, .priorityId = 27050, .reg = IntReg::EIE1, .mask = 0x80,
     .enableText = "Enable Timer 3 Interrupt (TF3L or TF3H)", .priorityLabel = "Timer 3:"},
    {.name = "/INT0", .enableId = 26722, .priorityId = 27047, .reg = IntReg::IE, .mask = 0x01,
     .enableText = "Enable External Interrupt 0 (/INT0)", .priorityLabel = "/INT0:"},
    {.name = "/INT1", .enableId = 26723, .priorityId = 27049, .reg = IntReg::IE, .mask = 0x04,
     .enableText = "Enable External Interrupt 1 (/INT1)", .priorityLabel = "/INT1:"},
    {.name = "UART0", .enableId = 26724, .priorityId = 27045, .reg = IntReg::IE, .mask = 0x10,
     .enableText = "Enable UART0"},
    {.name = "SPI0", .enableId = 26725, .priorityId = 27043, .reg = IntReg::IE, .mask = 0x40,
     .enableText = "Enable SPI0"},
    {.name = "CP0", .enableId = 26726, .priorityId = 27051, .reg = IntReg::EIE1, .mask = 0x20,
     .enableText = "Enable CP0", .priorityLabel = "CP0:"},
    {.name = "CP1", .enableId = 27107, .priorityId = 27108, .reg = IntReg::EIE1, .mask = 0x40,
     .enableText = "Enable CP1", .priorityLabel = "CP1:"},
    {.name = "PCA0", .enableId = 26727, .priorityId = 27052, .reg = IntReg::EIE1, .mask = 0x10,
     .enableText = "Enable PCA0"},
    {.name = "SMB0", .enableId = 26728, .priorityId = 27056, .reg = IntReg::EIE1, .mask = 0x01,
     .enableText = "Enable SMB0 Interrupt", .priorityLabel = "SMB0:"},
    {.name = "AD0WINT", .enableId = 26729, .priorityId = 27054, .reg = IntReg::EIE1, .mask = 0x04,
     .enableText = "Enable WADC0 Window Comparison", .priorityLabel = "ADC0 Window Comparator:",
     .priorityLabelId = 27114},
    {.name = "AD0INT", .enableId = 26730, .priorityId = 27053, .reg = IntReg::EIE1, .mask = 0x08,
     .enableText = "Enable Conversion Complete", .priorityLabel = "ADC0 Conv. Complete:", .priorityLabelId = 27113},
    {.name = "Port Match", .enableId = 26731, .priorityId = 27055, .reg = IntReg::EIE1, .mask = 0x02,
     .enableText = "Enable Port Match", .priorityLabel = "Port Match:"},
};

// Groups name their sources by enableId, and each of the sixteen sources stands in exactly one
// group, so a source added to kSources needs a place here as well. The order inside a group is its
// own: ADC0 puts conversion complete before the window comparison, the reverse of kSources. The
// short entries are positional and depend on the field order enableCaption, priorityCaption,
// column, sources.
constexpr pages::InterruptGroup kGroups[] = {
    {.enableCaption = "Global Interrupt Enable", .priorityCaption = nullptr, .column = 0, .sources = {26717},
     .enableNote = "(If not checked, all interrupts are ignored)"},
    {.enableCaption = "ADC0", .priorityCaption = "ADC Interrupt Priorities", .column = 2, .sources = {26730, 26729},
     .enableGroupId = 27060, .priorityGroupId = 27112},
    {"External Interrupts", "Interrupt Priorities", 2, {26722, 26723}},
    {"SMBus", "SMBus Priority", 1, {26728}},
    {"Timers", "Timer Priorities:", 2, {26718, 26719, 26720, 26721}},
    {"Comparators", "Comparator Priorities", 1, {26726, 27107}},
    {.enableCaption = "Port I/0", .priorityCaption = "Port I/O Priority", .column = 1, .sources = {26731},
     .enableNote = "(MAT)"},
    {"PCA0", "PCA0 Priority", 1, {26727}},
    {"SPI0", "SPI0 Priority", 1, {26725}},
    {"UART0", "UART0 Priority", 1, {26724}},
};

// The parts without ADC hide the converter's boxes, lists, labels and groups.
bool LacksAdc(int deviceId) { return !HasAdc(deviceId); }
// The ids repeat those of the two ADC entries in kSources (enable box, priority list, label) and
// of the ADC0 group's two frames. An id changed there must change here too, or the control would
// stay visible on a part without the ADC.
constexpr UINT kAdcIds[] = {26729, 26730, 27060, 27053, 27054, 27112, 27113, 27114};
// For device 0x1000096 HasAdc is false, so LacksAdc holds and the eight controls are hidden; for
// 0x1000095 they stay.
const PartVariant kVariants[] = {{LacksAdc, kAdcIds, {}}};

// The register positions follow InitInterrupts: IE 0, IP 1, EIE1 2, EIP1 3, IT01CF 4. That record
// has no EIE2 or EIP2, which is why both are -1.
const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 26509,
    .priorityDialog = 26510,
    .int01Dialog = 26511,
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
    .int0Low = 26732,
    .int0High = 26733,
    .int1Low = 26734,
    .int1High = 26735,
    .int0Pin = 26811,
    .int1Pin = 26813,
    .int0PortIO = 26783,
    .int1PortIO = 26781,
    .priorityCy = 330,
    .int01Cy = 330,
    .variants = kVariants,
    .enableCaption = "Interrupt Enables",
    .priorityLists = true,
    .pinButtonsBelow = true,
    // "Enable Timer 2 Interrupt (TF2L or TF2H)" and the like fit the column, in line with Timer 0's box.
    .rightColumnExtra = 4,
};

void RunInterrupts(CDeviceView& view) {
    // The binding reaches the engine through the page classes, so only the id of the peripheral
    // record is passed along.
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage, CInt01ConfigPropPage>(view, kInterrupts);
}

void AddTemplates(CResourceModule& module) { pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_LORVIN_INTERRUPTS, &RunInterrupts},
    {Registry(), &AddTemplates},
};

} // namespace

// The flag tells the two uses of the same engine page apart: false for the enable boxes, true for
// the priorities.
IMPLEMENT_FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage, kInterruptsBinding, false, kContext)

IMPLEMENT_FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage, kInterruptsBinding, true, kContext)

IMPLEMENT_FAMILY_CLASS(CInt01ConfigPropPage, CInt01ConfigPage, kInterruptsBinding, kContext)

INT_PTR RunNestedInterrupts(Periph* interruptPeriph) {
    // Leaves out the INT0/INT1 page, which has its own nested sheet below.
    return pages::RunNestedInterruptsSheet<CIntEnablePropPage, CIntPriorityPropPage>(interruptPeriph, kInterrupts);
}

INT_PTR RunNestedInt01Config(Periph* interruptPeriph) {
    return pages::RunNestedInt01Sheet<CInt01ConfigPropPage>(interruptPeriph, kInterrupts);
}

} // namespace lorvin
