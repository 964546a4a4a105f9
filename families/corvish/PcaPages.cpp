#include "PcaPages.h"

#include "Context.h"
#include "CorvishDocs.h"
#include "CorvishView.h"

namespace corvish {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

// XBR1 bits 1-0 count the CEX pins; the PCA0 interrupt is EIE1 bit 4. A mode keeps only the
// CCF interrupt bit. Opening Module 2/WDT leaves an imported PCA0CPM2 as stored (the page still
// shows and calculates the timeout while the watchdog is on). The calculators' boxes are ours: the
// clock and target boxes of the other calculators (10131, 10132), and in the timeout calculator
// 10432, 10439 and 10447 for the external, ECI and Timer 0 frequencies.
const pages::PcaBinding kPcaBinding = {
    .record = {.modules = 3,
               .watchdogModule = 2,
               .pwm = -1,
               .counterL = 5,
               .counterH = 6,
               .cplFirst = 7,
               .cphFirst = 10,
               .compareStep = 1,
               .asmWatchdogSemicolon = true},
    .pca0Dialog = 10089,
    .enable = 10395,
    .idleSuspend = 10401,
    .pca0hBox = 10418,
    .pca0lBox = 10419,
    .overflowInterrupt = 10398,
    .covfInterrupt = 0,
    .interruptText = 10396,
    .configureInterrupts = 10397,
    .timebaseFirst = 10402,
    .timebaseCount = 6,
    .modules = {{10095, "Module 0", 10426, 10427, 1, 3},
                {10097, "Module 1", 10430, 10431, 2, 3},
                {10093, "Module 2/WDT", 10421, 10423, 3, 3}},
    .modeFirst = 10408,
    .ccfInterrupt = 10462,
    .match = 0,
    .outputLabel = 10425,
    .outputBox = 10429,
    .outputUnit = 10428,
    .outputButton = 10424,
    .crossbarText = 10417,
    .configurePortIO = 10283,
    .enableWatchdog = 10400,
    .lockWatchdog = 10399,
    .cexDialog = 10101,
    .cexPcaClock = 10131,
    .cexTarget = 10132,
    .dutyDialog = 10103,
    .dutyBox = 10132,
    .eciDialog = 10109,
    .eciBox = 10132,
    .timeout = {.dialogId = 10099,
                .sysclkRadio = 10433,
                .sysclkBox = 10131,
                .externalRadio = 10434,
                .externalBox = 10432,
                .eciRadio = 10435,
                .eciBox = 10439,
                .timer0Radio = 10438,
                .timer0Box = 10447,
                .target = 10132,
                .changeClocks = 10137},
    .eie1 = 2,
    .xbr1 = 8,
    .ckcon = 2,
    .th0 = 5,
    .timersId = kTimers,
    .pcaId = kPCA,
    .eie1Mask = 0x10,
    .cexCountShift = 0,
    .cexCountMask = 0x03,
    .realTimeClock = false,
    .watchdogBoxesUnderTimer = true,
    .pwmCycleRadios = 1,
    .modeKeep = 0x01,
    .overflowText = "Enable PCA Counter/Timer Overflow Interrupt (occurs when CF is set)",
    .timeoutRegister = "PCA0CPL2",
    .modeMask = 0xFE,
};

namespace {

void RunPca(CDeviceView& view) {
    pages::RunPcaCommandOf<CPca0PropPage, CPca0Module0PropPage, CPca0Module1PropPage, CPca0Module2PropPage>(
        view, kPcaBinding);
}

void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPcaBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_CORVISH_PCA, &RunPca},
    {Registry(), &AddTemplates},
    {Registry(), &pages::ImportedWatchdogRule<kPcaBinding>},
    {Registry(), pages::OpenedWatchdogRule<kPcaBinding>},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPca0PropPage, CPcaCounterPage, kPcaBinding, kContext)
IMPLEMENT_FAMILY_CLASS(CPca0Module0PropPage, CPcaModulePage, kPcaBinding, kContext, 0)
IMPLEMENT_FAMILY_CLASS(CPca0Module1PropPage, CPcaModulePage, kPcaBinding, kContext, 1)
IMPLEMENT_FAMILY_CLASS(CPca0Module2PropPage, CPcaModulePage, kPcaBinding, kContext, 2)

} // namespace corvish
