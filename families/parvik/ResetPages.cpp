#include "ResetPages.h"

#include "Context.h"
#include "OscillatorPages.h"
#include "ParvikDocs.h"
#include "ParvikView.h"

namespace parvik {

namespace {

using pages::CResetSourcesPage;
using pages::CWatchdogTimerPage;

// No VDD monitor register: the monitor's reset box is always there; CNVSTR0 on RSTSRC bit 6;
// Reset also brings WDTCN back.
const pages::ResetSourcesBinding kResetSourcesBinding = {
    .dialogId = 5551,
    .cx = 221,
    .cy = 200,
    .compReset = 5111,
    .compStatus = 5148,
    .configureComparator = 5147,
    .vddMonitor = 0,
    .vddReset = 5114,
    .missingClock = 5113,
    .vdm0cn = -1,
    .rstsrc = 1,
    .compRstsrc = 1,
    .cnvstrReset = 5197,
    .wdtcn = 0,
    .cnvstrName = "CNVSTR0",
};

// The four oscillator pages on the watchdog's copy ("Change Clock Frequency"); the page ends the
// prefix with the configuration page switch on OK.
INT_PTR RunClockPages(Periph* oscillators, Periph* portIO, CDeviceDocument* doc) {
    COscIntPropPage internal;
    COscExtPropPage external;
    COscPllPropPage pll;
    COscSysPropPage sysclk;
    return pages::RunOscillatorPages(doc, oscillators, portIO, {&internal, &external, &pll, &sysclk});
}

const pages::WatchdogTimerBinding kWatchdogTimer = {
    .dialogId = 5552,
    .disable = 5405,
    .lockout = 5406,
    .interval = 5407,
    .sysclkBox = 5062,
    .changeClock = 5070,
    .rstsrc = 1,
    .wdtcn = 0,
    .compRstsrc = 1,
    .runClockPages = RunClockPages,
    .hiddenIntervalBox = 5408,
};

// Both pages on the same copies; OK stores the reset sources and the comparator reset source.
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
    {Registry(), ID_PARVIK_RESET_SOURCES, &RunResetSources},
    {Registry(), &pages::ImportedResetSourcesRule<kResetSourcesBinding, kResetSources, kCompResetSource>},
    {Registry(), pages::OpenedResetSourcesRule<kResetSourcesBinding, kCompResetSource>},
    {Registry(), &pages::ImportedWatchdogTimerRule<kWatchdogTimer, kResetSources>},
    {Registry(), pages::OpenedWatchdogTimerRule<kWatchdogTimer, kResetSources>},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CWatchdogTimerPropPage, CWatchdogTimerPage, kWatchdogTimer, kContext)

} // namespace parvik
