/*
 * Lists the interrupt sources of the Solvek parts and shows them on two pages, one for enables and
 * one for priorities. Both pages use the same engine class and the same binding; a flag tells them
 * apart. The source table gives the register and bit of a source, the group table arranges the
 * boxes by enable id, and the binding maps the registers to positions in the interrupt record. The
 * sheet opens from the menu command or nested on a record that another page supplies.
 */
#include "InterruptPages.h"

#include "Context.h"
#include "SolvekDocs.h"
#include "SolvekView.h"

namespace solvek {

namespace {

using pages::IntReg;

// A row holds one mask for both pages: Timer 3 is bit 0 of EIE2 at position 3, and its priority is
// bit 0 of EIP2 at position 5. A priority id of 0 means no priority box, as for the global enable.
// XTLVLD can use 15004 twice because its boxes are in separate dialogs. The trailing true marks
// the comparator 1 rows as optional. A new source also needs its enable id in kGroups.
constexpr pages::InterruptSource kSources[] = {
    {.name = nullptr, .enableId = 15007, .priorityId = 0, .reg = IntReg::IE, .mask = 0x80,
     .enableText = "Enable All Interrupts (If not checked, all interrupts are ignored)"},
    {"/INT0", 15012, 15037, IntReg::IE, 0x01},
    {"Timer 0", 15008, 15034, IntReg::IE, 0x02},
    {"/INT1", 15013, 15038, IntReg::IE, 0x04},
    {"Timer 1", 15009, 15033, IntReg::IE, 0x08},
    {"UART", 15014, 15023, IntReg::IE, 0x10},
    {"Timer 2", 15010, 15035, IntReg::IE, 0x20},
    {"SPI0", 15015, 15024, IntReg::EIE1, 0x01},
    {"SMB0", 15018, 15028, IntReg::EIE1, 0x02},
    {.name = "ADWINT", .enableId = 15019, .priorityId = 15031, .reg = IntReg::EIE1, .mask = 0x04,
     .priorityText = "Set AD0WINT Priority High"},
    {"PCA0", 15017, 15032, IntReg::EIE1, 0x08},
    {"CP0 Falling", 15016, 15030, IntReg::EIE1, 0x10},
    {"CP0 Rising", 15022, 15025, IntReg::EIE1, 0x20},
    {"CP1 Falling", 15021, 15026, IntReg::EIE1, 0x40, true},
    {"CP1 Rising", 15039, 15027, IntReg::EIE1, 0x80, true},
    {"Timer 3", 15011, 15036, IntReg::EIE2, 0x01},
    {.name = "ADINT", .enableId = 15020, .priorityId = 15029, .reg = IntReg::EIE2, .mask = 0x02,
     .priorityText = "Set AD0INT Priority High"},
    {.name = "EX4", .enableId = 15138, .priorityId = 15142, .reg = IntReg::EIE2, .mask = 0x04,
     .priorityText = "Set PX4 Priority High"},
    {.name = "EX5", .enableId = 15136, .priorityId = 15140, .reg = IntReg::EIE2, .mask = 0x08,
     .priorityText = "Set PX5 Priority High"},
    {.name = "EX6", .enableId = 15000, .priorityId = 15002, .reg = IntReg::EIE2, .mask = 0x10,
     .priorityText = "Set PX6 Priority High"},
    {.name = "EX7", .enableId = 15001, .priorityId = 15003, .reg = IntReg::EIE2, .mask = 0x20,
     .priorityText = "Set PX7 Priority High"},
    {"XTLVLD", 15004, 15004, IntReg::EIE2, 0x80},
};

// The priority page has the enable page's groups in their columns, from its top.
constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {15007}},
    {"UART Interrupt", "UART Interrupt Priority", 1, {15014}},
    {"SPI Interrupt", "SPI Interrupt Priority", 1, {15015}},
    {"SMBus Interrupt", "SMBus Interrupt Priority", 1, {15018}},
    {"Comparator Interrupts", "Comparator Interrupt Priorities", 1, {15016, 15022, 15021, 15039}},
    {"PCA Interrupt", "PCA Interrupt Priority", 1, {15017}},
    {"Oscillator Interrupt", "Oscillator Interrupt Priority", 1, {15004}},
    {"Timer Interrupts", "Timer Interrupt Priorities", 2, {15008, 15009, 15010, 15011}},
    {"External Interrupts", "External Interrupt Priorities", 2, {15012, 15013, 15138, 15136, 15000, 15001}},
    {"ADC Interrupts", "ADC Interrupt Priorities", 2, {15020, 15019}},
};

// Package group C has no comparator 1: its boxes are hidden, their bits stay as they are.
bool LacksComparator1(int deviceId) { return PackageOf(deviceId) == Package::C; }

// The positions follow the record order IE, IP, EIE1, EIE2, EIP1, EIP2, so an enable register and
// its priority register are two apart for the extended pairs but adjacent for IE and IP.
// hidesOptional is asked with the device id and covers the rows flagged optional.
const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 15005,
    .priorityDialog = 15006,
    .int01Dialog = 0,
    .enableCy = 300,
    .sources = kSources,
    .groups = kGroups,
    .ip = 1,
    .eie1 = 2,
    .eip1 = 4,
    .eie2 = 3,
    .eip2 = 5,
    .it01cf = -1,
    .ie = 0,
    .hidesOptional = LacksComparator1,
    .priorityCy = 300,
    .previewCy = 50,
};

void RunInterrupts(CDeviceView& view) {
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage>(view, kInterrupts);
}

void AddTemplates(CResourceModule& module) { pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_SOLVEK_INTERRUPTS, &RunInterrupts},
    {Registry(), &AddTemplates},
};

} // namespace

// The boolean picks the side: false binds the enable boxes, true the priority boxes.
IMPLEMENT_FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage, kInterruptsBinding, false, kContext)

IMPLEMENT_FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage, kInterruptsBinding, true, kContext)

INT_PTR RunNestedInterrupts(Periph* interruptPeriph) {
    return pages::RunNestedInterruptsSheet<CIntEnablePropPage, CIntPriorityPropPage>(interruptPeriph, kInterrupts);
}

} // namespace solvek
