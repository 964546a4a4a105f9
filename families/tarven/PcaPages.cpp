#include "PcaPages.h"

#include "Context.h"
#include "PeripheralCommand.h"
#include "TarvenDocs.h"
#include "TarvenView.h"

namespace tarven {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

namespace {

// Five modules, module 4 the watchdog; PCA0PWM at 7 with the 8 to 11-bit cycle lengths, the
// compare registers in low/high pairs from 10; the CEX pin count in XBR1 bits 2-0 (port I/O 12);
// timebase codes 12 and 14 are reserved. The mode radios' ids are not consecutive; the match box
// of modules 0 to 3 is enabled by the 8 to 11-bit PWM radios only.
const pages::PcaBinding kPca = {
    .record = {.modules = 5,
               .watchdogModule = 4,
               .pwm = 7,
               .counterL = 8,
               .counterH = 9,
               .cplFirst = 10,
               .cphFirst = 11,
               .compareStep = 2,
               .asmWatchdogSemicolon = true},
    .pca0Dialog = 21537,
    .enable = 21752,
    .idleSuspend = 21758,
    .pca0hBox = 21774,
    .pca0lBox = 21775,
    .overflowInterrupt = 21755,
    .covfInterrupt = 21479,
    .interruptText = 21753,
    .configureInterrupts = 21754,
    .timebaseFirst = 21759,
    .timebaseCount = 6,
    .modules = {{21538, "Module 0", 21780, 21781, 1, 7},
                {21539, "Module 1", 21784, 21785, 2, 5},
                {21541, "Module 2", 21813, 21814, 3, 5},
                {21542, "Module 3", 21815, 21816, 4, 5},
                {.dialogId = 21540, .caption = "Module 4/WDT", .cphBox = 21776, .cplBox = 21777, .crossbarFirst = 5,
                 .crossbarLast = 5, .noMatch = true}},
    .modeFirst = 21765,
    .ccfInterrupt = 21857,
    .match = 21480,
    .outputLabel = 21779,
    .outputBox = 21783,
    .outputUnit = 21782,
    .outputButton = 21778,
    .crossbarText = 21773,
    .configurePortIO = 21711,
    .enableWatchdog = 21757,
    .lockWatchdog = 21756,
    .cexDialog = 21547,
    .cexPcaClock = 21792,
    .cexTarget = 21790,
    .dutyDialog = 21544,
    .dutyBox = 21793,
    .eciDialog = 21543,
    .eciBox = 21812,
    .timeout = {.dialogId = 21545,
                .sysclkRadio = 21787,
                .sysclkBox = 21641,
                .externalRadio = 21788,
                .externalBox = 21643,
                .eciRadio = 21789,
                .eciBox = 21646,
                .timer0Radio = 21791,
                .timer0Box = 21650,
                .target = 21786,
                .changeClocks = 21648},
    .xbr1 = 12,
    .timersId = kTimers,
    .pcaId = kPCA,
    .eie1Mask = 0x10,
    .cexCountShift = 0,
    .realTimeClock = false,
    .watchdogBoxesUnderTimer = true,
    .pwmCycleRadios = 4,
    .modeKeep = 0x09,
    .overflowText = "Enable PCA 16-Bit Counter/Timer Overflow Interrupt\n(occurs when CF is set)",
    .timeoutRegister = "PCA0CPL4",
    .modeRadios = {21765, 21766, 21767, 21768, 21769, 21770, 21771, 21483, 21484, 21485, 21486, 21772},
    .pwmRadiosEnableMatch = true,
};

void RunPca(CDeviceView& view) {
    CPeripheralCommand command(view, "Programmable Counter Array");
    CPca0PropPage pca0;
#define TARVEN_PCA_MODULE_PAGE(n) CPca0Module##n##PropPage module##n;
    TARVEN_PCA_MODULES(TARVEN_PCA_MODULE_PAGE)
#undef TARVEN_PCA_MODULE_PAGE
    pages::RunPcaSheet(command, kPca, pca0, {&module0, &module1, &module2, &module3, &module4});
}

void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPca, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_TARVEN_PCA, &RunPca},
    {Registry(), &AddTemplates},
    {Registry(), &pages::ImportedWatchdogRule<kPca>},
    {Registry(), pages::OpenedWatchdogRule<kPca>},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPca0PropPage, CPcaCounterPage, kPca, kContext)

#define TARVEN_PCA_MODULE_PAGE(n)                                                                                      \
    IMPLEMENT_DYNCREATE(CPca0Module##n##PropPage, CPcaModulePage)                                                      \
    CPca0Module##n##PropPage::CPca0Module##n##PropPage() : CPcaModulePage(kPca, kContext, n) {}
TARVEN_PCA_MODULES(TARVEN_PCA_MODULE_PAGE)
#undef TARVEN_PCA_MODULE_PAGE

} // namespace tarven
