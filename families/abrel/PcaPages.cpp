/*
 * Binds the shared PCA engine to this family: one constant table of dialog ids, control ids and
 * device predicates drives the templates, the watchdog handling of imported and opened projects,
 * and the sheet. The page classes at the end add no behaviour of their own; their constructors
 * hand the table, the context and, for module pages, a module index to the engine's base classes.
 */
#include "PcaPages.h"

#include "AbrelDocs.h"
#include "Context.h"
#include "PageCommon.h"
#include "PeripheralCommand.h"

namespace abrel {

// Defined ahead of kPca because objects of one source file are initialized in order of definition,
// and kPca takes its record from here.
const pca::Record pca::kRecord = {.modules = 6, .watchdogModule = 5};

namespace {

// Where IsSmallAbrelId holds, module 2 is the one that shares its page with the watchdog;
// RunPcaSheet cuts the page list with the same predicate, so the two have to change together. The
// entries of modules run from 0 to 5, matching the index each page class passes to its base.
const pages::PcaBinding kPca = {
    .record = pca::kRecord,
    .pca0Dialog = 23079,
    .enable = 23727,
    .idleSuspend = 23733,
    .pca0hBox = 23742,
    .pca0lBox = 23743,
    .overflowInterrupt = 23730,
    .covfInterrupt = 23720,
    .interruptText = 23728,
    .configureInterrupts = 23729,
    .timebaseFirst = 23734,
    .timebaseCount = 7,
    .modules = {{23081, "Module 0", 23747, 23748, 1, 7},
                {23082, "Module 1", 23751, 23752, 2, 6},
                {23088, "Module 2", 23287, 23288, 3, 6},
                {23089, "Module 3", 23289, 23290, 4, 6},
                {23090, "Module 4", 23291, 23292, 5, 6},
                {23080, "Module 5/WDT", 23744, 23293, 6, 6}},
    .modeFirst = 23781,
    .ccfInterrupt = 23778,
    .match = 23721,
    .outputLabel = 23746,
    .outputBox = 23750,
    .outputUnit = 23749,
    .outputButton = 23745,
    .crossbarText = 23741,
    .configurePortIO = 23545,
    .enableWatchdog = 23732,
    .lockWatchdog = 23731,
    .sharedWatchdogModule = 2,
    .sharedWatchdog = IsSmallAbrelId,
    .cexDialog = 23084,
    .cexPcaClock = 23758,
    .cexTarget = 23757,
    .dutyDialog = 23085,
    .dutyBox = 23760,
    .eciDialog = 23087,
    .eciBox = 23777,
    .timeout = {.dialogId = 23083,
                .sysclkRadio = 23754,
                .sysclkBox = 23420,
                .externalRadio = 23755,
                .externalBox = 23722,
                .eciRadio = 23756,
                .eciBox = 23723,
                .timer0Radio = 23759,
                .timer0Box = 23724,
                .rtcRadio = 23761,
                .rtcBox = 23725,
                .target = 23753,
                .changeClocks = 23424},
    .timersId = kTimers,
    .pcaId = kPCA,
    .legacyPaged = IsBriskoId,
};

} // namespace

void AddPcaTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPca, kPreview); }

void ApplyImportedPca(CDeviceDocument& doc) { pages::ApplyImportedWatchdog(kPca, doc); }

void ApplyOpenedPca(CDeviceDocument& doc) { pages::ApplyOpenedWatchdog(kPca, doc); }

void RunPcaSheet(CPeripheralCommand& command) {
    CPCA0PropPage pca0;
    CPCA0Module0PropPage module0;
    CPCA0Module1PropPage module1;
    CPCA0Module2PropPage module2;
    CPCA0Module3PropPage module3;
    CPCA0Module4PropPage module4;
    CPCA0Module5PropPage module5;
    // Pointers in module order to the locals above, which outlive the engine call. After resize(3)
    // the pages of modules 3 to 5 still exist but do not reach the sheet; without a document all
    // six stay.
    std::vector<CPcaModulePage*> modules = {&module0, &module1, &module2, &module3, &module4, &module5};
    if (command.Document() && IsSmallAbrelId(command.Document()->deviceId)) modules.resize(3);
    pages::RunPcaSheet(command, kPca, pca0, modules);
}

IMPLEMENT_FAMILY_CLASS(CPCA0PropPage, CPcaCounterPage, kPca, kContext)

#define ABREL_PCA_MODULE_PAGE(n)                                                                                       \
    IMPLEMENT_DYNCREATE(CPCA0Module##n##PropPage, CPcaModulePage)                                                      \
    CPCA0Module##n##PropPage::CPCA0Module##n##PropPage() : CPcaModulePage(kPca, kContext, n) {}
ABREL_PCA_MODULES(ABREL_PCA_MODULE_PAGE)
#undef ABREL_PCA_MODULE_PAGE

} // namespace abrel
