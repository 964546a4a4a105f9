// The Lorvin "Watchdog Timer" sheet: the watchdog page on a record of its own, its intervals from
// the L-F oscillator (clock 3).
#include "Context.h"
#include "FamilyClass.h"
#include "LorvinDocs.h"
#include "LorvinView.h"
#include "PeripheralCommand.h"
#include "WatchdogTimerPage.h"

namespace lorvin {

using pages::CWatchdogTimerPage;

FAMILY_CLASS(CWatchdogTimerPropPage, CWatchdogTimerPage);

namespace {

// WDTCN alone at position 0; no clock box and no clock button.
const pages::WatchdogTimerBinding kWatchdogTimer = {
    .dialogId = 4398,
    .disable = 4515,
    .lockout = 4516,
    .interval = 4517,
    .sysclkBox = 0,
    .changeClock = 0,
    .rstsrc = -1,
    .wdtcn = 0,
    .compRstsrc = -1,
    .lockoutByValue = true,
    .intervalFormat = "%.4f ms.",
    .disabledShowsResetInterval = false,
};

void RunWatchdog(CDeviceView& view) {
    CPeripheralCommand command(view, "Watchdog Timer");
    CWatchdogTimerPropPage page;
    page.periph = command.Copy(kWatchdog);
    page.sysclk = command.Clock(2);
    command.AddPage(&page);
    command.Run({kWatchdog});
}

void AddTemplates(CResourceModule& module) { module.AddDialog(pages::WatchdogTimerTemplate(kWatchdogTimer, kPreview)); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_LORVIN_WATCHDOG, &RunWatchdog},
    {Registry(), &pages::ImportedWatchdogTimerRule<kWatchdogTimer, kWatchdog>},
    {Registry(), pages::OpenedWatchdogTimerRule<kWatchdogTimer, kWatchdog>},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CWatchdogTimerPropPage, CWatchdogTimerPage, kWatchdogTimer, kContext)

} // namespace lorvin
