/*
 * Describes the interrupt enable, priority and external-pin pages as data and hooks them to the
 * menu command. One table ties controls to register bits, a second arranges those controls in
 * captioned boxes, and a binding joins both with the dialog numbers. The page classes at the end
 * take their behaviour from shared bases and differ in the binding arguments they pass. Other
 * pages reach the same sheets through the two nested runners, which work on a record handed in by
 * the caller.
 */
#include "InterruptPages.h"

#include "Context.h"
#include "ErwoldDocs.h"
#include "ErwoldView.h"

namespace erwold {

namespace {

using pages::IntReg;

// A row gives the caption, the enable control, the priority control, the register and its bit. The
// first row is the global enable: it has no caption and 0 for the priority control. After it the
// rows follow register and bit order, IE from 0x01 to 0x40, then EIE1 and EIE2 from 0x01 to 0x80,
// which makes a skipped or doubled mask easy to spot.
constexpr pages::InterruptSource kSources[] = {
    {nullptr, 7065, 0, IntReg::IE, 0x80},
    {"/INT0", 7115, 7116, IntReg::IE, 0x01},
    {"Timer 0", 7249, 7250, IntReg::IE, 0x02},
    {"/INT1", 7117, 7118, IntReg::IE, 0x04},
    {"Timer 1", 7251, 7252, IntReg::IE, 0x08},
    {"UART0", 7271, 7273, IntReg::IE, 0x10},
    {"Timer 2", 7253, 7255, IntReg::IE, 0x20},
    {"SPI0", 7246, 7247, IntReg::IE, 0x40},
    {"SMB0", 7242, 7243, IntReg::EIE1, 0x01},
    {"AD0WINT", 7027, 7028, IntReg::EIE1, 0x02},
    {"AD0INT", 7025, 7026, IntReg::EIE1, 0x04},
    {"PCA0", 7168, 7169, IntReg::EIE1, 0x08},
    {"CP0", 7084, 7085, IntReg::EIE1, 0x10},
    {"CP1", 7088, 7089, IntReg::EIE1, 0x20},
    {"Timer 3", 7256, 7258, IntReg::EIE1, 0x40},
    {"LIN0", 7121, 7122, IntReg::EIE1, 0x80},
    {"Voltage Regulator", 7281, 7282, IntReg::EIE2, 0x01},
    {"CAN0", 7067, 7068, IntReg::EIE2, 0x02},
    {"Port Match", 7204, 7205, IntReg::EIE2, 0x04},
    {"UART1", 7278, 7279, IntReg::EIE2, 0x08},
    {"PCA1", 7170, 7171, IntReg::EIE2, 0x10},
    {"CP2", 7092, 7093, IntReg::EIE2, 0x20},
    {"Timer 4", 7259, 7260, IntReg::EIE2, 0x40},
    {"Timer 5", 7261, 7262, IntReg::EIE2, 0x80},
};

// Sources are named by their enable control, the second column of kSources, so 7271 under UART
// means the UART0 row. All 24 rows appear in exactly one group; a source added above needs a place
// here too. /INT0 and /INT1 are listed with the timers. The LIN and CAN groups carry a device test
// and group ids of their own, because they apply to the parts that IsCanLinDevice accepts.
constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {7065}},
    {"Timer Interrupts", "Timer Interrupt Priorities", 1, {7115, 7117, 7249, 7251, 7253, 7256, 7259, 7261}},
    {"UART Interrupts", "UART Interrupt Priority", 1, {7271, 7278}},
    {"SPI Interrupts", "SPI Interrupt Priority", 1, {7246}},
    {"SMBus Interrupts", "SMBus Interrupt Priority", 1, {7242}},
    {"PCA Interrupts", "PCA Interrupt Priority", 1, {7168, 7170}},
    {"Comparator Interrupts", "Comparator Interrupt Priority", 2, {7084, 7088, 7092}},
    {"ADC Conversion Complete Interrupts", "ADC Conversion Complete Interrupt Priority", 2, {7025}},
    {"Window Comparison ADC Interrupts", "Window Comparison ADC Interrupt Priority", 2, {7027}},
    {.enableCaption = "LIN Interrupts",
     .priorityCaption = "LIN Interrupt Priority",
     .column = 2,
     .sources = {7121},
     .enableGroupId = 7728,
     .priorityGroupId = 7730,
     .present = IsCanLinDevice},
    {.enableCaption = "CAN Interrupts",
     .priorityCaption = "CAN Interrupt Priority",
     .column = 2,
     .sources = {7067},
     .enableGroupId = 7729,
     .priorityGroupId = 7731,
     .present = IsCanLinDevice},
    {"Port Match Interrupts", "Port Match Interrupt Priority", 2, {7204}},
    {"Voltage Regulator Interrupts", "Voltage Regulator Interrupt Priority", 2, {7281}},
};

// IT01CF's page switches come from the register table; no page rewrites them.
const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 7451,
    .priorityDialog = 7452,
    .int01Dialog = 7450,
    .enableCy = 355,
    .sources = kSources,
    .groups = kGroups,
    .int0Low = 7346,
    .int0High = 7347,
    .int1Low = 7350,
    .int1High = 7351,
    .int0Pin = 7283,
    .int1Pin = 7284,
    .int0PortIO = 7018,
    .int1PortIO = 7017,
    .priorityCy = 355,
    .int01Cy = 355,
    .previewCy = 56,
    .pinPort = '1',
};

void RunInterrupts(CDeviceView& view) {
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage, CInt01ConfigPropPage>(view, kInterrupts);
}

void AddTemplates(CResourceModule& module) { pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview); }

// Built during static initialization. Registry() holds its object in a function-local static, so
// the registry exists by then whichever source file is initialized first.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ERWOLD_INTERRUPTS, &RunInterrupts},
    {Registry(), &AddTemplates},
};

} // namespace

// Enable and priority boxes share one base class and one binding; the flag, false here and true
// for the priority page, tells them apart.
IMPLEMENT_FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage, kInterruptsBinding, false, kContext)

IMPLEMENT_FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage, kInterruptsBinding, true, kContext)

IMPLEMENT_FAMILY_CLASS(CInt01ConfigPropPage, CInt01ConfigPage, kInterruptsBinding, kContext)

INT_PTR RunNestedInterrupts(Periph* interruptPeriph) {
    // Takes the caller's interrupt record instead of a view, and leaves out the /INT0 and /INT1
    // pin page, which has its own runner below.
    return pages::RunNestedInterruptsSheet<CIntEnablePropPage, CIntPriorityPropPage>(interruptPeriph, kInterrupts);
}

INT_PTR RunNestedInt01Config(Periph* interruptPeriph) {
    return pages::RunNestedInt01Sheet<CInt01ConfigPropPage>(interruptPeriph, kInterrupts);
}

} // namespace erwold
