#include "PcaPages.h"

#include "Context.h"
#include "ImbralDocs.h"
#include "ImbralView.h"
#include "PeripheralCommand.h"

namespace imbral {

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
    .pca0Dialog = 21023,
    .enable = 21062,
    .idleSuspend = 21068,
    .pca0hBox = 21085,
    .pca0lBox = 21086,
    .overflowInterrupt = 21065,
    .covfInterrupt = 0,
    .interruptText = 21063,
    .configureInterrupts = 21064,
    .timebaseFirst = 21069,
    .timebaseCount = 6,
    .modules = {{21024, "Module 0", 21091, 21092, 1, 7},
                {21025, "Module 1", 21095, 21096, 2, 5},
                {21027, "Module 2", 21106, 21107, 3, 5},
                {21028, "Module 3", 21108, 21109, 4, 5},
                {21026, "Module 4/WDT", 21087, 21088, 5, 5}},
    .modeFirst = 21075,
    .ccfInterrupt = 21110,
    .match = 0,
    .outputLabel = 21090,
    .outputBox = 21094,
    .outputUnit = 21093,
    .outputButton = 21089,
    .crossbarText = 21084,
    .configurePortIO = 20547,
    .enableWatchdog = 21067,
    .lockWatchdog = 21066,
    .cexDialog = 21032,
    .cexPcaClock = 21103,
    .cexTarget = 21101,
    .dutyDialog = 21030,
    .dutyBox = 21104,
    .eciDialog = 21029,
    .eciBox = 21105,
    .timeout = {.dialogId = 21031,
                .sysclkRadio = 21098,
                .sysclkBox = 20601,
                .externalRadio = 21099,
                .externalBox = 21037,
                .eciRadio = 21100,
                .eciBox = 21038,
                .timer0Radio = 21102,
                .timer0Box = 21039,
                .target = 21097,
                .changeClocks = 20603},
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
#define IMBRAL_PCA_MODULE_PAGE(n) CPca0Module##n##PropPage module##n;
    IMBRAL_PCA_MODULES(IMBRAL_PCA_MODULE_PAGE)
#undef IMBRAL_PCA_MODULE_PAGE
    pages::RunPcaSheet(command, kPca, pca0, {&module0, &module1, &module2, &module3, &module4});
}

void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPca, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_IMBRAL_PCA, &RunPca},
    {Registry(), &AddTemplates},
    {Registry(), &pages::ImportedWatchdogRule<kPca>},
    {Registry(), pages::OpenedWatchdogRule<kPca>},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPca0PropPage, CPcaCounterPage, kPca, kContext)

#define IMBRAL_PCA_MODULE_PAGE(n)                                                                                      \
    IMPLEMENT_DYNCREATE(CPca0Module##n##PropPage, CPcaModulePage)                                                      \
    CPca0Module##n##PropPage::CPca0Module##n##PropPage() : CPcaModulePage(kPca, kContext, n) {}
IMBRAL_PCA_MODULES(IMBRAL_PCA_MODULE_PAGE)
#undef IMBRAL_PCA_MODULE_PAGE

} // namespace imbral
