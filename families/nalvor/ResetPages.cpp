#include "ResetPages.h"

#include "Context.h"
#include "NalvorDocs.h"
#include "NalvorView.h"
#include "OscillatorPages.h"

namespace nalvor {

namespace {

using pages::CResetSourcesPage;
using pages::CWatchdogTimerPage;

// No VDD monitor register: the monitor's reset box is always there; CNVSTR2 on RSTSRC bit 6;
// Reset also brings WDTCN back.
const pages::ResetSourcesBinding kResetSourcesBinding = {
    .dialogId = 4394,
    .cx = 221,
    .cy = 200,
    .compReset = 4109,
    .compStatus = 4147,
    .configureComparator = 4146,
    .vddMonitor = 0,
    .vddReset = 4112,
    .missingClock = 4111,
    .vdm0cn = -1,
    .rstsrc = 1,
    .compRstsrc = 1,
    .cnvstrReset = 4223,
    .wdtcn = 0,
};

// The oscillator pages on the watchdog's copies ("Change Clock Frequency"); the page completes the
// oscillator prefix with the configuration page switch on OK, as the Oscillators command does.
INT_PTR RunClockPages(Periph* oscillators, Periph* portIO, CDeviceDocument* doc) {
    COscIntPropPage internal;
    COscExtPropPage external;
    return pages::RunOscillatorPages(doc, oscillators, portIO, {&internal, &external});
}

const pages::WatchdogTimerBinding kWatchdogTimer = {
    .dialogId = 4398,
    .disable = 4515,
    .lockout = 4516,
    .interval = 4517,
    .sysclkBox = 4058,
    .changeClock = 4067,
    .rstsrc = 1,
    .wdtcn = 0,
    .compRstsrc = 1,
    .runClockPages = RunClockPages,
    .lockoutPushLike = true,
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
    {Registry(), ID_NALVOR_RESET_SOURCES, &RunResetSources},
    {Registry(), &pages::ImportedResetSourcesRule<kResetSourcesBinding, kResetSources, kCompResetSource>},
    {Registry(), pages::OpenedResetSourcesRule<kResetSourcesBinding, kCompResetSource>},
    {Registry(), &pages::ImportedWatchdogTimerRule<kWatchdogTimer, kResetSources>},
    {Registry(), pages::OpenedWatchdogTimerRule<kWatchdogTimer, kResetSources>},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CWatchdogTimerPropPage, CWatchdogTimerPage, kWatchdogTimer, kContext)

} // namespace nalvor
