#include "InterruptPages.h"

#include "Context.h"
#include "DunmarDocs.h"
#include "DunmarView.h"

namespace dunmar {

namespace {

using pages::IntReg;

constexpr pages::InterruptSource kSources[] = {
    {nullptr, 19077, 0, IntReg::IE, 0x80},
    {"SPI0", 19085, 19094, IntReg::IE, 0x40},
    {"Timer 2", 19080, 19104, IntReg::IE, 0x20},
    {"UART0", 19084, 19092, IntReg::IE, 0x10},
    {"Timer 1", 19079, 19105, IntReg::IE, 0x08},
    {"/INT1", 19083, 19101, IntReg::IE, 0x04},
    {"Timer 0", 19078, 19106, IntReg::IE, 0x02},
    {"/INT0", 19082, 19102, IntReg::IE, 0x01},
    {"LIN0", 19089, 19099, IntReg::EIE1, 0x80},
    {"Timer 3", 19081, 19103, IntReg::EIE1, 0x40},
    {"CP1", 19091, 19107, IntReg::EIE1, 0x20},
    {"CP0", 19086, 19096, IntReg::EIE1, 0x10},
    {"PCA0", 19087, 19100, IntReg::EIE1, 0x08},
    {"AD0INT", 19090, 19098, IntReg::EIE1, 0x04},
    {"AD0WINT", 19093, 19108, IntReg::EIE1, 0x02},
    {"SMB0", 19088, 19097, IntReg::EIE1, 0x01},
    {"Port Match", 19114, 19075, IntReg::EIE2, 0x04},
    {"CAN0", 19095, 19109, IntReg::EIE2, 0x02},
    {"Voltage Regulator", 19115, 19076, IntReg::EIE2, 0x01},
};

constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {19077}},
    {"Timer Interrupts", "Timer Interrupt Priorities", 1, {19078, 19079, 19080, 19081, 19082, 19083}},
    {"UART Interrupts", "UART Interrupt Priority", 1, {19084}},
    {"SPI Interrupts", "SPI Interrupt Priority", 1, {19085}},
    {"Comparator Interrupts", "Comparator Interrupt Priority", 1, {19086, 19091}},
    {"SMBus Interrupts", "SMBus Interrupt Priority", 1, {19088}},
    {"ADC Conversion Complete Interrupts", "ADC Conversion Complete Interrupt Priority", 2, {19090}},
    {"Window Comparison ADC Interrupts", "Window Comparison ADC Interrupt Priority", 2, {19093}},
    {"PCA Interrupts", "PCA Interrupt Priority", 2, {19087}},
    {.enableCaption = "LIN Interrupts",
     .priorityCaption = "LIN Interrupt Priority",
     .column = 2,
     .sources = {19089},
     .enableGroupId = 19645,
     .priorityGroupId = 19647,
     .present = HasLIN},
    {.enableCaption = "CAN Interrupts",
     .priorityCaption = "CAN Interrupt Priority",
     .column = 2,
     .sources = {19095},
     .enableGroupId = 19646,
     .priorityGroupId = 19648,
     .present = HasCAN},
    {"Port Match Interrupts", "Port Match Interrupt Priority", 2, {19114}},
    {"Voltage Regulator Interrupts", "Voltage Regulator Interrupt Priority", 2, {19115}},
};

// IT01CF's page switches come from the register table; no page rewrites them.
const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 19072,
    .priorityDialog = 19073,
    .int01Dialog = 19074,
    .enableCy = 316,
    .sources = kSources,
    .groups = kGroups,
    .int0Low = 19116,
    .int0High = 19117,
    .int1Low = 19118,
    .int1High = 19119,
    .int0Pin = 19112,
    .int1Pin = 19113,
    .int0PortIO = 19111,
    .int1PortIO = 19110,
    .priorityCy = 316,
    .int01Cy = 316,
    .previewCy = 56,
    .pinPort = '1',
};

void RunInterrupts(CDeviceView& view) {
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage, CInt01ConfigPropPage>(view, kInterrupts);
}

void AddTemplates(CResourceModule& module) { pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_DUNMAR_INTERRUPTS, &RunInterrupts},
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

} // namespace dunmar
