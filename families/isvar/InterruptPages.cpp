#include "InterruptPages.h"

#include "Context.h"
#include "IsvarDocs.h"
#include "IsvarView.h"

namespace isvar {

namespace {

using pages::IntReg;

// "Enable <name> Interrupt" / "Set <name> Priority High" throughout.
constexpr pages::InterruptSource kSources[] = {
    {.name = nullptr, .enableId = 1293, .priorityId = 0, .reg = IntReg::IE, .mask = 0x80,
     .enableText = "Enable All Interrupts   (If not checked, all interrupts are ignored)"},
    {"/INT0", 1297, 1312, IntReg::IE, 0x01},
    {"Timer 0", 1294, 1315, IntReg::IE, 0x02},
    {"/INT1", 1298, 1311, IntReg::IE, 0x04},
    {"Timer 1", 1295, 1314, IntReg::IE, 0x08},
    {"UART0", 1299, 1305, IntReg::IE, 0x10},
    {"Timer 2", 1296, 1313, IntReg::IE, 0x20},
    {"SMB0", 1302, 1307, IntReg::EIE1, 0x01},
    {"AD0WINT", 1303, 1309, IntReg::EIE1, 0x02},
    {"AD0INT", 1304, 1308, IntReg::EIE1, 0x04},
    {"PCA0", 1301, 1310, IntReg::EIE1, 0x08},
    {"CP0 Falling", 1484, 1485, IntReg::EIE1, 0x10},
    {"CP0 Rising", 1300, 1306, IntReg::EIE1, 0x20},
};

// /INT0 and /INT1 are listed with the timers.
constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {1293}},
    {"UART Interrupts", "UART Interrupt Priority", 1, {1299}},
    {"Comparator Interrupts", "Comparator Interrupt Priorities", 1, {1300, 1484}},
    {"SMBus Interrupts", "SMBus Interrupt Priority", 1, {1302}},
    {"ADC Conversion Complete Interrupts", "ADC Interrupt Priority", 1, {1304}},
    {"Timer Interrupts", "Timer Interrupt Priorities", 2, {1294, 1295, 1296, 1297, 1298}},
    {"PCA Interrupts", "PCA Interrupt Priorities", 2, {1301}},
    {"Window Comparison ADC Interrupts", "Window Comparison Interrupt Priority", 2, {1303}},
};

// IP 0, EIE1 1, EIP1 2, IT01CF 3, IE 4; /INT0 and /INT1 on P0.0 to P0.7.
const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 1495,
    .priorityDialog = 1496,
    .int01Dialog = 1497,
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
    .int0Low = 1316,
    .int0High = 1317,
    .int1Low = 1318,
    .int1High = 1319,
    .int0Pin = 1412,
    .int1Pin = 1414,
    .int0PortIO = kConfigurePortIO,
    .int1PortIO = 1360,
    .priorityCy = 300,
    .int01Cy = 300,
    .pinButtonsBelow = true,
};

void RunInterrupts(CDeviceView& view) {
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage, CInt01ConfigPropPage>(view, kInterrupts);
}

void AddTemplates(CResourceModule& module) { pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ISVAR_INTERRUPTS, &RunInterrupts},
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

} // namespace isvar
