#include "WatchdogPages.h"

#include "Context.h"
#include "DeviceDocument.h"
#include "FaskinDocs.h"
#include "FaskinView.h"
#include "OscillatorPages.h"
#include "PeripheralCommand.h"

namespace faskin {

using pages::CWatchdogTimerPage;

namespace {

const pages::WatchdogTimerBinding kWatchdogTimer = {
    .dialogId = 17073,
    .disable = 17074,
    .lockout = 17075,
    .interval = 17076,
    .sysclkBox = 17237,
    .changeClock = 17241,
    .rstsrc = 1,
    .wdtcn = 2,
    .compRstsrc = 1,
    .runClockPages = &RunClockPages,
    .disabledShowsResetInterval = false,
};

void AddTemplates(CResourceModule& module) { module.AddDialog(pages::WatchdogTimerTemplate(kWatchdogTimer, kPreview)); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), &pages::ImportedWatchdogTimerRule<kWatchdogTimer, kResetSources>},
    {Registry(), pages::OpenedWatchdogTimerRule<kWatchdogTimer, kResetSources>},
    {Registry(), &AddTemplates},
};

} // namespace

void AddWatchdogPage(CPeripheralCommand& command, CWatchdogTimerPropPage& page) {
    page.periph = command.Copy(kResetSources);
    page.compResetPeriph = command.Copy(kCompResetSource);
    page.sysclk = command.Clock(0);
    command.AddPage(&page);
}

IMPLEMENT_FAMILY_CLASS(CWatchdogTimerPropPage, CWatchdogTimerPage, kWatchdogTimer, kContext)

} // namespace faskin
