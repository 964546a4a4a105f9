#include "InterruptPages.h"

#include "Context.h"
#include "DravikDocs.h"
#include "DravikView.h"

namespace dravik {

namespace {

using pages::IntReg;

// "Enable <name> Interrupt" / "Set <name> Priority High" throughout; the ADC boxes are hidden on
// the parts without an ADC; the port-match interrupt is EIE1/EIP1 bit 1.
constexpr pages::InterruptSource kSources[] = {
    {.name = nullptr, .enableId = 9141, .priorityId = 0, .reg = IntReg::IE, .mask = 0x80,
     .enableText = "Enable All Interrupts   (If not checked, all interrupts are ignored)"},
    {"/INT0", 9146, 9164, IntReg::IE, 0x01},
    {"Timer 0", 9142, 9168, IntReg::IE, 0x02},
    {"/INT1", 9147, 9163, IntReg::IE, 0x04},
    {"Timer 1", 9143, 9167, IntReg::IE, 0x08},
    {"UART0", 9148, 9155, IntReg::IE, 0x10},
    {"Timer 2", 9144, 9166, IntReg::IE, 0x20},
    {"SPI0", 9149, 9157, IntReg::IE, 0x40},
    {"SMB0", 9152, 9159, IntReg::EIE1, 0x01},
    {"Port Match", 9156, 9170, IntReg::EIE1, 0x02},
    {"AD0WINT", 9153, 9161, IntReg::EIE1, 0x04, true},
    {"AD0INT", 9154, 9160, IntReg::EIE1, 0x08, true},
    {"PCA0", 9151, 9162, IntReg::EIE1, 0x10},
    {"CP0", 9150, 9158, IntReg::EIE1, 0x20},
    {"Timer 3", 9145, 9165, IntReg::EIE1, 0x80},
};

constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {9141}},
    {"Timers", "Timer Priorities", 1, {9142, 9143, 9144, 9145}},
    {"External Interrupts", "External Interrupt Priorities", 1, {9146, 9147}},
    {"Serial Interfaces", "Serial Interface Priorities", 1, {9148, 9149, 9152}},
    {"ADC Conversion Complete Interrupts", "ADC Interrupt Priority", 2, {9154}, 9326, 9328},
    {"Window Comparison ADC Interrupts", "Window Comparison Interrupt Priority", 2, {9153}, 9327, 9330},
    {"Comparator", "Comparator Priority", 2, {9150}},
    {"PCA0", "PCA0 Priority", 2, {9151}},
    {"Port Match Interrupts", "Port Match Interrupt Priority", 2, {9156}, 9329, 9331},
};

bool LacksAdc(int deviceId) { return !PartHasAdc(deviceId); }

// The ADC group boxes go with their boxes.
constexpr UINT kAdcGroups[] = {9326, 9327, 9328, 9330};
constexpr pages::PartVariant kVariants[] = {{LacksAdc, kAdcGroups, {}}};

// IE, IP, EIE1, EIP1, IT01CF at 0 to 4.
const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 9036,
    .priorityDialog = 9038,
    .int01Dialog = 9040,
    .enableCy = 320,
    .sources = kSources,
    .groups = kGroups,
    .ip = 1,
    .eie1 = 2,
    .eip1 = 3,
    .eie2 = -1,
    .eip2 = -1,
    .it01cf = 4,
    .ie = 0,
    .int0Low = 9169,
    .int0High = 9171,
    .int1Low = 9172,
    .int1High = 9173,
    .int0Pin = 9252,
    .int1Pin = 9254,
    .int0PortIO = 9223,
    .int1PortIO = 9221,
    .hidesOptional = LacksAdc,
    .priorityCy = 320,
    .int01Cy = 300,
    .variants = kVariants,
    .pinButtonsBelow = true,
};

void RunInterrupts(CDeviceView& view) {
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage, CInt01ConfigPropPage>(view, kInterrupts);
}

void AddTemplates(CResourceModule& module) { pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_DRAVIK_INTERRUPTS, &RunInterrupts},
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

} // namespace dravik
