#include "PcaPages.h"

#include "CalvetDocs.h"
#include "CalvetView.h"
#include "Context.h"
#include "PeripheralCommand.h"

namespace calvet {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

namespace {

// Three modules; PCA0CPL2 carries the watchdog state. No real-time-clock timebase, no timeout
// calculator, no legacy page.
const pages::PcaBinding kPca = {
    .record = {.modules = 3, .watchdogModule = 2},
    .pca0Dialog = 20216,
    .enable = 20239,
    .idleSuspend = 20243,
    .pca0hBox = 20252,
    .pca0lBox = 20253,
    .overflowInterrupt = 20242,
    .covfInterrupt = 20212,
    .interruptText = 20240,
    .configureInterrupts = 20241,
    .timebaseFirst = 20244,
    .timebaseCount = 6,
    // Module 0 also minds the PWM modes that a project gives PCA0CPM3 to PCA0CPM5.
    .modules = {{20220, "Module 0", 20257, 20258, 1, 7, 6},
                {20222, "Module 1", 20261, 20262, 2, 3},
                {20228, "Module 2", 19811, 19812, 3, 3}},
    .modeFirst = 20274,
    .ccfInterrupt = 20273,
    .match = 20214,
    .outputLabel = 20256,
    .outputBox = 20260,
    .outputUnit = 20259,
    .outputButton = 20255,
    .crossbarText = 20251,
    .configurePortIO = 20023,
    .enableWatchdog = 20329,
    .lockWatchdog = 20331,
    .cexDialog = 20225,
    .cexPcaClock = 20268,
    .cexTarget = 20267,
    .dutyDialog = 20226,
    .dutyBox = 20270,
    .eciDialog = 20227,
    .eciBox = 20272,
    .timersId = kTimers,
    .pcaId = kPCA,
};

void RunPca(CDeviceView& view) {
    CPeripheralCommand command(view, "Programmable Counter Array");
    CPCA0PropPage pca0;
    CPCA0Module0PropPage module0;
    CPCA0Module1PropPage module1;
    CPCA0Module2PropPage module2;
    pages::RunPcaSheet(command, kPca, pca0, {&module0, &module1, &module2});
}

void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPca, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_CALVET_PCA, &RunPca},
    {Registry(), &AddTemplates},
    {Registry(), &pages::ImportedWatchdogRule<kPca>},
    {Registry(), pages::OpenedWatchdogRule<kPca>},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPCA0PropPage, CPcaCounterPage, kPca, kContext)

#define CALVET_PCA_MODULE_PAGE(n)                                                                                      \
    IMPLEMENT_DYNCREATE(CPCA0Module##n##PropPage, CPcaModulePage)                                                      \
    CPCA0Module##n##PropPage::CPCA0Module##n##PropPage() : CPcaModulePage(kPca, kContext, n) {}
CALVET_PCA_MODULE_PAGE(0)
CALVET_PCA_MODULE_PAGE(1)
CALVET_PCA_MODULE_PAGE(2)
#undef CALVET_PCA_MODULE_PAGE

} // namespace calvet
