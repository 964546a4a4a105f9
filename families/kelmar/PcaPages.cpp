#include "PcaPages.h"

#include "Context.h"
#include "KelmarDocs.h"
#include "KelmarView.h"
#include "PeripheralCommand.h"

namespace kelmar {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

namespace {

// Five modules, module 4 the watchdog; no PCA0PWM, so 8 and 16-bit PWM only; the compare
// registers lie low bytes first (PCA0CPL0-4 at 9-13, PCA0CPH0-4 at 14-18); the CEX pin count in
// XBR1 bits 2-0; timebase codes 12 and 14 are reserved.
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
    .pca0Dialog = 11060,
    .enable = 11329,
    .idleSuspend = 11335,
    .pca0hBox = 11352,
    .pca0lBox = 11353,
    .overflowInterrupt = 11332,
    .covfInterrupt = 0,
    .interruptText = 11330,
    .configureInterrupts = 11331,
    .timebaseFirst = 11336,
    .timebaseCount = 6,
    .modules = {{11061, "Module 0", 11358, 11359, 1, 7},
                {11062, "Module 1", 11362, 11363, 2, 5},
                {11064, "Module 2", 11391, 11392, 3, 5},
                {11065, "Module 3", 11393, 11394, 4, 5},
                {11063, "Module 4/WDT", 11354, 11355, 5, 5}},
    .modeFirst = 11342,
    .ccfInterrupt = 11441,
    .match = 0,
    .outputLabel = 11357,
    .outputBox = 11361,
    .outputUnit = 11360,
    .outputButton = 11356,
    .crossbarText = 11351,
    .configurePortIO = 11281,
    .enableWatchdog = 11334,
    .lockWatchdog = 11333,
    .cexDialog = 11070,
    .cexPcaClock = 11370,
    .cexTarget = 11368,
    .dutyDialog = 11067,
    .dutyBox = 11371,
    .eciDialog = 11066,
    .eciBox = 11390,
    .timeout = {.dialogId = 11068,
                .sysclkRadio = 11365,
                .sysclkBox = 11166,
                .externalRadio = 11366,
                .externalBox = 11168,
                .eciRadio = 11367,
                .eciBox = 11171,
                .timer0Radio = 11369,
                .timer0Box = 11175,
                .target = 11364,
                .changeClocks = 11173},
    .xbr1 = 15,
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
};

void RunPca(CDeviceView& view) {
    CPeripheralCommand command(view, "Programmable Counter Array");
    CPca0PropPage pca0;
#define KELMAR_PCA_MODULE_PAGE(n) CPca0Module##n##PropPage module##n;
    KELMAR_PCA_MODULES(KELMAR_PCA_MODULE_PAGE)
#undef KELMAR_PCA_MODULE_PAGE
    pages::RunPcaSheet(command, kPca, pca0, {&module0, &module1, &module2, &module3, &module4});
}

void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPca, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_KELMAR_PCA, &RunPca},
    {Registry(), &AddTemplates},
    {Registry(), &pages::ImportedWatchdogRule<kPca>},
    {Registry(), pages::OpenedWatchdogRule<kPca>},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPca0PropPage, CPcaCounterPage, kPca, kContext)

#define KELMAR_PCA_MODULE_PAGE(n)                                                                                      \
    IMPLEMENT_DYNCREATE(CPca0Module##n##PropPage, CPcaModulePage)                                                      \
    CPca0Module##n##PropPage::CPca0Module##n##PropPage() : CPcaModulePage(kPca, kContext, n) {}
KELMAR_PCA_MODULES(KELMAR_PCA_MODULE_PAGE)
#undef KELMAR_PCA_MODULE_PAGE

} // namespace kelmar
