#include "InterruptPages.h"

#include "Context.h"
#include "HelvikDocs.h"
#include "HelvikView.h"

namespace helvik {

using pages::CInt01ConfigPage;
using pages::CInterruptBoxesPage;
using pages::IntReg;

namespace {

constexpr pages::InterruptSource kSources[] = {
    {nullptr, 14066, 0, IntReg::IE, 0x80},
    {"SPI0", 14074, 14083, IntReg::IE, 0x40},
    {"Timer 2", 14069, 14093, IntReg::IE, 0x20},
    {"UART0", 14073, 14081, IntReg::IE, 0x10},
    {"Timer 1", 14068, 14094, IntReg::IE, 0x08},
    {"/INT1", 14072, 14090, IntReg::IE, 0x04},
    {"Timer 0", 14067, 14095, IntReg::IE, 0x02},
    {"/INT0", 14071, 14091, IntReg::IE, 0x01},
    {"LIN0", 14078, 14088, IntReg::EIE1, 0x80},
    {"Timer 3", 14070, 14092, IntReg::EIE1, 0x40},
    {"CP1", 14080, 14096, IntReg::EIE1, 0x20},
    {"CP0", 14075, 14085, IntReg::EIE1, 0x10},
    {"PCA0", 14076, 14089, IntReg::EIE1, 0x08},
    {"AD0INT", 14079, 14087, IntReg::EIE1, 0x04},
    {"AD0WINT", 14082, 14097, IntReg::EIE1, 0x02},
    {"SMB0", 14077, 14086, IntReg::EIE1, 0x01},
    {"Port Match", 14108, 14061, IntReg::EIE2, 0x04},
    {"CAN0", 14084, 14098, IntReg::EIE2, 0x02},
    {"Voltage Regulator", 14109, 14062, IntReg::EIE2, 0x01},
};

// The LIN and CAN groups are disabled on the parts without them (one test for both).
constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {14066}},
    {"Timer Interrupts", "Timer Interrupt Priorities", 1, {14067, 14068, 14069, 14070, 14071, 14072}},
    {"UART Interrupts", "UART Interrupt Priority", 1, {14073}},
    {"SPI Interrupts", "SPI Interrupt Priority", 1, {14074}},
    {"Comparator Interrupts", "Comparator Interrupt Priority", 1, {14075, 14080}},
    {"SMBus Interrupts", "SMBus Interrupt Priority", 1, {14077}},
    {"ADC Conversion Complete Interrupts", "ADC Conversion Complete Interrupt Priority", 2, {14079}},
    {"Window Comparison ADC Interrupts", "Window Comparison ADC Interrupt Priority", 2, {14082}},
    {"PCA Interrupts", "PCA Interrupt Priority", 2, {14076}},
    {.enableCaption = "LIN Interrupts",
     .priorityCaption = "LIN Interrupt Priority",
     .column = 2,
     .sources = {14078},
     .enableGroupId = 14720,
     .priorityGroupId = 14722,
     .present = IsCanLinPart},
    {.enableCaption = "CAN Interrupts",
     .priorityCaption = "CAN Interrupt Priority",
     .column = 2,
     .sources = {14084},
     .enableGroupId = 14721,
     .priorityGroupId = 14723,
     .present = IsCanLinPart},
    {"Port Match Interrupts", "Port Match Interrupt Priority", 2, {14108}},
    {"Voltage Regulator Interrupts", "Voltage Regulator Interrupt Priority", 2, {14109}},
};

// The INT0/INT1 page keeps the Dunmar control ids on the Helvik dialog.
const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 14054,
    .priorityDialog = 14055,
    .int01Dialog = 14060,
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
    {Registry(), ID_HELVIK_INTERRUPTS, &RunInterrupts},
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

} // namespace helvik
