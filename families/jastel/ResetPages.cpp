#include "ResetPages.h"

#include "Context.h"
#include "JastelDocs.h"
#include "JastelView.h"
#include "OscillatorPages.h"

namespace jastel {

namespace {

using pages::CResetSourcesPage;
using pages::CWatchdogTimerPage;

// The WDTCN form of the page with the Solvek layout and control ids, without a CNVSTR box; no
// VDD monitor register, so the monitor's reset box is always there; Reset also brings WDTCN back.
const pages::ResetSourcesBinding kResetSourcesBinding = {
    .dialogId = 1713,
    .cx = 221,
    .cy = 174,
    .compReset = 15201,
    .compStatus = 15205,
    .configureComparator = 15204,
    .vddMonitor = 0,
    .vddReset = 15203,
    .missingClock = 15202,
    .vdm0cn = -1,
    .rstsrc = 1,
    .compRstsrc = 1,
    .wdtcn = 0,
};

// The oscillator pages on the watchdog's copies ("Change Clock Frequency").
INT_PTR RunClockPages(Periph* oscillators, Periph* portIO, CDeviceDocument* doc) {
    COscIntPropPage internal;
    COscExtPropPage external;
    return pages::RunOscillatorPages(doc, oscillators, portIO, {&internal, &external});
}

const pages::WatchdogTimerBinding kWatchdogTimer = {
    .dialogId = 1641,
    .disable = 1642,
    .lockout = 1643,
    .interval = 1644,
    .sysclkBox = 1721,
    .changeClock = 1722,
    .rstsrc = 1,
    .wdtcn = 0,
    .compRstsrc = 1,
    .runClockPages = RunClockPages,
    .oscillatorsOnConfigPage = false,
    .hiddenIntervalBox = 1645,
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
    {Registry(), ID_JASTEL_RESET_SOURCES, &RunResetSources},
    {Registry(), pages::OpenedResetSourcesRule<kResetSourcesBinding, kCompResetSource>},
    {Registry(), pages::OpenedWatchdogTimerRule<kWatchdogTimer, kResetSources>},
    {Registry(), &AddTemplates},
};

} // namespace

void ApplyImportedResetSources(CDeviceDocument& doc) {
    pages::SplitImportedResetSources(kResetSourcesBinding, doc, kResetSources, kCompResetSource);
}

void FixImportedWatchdog(CDeviceDocument& doc) { pages::ApplyImportedWatchdogTimer(kWatchdogTimer, doc, kResetSources); }

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CWatchdogTimerPropPage, CWatchdogTimerPage, kWatchdogTimer, kContext)

} // namespace jastel
