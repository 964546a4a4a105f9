#include "PcaPages.h"

#include "Context.h"
#include "PeripheralCommand.h"
#include "GalmorDocs.h"
#include "GalmorView.h"

namespace galmor {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

namespace {

// Three modules, module 2 the watchdog; PCA0PWM at 5 with the 8 to 11-bit cycle lengths, the
// compare registers in low/high pairs from 8; the CEX pin count in XBR1 bits 2-0 (port I/O 12);
// timebase codes 12 and 14 have no radio; the COVF interrupt box is PCA0PWM bit 5. The mode
// radios' ids are not consecutive; the match box is enabled by the 8 to 11-bit PWM radios only.
const pages::PcaBinding kPca = {
    .record = {.modules = 3,
               .watchdogModule = 2,
               .pwm = 5,
               .counterL = 6,
               .counterH = 7,
               .cplFirst = 8,
               .cphFirst = 9,
               .compareStep = 2,
               .asmWatchdogSemicolon = true},
    .pca0Dialog = 22681,
    .enable = 22828,
    .idleSuspend = 22832,
    .pca0hBox = 22848,
    .pca0lBox = 22849,
    .overflowInterrupt = 22831,
    .covfInterrupt = 22618,
    .interruptText = 22829,
    .configureInterrupts = 22830,
    .timebaseFirst = 22833,
    .timebaseCount = 6,
    .modules = {{22683, "Module 0", 22852, 22853, 1, 7},
                {22684, "Module 1", 22856, 22857, 2, 3},
                {22687, "Module 2", 22882, 22883, 3, 3}},
    .modeFirst = 22839,
    .ccfInterrupt = 22903,
    .match = 22619,
    .outputLabel = 22851,
    .outputBox = 22855,
    .outputUnit = 22854,
    .outputButton = 22850,
    .crossbarText = 22847,
    .configurePortIO = 22742,
    .enableWatchdog = 22504,
    .lockWatchdog = 22505,
    .cexDialog = 22698,
    .cexPcaClock = 22864,
    .cexTarget = 22862,
    .dutyDialog = 22692,
    .dutyBox = 22865,
    .eciDialog = 22690,
    .eciBox = 22881,
    .timeout = {.dialogId = 22694,
                .sysclkRadio = 22859,
                .sysclkBox = 22743,
                .externalRadio = 22860,
                .externalBox = 22744,
                .eciRadio = 22861,
                .eciBox = 22746,
                .timer0Radio = 22863,
                .timer0Box = 22749,
                .target = 22858,
                .changeClocks = 22747},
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
    .timeoutRegister = "PCA0CPL2",
    .covfBit = 0x20,
    .modeRadios = {22839, 22840, 22841, 22842, 22843, 22844, 22845, 22622, 22623, 22624, 22625, 22846},
    .pwmRadiosEnableMatch = true,
};

void RunPca(CDeviceView& view) {
    CPeripheralCommand command(view, "Programmable Counter Array");
    CPca0PropPage pca0;
#define GALMOR_PCA_MODULE_PAGE(n) CPca0Module##n##PropPage module##n;
    GALMOR_PCA_MODULES(GALMOR_PCA_MODULE_PAGE)
#undef GALMOR_PCA_MODULE_PAGE
    pages::RunPcaSheet(command, kPca, pca0, {&module0, &module1, &module2});
}

void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPca, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_GALMOR_PCA, &RunPca},
    {Registry(), &AddTemplates},
    {Registry(), &pages::ImportedWatchdogRule<kPca>},
    {Registry(), pages::OpenedWatchdogRule<kPca>},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPca0PropPage, CPcaCounterPage, kPca, kContext)

#define GALMOR_PCA_MODULE_PAGE(n)                                                                                      \
    IMPLEMENT_DYNCREATE(CPca0Module##n##PropPage, CPcaModulePage)                                                      \
    CPca0Module##n##PropPage::CPca0Module##n##PropPage() : CPcaModulePage(kPca, kContext, n) {}
GALMOR_PCA_MODULES(GALMOR_PCA_MODULE_PAGE)
#undef GALMOR_PCA_MODULE_PAGE

} // namespace galmor
