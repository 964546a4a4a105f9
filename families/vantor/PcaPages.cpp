#include "PcaPages.h"

#include "Context.h"
#include "PeripheralCommand.h"
#include "VantorDocs.h"
#include "VantorView.h"

namespace vantor {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

namespace {

// Five modules, module 4 the watchdog; no PCA0PWM, so 8 and 16-bit PWM only; the compare
// registers lie low bytes first (PCA0CPL0-4 at 9-13, PCA0CPH0-4 at 14-18); the CEX pin count in
// XBR1 bits 2-0 (port I/O 12); timebase codes 12 and 14 are reserved. The mode byte leaves out the
// interrupt enable alone, and a mode change keeps only that bit. Opening module 4's page with the
// watchdog on keeps a stored mode (the refresh only reads) yet shows and calculates the timeout.
// The page's own watchdog lines end in ";".
const pages::PcaBinding kPca = {
    .record = {.modules = 5,
               .watchdogModule = 4,
               .pwm = -1,
               .counterL = 7,
               .counterH = 8,
               .cplFirst = 9,
               .cphFirst = 14,
               .compareStep = 1,
               .asmWatchdogSemicolon = true},
    .pca0Dialog = 9680,
    .enable = 9605,
    .idleSuspend = 9611,
    .pca0hBox = 9628,
    .pca0lBox = 9629,
    .overflowInterrupt = 9608,
    .covfInterrupt = 0,
    .interruptText = 9606,
    .configureInterrupts = 9607,
    .timebaseFirst = 9612,
    .timebaseCount = 6,
    .modules = {{9681, "Module 0", 9634, 9635, 1, 7},
                {9683, "Module 1", 9638, 9639, 2, 7},
                {9682, "Module 2", 9667, 9668, 3, 7},
                {9684, "Module 3", 9669, 9670, 4, 7},
                {9685, "Module 4/WDT", 9630, 9631, 5, 5}},
    .modeFirst = 9618,
    .ccfInterrupt = 9695,
    .match = 0,
    .outputLabel = 9633,
    .outputBox = 9637,
    .outputUnit = 9636,
    .outputButton = 9632,
    .crossbarText = 9627,
    .configurePortIO = 9781,
    .enableWatchdog = 9610,
    .lockWatchdog = 9609,
    .cexDialog = 9688,
    .cexPcaClock = 9950,
    .cexTarget = 9951,
    .dutyDialog = 9689,
    .dutyBox = 9952,
    .eciDialog = 9686,
    .eciBox = 9666,
    .eciCaption = "ECI Frequency",
    .timeout = {.dialogId = 9687,
                .sysclkRadio = 9641,
                .sysclkBox = 9705,
                .externalRadio = 9642,
                .externalBox = 9567,
                .eciRadio = 9643,
                .eciBox = 9569,
                .timer0Radio = 9645,
                .timer0Box = 9571,
                .target = 9640,
                .changeClocks = 9707},
    .xbr1 = 12,
    .timersId = kTimers,
    .pcaId = kPCA,
    .eie1Mask = 0x10,
    .cexCountShift = 0,
    .realTimeClock = false,
    .watchdogBoxesUnderTimer = true,
    .pwmCycleRadios = 1,
    .modeKeep = 0x01,
    .overflowText = "Enable PCA Counter/Timer Overflow Interrupt (occurs when CF is set)",
    .timeoutRegister = "PCA0CPL4",
    .modeMask = 0xFE,
};

void RunPca(CDeviceView& view) {
    CPeripheralCommand command(view, "Programmable Counter Array");
    CPca0PropPage pca0;
#define VANTOR_PCA_MODULE_PAGE(n) CPca0Module##n##PropPage module##n;
    VANTOR_PCA_MODULES(VANTOR_PCA_MODULE_PAGE)
#undef VANTOR_PCA_MODULE_PAGE
    pages::RunPcaSheet(command, kPca, pca0, {&module0, &module1, &module2, &module3, &module4});
}

void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPca, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_VANTOR_PCA, &RunPca},
    {Registry(), &AddTemplates},
    {Registry(), &pages::ImportedWatchdogRule<kPca>},
    {Registry(), pages::OpenedWatchdogRule<kPca>},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPca0PropPage, CPcaCounterPage, kPca, kContext)

#define VANTOR_PCA_MODULE_PAGE(n)                                                                                      \
    IMPLEMENT_DYNCREATE(CPca0Module##n##PropPage, CPcaModulePage)                                                      \
    CPca0Module##n##PropPage::CPca0Module##n##PropPage() : CPcaModulePage(kPca, kContext, n) {}
VANTOR_PCA_MODULES(VANTOR_PCA_MODULE_PAGE)
#undef VANTOR_PCA_MODULE_PAGE

} // namespace vantor
