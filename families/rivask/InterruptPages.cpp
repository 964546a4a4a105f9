#include "InterruptPages.h"

#include "Context.h"
#include "RivaskDocs.h"
#include "RivaskView.h"

namespace rivask {

using pages::CInt01ConfigPage;
using pages::CInterruptBoxesPage;
using pages::IntReg;

namespace {

constexpr pages::InterruptSource kSources[] = {
    {nullptr, 18228, 0, IntReg::IE, 0x80},
    {"SPI0", 18236, 18245, IntReg::IE, 0x40},
    {"Timer 2", 18231, 18254, IntReg::IE, 0x20},
    {"UART0", 18235, 18243, IntReg::IE, 0x10},
    {"Timer 1", 18230, 18255, IntReg::IE, 0x08},
    {"/INT1", 18234, 18251, IntReg::IE, 0x04},
    {"Timer 0", 18229, 18256, IntReg::IE, 0x02},
    {"/INT0", 18233, 18252, IntReg::IE, 0x01},
    {"LIN0", 18240, 18249, IntReg::EIE1, 0x80},
    {"Timer 3", 18232, 18253, IntReg::EIE1, 0x40},
    {"CP1", 18242, 18257, IntReg::EIE1, 0x20},
    {"CP0", 18237, 18246, IntReg::EIE1, 0x10},
    {"PCA0", 18238, 18250, IntReg::EIE1, 0x08},
    {"AD0INT", 18241, 18248, IntReg::EIE1, 0x04},
    {"AD0WINT", 18244, 18258, IntReg::EIE1, 0x02},
    {"SMB0", 18239, 18247, IntReg::EIE1, 0x01},
    {"Port Match", 18263, 18226, IntReg::EIE2, 0x04},
    {"Voltage Regulator", 18264, 18227, IntReg::EIE2, 0x01},
};

bool HasLin(int deviceId) { return PartHasLin(deviceId) != 0; }

// The LIN group is disabled on the parts without LIN0 (its box still shows its bit).
constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {18228}},
    {"Timer Interrupts", "Timer Interrupt Priorities", 1, {18229, 18230, 18231, 18232, 18233, 18234}},
    {"UART Interrupts", "UART Interrupt Priority", 1, {18235}},
    {"SPI Interrupts", "SPI Interrupt Priority", 1, {18236}},
    {"Comparator Interrupts", "Comparator Interrupt Priority", 1, {18237, 18242}},
    {"SMBus Interrupts", "SMBus Interrupt Priority", 1, {18239}},
    {"ADC Conversion Complete Interrupts", "ADC Conversion Complete Interrupt Priority", 2, {18241}},
    {"Window Comparison ADC Interrupts", "Window Comparison ADC Interrupt Priority", 2, {18244}},
    {"PCA Interrupts", "PCA Interrupt Priority", 2, {18238}},
    {.enableCaption = "LIN Interrupts",
     .priorityCaption = "LIN Interrupt Priority",
     .column = 2,
     .sources = {18240},
     .enableGroupId = 18582,
     .priorityGroupId = 18583,
     .present = HasLin},
    {"Port Match Interrupts", "Port Match Interrupt Priority", 2, {18263}},
    {"Voltage Regulator Interrupts", "Voltage Regulator Interrupt Priority", 2, {18264}},
};

// Both pin lists name P1.0 to P1.7, each with its "Configure Port I/O" button below it.
const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 18012,
    .priorityDialog = 18013,
    .int01Dialog = 18014,
    .enableCy = 316,
    .sources = kSources,
    .groups = kGroups,
    .int0Low = 18265,
    .int0High = 18266,
    .int1Low = 18267,
    .int1High = 18268,
    .int0Pin = 18261,
    .int1Pin = 18262,
    .int0PortIO = 18259,
    .int1PortIO = 18260,
    .priorityCy = 316,
    .int01Cy = 316,
    .previewCy = 56,
    .pinPort = '1',
    .pinButtonsBelow = true,
};

void RunInterrupts(CDeviceView& view) {
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage, CInt01ConfigPropPage>(view, kInterrupts);
}

void AddTemplates(CResourceModule& module) { pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_RIVASK_INTERRUPTS, &RunInterrupts},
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

} // namespace rivask
