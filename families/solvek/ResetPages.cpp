#include "ResetPages.h"

#include "Context.h"
#include "OscillatorPages.h"
#include "SolvekDocs.h"
#include "SolvekView.h"

namespace solvek {

namespace {

using pages::CResetSourcesPage;
using pages::CWatchdogTimerPage;

// No VDD monitor register: the monitor's reset box is always there; CNVSTR on RSTSRC bit 6;
// Reset also brings WDTCN back.
const pages::ResetSourcesBinding kResetSourcesBinding = {
    .dialogId = 15199,
    .cx = 221,
    .cy = 200,
    .compReset = 15201,
    .compStatus = 15205,
    .configureComparator = 15204,
    .vddMonitor = 0,
    .vddReset = 15203,
    .missingClock = 15202,
    .vdm0cn = -1,
    .rstsrc = 1,
    .compRstsrc = 1,
    .cnvstrReset = 15206,
    .wdtcn = 0,
    .cnvstrName = "CNVSTR",
};

// The oscillator pages on the watchdog's copies ("Change Clock Frequency").
INT_PTR RunClockPages(Periph* oscillators, Periph* portIO, CDeviceDocument* doc) {
    COscIntPropPage internal;
    COscExtPropPage external;
    return pages::RunOscillatorPages(doc, oscillators, portIO, {&internal, &external});
}

const pages::WatchdogTimerBinding kWatchdogTimer = {
    .dialogId = 15200,
    .disable = 15207,
    .lockout = 15208,
    .interval = 15209,
    .sysclkBox = 15184,
    .changeClock = 15185,
    .rstsrc = 1,
    .wdtcn = 0,
    .compRstsrc = 1,
    .runClockPages = RunClockPages,
    .oscillatorsOnConfigPage = false,
    .hiddenIntervalBox = 15210,
};

// Both pages on the same copies; OK stores the reset sources and the comparator reset source.
void RunResetSources(CDeviceView& view) {
    pages::RunResetSourcesWithWatchdogCommand<CResetSourcesPropPage, CWatchdogTimerPropPage>(
        view, kResetSources, kComparators, kCompResetSource);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ResetSourcesTemplate(kResetSourcesBinding, kPreview));
    module.AddDialog(pages::WatchdogTimerTemplate(kWatchdogTimer, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_SOLVEK_RESET_SOURCES, &RunResetSources},
    {Registry(), &pages::ImportedResetSourcesRule<kResetSourcesBinding, kResetSources, kCompResetSource>},
    {Registry(), pages::OpenedResetSourcesRule<kResetSourcesBinding, kCompResetSource>},
    {Registry(), &pages::ImportedWatchdogTimerRule<kWatchdogTimer, kResetSources>},
    {Registry(), pages::OpenedWatchdogTimerRule<kWatchdogTimer, kResetSources>},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CWatchdogTimerPropPage, CWatchdogTimerPage, kWatchdogTimer, kContext)

} // namespace solvek
