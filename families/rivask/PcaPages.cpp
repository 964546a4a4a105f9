#include "PcaPages.h"

#include "Context.h"
#include "PeripheralCommand.h"
#include "RivaskDocs.h"
#include "RivaskView.h"

namespace rivask {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

namespace {

// Six modules, module 5 the watchdog, PCA0PWM on the configuration page, the CEX pin count in
// XBR1 (position 13) bits 4-2, the PCA0 interrupt in EIE1 bit 3.
const pages::PcaBinding kPca = {
    .record = {.modules = 6, .watchdogModule = 5, .pagedArsel = true},
    .pca0Dialog = 18332,
    .enable = 18341,
    .idleSuspend = 18345,
    .pca0hBox = 18353,
    .pca0lBox = 18354,
    .overflowInterrupt = 18381,
    .covfInterrupt = 18330,
    .interruptText = 18342,
    .configureInterrupts = 18380,
    .timebaseFirst = 18346,
    .timebaseCount = 6,
    .modules = {{18334, "Module 0", 18358, 18359, 1, 7},
                {18335, "Module 1", 18362, 18363, 2, 6},
                {18338, "Module 2", 18323, 18324, 3, 6},
                {18339, "Module 3", 18325, 18326, 4, 6},
                {18340, "Module 4", 18327, 18328, 5, 6},
                {18333, "Module 5/WDT", 18355, 18329, 6, 6}},
    .modeFirst = 18368,
    .ccfInterrupt = 18367,
    .match = 18331,
    .outputLabel = 18357,
    .outputBox = 18361,
    .outputUnit = 18360,
    .outputButton = 18356,
    .crossbarText = 18352,
    .configurePortIO = 18259,
    .enableWatchdog = 18344,
    .lockWatchdog = 18343,
    .cexDialog = 18336,
    .cexPcaClock = 18365,
    .cexTarget = 18364,
    .dutyDialog = 18337,
    .dutyBox = 18366,
    .eciDialog = 18289,
    .eciBox = 18290,
    .timeout = {.dialogId = 18168,
                .sysclkRadio = 18174,
                .sysclkBox = 18269,
                .externalRadio = 18175,
                .externalBox = 18169,
                .eciRadio = 18176,
                .eciBox = 18170,
                .timer0Radio = 18177,
                .timer0Box = 18171,
                .target = 18173,
                .changeClocks = 18270,
                .minCy = 0},
    .xbr1 = 13,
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
#define RIVASK_PCA_MODULE_PAGE(n) CPCA0Module##n##PropPage module##n;
    RIVASK_PCA_MODULES(RIVASK_PCA_MODULE_PAGE)
#undef RIVASK_PCA_MODULE_PAGE
    pages::RunPcaSheet(command, kPca, pca0, {&module0, &module1, &module2, &module3, &module4, &module5});
}

void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPca, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_RIVASK_PCA, &RunPca},
    {Registry(), &AddTemplates},
    {Registry(), &pages::ImportedWatchdogRule<kPca>},
    {Registry(), pages::OpenedWatchdogRule<kPca>},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPCA0PropPage, CPcaCounterPage, kPca, kContext)

#define RIVASK_PCA_MODULE_PAGE(n)                                                                                      \
    IMPLEMENT_DYNCREATE(CPCA0Module##n##PropPage, CPcaModulePage)                                                      \
    CPCA0Module##n##PropPage::CPCA0Module##n##PropPage() : CPcaModulePage(kPca, kContext, n) {}
RIVASK_PCA_MODULES(RIVASK_PCA_MODULE_PAGE)
#undef RIVASK_PCA_MODULE_PAGE

} // namespace rivask
