/*
 * Binds the interrupt, reset source and watchdog pages to the shared page engines through constant
 * tables. Interrupt sources are listed once, and the groups refer to them by control id, so the
 * enable and priority pages draw on the same rows. The static array at the end registers two menu
 * commands, the rules for imported and opened documents, and the template builder. Other pages
 * reach the interrupt pages through the nested runners, which work on the caller's peripheral
 * copy.
 */
#include "InterruptPages.h"

#include "CalvetDocs.h"
#include "CalvetView.h"
#include "Context.h"
#include "OscillatorPages.h"

namespace calvet {

namespace {

using pages::IntReg;

// A row holds the name, the box on the enable page, the box on the priority page, the register and
// its mask. Timer 2 is 19937 for enable, 19958 for priority, and bit 0x20 of IE. The first row is
// the global enable, which has no name and 0 in place of a priority box.
constexpr pages::InterruptSource kSources[] = {
    {nullptr, 19934, 0, IntReg::IE, 0x80},
    {"SPI0", 19942, 19949, IntReg::IE, 0x40},
    {"Timer 2", 19937, 19958, IntReg::IE, 0x20},
    {"UART0", 19941, 19948, IntReg::IE, 0x10},
    {"Timer 1", 19936, 19959, IntReg::IE, 0x08},
    {"/INT1", 19940, 19955, IntReg::IE, 0x04},
    {"Timer 0", 19935, 19960, IntReg::IE, 0x02},
    {"/INT0", 19939, 19956, IntReg::IE, 0x01},
    {"CP0", 19943, 19950, IntReg::EIE1, 0x20},
    {"PCA0", 19944, 19954, IntReg::EIE1, 0x10},
    {"AD0INT", 19947, 19952, IntReg::EIE1, 0x08},
    {"AD0WINT", 19946, 19953, IntReg::EIE1, 0x04},
    {"Port Match", 20133, 19831, IntReg::EIE1, 0x02, false, true},
    {"SMB0", 19945, 19951, IntReg::EIE1, 0x01},
    {"CS0CMPF", 19705, 19832, IntReg::EIE2, 0x02},
    {"CS0INT", 19703, 19830, IntReg::EIE2, 0x01},
};

// The ids are the enable ids of kSources, for both titles, so an id used here needs a row there.
// The timer group also holds /INT0 and /INT1 (19939 and 19940). The global group has no priority
// title, in line with its missing priority box.
constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {19934}},
    {"Timer Interrupts", "Timer Interrupt Priorities", 1, {19935, 19936, 19937, 19939, 19940}},
    {"UART Interrupts", "UART Interrupt Priority", 1, {19941}},
    {"SPI Interrupts", "SPI Interrupt Priority", 1, {19942}},
    {"Comparator Interrupts", "Comparator Interrupt Priority", 1, {19943}},
    {"SMBus Interrupts", "SMBus Interrupt Priority", 1, {19945}},
    {"ADC Conversion Complete Interrupts", "ADC Conversion Complete Interrupt Priority", 2, {19947}},
    {"Window Comparison ADC Interrupts", "Window Comparison ADC Interrupt Priority", 2, {19946}},
    {"PCA Interrupts", "PCA Interrupt Priority", 2, {19944}},
    {"Capacitive Touch Sense Interrupts", "Capacitive Touch Sense Int Priority", 2, {19703, 19705}},
    {"Port Match Interrupts", "Port Match Interrupt Priority", 2, {20133}},
};

// One binding serves three page classes, each with its own dialog id.
const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 19838,
    .priorityDialog = 19839,
    .int01Dialog = 19851,
    .sources = kSources,
    .groups = kGroups,
    .int0Low = 19961,
    .int0High = 19962,
    .int1Low = 19963,
    .int1High = 19964,
    .int0Pin = 20091,
    .int1Pin = 20095,
    .int0PortIO = 20025,
    .int1PortIO = 20023,
    .pagingRule = pages::ClearPagingTexts,
};

const pages::ResetSourcesBinding kResetSourcesBinding = {
    .dialogId = 19845,
    .cx = 221,
    .cy = 169,
    .compReset = 19966,
    .compStatus = 20008,
    .configureComparator = 20007,
    .vddMonitor = 19969,
    .vddReset = 19968,
    .missingClock = 19967,
};

// The clock button leads to RunClockPages, which shows the oscillator pages on copies passed in by
// the caller.
const pages::WatchdogTimerBinding kWatchdogTimerBinding = {
    .dialogId = 19748,
    .disable = 19749,
    .lockout = 19750,
    .interval = 19751,
    .sysclkBox = 19912,
    .changeClock = 19916,
    .runClockPages = RunClockPages,
};

void RunInterrupts(CDeviceView& view) {
    // The menu command has all three pages, while RunNestedInterrupts leaves out the /INT0 and
    // /INT1 page.
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage, CInt01ConfigPropPage>(view, kInterrupts);
}

void RunResetSources(CDeviceView& view) {
    // The comparators id goes along because the reset sources page can open the Comparator0 sheet.
    pages::RunResetSourcesCommand<CResetSourcesPropPage>(view, kResetSources, kComparators, kCompResetSource);
}

// The bindings are template arguments of the rules, which is why they have to be objects with
// static storage. The watchdog page has no command here, but its import and open rules are
// registered all the same.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_CALVET_INTERRUPTS, &RunInterrupts},
    {Registry(), ID_CALVET_RESET_SOURCES, &RunResetSources},
    {Registry(), &pages::ImportedResetSourcesRule<kResetSourcesBinding, kResetSources, kCompResetSource>},
    {Registry(), pages::OpenedResetSourcesRule<kResetSourcesBinding, kCompResetSource>},
    {Registry(), &pages::ImportedWatchdogTimerRule<kWatchdogTimerBinding, kResetSources>},
    {Registry(), pages::OpenedWatchdogTimerRule<kWatchdogTimerBinding, kResetSources>},
    {Registry(), &AddInterruptTemplates},
};

} // namespace

// The flag tells apart two classes that share a base and a binding: false is the enable page, true
// the priority page.
IMPLEMENT_FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage, kInterruptsBinding, false, kContext)

IMPLEMENT_FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage, kInterruptsBinding, true, kContext)

IMPLEMENT_FAMILY_CLASS(CInt01ConfigPropPage, CInt01ConfigPage, kInterruptsBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CWatchdogTimerPropPage, CWatchdogTimerPage, kWatchdogTimerBinding, kContext)

INT_PTR RunNestedInterrupts(Periph* interruptPeriph) {
    return pages::RunNestedInterruptsSheet<CIntEnablePropPage, CIntPriorityPropPage>(interruptPeriph, kInterrupts);
}

INT_PTR RunNestedInt01Config(Periph* interruptPeriph) {
    return pages::RunNestedInt01Sheet<CInt01ConfigPropPage>(interruptPeriph, kInterrupts);
}

void AddInterruptTemplates(CResourceModule& module) {
    // The pages:: qualifier selects the shared builder, which has the same name as this function.
    pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview);
    module.AddDialog(pages::ResetSourcesTemplate(kResetSourcesBinding, kPreview));
    module.AddDialog(pages::WatchdogTimerTemplate(kWatchdogTimerBinding, kPreview));
}

} // namespace calvet
