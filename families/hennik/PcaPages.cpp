#include "PcaPages.h"

#include "Context.h"
#include "PeripheralCommand.h"
#include "HennikDocs.h"
#include "HennikView.h"

namespace hennik {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

namespace {

// Five modules, module 4 the watchdog; no PCA0PWM, so 8 and 16-bit PWM only; the compare
// registers lie low bytes first (PCA0CPL0-4 at 9-13, PCA0CPH0-4 at 14-18); the CEX pin count in
// XBR1 bits 2-0 (port I/O 12); timebase codes 12 and 14 are reserved. The mode is PCA0CPMn & 0xFE.
// "Enable PCA0" runs the watchdog's emit rule too. Opening module 4 with the watchdog on leaves
// a stored mode as it is; a zero input leaves the CEX calculator open without a message.
// "Configure Port I/O" opens the crossbar page alone. The CEX crossbar text's id is this module's
// own choice.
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
    .pca0Dialog = 8916,
    .enable = 8801,
    .idleSuspend = 8807,
    .pca0hBox = 8824,
    .pca0lBox = 8825,
    .overflowInterrupt = 8804,
    .covfInterrupt = 0,
    .interruptText = 8802,
    .configureInterrupts = 8803,
    .timebaseFirst = 8808,
    .timebaseCount = 6,
    .modules = {{8917, "Module 0", 8830, 8831, 1, 7},
                {8919, "Module 1", 8834, 8835, 2, 5},
                {8923, "Module 2", 8865, 8866, 3, 5},
                {8925, "Module 3", 8867, 8868, 4, 5},
                {8921, "Module 4/WDT", 8826, 8827, 5, 5}},
    .modeFirst = 8814,
    .ccfInterrupt = 8946,
    .match = 0,
    .outputLabel = 8829,
    .outputBox = 8833,
    .outputUnit = 8832,
    .outputButton = 8828,
    .crossbarText = 9040,
    .configurePortIO = 8696,
    .enableWatchdog = 8806,
    .lockWatchdog = 8805,
    .cexDialog = 8933,
    .cexPcaClock = 8842,
    .cexTarget = 8840,
    .dutyDialog = 8929,
    .dutyBox = 8843,
    .eciDialog = 8927,
    .eciBox = 8864,
    .timeout = {.dialogId = 8931,
                .sysclkRadio = 8837,
                .sysclkBox = 8578,
                .externalRadio = 8838,
                .externalBox = 8580,
                .eciRadio = 8839,
                .eciBox = 8583,
                .timer0Radio = 8841,
                .timer0Box = 8587,
                .target = 8836,
                .changeClocks = 8585},
    .xbr1 = 12,
    .timersId = kTimers,
    .pcaId = kPCA,
    .eie1Mask = 0x10,
    .cexCountShift = 0,
    .realTimeClock = false,
    .watchdogBoxesUnderTimer = true,
    .runBoxAppliesWatchdogRule = true,
    .pwmCycleRadios = 1,
    .modeKeep = 0x01,
    .overflowText = "Enable PCA Counter/Timer Overflow Interrupt (occurs when CF is set)",
    .timeoutRegister = "PCA0CPL4",
    .modeMask = 0xFE,
    .portIOAlone = true,
};

void RunPca(CDeviceView& view) {
    CPeripheralCommand command(view, "Programmable Counter Array");
    CPca0PropPage pca0;
#define HENNIK_PCA_MODULE_PAGE(n) CPca0Module##n##PropPage module##n;
    HENNIK_PCA_MODULES(HENNIK_PCA_MODULE_PAGE)
#undef HENNIK_PCA_MODULE_PAGE
    pages::RunPcaSheet(command, kPca, pca0, {&module0, &module1, &module2, &module3, &module4});
}

void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPca, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_HENNIK_PCA, &RunPca},
    {Registry(), &AddTemplates},
    {Registry(), &pages::ImportedWatchdogRule<kPca>},
    {Registry(), pages::OpenedWatchdogRule<kPca>},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPca0PropPage, CPcaCounterPage, kPca, kContext)

#define HENNIK_PCA_MODULE_PAGE(n)                                                                                      \
    IMPLEMENT_DYNCREATE(CPca0Module##n##PropPage, CPcaModulePage)                                                      \
    CPca0Module##n##PropPage::CPca0Module##n##PropPage() : CPcaModulePage(kPca, kContext, n) {}
HENNIK_PCA_MODULES(HENNIK_PCA_MODULE_PAGE)
#undef HENNIK_PCA_MODULE_PAGE

} // namespace hennik
