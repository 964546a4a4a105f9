#include "ResetPages.h"

#include "Context.h"
#include "OscillatorPages.h"
#include "OstrelDocs.h"
#include "OstrelView.h"

namespace ostrel {

namespace {

using pages::CResetSourcesPage;
using pages::CWatchdogTimerPage;

// No VDD monitor register: the monitor's reset box is always there; CNVSTR0 on RSTSRC bit 6;
// Reset also brings WDTCN back.
const pages::ResetSourcesBinding kResetSourcesBinding = {
    .dialogId = 3085,
    .cx = 221,
    .cy = 179,
    .compReset = 3163,
    .compStatus = 3204,
    .configureComparator = 3203,
    .vddMonitor = 0,
    .vddReset = 3166,
    .missingClock = 3165,
    .vdm0cn = -1,
    .rstsrc = 1,
    .compRstsrc = 1,
    .cnvstrReset = 3290,
    .wdtcn = 0,
    .cnvstrName = "CNVSTR0",
    .configureComparatorText = "Configure Comparator 0",
};

// The oscillator pages on the watchdog's copies ("Change Clock Frequency"); the page completes the
// oscillator prefix with the configuration page switch on OK, as the Oscillators command does.
INT_PTR RunClockPages(Periph* oscillators, Periph* portIO, CDeviceDocument* doc) {
    COscIntPropPage internal;
    COscExtPropPage external;
    return pages::RunOscillatorPages(doc, oscillators, portIO, {&internal, &external});
}

const pages::WatchdogTimerBinding kWatchdogTimer = {
    .dialogId = 3086,
    .disable = 3505,
    .lockout = 3506,
    .interval = 3507,
    .sysclkBox = 3114,
    .changeClock = 3122,
    .rstsrc = 1,
    .wdtcn = 0,
    .compRstsrc = 1,
    .runClockPages = RunClockPages,
    .hiddenIntervalBox = 3508,
};

// Both pages on the same copies; OK stores the reset sources and then the comparator reset source.
void RunResetSources(CDeviceView& view) {
    CWatchdogTimerPropPage watchdog;
    pages::RunResetSourcesCommand<CResetSourcesPropPage>(view, kResetSources, kComparators, kCompResetSource,
                                                         [&](CPeripheralCommand& command) {
                                                             watchdog.periph = command.Copy(kResetSources);
                                                             watchdog.compResetPeriph = command.Copy(kCompResetSource);
                                                             watchdog.sysclk = command.Clock(0);
                                                             command.AddPage(&watchdog);
                                                         });
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ResetSourcesTemplate(kResetSourcesBinding, kPreview));
    module.AddDialog(pages::WatchdogTimerTemplate(kWatchdogTimer, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_OSTREL_RESET_SOURCES, &RunResetSources},
    {Registry(), &pages::ImportedResetSourcesRule<kResetSourcesBinding, kResetSources, kCompResetSource>},
    {Registry(), pages::OpenedResetSourcesRule<kResetSourcesBinding, kCompResetSource>},
    {Registry(), &pages::ImportedWatchdogTimerRule<kWatchdogTimer, kResetSources>},
    {Registry(), pages::OpenedWatchdogTimerRule<kWatchdogTimer, kResetSources>},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CWatchdogTimerPropPage, CWatchdogTimerPage, kWatchdogTimer, kContext)

} // namespace ostrel
