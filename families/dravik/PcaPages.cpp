#include "PcaPages.h"

#include "Context.h"
#include "DravikDocs.h"
#include "DravikView.h"
#include "PeripheralCommand.h"

namespace dravik {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

// XBR1 bits 1-0 count the CEX pins; the PCA0 interrupt is EIE1 bit 4; COVF is PCA0PWM bit 5. The
// calculators' boxes: SYSCLK or PCA clock 9116, target 9118, "Change Clock Frequencies" 9112, and
// the timeout calculator's external, ECI and timer 0 frequencies 9122, 9125 and 9120. Opening
// Module 2/WDT with the watchdog on leaves a stored PCA0CPM2 as it is; the page still shows and
// calculates the timeout then, and module 2 takes no part in the ARSEL lines.
const pages::PcaBinding kPcaBinding = {
    .record = {.modules = 3,
               .watchdogModule = 2,
               .pwm = 5,
               .counterL = 6,
               .counterH = 7,
               .cplFirst = 8,
               .cphFirst = 9,
               .cycleMask = 0x03},
    .pca0Dialog = 9078,
    .enable = 9272,
    .idleSuspend = 9278,
    .pca0hBox = 9286,
    .pca0lBox = 9287,
    .overflowInterrupt = 9275,
    .covfInterrupt = 9012,
    .interruptText = 9273,
    .configureInterrupts = 9274,
    .timebaseFirst = 9279,
    .timebaseCount = 6,
    .modules = {{9084, "Module 0", 9292, 9293, 1, 3, 0},
                {9086, "Module 1", 9296, 9297, 2, 3, 0},
                {9082, "Module 2/WDT", 9288, 9289, 3, 3, 0}},
    .modeFirst = 9454,
    .ccfInterrupt = 9325,
    .match = 9013,
    .outputLabel = 9291,
    .outputBox = 9295,
    .outputUnit = 9294,
    .outputButton = 9290,
    .crossbarText = 9285,
    .configurePortIO = 9221,
    .enableWatchdog = 9277,
    .lockWatchdog = 9276,
    .cexDialog = 9090,
    .cexPcaClock = 9116,
    .cexTarget = 9118,
    .dutyDialog = 9091,
    .dutyBox = 9118,
    .eciDialog = 9094,
    .eciBox = 9118,
    .timeout = {.dialogId = 9088,
                .sysclkRadio = 9299,
                .sysclkBox = 9116,
                .externalRadio = 9300,
                .externalBox = 9122,
                .eciRadio = 9301,
                .eciBox = 9125,
                .timer0Radio = 9304,
                .timer0Box = 9120,
                .target = 9298,
                .changeClocks = 9112},
    .eie1 = 2,
    .xbr1 = 10,
    .ckcon = 2,
    .th0 = 5,
    .timersId = kTimers,
    .pcaId = kPCA,
    .eie1Mask = 0x10,
    .cexCountMask = 0x03,
    .realTimeClock = false,
    .watchdogBoxesUnderTimer = true,
    .timeoutRegister = "PCA0CPL2",
    .covfBit = 0x20,
};

namespace {

void RunPca(CDeviceView& view) {
    pages::RunPcaCommandOf<CPca0PropPage, CPca0Module0PropPage, CPca0Module1PropPage, CPca0Module2PropPage>(
        view, kPcaBinding);
}

void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPcaBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_DRAVIK_PCA, &RunPca},
    {Registry(), &AddTemplates},
    {Registry(), &pages::ImportedWatchdogRule<kPcaBinding>},
    {Registry(), pages::OpenedWatchdogRule<kPcaBinding>},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPca0PropPage, CPcaCounterPage, kPcaBinding, kContext)
IMPLEMENT_FAMILY_CLASS(CPca0Module0PropPage, CPcaModulePage, kPcaBinding, kContext, 0)
IMPLEMENT_FAMILY_CLASS(CPca0Module1PropPage, CPcaModulePage, kPcaBinding, kContext, 1)
IMPLEMENT_FAMILY_CLASS(CPca0Module2PropPage, CPcaModulePage, kPcaBinding, kContext, 2)

} // namespace dravik
