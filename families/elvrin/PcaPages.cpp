#include "PcaPages.h"

#include "Context.h"
#include "ElvrinDocs.h"
#include "ElvrinView.h"

namespace elvrin {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

// XBR1 bits 7-6 count the CEX pins; the PCA0 interrupt is EIE1 bit 3; Timer 0 runs on SYSCLK by
// CKCON bit 3. A mode keeps only the CCF interrupt bit. The dialogs of the CEX frequency and duty cycle calculators and the module pages'
// crossbar text have no ids of their own: 11752, 11753 and 11725 (PCA clock 11741, target 11743,
// duty cycle 11745).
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
    .pca0Dialog = 11747,
    .enable = 11703,
    .idleSuspend = 11709,
    .pca0hBox = 11726,
    .pca0lBox = 11727,
    .overflowInterrupt = 11706,
    .covfInterrupt = 0,
    .interruptText = 11704,
    .configureInterrupts = 11705,
    .timebaseFirst = 11710,
    .timebaseCount = 6,
    .modules = {{11748, "Module 0", 11732, 11733, 1, 3},
                {11749, "Module 1", 11736, 11737, 2, 3},
                {11750, "Module 2/WDT", 11728, 11729, 3, 3}},
    .modeFirst = 11716,
    .ccfInterrupt = 11755,
    .match = 0,
    .outputLabel = 11731,
    .outputBox = 11735,
    .outputUnit = 11734,
    .outputButton = 11730,
    .crossbarText = 11725,
    .configurePortIO = kConfigurePortIO,
    .enableWatchdog = 11708,
    .lockWatchdog = 11707,
    .cexDialog = 11752,
    .cexPcaClock = 11741,
    .cexTarget = 11743,
    .dutyDialog = 11753,
    .dutyBox = 11745,
    .eciDialog = 11751,
    .eciBox = 11746,
    .timeout = {.dialogId = 11754,
                .sysclkRadio = 11739,
                .sysclkBox = 11620,
                .externalRadio = 11740,
                .externalBox = 11700,
                .eciRadio = 11742,
                .eciBox = 11701,
                .timer0Radio = 11744,
                .timer0Box = 11702,
                .target = 11738,
                .changeClocks = 11624},
    .eie1 = 1,
    .xbr1 = 3,
    .ckcon = 2,
    .th0 = 5,
    .timersId = kTimers,
    .pcaId = kPCA,
    .eie1Mask = 0x08,
    .cexCountShift = 6,
    .cexCountMask = 0x03,
    .realTimeClock = false,
    .watchdogBoxesUnderTimer = true,
    .pwmCycleRadios = 1,
    .modeKeep = 0x01,
    .overflowText = "Enable PCA Counter/Timer Overflow Interrupt (occurs when CF is set)",
    .timeoutRegister = "PCA0CPL2",
    .t0mBit = 0x08,
    .modeMask = 0xFE,
    .eciDialogOnChangeOnly = true,
};

namespace {

void RunPca(CDeviceView& view) {
    pages::RunPcaCommandOf<CPca0PropPage, CPca0Module0PropPage, CPca0Module1PropPage, CPca0Module2PropPage>(
        view, kPcaBinding);
}

void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPcaBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ELVRIN_PCA, &RunPca},
    {Registry(), &AddTemplates},
    {Registry(), &pages::ImportedWatchdogRule<kPcaBinding>},
    {Registry(), pages::OpenedWatchdogRule<kPcaBinding>},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPca0PropPage, CPcaCounterPage, kPcaBinding, kContext)
IMPLEMENT_FAMILY_CLASS(CPca0Module0PropPage, CPcaModulePage, kPcaBinding, kContext, 0)
IMPLEMENT_FAMILY_CLASS(CPca0Module1PropPage, CPcaModulePage, kPcaBinding, kContext, 1)
IMPLEMENT_FAMILY_CLASS(CPca0Module2PropPage, CPcaModulePage, kPcaBinding, kContext, 2)

} // namespace elvrin
