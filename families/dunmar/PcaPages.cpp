#include "PcaPages.h"

#include "Context.h"
#include "DunmarDocs.h"
#include "DunmarView.h"
#include "PeripheralCommand.h"

namespace dunmar {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

namespace {

// Six modules, module 5 the watchdog, PCA0PWM on the configuration page; the CEX pin count in XBR1 bits 4-2, the PCA0 interrupt in
// EIE1 bit 3; timebase codes 12 and 14 are reserved.
const pages::PcaBinding kPca = {
    .record = {.modules = 6, .watchdogModule = 5, .pagedArsel = true},
    .pca0Dialog = 19350,
    .enable = 19359,
    .idleSuspend = 19363,
    .pca0hBox = 19371,
    .pca0lBox = 19372,
    .overflowInterrupt = 19399,
    .covfInterrupt = 19348,
    .interruptText = 19360,
    .configureInterrupts = 19398,
    .timebaseFirst = 19364,
    .timebaseCount = 6,
    .modules = {{19352, "Module 0", 19376, 19377, 1, 7},
                {19353, "Module 1", 19380, 19381, 2, 6},
                {19356, "Module 2", 19341, 19342, 3, 6},
                {19357, "Module 3", 19343, 19344, 4, 6},
                {19358, "Module 4", 19345, 19346, 5, 6},
                {19351, "Module 5/WDT", 19373, 19347, 6, 6}},
    .modeFirst = 19386,
    .ccfInterrupt = 19385,
    .match = 19349,
    .outputLabel = 19375,
    .outputBox = 19379,
    .outputUnit = 19378,
    .outputButton = 19374,
    .crossbarText = 19370,
    .configurePortIO = 19110,
    .enableWatchdog = 19362,
    .lockWatchdog = 19361,
    .cexDialog = 19354,
    .cexPcaClock = 19383,
    .cexTarget = 19382,
    .dutyDialog = 19355,
    .dutyBox = 19384,
    .eciDialog = 19307,
    .eciBox = 19308,
    .timeout = {.dialogId = 19293,
                .sysclkRadio = 19299,
                .sysclkBox = 19122,
                .externalRadio = 19300,
                .externalBox = 19294,
                .eciRadio = 19301,
                .eciBox = 19295,
                .timer0Radio = 19302,
                .timer0Box = 19296,
                .target = 19298,
                .changeClocks = 19123},
    .xbr1 = 14,
    .timersId = kTimers,
    .pcaId = kPCA,
    .eie1Mask = 0x08,
    .cexCountShift = 2,
    .realTimeClock = false,
    .watchdogBoxesUnderTimer = true,
};

void RunPca(CDeviceView& view) {
    CPeripheralCommand command(view, "Programmable Counter Array");
    CPCA0PropPage pca0;
#define DUNMAR_PCA_MODULE_PAGE(n) CPCA0Module##n##PropPage module##n;
    DUNMAR_PCA_MODULES(DUNMAR_PCA_MODULE_PAGE)
#undef DUNMAR_PCA_MODULE_PAGE
    pages::RunPcaSheet(command, kPca, pca0, {&module0, &module1, &module2, &module3, &module4, &module5});
}

void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPca, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_DUNMAR_PCA, &RunPca},
    {Registry(), &AddTemplates},
    {Registry(), &pages::ImportedWatchdogRule<kPca>},
    {Registry(), pages::OpenedWatchdogRule<kPca>},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPCA0PropPage, CPcaCounterPage, kPca, kContext)

#define DUNMAR_PCA_MODULE_PAGE(n)                                                                                      \
    IMPLEMENT_DYNCREATE(CPCA0Module##n##PropPage, CPcaModulePage)                                                      \
    CPCA0Module##n##PropPage::CPCA0Module##n##PropPage() : CPcaModulePage(kPca, kContext, n) {}
DUNMAR_PCA_MODULES(DUNMAR_PCA_MODULE_PAGE)
#undef DUNMAR_PCA_MODULE_PAGE

} // namespace dunmar
