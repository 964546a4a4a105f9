#include "PcaPages.h"

#include "Context.h"
#include "GorvanDocs.h"
#include "GorvanView.h"
#include "PeripheralCommand.h"

namespace gorvan {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

namespace {

// No part starts its PCA function on another SFR page: module 0's OK empties the prefix.
bool NeverPaged(int) { return false; }

// Six modules, module 5 the watchdog. Module 2's template carries the watchdog boxes, which no
// Gorvan part shows.
const pages::PcaBinding kPca = {
    .record = {.modules = 6, .watchdogModule = 5},
    .pca0Dialog = 25546,
    .enable = 26196,
    .idleSuspend = 26202,
    .pca0hBox = 26211,
    .pca0lBox = 26212,
    .overflowInterrupt = 26199,
    .covfInterrupt = 26189,
    .interruptText = 26197,
    .configureInterrupts = 26198,
    .timebaseFirst = 26203,
    .timebaseCount = 7,
    .modules = {{25548, "Module 0", 26216, 26217, 1, 7},
                {25549, "Module 1", 26220, 26221, 2, 6},
                {25555, "Module 2", 25754, 25755, 3, 6},
                {25556, "Module 3", 25756, 25757, 4, 6},
                {25557, "Module 4", 25758, 25759, 5, 6},
                {25547, "Module 5/WDT", 26213, 25760, 6, 6}},
    .modeFirst = 26250,
    .ccfInterrupt = 26247,
    .match = 26190,
    .outputLabel = 26215,
    .outputBox = 26219,
    .outputUnit = 26218,
    .outputButton = 26214,
    .crossbarText = 26210,
    .configurePortIO = 26012,
    .enableWatchdog = 26201,
    .lockWatchdog = 26200,
    .sharedWatchdogModule = 2,
    .cexDialog = 25551,
    .cexPcaClock = 26227,
    .cexTarget = 26226,
    .dutyDialog = 25552,
    .dutyBox = 26229,
    .eciDialog = 25554,
    .eciBox = 26246,
    .timeout = {.dialogId = 25550,
                .sysclkRadio = 26223,
                .sysclkBox = 25887,
                .externalRadio = 26224,
                .externalBox = 26191,
                .eciRadio = 26225,
                .eciBox = 26192,
                .timer0Radio = 26228,
                .timer0Box = 26193,
                .rtcRadio = 26230,
                .rtcBox = 26194,
                .target = 26222,
                .changeClocks = 25891},
    .timersId = kTimers,
    .pcaId = kPCA,
    .legacyPaged = NeverPaged,
};

void RunPca(CDeviceView& view) {
    CPeripheralCommand command(view, "Programmable Counter Array");
    CPCA0PropPage pca0;
#define GORVAN_PCA_MODULE_PAGE(n) CPCA0Module##n##PropPage module##n;
    GORVAN_PCA_MODULES(GORVAN_PCA_MODULE_PAGE)
#undef GORVAN_PCA_MODULE_PAGE
    pages::RunPcaSheet(command, kPca, pca0, {&module0, &module1, &module2, &module3, &module4, &module5});
}

void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPca, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_GORVAN_PCA, &RunPca},
    {Registry(), &AddTemplates},
    {Registry(), &pages::ImportedWatchdogRule<kPca>},
    {Registry(), pages::OpenedWatchdogRule<kPca>},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPCA0PropPage, CPcaCounterPage, kPca, kContext)

#define GORVAN_PCA_MODULE_PAGE(n)                                                                                      \
    IMPLEMENT_DYNCREATE(CPCA0Module##n##PropPage, CPcaModulePage)                                                      \
    CPCA0Module##n##PropPage::CPCA0Module##n##PropPage() : CPcaModulePage(kPca, kContext, n) {}
GORVAN_PCA_MODULES(GORVAN_PCA_MODULE_PAGE)
#undef GORVAN_PCA_MODULE_PAGE

} // namespace gorvan
