#include "PcaPages.h"

#include "Calculators.h"
#include "Context.h"
#include "PeripheralCommand.h"
#include "YelvikDocs.h"
#include "YelvikView.h"

namespace yelvik {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

namespace {

// Six modules, module 5 the watchdog; no PCA0PWM, so 8 and 16-bit PWM only; the compare registers
// lie low bytes first (PCA0CPL0-5 at 10-15, PCA0CPH0-5 at 16-21); the CEX pin count in XBR1
// (position 11) bits 2-0; timebase codes 12 and 14 are reserved. The CEX frequency, duty cycle
// and ECI dialogs and their boxes have ids of ours.
const pages::PcaBinding kPca = {
    .record = {.modules = 6,
               .watchdogModule = 5,
               .pwm = -1,
               .counterL = 8,
               .counterH = 9,
               .cplFirst = 10,
               .cphFirst = 16,
               .compareStep = 1,
               .asmWatchdogSemicolon = true},
    .pca0Dialog = 13032,
    .enable = 13339,
    .idleSuspend = 13347,
    .pca0hBox = 13349,
    .pca0lBox = 13350,
    .overflowInterrupt = 13344,
    .covfInterrupt = 0,
    .interruptText = 13341,
    .configureInterrupts = 13343,
    .timebaseFirst = 13551,
    .timebaseCount = 6,
    .modules = {{13033, "Module 0", 13355, 13356, 1, 7},
                {13034, "Module 1", 13359, 13360, 2, 6},
                {13035, "Module 2", 13386, 13387, 3, 6},
                {13036, "Module 3", 13388, 13389, 4, 6},
                {13042, "Module 4", 13106, 13107, 5, 6},
                {13037, "Module 5/WDT", 13351, 13352, 6, 6}},
    .modeFirst = 13557,
    .ccfInterrupt = 13417,
    .match = 0,
    .outputLabel = 13354,
    .outputBox = 13358,
    .outputUnit = 13357,
    .outputButton = 13353,
    .crossbarText = 13348,
    .configurePortIO = 13233,
    .enableWatchdog = 13346,
    .lockWatchdog = 13345,
    .cexDialog = 13038,
    .cexPcaClock = 13393,
    .cexTarget = 13394,
    .dutyDialog = 13039,
    .dutyBox = 13395,
    .eciDialog = 13040,
    .eciBox = 13396,
    .timeout = {.dialogId = 13041,
                .sysclkRadio = 13566,
                .sysclkBox = kCalcSysclkBox,
                .externalRadio = 13567,
                .externalBox = 13153,
                .eciRadio = 13568,
                .eciBox = 13156,
                .timer0Radio = 13569,
                .timer0Box = 13160,
                .target = 13361,
                .changeClocks = kCalcChangeClock,
                .minCy = 0},
    .xbr1 = 11,
    .timersId = kTimers,
    .pcaId = kPCA,
    .eie1Mask = 0x10,
    .cexCountShift = 0,
    .realTimeClock = false,
    .watchdogBoxesUnderTimer = true,
    .pwmCycleRadios = 1,
    .modeKeep = 0x01,
    .overflowText = "Enable PCA Counter/Timer Overflow Interrupt (occurs when CF is set)",
    .timeoutRegister = "PCA0CPL5",
};

void RunPca(CDeviceView& view) {
    CPeripheralCommand command(view, "Programmable Counter Array");
    CPca0PropPage pca0;
#define YELVIK_PCA_MODULE_PAGE(n) CPca0Module##n##PropPage module##n;
    YELVIK_PCA_MODULES(YELVIK_PCA_MODULE_PAGE)
#undef YELVIK_PCA_MODULE_PAGE
    pages::RunPcaSheet(command, kPca, pca0, {&module0, &module1, &module2, &module3, &module4, &module5});
}

void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPca, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_YELVIK_PCA, &RunPca},
    {Registry(), &AddTemplates},
    {Registry(), &pages::ImportedWatchdogRule<kPca>},
    {Registry(), pages::OpenedWatchdogRule<kPca>},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPca0PropPage, CPcaCounterPage, kPca, kContext)

#define YELVIK_PCA_MODULE_PAGE(n)                                                                                      \
    IMPLEMENT_DYNCREATE(CPca0Module##n##PropPage, CPcaModulePage)                                                      \
    CPca0Module##n##PropPage::CPca0Module##n##PropPage() : CPcaModulePage(kPca, kContext, n) {}
YELVIK_PCA_MODULES(YELVIK_PCA_MODULE_PAGE)
#undef YELVIK_PCA_MODULE_PAGE

} // namespace yelvik
