/*
 * Describes the interrupt sources once and derives the enable page, the priority page and the
 * /INT0 and /INT1 page from that description. The source table gives register and mask, the group
 * table arranges the same sources in boxes, and the binding joins both with the register
 * positions. The pages open from the menu on the device view, or nested from another page on an
 * interrupt record that the caller passes in.
 */
#include "InterruptPages.h"

#include "Context.h"
#include "ForskDocs.h"
#include "ForskView.h"

namespace forsk {

namespace {

using pages::IntReg;

// "Enable <name> Interrupt" / "Set <name> Priority High" throughout.
constexpr pages::InterruptSource kSources[] = {
    {.name = nullptr, .enableId = 12104, .priorityId = 0, .reg = IntReg::IE, .mask = 0x80,
     .enableText = "Enable All Interrupts   (If not checked, all interrupts are ignored)"},
    {"/INT0", 12109, 12124, IntReg::IE, 0x01},
    {"Timer 0", 12105, 12128, IntReg::IE, 0x02},
    {"/INT1", 12110, 12123, IntReg::IE, 0x04},
    {"Timer 1", 12106, 12127, IntReg::IE, 0x08},
    {"UART0", 12111, 12117, IntReg::IE, 0x10},
    {"Timer 2", 12107, 12126, IntReg::IE, 0x20},
    {"SPI0", 12112, 12118, IntReg::IE, 0x40},
    {"SMB0", 12115, 12120, IntReg::EIE1, 0x01},
    {"AD0INT", 12116, 12121, IntReg::EIE1, 0x08},
    {"PCA0", 12114, 12122, IntReg::EIE1, 0x10},
    {"CP0", 12113, 12119, IntReg::EIE1, 0x20},
    {"Timer 3", 12108, 12125, IntReg::EIE1, 0x80},
};

// The ids in braces are enable ids from kSources, for the priority groups too, and each source
// stands in exactly one group. The global enable has no priority, hence the null title here and
// the priorityId 0 there.
constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {12104}},
    {"Timers", "Timer Priorities", 1, {12105, 12106, 12107, 12108}},
    {"External Interrupts", "External Interrupt Priorities", 1, {12109, 12110}},
    {"Serial Interfaces", "Serial Interface Priorities", 2, {12111, 12112, 12115}},
    {"ADC0", "ADC0 Priority", 2, {12116}},
    {"Comparator", "Comparator Priority", 2, {12113}},
    {"PCA0", "PCA0 Priority", 2, {12114}},
};

// IP, EIE1, EIP1, IT01CF, IE at 0 to 4; the /INT0 and /INT1 pins on port 0.
const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 12369,
    .priorityDialog = 12372,
    .int01Dialog = 12375,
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
    .int0Low = 12129,
    .int0High = 12130,
    .int1Low = 12131,
    .int1High = 12132,
    .int0Pin = 12260,
    .int1Pin = 12263,
    .int0PortIO = 12188,
    .int1PortIO = 12190,
    .priorityCy = 300,
    .int01Cy = 300,
    .pinButtonsBelow = true,
};

// The menu sheet has all three pages; the nested sheets below split them, boxes in one and pins in
// the other.
void RunInterrupts(CDeviceView& view) {
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage, CInt01ConfigPropPage>(view, kInterrupts);
}

void AddTemplates(CResourceModule& module) { pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview); }

// Constructing the entries registers them, so the array needs no other use.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_FORSK_INTERRUPTS, &RunInterrupts},
    {Registry(), &AddTemplates},
};

} // namespace

// Enable and priority pages share one engine class and one binding; the flag false selects the
// enable boxes, true the priority boxes.
IMPLEMENT_FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage, kInterruptsBinding, false, kContext)

IMPLEMENT_FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage, kInterruptsBinding, true, kContext)

IMPLEMENT_FAMILY_CLASS(CInt01ConfigPropPage, CInt01ConfigPage, kInterruptsBinding, kContext)

INT_PTR RunNestedInterrupts(Periph* interruptPeriph) {
    // Works on the caller's record instead of a view and hands the sheet's result back. kContext
    // carries this function's address, which is how other pages reach it without including these
    // classes.
    return pages::RunNestedInterruptsSheet<CIntEnablePropPage, CIntPriorityPropPage>(interruptPeriph, kInterrupts);
}

INT_PTR RunNestedInt01Config(Periph* interruptPeriph) {
    // Opens the pin page alone, for callers concerned only with /INT0 and /INT1.
    return pages::RunNestedInt01Sheet<CInt01ConfigPropPage>(interruptPeriph, kInterrupts);
}

} // namespace forsk
