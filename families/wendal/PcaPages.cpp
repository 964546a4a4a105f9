#include "PcaPages.h"

#include "Context.h"
#include "PeripheralCommand.h"
#include "WendalDocs.h"
#include "WendalView.h"

namespace wendal {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

namespace {

// Five modules, module 4 the watchdog; no PCA0PWM, so 8 and 16-bit PWM only; the compare
// registers lie low bytes first (PCA0CPL0-4 at 9-13, PCA0CPH0-4 at 14-18); the CEX pin count in
// XBR1 bits 2-0 (port I/O 12); timebase codes 12 and 14 are reserved. The mode is PCA0CPMn & 0xFE.
// Opening module 4 with the watchdog on leaves
// a stored mode as it is, yet shows and calculates the timeout; a zero input of the CEX
// calculator is refused. "Configure Port I/O" opens the crossbar page alone.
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
    .pca0Dialog = 8411,
    .enable = 8301,
    .idleSuspend = 8307,
    .pca0hBox = 8324,
    .pca0lBox = 8325,
    .overflowInterrupt = 8304,
    .covfInterrupt = 0,
    .interruptText = 8302,
    .configureInterrupts = 8303,
    .timebaseFirst = 8308,
    .timebaseCount = 6,
    .modules = {{8412, "Module 0", 8330, 8331, 1, 7},
                {8414, "Module 1", 8334, 8335, 2, 5},
                {8413, "Module 2", 8365, 8366, 3, 5},
                {8415, "Module 3", 8367, 8368, 4, 5},
                {8416, "Module 4/WDT", 8326, 8327, 5, 5}},
    .modeFirst = 8314,
    .ccfInterrupt = 8429,
    .match = 0,
    .outputLabel = 8329,
    .outputBox = 8333,
    .outputUnit = 8332,
    .outputButton = 8328,
    .crossbarText = 8323,
    .configurePortIO = 8196,
    .enableWatchdog = 8306,
    .lockWatchdog = 8305,
    .cexDialog = 8419,
    .cexPcaClock = 8342,
    .cexTarget = 8340,
    .dutyDialog = 8420,
    .dutyBox = 8343,
    .eciDialog = 8417,
    .eciBox = 8364,
    .eciCaption = "ECI Frequency",
    .timeout = {.dialogId = 8418,
                .sysclkRadio = 8337,
                .sysclkBox = 8082,
                .externalRadio = 8338,
                .externalBox = 8084,
                .eciRadio = 8339,
                .eciBox = 8087,
                .timer0Radio = 8341,
                .timer0Box = 8091,
                .target = 8336,
                .changeClocks = 8088},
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
    .portIOAlone = true,
    .cexZeroWarns = true,
    .cexZeroText = "Error: Invalid Input Values.",
};

void RunPca(CDeviceView& view) {
    CPeripheralCommand command(view, "Programmable Counter Array");
    CPca0PropPage pca0;
#define WENDAL_PCA_MODULE_PAGE(n) CPca0Module##n##PropPage module##n;
    WENDAL_PCA_MODULES(WENDAL_PCA_MODULE_PAGE)
#undef WENDAL_PCA_MODULE_PAGE
    pages::RunPcaSheet(command, kPca, pca0, {&module0, &module1, &module2, &module3, &module4});
}

void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPca, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_WENDAL_PCA, &RunPca},
    {Registry(), &AddTemplates},
    {Registry(), &pages::ImportedWatchdogRule<kPca>},
    {Registry(), pages::OpenedWatchdogRule<kPca>},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPca0PropPage, CPcaCounterPage, kPca, kContext)

#define WENDAL_PCA_MODULE_PAGE(n)                                                                                      \
    IMPLEMENT_DYNCREATE(CPca0Module##n##PropPage, CPcaModulePage)                                                      \
    CPca0Module##n##PropPage::CPca0Module##n##PropPage() : CPcaModulePage(kPca, kContext, n) {}
WENDAL_PCA_MODULES(WENDAL_PCA_MODULE_PAGE)
#undef WENDAL_PCA_MODULE_PAGE

} // namespace wendal
