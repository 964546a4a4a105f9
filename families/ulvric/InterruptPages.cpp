#include "InterruptPages.h"

#include "Context.h"
#include "UlvricDocs.h"
#include "UlvricView.h"

namespace ulvric {

namespace {

using pages::IntReg;

// "Enable <name> Interrupt" / "Set <name> Priority High" throughout.
constexpr pages::InterruptSource kSources[] = {
    {.name = nullptr, .enableId = 12523, .priorityId = 0, .reg = IntReg::IE, .mask = 0x80,
     .enableText = "Enable All Interrupts   (If not checked, all interrupts are ignored)"},
    {"/INT0", 12527, 12542, IntReg::IE, 0x01},
    {"Timer 0", 12524, 12545, IntReg::IE, 0x02},
    {"/INT1", 12528, 12541, IntReg::IE, 0x04},
    {"Timer 1", 12525, 12544, IntReg::IE, 0x08},
    {"UART0", 12529, 12535, IntReg::IE, 0x10},
    {"Timer 2", 12526, 12543, IntReg::IE, 0x20},
    {"SPI0", 12532, 12537, IntReg::IE, 0x40},
    {"AD0WINT", 12533, 12539, IntReg::EIE1, 0x01},
    {"AD0INT", 12534, 12538, IntReg::EIE1, 0x02},
    {"PCA0", 12531, 12540, IntReg::EIE1, 0x04},
    {"CP0 Falling", 12554, 12555, IntReg::EIE1, 0x08},
    {"CP0 Rising", 12530, 12536, IntReg::EIE1, 0x10},
    {"LIN", 12659, 12660, IntReg::EIE1, 0x20},
    {"Voltage Regulator", 12655, 12658, IntReg::EIE1, 0x40},
    {"Port Match", 12656, 12657, IntReg::EIE1, 0x80},
};

bool HasLin(int deviceId) { return PartHasLin(deviceId) != 0; }

// The LIN group and its box are disabled on the parts without LIN.
constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {12523}},
    {"Timers", "Timer Priorities", 1, {12524, 12525, 12526}},
    {"External Interrupts", "External Interrupt Priorities", 1, {12527, 12528}},
    {"Serial Interfaces", "Serial Interface Priorities", 1, {12529, 12532}},
    {"Port Match", "Port Match Priority", 1, {12656}},
    {"ADC0", "ADC0 Priorities", 2, {12534, 12533}},
    {"Comparator 0", "Comparator 0 Priorities", 2, {12530, 12554}},
    {"PCA0", "PCA0 Priority", 2, {12531}},
    {"Voltage Regulator", "Voltage Regulator Priority", 2, {12655}},
    {.enableCaption = "LIN Interrupts", .priorityCaption = "LIN Interrupt Priority", .column = 2, .sources = {12659},
     .enableGroupId = 12913, .priorityGroupId = 12914, .present = HasLin},
};

// P0.0 to P0.5 on the six-pin packages, to P0.7 on the others.
int PinCount(int deviceId) { return IsSixPinPart(deviceId) ? 6 : 8; }

const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 12556,
    .priorityDialog = 12557,
    .int01Dialog = 12558,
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
    .int0Low = 12546,
    .int0High = 12547,
    .int1Low = 12548,
    .int1High = 12549,
    .int0Pin = 12552,
    .int1Pin = 12553,
    .int0PortIO = 12551,
    .int1PortIO = 12550,
    .pinCount = PinCount,
    .priorityCy = 300,
    .int01Cy = 300,
    .pinButtonsBelow = true,
};

void RunInterrupts(CDeviceView& view) {
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage, CInt01ConfigPropPage>(view, kInterrupts);
}

void AddTemplates(CResourceModule& module) { pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ULVRIC_INTERRUPTS, &RunInterrupts},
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

} // namespace ulvric
