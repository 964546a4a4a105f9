#include "PcaPages.h"

#include "Context.h"
#include "QuenmarDocs.h"
#include "QuenmarView.h"

namespace quenmar {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

// Six modules on a record without PCA0PWM: 8 and 16-bit PWM only, the mode read with the
// interrupt bit ignored. PCA0L/H at 8/9, PCA0CPL0-5 at 10-15, PCA0CPH0-5 at 16-21. Module 4
// is the watchdog of the PCA0 page and of Reset, module 5 a second watchdog with its own line
// after PCA0CPL5 (one line after PCA0CPL5 while both are on). A new part has the watchdog off
// and its PCA0MD no stop line. XBR1 bits 2-0 count the CEX pins, EIE1 bit 4 enables the PCA0
// interrupt, CKCON bit 2 clocks Timer 0 with SYSCLK; timebase codes 12 and 14 are reserved. With
// its watchdog on, the Module 4 or Module 5/WDT page shows and calculates the timeout whatever
// mode a stored PCA0CPMn keeps.
const pages::PcaBinding kPcaBinding = {
    .record = {.modules = 6,
               .watchdogModule = 4,
               .secondWatchdogModule = 5,
               .watchdogStartsOff = true,
               .pwm = -1,
               .counterL = 8,
               .counterH = 9,
               .cplFirst = 10,
               .cphFirst = 16,
               .compareStep = 1,
               .asmWatchdogSemicolon = true},
    .pca0Dialog = 16811,
    .enable = 16704,
    .idleSuspend = 16711,
    .pca0hBox = 16728,
    .pca0lBox = 16729,
    .overflowInterrupt = 16708,
    .covfInterrupt = 0,
    .interruptText = 16706,
    .configureInterrupts = 16707,
    .timebaseFirst = 16712,
    .timebaseCount = 6,
    .modules = {{16812, "Module 0", 16734, 16735, 1, 7},
                {16814, "Module 1", 16738, 16739, 2, 6},
                {16813, "Module 2", 16767, 16768, 3, 6},
                {16815, "Module 3", 16769, 16770, 4, 6},
                {16816, "Module 4", 16730, 16731, 5, 6},
                {16273, "Module 5/WDT", 16274, 16275, 6, 6}},
    .modeFirst = 16718,
    .ccfInterrupt = 16829,
    .match = 0,
    .outputLabel = 16733,
    .outputBox = 16737,
    .outputUnit = 16736,
    .outputButton = 16732,
    .crossbarText = 16727,
    .configurePortIO = 16594,
    .enableWatchdog = 16710,
    .lockWatchdog = 16709,
    .cexDialog = 16819,
    .cexPcaClock = 16746,
    .cexTarget = 16744,
    .dutyDialog = 16820,
    .dutyBox = 16747,
    .eciDialog = 16817,
    .eciBox = 16766,
    .eciCaption = "ECI Frequency",
    .timeout = {.dialogId = 16818,
                .sysclkRadio = 16741,
                .sysclkBox = 16479,
                .externalRadio = 16742,
                .externalBox = 16481,
                .eciRadio = 16743,
                .eciBox = 16484,
                .timer0Radio = 16745,
                .timer0Box = 16489,
                .target = 16740,
                .changeClocks = 16486},
    .eie1 = 1,
    .xbr1 = 14,
    .ckcon = 2,
    .th0 = 5,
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
    .t0mBit = 0x04,
    .modeMask = 0xFE,
    .cexZeroWarns = true,
};

namespace {

void RunPca(CDeviceView& view) {
    pages::RunPcaCommandOf<CPca0PropPage, CPca0Module0PropPage, CPca0Module1PropPage, CPca0Module2PropPage,
                           CPca0Module3PropPage, CPca0Module4PropPage, CPca0Module5PropPage>(view, kPcaBinding);
}

void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPcaBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_QUENMAR_PCA, &RunPca},
    {Registry(), &AddTemplates},
    {Registry(), &pages::ImportedWatchdogRule<kPcaBinding>},
    {Registry(), pages::OpenedWatchdogRule<kPcaBinding>},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPca0PropPage, CPcaCounterPage, kPcaBinding, kContext)
IMPLEMENT_FAMILY_CLASS(CPca0Module0PropPage, CPcaModulePage, kPcaBinding, kContext, 0)
IMPLEMENT_FAMILY_CLASS(CPca0Module1PropPage, CPcaModulePage, kPcaBinding, kContext, 1)
IMPLEMENT_FAMILY_CLASS(CPca0Module2PropPage, CPcaModulePage, kPcaBinding, kContext, 2)
IMPLEMENT_FAMILY_CLASS(CPca0Module3PropPage, CPcaModulePage, kPcaBinding, kContext, 3)
IMPLEMENT_FAMILY_CLASS(CPca0Module4PropPage, CPcaModulePage, kPcaBinding, kContext, 4)
IMPLEMENT_FAMILY_CLASS(CPca0Module5PropPage, CPcaModulePage, kPcaBinding, kContext, 5)

} // namespace quenmar
