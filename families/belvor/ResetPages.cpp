#include "ResetPages.h"

#include "BelvorDocs.h"
#include "BelvorView.h"
#include "Context.h"
#include "OscillatorPages.h"

namespace belvor {

namespace {

using pages::CResetSourcesPage;
using pages::CWatchdogTimerPage;

// No VDD monitor register: the monitor's reset box is always there; the boxes take ids of their
// own (2510 to 2514). WDTCN sits at position 0, so Reset brings it back with RSTSRC.
const pages::ResetSourcesBinding kResetSourcesBinding = {
    .dialogId = 2043,
    .cx = 221,
    .cy = 170,
    .compReset = 2510,
    .compStatus = 2511,
    .configureComparator = 2512,
    .vddMonitor = 0,
    .vddReset = 2513,
    .missingClock = 2514,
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
    .dialogId = 2063,
    .disable = 2423,
    .lockout = 2424,
    .interval = 2425,
    .sysclkBox = 2135,
    .changeClock = 2143,
    .rstsrc = 1,
    .wdtcn = 0,
    .compRstsrc = 1,
    .runClockPages = RunClockPages,
    .oscillatorsOnConfigPage = false,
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
    {Registry(), ID_BELVOR_RESET_SOURCES, &RunResetSources},
    {Registry(), &pages::ImportedResetSourcesRule<kResetSourcesBinding, kResetSources, kCompResetSource>},
    {Registry(), pages::OpenedResetSourcesRule<kResetSourcesBinding, kCompResetSource>},
    {Registry(), &pages::ImportedWatchdogTimerRule<kWatchdogTimer, kResetSources>},
    {Registry(), pages::OpenedWatchdogTimerRule<kWatchdogTimer, kResetSources>},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CWatchdogTimerPropPage, CWatchdogTimerPage, kWatchdogTimer, kContext)

} // namespace belvor
