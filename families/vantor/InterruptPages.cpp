/*
 * Describes the interrupt sources once and runs three pages from that description: enable boxes,
 * priority boxes and the /INT0 and /INT1 configuration. kSources ties each box to a register bit,
 * kGroups arranges the boxes, and kInterruptsBinding joins both with control ids and record
 * positions. The menu command opens all three pages on a view. The two nested entry points, hooked
 * into kContext, instead work on an interrupt record handed in by the caller.
 */
#include "InterruptPages.h"

#include "Context.h"
#include "VantorDocs.h"
#include "VantorView.h"

namespace vantor {

namespace {

using pages::IntReg;

// "Enable <name> Interrupt" / "Set <name> Priority High" throughout; the ADC boxes are hidden on
// the parts without an ADC.
constexpr pages::InterruptSource kSources[] = {
    {.name = nullptr, .enableId = 9722, .priorityId = 0, .reg = IntReg::IE, .mask = 0x80,
     .enableText = "Enable All Interrupts   (If not checked, all interrupts are ignored)"},
    {"/INT0", 9727, 9744, IntReg::IE, 0x01},
    {"Timer 0", 9723, 9748, IntReg::IE, 0x02},
    {"/INT1", 9728, 9743, IntReg::IE, 0x04},
    {"Timer 1", 9724, 9747, IntReg::IE, 0x08},
    {"UART0", 9729, 9736, IntReg::IE, 0x10},
    {"Timer 2", 9725, 9746, IntReg::IE, 0x20},
    {"SPI0", 9730, 9737, IntReg::IE, 0x40},
    {"SMB0", 9733, 9739, IntReg::EIE1, 0x01},
    {"AD0WINT", 9734, 9741, IntReg::EIE1, 0x04, true},
    {"AD0INT", 9735, 9740, IntReg::EIE1, 0x08, true},
    {"PCA0", 9732, 9742, IntReg::EIE1, 0x10},
    {"CP0", 9731, 9738, IntReg::EIE1, 0x20},
    {"CP1", 9890, 9891, IntReg::EIE1, 0x40},
    {"Timer 3", 9726, 9745, IntReg::EIE1, 0x80},
};

// Members are named by their enableId in kSources, and each of the fifteen sources sits in exactly
// one group. The global group has no priority title, in step with its priorityId of 0.
constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {9722}},
    {"Timers", "Timer Priorities", 1, {9723, 9724, 9725, 9726}},
    {"External Interrupts", "External Interrupt Priorities", 1, {9727, 9728}},
    {"Serial Interfaces", "Serial Interface Priorities", 1, {9729, 9730, 9733}},
    {"ADC Conversion Complete Interrupts", "ADC Interrupt Priority", 2, {9735}, 9903, 9905},
    {"Window Comparison ADC Interrupts", "Window Comparison Interrupt Priority", 2, {9734}, 9904, 9906},
    {"Comparators", "Comparator Priorities", 2, {9731, 9890}},
    {"PCA0", "PCA0 Priority", 2, {9732}},
};

bool LacksAdc(int deviceId) { return !PartHasAdc(deviceId); }

// The ADC group boxes go with their boxes.
constexpr UINT kAdcGroups[] = {9903, 9904, 9905, 9906};
// The same predicate also serves as hidesOptional below, so the four group boxes and the optional
// source boxes disappear on the same parts.
constexpr pages::PartVariant kVariants[] = {{LacksAdc, kAdcGroups, {}}};

// The positions from ip to ie index the interrupt record; SerialPages and TimerPages repeat some
// of them (EIE1 1, IT01CF 3, IE 4), so a change in record order has to reach all three. EIE2 and
// EIP2 stay at -1, as no row of kSources uses them.
const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 9898,
    .priorityDialog = 9899,
    .int01Dialog = 9900,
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
    .int0Low = 9749,
    .int0High = 9750,
    .int1Low = 9751,
    .int1High = 9752,
    .int0Pin = 9860,
    .int1Pin = 9863,
    .int0PortIO = 9783,
    .int1PortIO = 9781,
    .hidesOptional = LacksAdc,
    .priorityCy = 300,
    .int01Cy = 300,
    .variants = kVariants,
    .pinButtonsBelow = true,
};

void RunInterrupts(CDeviceView& view) {
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage, CInt01ConfigPropPage>(view, kInterrupts);
}

void AddTemplates(CResourceModule& module) { pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_VANTOR_INTERRUPTS, &RunInterrupts},
    {Registry(), &AddTemplates},
};

} // namespace

// The boolean is all that separates this class's set-up from the next one's: false for the enable
// boxes, true for the priorities.
IMPLEMENT_FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage, kInterruptsBinding, false, kContext)

IMPLEMENT_FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage, kInterruptsBinding, true, kContext)

IMPLEMENT_FAMILY_CLASS(CInt01ConfigPropPage, CInt01ConfigPage, kInterruptsBinding, kContext)

INT_PTR RunNestedInterrupts(Periph* interruptPeriph) {
    // Leaves out the /INT0 and /INT1 page, which nested callers reach through
    // RunNestedInt01Config.
    return pages::RunNestedInterruptsSheet<CIntEnablePropPage, CIntPriorityPropPage>(interruptPeriph, kInterrupts);
}

INT_PTR RunNestedInt01Config(Periph* interruptPeriph) {
    return pages::RunNestedInt01Sheet<CInt01ConfigPropPage>(interruptPeriph, kInterrupts);
}

} // namespace vantor
