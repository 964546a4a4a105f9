#include "PcaPages.h"

#include "Context.h"
#include "ForskDocs.h"
#include "ForskView.h"

namespace forsk {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

// XBR1 bits 1-0 count the CEX pins; the PCA0 interrupt is EIE1 bit 4. A mode keeps only the
// CCF interrupt bit. With the watchdog on, Module 2/WDT shows and calculates the
// timeout whatever mode a stored PCA0CPM2 keeps. The duty-cycle and ECI dialogs' value boxes are
// ours (12323, the target box of the other calculators).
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
    .pca0Dialog = 12400,
    .enable = 12283,
    .idleSuspend = 12290,
    .pca0hBox = 12307,
    .pca0lBox = 12308,
    .overflowInterrupt = 12287,
    .covfInterrupt = 0,
    .interruptText = 12285,
    .configureInterrupts = 12286,
    .timebaseFirst = 12291,
    .timebaseCount = 6,
    .modules = {{12401, "Module 0", 12313, 12314, 1, 3},
                {12402, "Module 1", 12317, 12318, 2, 3},
                {12403, "Module 2/WDT", 12309, 12310, 3, 3}},
    .modeFirst = 12297,
    .ccfInterrupt = 12419,
    .match = 0,
    .outputLabel = 12312,
    .outputBox = 12316,
    .outputUnit = 12315,
    .outputButton = 12311,
    .crossbarText = 12306,
    .configurePortIO = 12188,
    .enableWatchdog = 12289,
    .lockWatchdog = 12288,
    .cexDialog = 12406,
    .cexPcaClock = 12325,
    .cexTarget = 12323,
    .dutyDialog = 12407,
    .dutyBox = 12323,
    .eciDialog = 12405,
    .eciBox = 12323,
    .timeout = {.dialogId = 12404,
                .sysclkRadio = 12320,
                .sysclkBox = 12079,
                .externalRadio = 12321,
                .externalBox = 12081,
                .eciRadio = 12322,
                .eciBox = 12083,
                .timer0Radio = 12324,
                .timer0Box = 12088,
                .target = 12319,
                .changeClocks = 12085,
                .minCy = 0},
    .eie1 = 1,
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
    .cexQuestion = "Change PCA0 Data to:\n\n PCA0CPH%d = %02X",
};

namespace {

void RunPca(CDeviceView& view) {
    pages::RunPcaCommandOf<CPca0PropPage, CPca0Module0PropPage, CPca0Module1PropPage, CPca0Module2PropPage>(
        view, kPcaBinding);
}

void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPcaBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_FORSK_PCA, &RunPca},
    {Registry(), &AddTemplates},
    {Registry(), &pages::ImportedWatchdogRule<kPcaBinding>},
    {Registry(), pages::OpenedWatchdogRule<kPcaBinding>},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPca0PropPage, CPcaCounterPage, kPcaBinding, kContext)
IMPLEMENT_FAMILY_CLASS(CPca0Module0PropPage, CPcaModulePage, kPcaBinding, kContext, 0)
IMPLEMENT_FAMILY_CLASS(CPca0Module1PropPage, CPcaModulePage, kPcaBinding, kContext, 1)
IMPLEMENT_FAMILY_CLASS(CPca0Module2PropPage, CPcaModulePage, kPcaBinding, kContext, 2)

} // namespace forsk
