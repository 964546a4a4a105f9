#include "InterruptPages.h"

#include "Context.h"
#include "YelvikDocs.h"
#include "YelvikView.h"

namespace yelvik {

namespace {

using pages::IntReg;

// "Enable <name> Interrupt" / "Set <name> Priority High" throughout.
constexpr pages::InterruptSource kSources[] = {
    {.name = nullptr, .enableId = 13161, .priorityId = 0, .reg = IntReg::IE, .mask = 0x80,
     .enableText = "Enable All Interrupts   (If not checked, all interrupts are ignored)"},
    {"/INT0", 13166, 13184, IntReg::IE, 0x01},
    {"Timer 0", 13162, 13188, IntReg::IE, 0x02},
    {"/INT1", 13167, 13183, IntReg::IE, 0x04},
    {"Timer 1", 13163, 13187, IntReg::IE, 0x08},
    {"UART0", 13168, 13176, IntReg::IE, 0x10},
    {"Timer 2", 13164, 13186, IntReg::IE, 0x20},
    {"SPI0", 13169, 13177, IntReg::IE, 0x40},
    {"SMB0", 13172, 13179, IntReg::EIE1, 0x01},
    {"Real Time Clock", 13414, 13100, IntReg::EIE1, 0x02},
    {"AD0WINT", 13173, 13181, IntReg::EIE1, 0x04},
    {"AD0INT", 13174, 13180, IntReg::EIE1, 0x08},
    {"PCA0", 13171, 13182, IntReg::EIE1, 0x10},
    {"CP0", 13170, 13178, IntReg::EIE1, 0x20},
    {"CP1", 13175, 13189, IntReg::EIE1, 0x40},
    {"Timer 3", 13165, 13185, IntReg::EIE1, 0x80},
    {"Voltage Regulator", 13415, 13102, IntReg::EIE2, 0x01},
    {"Port Match", 13413, 13101, IntReg::EIE2, 0x02},
};

constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {13161}},
    {"Timers", "Timer Priorities", 1, {13162, 13163, 13164, 13165}},
    {"External Interrupts", "External Interrupt Priorities", 1, {13166, 13167}},
    {"Serial Interfaces", "Serial Interface Priorities", 1, {13168, 13169, 13172}},
    {"Port Match", "Port Match Priority", 1, {13413}},
    {"ADC0", "ADC0 Priorities", 2, {13174, 13173}},
    {"Comparators", "Comparator Priorities", 2, {13170, 13175}},
    {"PCA0", "PCA0 Priority", 2, {13171}},
    {"Real Time Clock", "Real Time Clock Priority", 2, {13414}},
    {"Voltage Regulator", "Voltage Regulator Priority", 2, {13415}},
};

// IP, EIE1, EIP1, EIE2, EIP2, IT01CF and IE at positions 0 to 6; /INT0 and /INT1 on P0.0 to
// P0.7, each "Configure Port I/O" under its pin list.
const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 13015,
    .priorityDialog = 13016,
    .int01Dialog = 13029,
    .enableCy = 300,
    .sources = kSources,
    .groups = kGroups,
    .int0Low = 13505,
    .int0High = 13506,
    .int1Low = 13507,
    .int1High = 13508,
    .int0Pin = 13309,
    .int1Pin = 13313,
    .int0PortIO = 13233,
    .int1PortIO = 13235,
    .priorityCy = 300,
    .int01Cy = 300,
    .pinButtonsBelow = true,
};

void RunInterrupts(CDeviceView& view) {
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage, CInt01ConfigPropPage>(view, kInterrupts);
}

void AddTemplates(CResourceModule& module) { pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_YELVIK_INTERRUPTS, &RunInterrupts},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage, kInterruptsBinding, false, kContext)

IMPLEMENT_FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage, kInterruptsBinding, true, kContext)

IMPLEMENT_FAMILY_CLASS(CInt01ConfigPropPage, CInt01ConfigPage, kInterruptsBinding, kContext)

INT_PTR RunNestedInterrupts(Periph* interruptPeriph) {
    return pages::RunNestedInterruptsSheet<CIntEnablePropPage, CIntPriorityPropPage>(interruptPeriph, kInterrupts);
}

INT_PTR RunNestedInt01Config(Periph* interruptPeriph) {
    return pages::RunNestedInt01Sheet<CInt01ConfigPropPage>(interruptPeriph, kInterrupts);
}

} // namespace yelvik
