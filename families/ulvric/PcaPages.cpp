#include "PcaPages.h"

#include "Context.h"
#include "UlvricDocs.h"
#include "UlvricView.h"

namespace ulvric {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

// XBR1 bits 2-0 count the CEX pins; the PCA0 interrupt is EIE1 bit 2. A mode keeps only the
// CCF interrupt bit; opening Module 2/WDT leaves an imported PCA0CPM2 as stored (a look changes nothing), and
// with the watchdog on the page still shows and calculates the timeout.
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
    .pca0Dialog = 12785,
    .enable = 12741,
    .idleSuspend = 12747,
    .pca0hBox = 12764,
    .pca0lBox = 12765,
    .overflowInterrupt = 12744,
    .covfInterrupt = 0,
    .interruptText = 12742,
    .configureInterrupts = 12743,
    .timebaseFirst = 12748,
    .timebaseCount = 6,
    .modules = {{12786, "Module 0", 12770, 12771, 1, 7},
                {12787, "Module 1", 12774, 12775, 2, 3},
                {12788, "Module 2/WDT", 12766, 12767, 3, 3}},
    .modeFirst = 12754,
    .ccfInterrupt = 12793,
    .match = 0,
    .outputLabel = 12769,
    .outputBox = 12773,
    .outputUnit = 12772,
    .outputButton = 12768,
    .crossbarText = 12763,
    .configurePortIO = 12550,
    .enableWatchdog = 12746,
    .lockWatchdog = 12745,
    .cexDialog = 12791,
    .cexPcaClock = 12781,
    .cexTarget = 12779,
    .dutyDialog = 12790,
    .dutyBox = 12783,
    .eciDialog = 12789,
    .eciBox = 12784,
    .timeout = {.dialogId = 12792,
                .sysclkRadio = 12777,
                .sysclkBox = 12663,
                .externalRadio = 12778,
                .externalBox = 12738,
                .eciRadio = 12780,
                .eciBox = 12739,
                .timer0Radio = 12782,
                .timer0Box = 12740,
                .target = 12776,
                .changeClocks = 12664},
    .eie1 = 1,
    .xbr1 = 7,
    .ckcon = 2,
    .th0 = 5,
    .timersId = kTimers,
    .pcaId = kPCA,
    .eie1Mask = 0x04,
    .cexCountShift = 0,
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
    {Registry(), ID_ULVRIC_PCA, &RunPca},
    {Registry(), &AddTemplates},
    {Registry(), &pages::ImportedWatchdogRule<kPcaBinding>},
    {Registry(), pages::OpenedWatchdogRule<kPcaBinding>},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPca0PropPage, CPcaCounterPage, kPcaBinding, kContext)
IMPLEMENT_FAMILY_CLASS(CPca0Module0PropPage, CPcaModulePage, kPcaBinding, kContext, 0)
IMPLEMENT_FAMILY_CLASS(CPca0Module1PropPage, CPcaModulePage, kPcaBinding, kContext, 1)
IMPLEMENT_FAMILY_CLASS(CPca0Module2PropPage, CPcaModulePage, kPcaBinding, kContext, 2)

} // namespace ulvric
