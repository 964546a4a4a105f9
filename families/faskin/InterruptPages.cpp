/*
 * Binds the shared interrupt and reset-source pages to the Faskin control ids and registers. The
 * two tables describe the interrupt sources and their grouping, and the bindings hand them to the
 * page classes implemented at the end. Menu commands reach the Run functions through the registry
 * entries, while the nested functions open the same pages on a record supplied by another page.
 * The page-switch rule is called back through the binding.
 */
#include "InterruptPages.h"

#include "Context.h"
#include "FaskinDocs.h"
#include "FaskinView.h"
#include "SfrPaging.h"
#include "WatchdogPages.h"

namespace faskin {

namespace {

using pages::IntReg;

// Each row holds a name, the id of the enable box, the id of the priority box, the enable register
// and its bit. Timer 3, for example, is box 17263 for EIE1 bit 7 (0x80) and priority box 17282.
// The global enable has neither a name nor a priority box, hence nullptr and 0.
constexpr pages::InterruptSource kSources[] = {
    {nullptr, 17259, 0, IntReg::IE, 0x80},
    {"SPI0", 17267, 17274, IntReg::IE, 0x40},
    {"Timer 2", 17262, 17283, IntReg::IE, 0x20},
    {"UART0", 17266, 17273, IntReg::IE, 0x10},
    {"Timer 1", 17261, 17284, IntReg::IE, 0x08},
    {"/INT1", 17265, 17280, IntReg::IE, 0x04},
    {"Timer 0", 17260, 17285, IntReg::IE, 0x02},
    {"/INT0", 17264, 17281, IntReg::IE, 0x01},
    {"Timer 3", 17263, 17282, IntReg::EIE1, 0x80},
    {"CP0", 17268, 17275, IntReg::EIE1, 0x20},
    {"PCA0", 17269, 17279, IntReg::EIE1, 0x10},
    {"AD0INT", 17272, 17277, IntReg::EIE1, 0x08},
    {"AD0WINT", 17271, 17278, IntReg::EIE1, 0x04},
    {"Port Match", 17458, 17155, IntReg::EIE1, 0x02},
    {"SMB0", 17270, 17276, IntReg::EIE1, 0x01},
    {"CS0CMPF", 17030, 17156, IntReg::EIE2, 0x02},
    {"CS0INT", 17028, 17154, IntReg::EIE2, 0x01},
};

// Groups refer to sources by their enable id, the second column of kSources, and each of those ids
// stands in exactly one group. A new source therefore needs a row above and an id here. The
// external interrupts 17264 and 17265 are listed with the timers. A null second title goes with
// the global enable, which has no priority.
constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {17259}},
    {"Timer Interrupts", "Timer Interrupt Priorities", 1, {17260, 17261, 17262, 17263, 17264, 17265}},
    {"UART Interrupts", "UART Interrupt Priority", 1, {17266}},
    {"SPI Interrupts", "SPI Interrupt Priority", 1, {17267}},
    {"Comparator Interrupts", "Comparator Interrupt Priority", 1, {17268}},
    {"SMBus Interrupts", "SMBus Interrupt Priority", 1, {17270}},
    {"ADC Conversion Complete Interrupts", "ADC Conversion Complete Interrupt Priority", 2, {17272}},
    {"Window Comparison ADC Interrupts", "Window Comparison ADC Interrupt Priority", 2, {17271}},
    {"PCA Interrupts", "PCA Interrupt Priority", 2, {17269}},
    {"Capacitive Sense Interrupts", "Capacitive Sense Interrupt Priority", 2, {17028, 17030}},
    {"Port Match Interrupts", "Port Match Interrupt Priority", 2, {17458}},
};

// EIP1, EIP2 and IT01CF sit on the configuration page: one pair of switches around those that
// differ from their reset values.
void UpdateInterruptSfrPaging(const pages::InterruptsBinding& b, CRegisterPageHelper& helper) {
    // The helper may carry no record, in which case there is nothing to switch. The positions come
    // from the binding, which leaves them at the defaults of its type; in the reset table the
    // three registers are at 2, 4 and 5.
    if (helper.periph)
        SetPageSwitches(RegsAt(*helper.periph, {b.eip1, b.eip2, b.it01cf}), kToConfigPage, kToLegacyPage);
}

const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 17162,
    .priorityDialog = 17163,
    .int01Dialog = 17176,
    .enableCy = 316,
    .sources = kSources,
    .groups = kGroups,
    .int0Low = 17286,
    .int0High = 17287,
    .int1Low = 17288,
    .int1High = 17289,
    .int0Pin = 17416,
    .int1Pin = 17420,
    .int0PortIO = 17350,
    .int1PortIO = 17348,
    .pagingRule = UpdateInterruptSfrPaging,
    .priorityCy = 316,
    .int01Cy = 316,
    .previewCy = 56,
};

const pages::ResetSourcesBinding kResetSourcesBinding = {
    .dialogId = 17169,
    .cx = 221,
    .cy = 169,
    .compReset = 17291,
    .compStatus = 17333,
    .configureComparator = 17332,
    .vddMonitor = 17294,
    .vddReset = 17293,
    .missingClock = 17292,
};

void RunInterrupts(CDeviceView& view) {
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage, CInt01ConfigPropPage>(view, kInterrupts);
}

void RunResetSources(CDeviceView& view) {
    // Declared outside the lambda, which holds it by reference, so the page outlives the sheet it
    // is added to.
    CWatchdogTimerPropPage watchdog;
    pages::RunResetSourcesCommand<CResetSourcesPropPage>(view, kResetSources, kComparators, kCompResetSource,
                                                         [&](CPeripheralCommand& command) {
                                                             AddWatchdogPage(command, watchdog);
                                                         });
}

void AddTemplates(CResourceModule& module) {
    pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview);
    module.AddDialog(pages::ResetSourcesTemplate(kResetSourcesBinding, kPreview));
}

// Nothing refers to this array by name: constructing its entries with Registry() is what makes the
// commands, the import and open rules and the templates known to the module.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_FASKIN_INTERRUPTS, &RunInterrupts},
    {Registry(), ID_FASKIN_RESET_SOURCES, &RunResetSources},
    {Registry(), &pages::ImportedResetSourcesRule<kResetSourcesBinding, kResetSources, kCompResetSource>},
    {Registry(), pages::OpenedResetSourcesRule<kResetSourcesBinding, kCompResetSource>},
    {Registry(), &AddTemplates},
};

} // namespace

// The enable and priority pages are one engine class over one binding; the flag selects the side,
// false for enable and true for priority.
IMPLEMENT_FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage, kInterruptsBinding, false, kContext)

IMPLEMENT_FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage, kInterruptsBinding, true, kContext)

IMPLEMENT_FAMILY_CLASS(CInt01ConfigPropPage, CInt01ConfigPage, kInterruptsBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

INT_PTR RunNestedInterrupts(Periph* interruptPeriph) {
    // Takes the record from the caller instead of opening a command on the view, so it can run
    // from inside another sheet.
    return pages::RunNestedInterruptsSheet<CIntEnablePropPage, CIntPriorityPropPage>(interruptPeriph, kInterrupts);
}

INT_PTR RunNestedInt01Config(Periph* interruptPeriph) {
    return pages::RunNestedInt01Sheet<CInt01ConfigPropPage>(interruptPeriph, kInterrupts);
}

} // namespace faskin
