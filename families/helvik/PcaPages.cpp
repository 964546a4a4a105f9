/*
 * Binds the shared PCA pages to this family through one table, kPca, which holds the control ids,
 * register positions and module data. The command builds a counter page and six module pages and
 * hands them to RunPcaSheet with the table; the dialog templates and both watchdog rules are made
 * from the same table, so an id changed there reaches page, template and rules together. The
 * static entries in kRegistered hook the command, the templates and the rules into the registry.
 */
#include "PcaPages.h"

#include "Context.h"
#include "HelvikDocs.h"
#include "HelvikView.h"
#include "PeripheralCommand.h"

namespace helvik {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

namespace {

// The Dunmar array: six modules, module 5 the watchdog, PCA0PWM on the configuration page, the
// CEX pin count in XBR1 bits 4-2, the PCA0 interrupt in EIE1 bit 3, timebase codes 12 and 14
// reserved. The module 5 page and the CEX, duty-cycle and ECI calculators keep the Dunmar
// control ids.
const pages::PcaBinding kPca = {
    .record = {.modules = 6, .watchdogModule = 5, .pagedArsel = true},
    .pca0Dialog = 14612,
    .enable = 14632,
    .idleSuspend = 14640,
    .pca0hBox = 14648,
    .pca0lBox = 14649,
    .overflowInterrupt = 14717,
    .covfInterrupt = 14610,
    .interruptText = 14634,
    .configureInterrupts = 14715,
    .timebaseFirst = 14641,
    .timebaseCount = 6,
    .modules = {{14614, "Module 0", 14653, 14654, 1, 7},
                {14615, "Module 1", 14657, 14658, 2, 6},
                {14621, "Module 2", 14491, 14492, 3, 6},
                {14622, "Module 3", 14493, 14494, 4, 6},
                {14623, "Module 4", 14495, 14496, 5, 6},
                {14613, "Module 5/WDT", 19373, 19347, 6, 6}},
    .modeFirst = 14686,
    .ccfInterrupt = 14683,
    .match = 14611,
    .outputLabel = 14652,
    .outputBox = 14656,
    .outputUnit = 14655,
    .outputButton = 14651,
    .crossbarText = 14647,
    .configurePortIO = 14099,
    .enableWatchdog = 19362,
    .lockWatchdog = 19361,
    .cexDialog = 14617,
    .cexPcaClock = 19383,
    .cexTarget = 19382,
    .dutyDialog = 14618,
    .dutyBox = 19384,
    .eciDialog = 14620,
    .eciBox = 19308,
    .timeout = {.dialogId = 14616,
                .sysclkRadio = 14660,
                .sysclkBox = 14180,
                .externalRadio = 14661,
                .externalBox = 14624,
                .eciRadio = 14662,
                .eciBox = 14627,
                .timer0Radio = 14665,
                .timer0Box = 14629,
                .target = 14659,
                .changeClocks = 14181},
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
// Pastes n into both the class and the variable name: n = 2 declares "CPCA0Module2PropPage
// module2;". The page list below relies on the names module0 to module5, in module order.
#define HELVIK_PCA_MODULE_PAGE(n) CPCA0Module##n##PropPage module##n;
    HELVIK_PCA_MODULES(HELVIK_PCA_MODULE_PAGE)
#undef HELVIK_PCA_MODULE_PAGE
    pages::RunPcaSheet(command, kPca, pca0, {&module0, &module1, &module2, &module3, &module4, &module5});
}

void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPca, kPreview); }

// The rules take kPca as a template argument, so the table has to keep static storage; a local
// copy could not stand in for it.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_HELVIK_PCA, &RunPca},
    {Registry(), &AddTemplates},
    {Registry(), &pages::ImportedWatchdogRule<kPca>},
    {Registry(), pages::OpenedWatchdogRule<kPca>},
};

} // namespace

// The counter page needs only the table. The module pages get a written-out constructor instead,
// because IMPLEMENT_DYNCREATE creates objects without arguments and each class must therefore
// carry its own module number, such as 3 for CPCA0Module3PropPage.
IMPLEMENT_FAMILY_CLASS(CPCA0PropPage, CPcaCounterPage, kPca, kContext)

#define HELVIK_PCA_MODULE_PAGE(n)                                                                                      \
    IMPLEMENT_DYNCREATE(CPCA0Module##n##PropPage, CPcaModulePage)                                                      \
    CPCA0Module##n##PropPage::CPCA0Module##n##PropPage() : CPcaModulePage(kPca, kContext, n) {}
HELVIK_PCA_MODULES(HELVIK_PCA_MODULE_PAGE)
#undef HELVIK_PCA_MODULE_PAGE

} // namespace helvik
