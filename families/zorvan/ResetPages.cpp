#include "ResetPages.h"

#include "Context.h"
#include "OscillatorPages.h"
#include "ZorvanDocs.h"
#include "ZorvanView.h"

namespace zorvan {

namespace {

using pages::CResetSourcesPage;
using pages::CWatchdogTimerPage;

// No VDD monitor on these parts; CNVSTR0 on RSTSRC bit 6; Reset also brings WDTCN back. The
// comparator reset box writes RSTSRC bit 5 into both records, and OK leaves it in both.
const pages::ResetSourcesBinding kResetSourcesBinding = {
    .dialogId = 6054,
    .cx = 221,
    .cy = 174,
    .compReset = 6156,
    .compStatus = 6193,
    .configureComparator = 6192,
    .vddMonitor = 0,
    .vddReset = 0,
    .missingClock = 6158,
    .vdm0cn = -1,
    .rstsrc = 1,
    .compRstsrc = 1,
    .cnvstrReset = 6241,
    .wdtcn = 0,
    .cnvstrName = "CNVSTR0",
    .okHandsOverCompReset = false,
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
    .dialogId = 6055,
    .disable = 6432,
    .lockout = 6433,
    .interval = 6434,
    .sysclkBox = 6107,
    .changeClock = 6117,
    .rstsrc = 1,
    .wdtcn = 0,
    .compRstsrc = 1,
    .runClockPages = RunClockPages,
    .hiddenIntervalBox = 6435,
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
    {Registry(), ID_ZORVAN_RESET_SOURCES, &RunResetSources},
    {Registry(), &pages::ImportedResetSourcesRule<kResetSourcesBinding, kResetSources, kCompResetSource>},
    {Registry(), pages::OpenedResetSourcesRule<kResetSourcesBinding, kCompResetSource>},
    {Registry(), &pages::ImportedWatchdogTimerRule<kWatchdogTimer, kResetSources>},
    {Registry(), pages::OpenedWatchdogTimerRule<kWatchdogTimer, kResetSources>},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CWatchdogTimerPropPage, CWatchdogTimerPage, kWatchdogTimer, kContext)

} // namespace zorvan
