#include "InterruptPages.h"

#include "AbrelDocs.h"
#include "ComparatorPages.h"
#include "DeviceDlg.h"
#include "Context.h"
#include "PageCommon.h"

namespace abrel {

namespace {

using pages::IntReg;

constexpr pages::InterruptSource kSources[] = {
    {nullptr, 23442, 0, IntReg::IE, 0x80},
    {"SPI0", 23450, 23459, IntReg::IE, 0x40},
    {"Timer 2", 23445, 23468, IntReg::IE, 0x20},
    {"UART0", 23449, 23457, IntReg::IE, 0x10},
    {"Timer 1", 23444, 23469, IntReg::IE, 0x08},
    {"/INT1", 23448, 23465, IntReg::IE, 0x04},
    {"Timer 0", 23443, 23470, IntReg::IE, 0x02},
    {"/INT0", 23447, 23466, IntReg::IE, 0x01},
    {"Timer 3", 23446, 23467, IntReg::EIE1, 0x80},
    {"CP1", 23456, 23471, IntReg::EIE1, 0x40, true},
    {"CP0", 23451, 23460, IntReg::EIE1, 0x20},
    {"PCA0", 23452, 23464, IntReg::EIE1, 0x10},
    {"AD0INT", 23455, 23462, IntReg::EIE1, 0x08},
    {"AD0WINT", 23454, 23463, IntReg::EIE1, 0x04},
    {"Alarm", 23656, 23335, IntReg::EIE1, 0x02},
    {"SMB0", 23453, 23461, IntReg::EIE1, 0x01},
    {"CS0EOS", 23223, 0, IntReg::EIE2, 0x40},
    {"CS0CMPF", 23222, 0, IntReg::EIE2, 0x20},
    {"CS0INT", 23221, 0, IntReg::EIE2, 0x10},
    {"SPI1", 23458, 23473, IntReg::EIE2, 0x08, true},
    {"Oscillator Fail", 23658, 23338, IntReg::EIE2, 0x04},
    {"Port Match", 23655, 23336, IntReg::EIE2, 0x02},
    {"VDD/DC+", 23657, 23337, IntReg::EIE2, 0x01},
};

constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {23442}},
    {"Timer Interrupts", "Timer Interrupt Priorities", 1, {23443, 23444, 23445, 23446, 23447, 23448}},
    {"UART Interrupts", "UART Interrupt Priority", 1, {23449}},
    {"SPI Interrupts", "SPI Interrupt Priority", 1, {23450, 23458}},
    {"Comparator Interrupts", "Comparator Interrupt Priority", 1, {23451, 23456}},
    {"SMBus Interrupts", "SMBus Interrupt Priority", 1, {23453}},
    {"ADC Conversion Complete Interrupts", "ADC Conversion Complete Interrupt Priority", 2, {23455}},
    {"Window Comparison ADC Interrupts", "Window Comparison ADC Interrupt Priority", 2, {23454}},
    {"PCA Interrupts", "PCA Interrupt Priority", 2, {23452}},
    {"Capacitive Touch Sense Interrupts", nullptr, 2, {23221, 23222, 23223}},
    {"Real Time Clock Interrupts", "Real Time Clock Interrupt Priority", 2, {23656, 23658}},
    {"Port Match Interrupts", "Port Match Interrupt Priority", 2, {23655}},
    {"VDD/DC+ Supply Monitor Interrupts", "VDD/DC+ Supply Monitor Interrupt Priority", 2, {23657}},
};

const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 23059,
    .priorityDialog = 23060,
    .int01Dialog = 23070,
    .enableCy = 366,
    .sources = kSources,
    .groups = kGroups,
    .int0Low = 23472,
    .int0High = 23474,
    .int1Low = 23475,
    .int1High = 23476,
    .int0Pin = 23612,
    .int1Pin = 23618,
    .int0PortIO = 23547,
    .int1PortIO = 23545,
    .hidesOptional = IsSmallAbrelId,
    .pinsEndOnPort1 = IsBriskoId,
};

bool HasEarlyWarning(int deviceId) { return deviceId == 231 || deviceId == 233; }

const pages::ResetSourcesBinding kResetSourcesBinding = {
    .dialogId = 23065,
    .cx = 222,
    .cy = 294,
    .compReset = 23480,
    .compStatus = 23530,
    .configureComparator = 23529,
    .vddMonitor = 23486,
    .vddReset = 23484,
    .missingClock = 23482,
    .rtcReset = 23485,
    .vbatWarning = 23488,
    .vddWarning = 23490,
    .vbatAbove = 23492,
    .hasEarlyWarning = HasEarlyWarning,
};

} // namespace

void ApplyImportedResetSources(CDeviceDocument& doc) {
    pages::SplitImportedResetSources(kResetSourcesBinding, doc, kResetSources, kCompResetSource);
}

void ApplyOpenedResetSources(CDeviceDocument& doc) {
    pages::ResetComparatorResetCopies(kResetSourcesBinding, doc, kCompResetSource);
}

IMPLEMENT_FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage, kInterruptsBinding, false, kContext)

IMPLEMENT_FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage, kInterruptsBinding, true, kContext)

IMPLEMENT_FAMILY_CLASS(CInt01ConfigPropPage, CInt01ConfigPage, kInterruptsBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

INT_PTR RunComparator0Sheet(Periph* comparators) {
    CComparator0PropPage page;
    return pages::RunComparatorSheet(page, comparators);
}

INT_PTR RunNestedInterrupts(Periph* interruptPeriph) {
    return pages::RunNestedInterruptsSheet<CIntEnablePropPage, CIntPriorityPropPage>(interruptPeriph, kInterrupts);
}

INT_PTR RunNestedInt01Config(Periph* interruptPeriph) {
    return pages::RunNestedInt01Sheet<CInt01ConfigPropPage>(interruptPeriph, kInterrupts);
}

void AddInterruptTemplates(CResourceModule& module) {
    pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview);
    module.AddDialog(pages::ResetSourcesTemplate(kResetSourcesBinding, kPreview));
}

} // namespace abrel
