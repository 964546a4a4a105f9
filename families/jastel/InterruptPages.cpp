#include "InterruptPages.h"

#include "Context.h"
#include "JastelDocs.h"
#include "JastelView.h"

namespace jastel {

namespace {

using pages::IntReg;

constexpr pages::InterruptSource kSources[] = {
    {.name = nullptr, .enableId = 1739, .priorityId = 0, .reg = IntReg::IE, .mask = 0x80,
     .enableText = "Enable All Interrupts (If not checked, all interrupts are ignored)"},
    {"/INT0", 1743, 1763, IntReg::IE, 0x01},
    {"Timer 0", 1740, 1761, IntReg::IE, 0x02},
    {"/INT1", 1744, 1764, IntReg::IE, 0x04},
    {"Timer 1", 1741, 1760, IntReg::IE, 0x08},
    {"UART", 1745, 1752, IntReg::IE, 0x10},
    {"Timer 2", 1742, 1762, IntReg::IE, 0x20},
    {"SPI0", 1746, 1753, IntReg::EIE1, 0x01},
    {.name = "ADWINT", .enableId = 1748, .priorityId = 1759, .reg = IntReg::EIE1, .mask = 0x04,
     .priorityText = "Set AD0WINT Priority High"},
    {"CP0 Falling", 1747, 1758, IntReg::EIE1, 0x10},
    {"CP0 Rising", 1751, 1754, IntReg::EIE1, 0x20},
    {"CP1 Falling", 1750, 1755, IntReg::EIE1, 0x40},
    {"CP1 Rising", 1765, 1756, IntReg::EIE1, 0x80},
    {.name = "ADINT", .enableId = 1749, .priorityId = 1757, .reg = IntReg::EIE2, .mask = 0x02,
     .priorityText = "Set AD0INT Priority High"},
    {.name = "SCI0", .enableId = 1884, .priorityId = 1888, .reg = IntReg::EIE2, .mask = 0x04,
     .enableText = "Enable SCI0"},
    {.name = "SCI1", .enableId = 1885, .priorityId = 1889, .reg = IntReg::EIE2, .mask = 0x08,
     .enableText = "Enable SCI1"},
    {.name = "SCI2", .enableId = 1886, .priorityId = 1890, .reg = IntReg::EIE2, .mask = 0x10,
     .enableText = "Enable SCI2"},
    {.name = "SCI3", .enableId = 1887, .priorityId = 1891, .reg = IntReg::EIE2, .mask = 0x20,
     .enableText = "Enable SCI3"},
    {"XTLVLD", 1736, 1736, IntReg::EIE2, 0x80},
};

// The priority page has the enable page's groups in their columns, from its top; the two ADC groups have
// their own ids.
constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {1739}},
    {"UART Interrupt", "UART Interrupt Priority", 1, {1745}},
    {"SPI Interrupt", "SPI Interrupt Priority", 1, {1746}},
    {"Comparator Interrupts", "Comparator Interrupt Priorities", 1, {1747, 1751, 1750, 1765}},
    {"Software Interrupts", "Software Interrupt Priorities", 1, {1884, 1885, 1886, 1887}},
    {"Timer Interrupts", "Timer Interrupt Priorities", 2, {1740, 1741, 1742}},
    {"External Interrupts", "External Interrupt Priorities", 2, {1743, 1744}},
    {.enableCaption = "ADC Conversion Complete Interrupts", .priorityCaption = "ADC Interrupt Priorities",
     .column = 2, .sources = {1749}, .enableGroupId = 1892, .priorityGroupId = 1894},
    {.enableCaption = "ADC Window Comparison Interrupts", .priorityCaption = "Window Comparison Interrupt Priority",
     .column = 2, .sources = {1748}, .enableGroupId = 1893, .priorityGroupId = 1895},
    {"Oscillator Interrupt", "Oscillator Interrupt Priority", 2, {1736}},
};

// Jastel06 to Jastel08 have no converter: its groups and boxes are hidden, the bits stay.
bool LacksAdc(int deviceId) { return deviceId >= 196 && deviceId <= 198; }

constexpr UINT kAdcControls[] = {1892, 1893, 1749, 1748, 1894, 1895, 1757, 1759};
constexpr pages::PartVariant kVariants[] = {{LacksAdc, kAdcControls, {}}};

const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 1737,
    .priorityDialog = 1738,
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
    .priorityCy = 300,
    .previewCy = 50,
    .variants = kVariants,
};

void RunInterrupts(CDeviceView& view) {
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage>(view, kInterrupts);
}

void AddTemplates(CResourceModule& module) { pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_JASTEL_INTERRUPTS, &RunInterrupts},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage, kInterruptsBinding, false, kContext)

IMPLEMENT_FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage, kInterruptsBinding, true, kContext)

INT_PTR RunNestedInterrupts(Periph* interruptPeriph) {
    return pages::RunNestedInterruptsSheet<CIntEnablePropPage, CIntPriorityPropPage>(interruptPeriph, kInterrupts);
}

} // namespace jastel
