/*
 * Binds the shared counter and module pages to this family's six-module PCA. One constant binding
 * supplies the control ids and record layout to the pages, the dialog templates and the watchdog
 * rules, so they cannot drift apart. The menu command builds the counter page and one page per
 * module, then runs them as a single sheet. Registration entries connect the command, templates
 * and rules to the module's registry.
 */
#include "PcaPages.h"

#include "Context.h"
#include "JorvekDocs.h"
#include "JorvekView.h"
#include "PeripheralCommand.h"

namespace jorvek {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

namespace {

// Six modules, module 5 the watchdog. Module 2 has no watchdog boxes: no shared watchdog module,
// so its page never touches the watchdog's emit flags. No part pages the PCA function.
const pages::PcaBinding kPca = {
    .record = {.modules = 6, .watchdogModule = 5},
    .pca0Dialog = 24521,
    .enable = 24542,
    .idleSuspend = 24548,
    .pca0hBox = 24557,
    .pca0lBox = 24558,
    .overflowInterrupt = 24545,
    .covfInterrupt = 24519,
    .interruptText = 24543,
    .configureInterrupts = 24544,
    .timebaseFirst = 24549,
    .timebaseCount = 7,
    .modules = {{24523, "Module 0", 24562, 24563, 1, 7},
                {24524, "Module 1", 24566, 24567, 2, 6},
                {24530, "Module 2", 24058, 24059, 3, 6},
                {24531, "Module 3", 24060, 24061, 4, 6},
                {24532, "Module 4", 24062, 24063, 5, 6},
                {24522, "Module 5/WDT", 24559, 24064, 6, 6}},
    .modeFirst = 24596,
    .ccfInterrupt = 24593,
    .match = 24520,
    .outputLabel = 24561,
    .outputBox = 24565,
    .outputUnit = 24564,
    .outputButton = 24560,
    .crossbarText = 24556,
    .configurePortIO = 24342,
    .enableWatchdog = 24547,
    .lockWatchdog = 24546,
    .cexDialog = 24526,
    .cexPcaClock = 24573,
    .cexTarget = 24572,
    .dutyDialog = 24527,
    .dutyBox = 24575,
    .eciDialog = 24529,
    .eciBox = 24592,
    .timeout = {.dialogId = 24525,
                .sysclkRadio = 24569,
                .sysclkBox = 24217,
                .externalRadio = 24570,
                .externalBox = 24536,
                .eciRadio = 24571,
                .eciBox = 24538,
                .timer0Radio = 24574,
                .timer0Box = 24539,
                .rtcRadio = 24576,
                .rtcBox = 24540,
                .target = 24568,
                .changeClocks = 24221},
    .timersId = kTimers,
    .pcaId = kPCA,
};

// The pages live on this stack frame and the sheet gets references and pointers to them, so they
// must exist until RunPcaSheet returns. The command object is declared first and therefore
// destroyed last, after the pages.
void RunPca(CDeviceView& view) {
    CPeripheralCommand command(view, "Programmable Counter Array");
    CPCA0PropPage pca0;
// Expands to the locals module0 to module5. The sheet call names those six by hand, so a changed
// module list also needs a change there, in kPca.modules and in PcaRegs(6, 5).
#define JORVEK_PCA_MODULE_PAGE(n) CPCA0Module##n##PropPage module##n;
    JORVEK_PCA_MODULES(JORVEK_PCA_MODULE_PAGE)
#undef JORVEK_PCA_MODULE_PAGE
    pages::RunPcaSheet(command, kPca, pca0, {&module0, &module1, &module2, &module3, &module4, &module5});
}

void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPca, kPreview); }

// These objects are set up during static initialization. Registry() creates its registry on first
// use, so the order in which source files are initialized does not matter. The watchdog rules take
// kPca as a template argument, which requires it to keep static storage.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_JORVEK_PCA, &RunPca},
    {Registry(), &AddTemplates},
    {Registry(), &pages::ImportedWatchdogRule<kPca>},
    {Registry(), pages::OpenedWatchdogRule<kPca>},
};

} // namespace

// The module pages below also pass their number n, which is the module's position in kPca.modules:
// 5 is "Module 5/WDT".
IMPLEMENT_FAMILY_CLASS(CPCA0PropPage, CPcaCounterPage, kPca, kContext)

#define JORVEK_PCA_MODULE_PAGE(n)                                                                                      \
    IMPLEMENT_DYNCREATE(CPCA0Module##n##PropPage, CPcaModulePage)                                                      \
    CPCA0Module##n##PropPage::CPCA0Module##n##PropPage() : CPcaModulePage(kPca, kContext, n) {}
JORVEK_PCA_MODULES(JORVEK_PCA_MODULE_PAGE)
#undef JORVEK_PCA_MODULE_PAGE

} // namespace jorvek
