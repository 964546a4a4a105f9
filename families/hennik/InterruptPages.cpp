#include "InterruptPages.h"

#include "Context.h"
#include "HennikDocs.h"
#include "HennikView.h"

namespace hennik {

namespace {

using pages::IntReg;

// "Enable <name> Interrupt" / "Set <name> Priority High" throughout; USB on EIE1 bit 1, VBUS on
// EIE2 bit 0.
constexpr pages::InterruptSource kSources[] = {
    {.name = nullptr, .enableId = 8603, .priorityId = 0, .reg = IntReg::IE, .mask = 0x80,
     .enableText = "Enable All Interrupts   (If not checked, all interrupts are ignored)"},
    {"/INT0", 8608, 8626, IntReg::IE, 0x01},
    {"Timer 0", 8604, 8630, IntReg::IE, 0x02},
    {"/INT1", 8609, 8625, IntReg::IE, 0x04},
    {"Timer 1", 8605, 8629, IntReg::IE, 0x08},
    {"UART0", 8610, 8617, IntReg::IE, 0x10},
    {"Timer 2", 8606, 8628, IntReg::IE, 0x20},
    {"SPI0", 8611, 8619, IntReg::IE, 0x40},
    {"SMB0", 8614, 8621, IntReg::EIE1, 0x01},
    {.name = "USB", .enableId = 8879, .priorityId = 8881, .reg = IntReg::EIE1, .mask = 0x02,
     .enableText = "Enable USB Interrupts"},
    {"AD0WINT", 8615, 8623, IntReg::EIE1, 0x04},
    {"AD0INT", 8616, 8622, IntReg::EIE1, 0x08},
    {"PCA0", 8613, 8624, IntReg::EIE1, 0x10},
    {"CP0", 8612, 8620, IntReg::EIE1, 0x20},
    {"CP1", 8618, 8631, IntReg::EIE1, 0x40},
    {"Timer 3", 8607, 8627, IntReg::EIE1, 0x80},
    {.name = "VBUS", .enableId = 8880, .priorityId = 8882, .reg = IntReg::EIE2, .mask = 0x01,
     .enableText = "Enable VBUS Interrupts"},
};

constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {8603}},
    {"Timer Interrupts", "Timer Interrupt Priorities", 1, {8604, 8605, 8606, 8607, 8608, 8609}},
    {"UART Interrupts", "UART Interrupt Priority", 1, {8610}},
    {"SPI Interrupts", "SPI Interrupt Priority", 1, {8611}},
    {"SMBus Interrupts", "SMBus Interrupt Priority", 1, {8614}},
    {"ADC Interrupts", "ADC Interrupt Priorities", 2, {8616, 8615}},
    {"PCA Interrupts", "PCA Interrupt Priority", 2, {8613}},
    {"Comparator Interrupts", "Comparator Interrupt Priorities", 2, {8612, 8618}},
    {"USB Interrupts", "USB Interrupt Priorities", 2, {8879, 8880}},
};

// IP, EIE1, EIP1, EIE2, EIP2, IT01CF and IE at positions 0 to 6; /INT0 and /INT1 on P0.0 to P0.7.
// The INT0/INT1 dialog's control ids are this module's own choice.
const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 8901,
    .priorityDialog = 8902,
    .int01Dialog = 8903,
    .enableCy = 320,
    .sources = kSources,
    .groups = kGroups,
    .int0Low = 9030,
    .int0High = 9031,
    .int1Low = 9032,
    .int1High = 9033,
    .int0Pin = 9034,
    .int1Pin = 9035,
    .int0PortIO = 9036,
    .int1PortIO = 8696,
    .priorityCy = 320,
    .int01Cy = 300,
};

void RunInterrupts(CDeviceView& view) {
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage, CInt01ConfigPropPage>(view, kInterrupts);
}

void AddTemplates(CResourceModule& module) { pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_HENNIK_INTERRUPTS, &RunInterrupts},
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

} // namespace hennik
