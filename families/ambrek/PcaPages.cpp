#include "PcaPages.h"

#include "AmbrekDocs.h"
#include "AmbrekView.h"
#include "Context.h"
#include "PeripheralCommand.h"

namespace ambrek {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

// XBR1 bits 1-0 count the CEX pins; the PCA0 interrupt is EIE1 bit 4; COVF is PCA0PWM bit 5.
// Opening Module 2/WDT leaves a stored PCA0CPM2 as it is; with the watchdog on the page still
// shows and calculates the timeout, and module 2 takes no part in the ARSEL lines. The
// calculators' value boxes 10961 to 10964 are ours (no dialog template names them).
const pages::PcaBinding kPcaBinding = {
    .record = {.modules = 3,
               .watchdogModule = 2,
               .pwm = 5,
               .counterL = 6,
               .counterH = 7,
               .cplFirst = 8,
               .cphFirst = 9,
               .cycleMask = 0x03},
    .pca0Dialog = 10816,
    .enable = 10872,
    .idleSuspend = 10878,
    .pca0hBox = 10886,
    .pca0lBox = 10887,
    .overflowInterrupt = 10875,
    .covfInterrupt = 10765,
    .interruptText = 10873,
    .configureInterrupts = 10874,
    .timebaseFirst = 10879,
    .timebaseCount = 6,
    .modules = {{10822, "Module 0", 10892, 10893, 1, 3},
                {10824, "Module 1", 10896, 10897, 2, 3},
                {10820, "Module 2/WDT", 10888, 10889, 3, 3}},
    .modeFirst = 10936,
    .ccfInterrupt = 10925,
    .match = 10766,
    .outputLabel = 10891,
    .outputBox = 10895,
    .outputUnit = 10894,
    .outputButton = 10890,
    .crossbarText = 10885,
    .configurePortIO = 10633,
    .enableWatchdog = 10877,
    .lockWatchdog = 10876,
    .cexDialog = 10828,
    .cexPcaClock = 10961,
    .cexTarget = 10962,
    .dutyDialog = 10829,
    .dutyBox = 10963,
    .eciDialog = 10832,
    .eciBox = 10964,
    .timeout = {.dialogId = 10826,
                .sysclkRadio = 10899,
                .sysclkBox = kCalcSysclkBox,
                .externalRadio = 10900,
                .externalBox = 10841,
                .eciRadio = 10901,
                .eciBox = 10842,
                .timer0Radio = 10902,
                .timer0Box = 10845,
                .target = 10898,
                .changeClocks = kCalcChangeClock},
    .eie1 = 2,
    .xbr1 = 8,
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
    {Registry(), ID_AMBREK_PCA, &RunPca},
    {Registry(), &AddTemplates},
    {Registry(), &pages::ImportedWatchdogRule<kPcaBinding>},
    {Registry(), pages::OpenedWatchdogRule<kPcaBinding>},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPca0PropPage, CPcaCounterPage, kPcaBinding, kContext)
IMPLEMENT_FAMILY_CLASS(CPca0Module0PropPage, CPcaModulePage, kPcaBinding, kContext, 0)
IMPLEMENT_FAMILY_CLASS(CPca0Module1PropPage, CPcaModulePage, kPcaBinding, kContext, 1)
IMPLEMENT_FAMILY_CLASS(CPca0Module2PropPage, CPcaModulePage, kPcaBinding, kContext, 2)

} // namespace ambrek
