#include "PcaPages.h"

#include "Context.h"
#include "NalvorDocs.h"
#include "NalvorView.h"

namespace nalvor {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

// Six modules and no watchdog on a record without PCA0PWM: 8 and 16-bit PWM only, the mode read
// with the interrupt bit alone ignored. PCA0L/H at 8/9, PCA0CPL0-5 at 10-15, PCA0CPH0-5 at
// 16-21; a changed low byte marks its high byte always-emit. XBR0 bits 5-3 count the CEX pins,
// EIE1 bit 3 enables the PCA0 interrupt, CKCON bit 3 clocks Timer 0 with SYSCLK; timebase
// codes 12 and 14 are reserved. Modules 1 and 4 are a unit taller.
const pages::PcaBinding kPcaBinding = {
    .record = {.watchdogModule = -1,
               .pwm = -1,
               .counterL = 8,
               .counterH = 9,
               .cplFirst = 10,
               .cphFirst = 16,
               .compareStep = 1,
               .cplMarksCph = true},
    .pca0Dialog = 4400,
    .enable = 4289,
    .idleSuspend = 4293,
    .pca0hBox = 4310,
    .pca0lBox = 4311,
    .overflowInterrupt = 4292,
    .covfInterrupt = 0,
    .interruptText = 4290,
    .configureInterrupts = 4291,
    .timebaseFirst = 4294,
    .timebaseCount = 6,
    .modules = {{4402, "Module 0", 4314, 4315, 1, 7},
                {4404, "Module 1", 4519, 4520, 2, 6, 0, 0, 0, 0, 0, 213},
                {4406, "Module 2", 4521, 4522, 3, 6},
                {4407, "Module 3", 4523, 4524, 4, 6},
                {4408, "Module 4", 4525, 4526, 5, 6, 0, 0, 0, 0, 0, 213},
                {4410, "Module 5", 4527, 4528, 6, 6}},
    .modeFirst = 4300,
    .ccfInterrupt = 4601,
    .match = 0,
    .outputLabel = 4313,
    .outputBox = 4317,
    .outputUnit = 4316,
    .outputButton = 4312,
    .crossbarText = 4309,
    .configurePortIO = 4161,
    .enableWatchdog = 0,
    .lockWatchdog = 0,
    .cexDialog = 4415,
    .cexPcaClock = 4324,
    .cexTarget = 4322,
    .dutyDialog = 4417,
    .dutyBox = 4325,
    .eciDialog = 4412,
    .eciBox = 4335,
    .eie1 = 2,
    .xbr1 = 10,
    .ckcon = 2,
    .th0 = 5,
    .timersId = kTimers,
    .pcaId = kPCA,
    .eie1Mask = 0x08,
    .cexCountShift = 3,
    .realTimeClock = false,
    .pwmCycleRadios = 1,
    .modeKeep = 0x01,
    .overflowText = "Enable PCA Counter/Timer Overflow Interrupt (occurs when CF is set)",
    .pageCy = 212,
    .t0mBit = 0x08,
    .modeMask = 0xFE,
    .cexQuestion = "Change PCA0 Data to:\n\n PCA0CPH%d = %02X",
    .shortPages = true,
};

namespace {

void RunPca(CDeviceView& view) {
    pages::RunPcaCommandOf<CPca0PropPage, CPca0Module0PropPage, CPca0Module1PropPage, CPca0Module2PropPage,
                           CPca0Module3PropPage, CPca0Module4PropPage, CPca0Module5PropPage>(view, kPcaBinding);
}

void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPcaBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_NALVOR_PCA, &RunPca},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPca0PropPage, CPcaCounterPage, kPcaBinding, kContext)
IMPLEMENT_FAMILY_CLASS(CPca0Module0PropPage, CPcaModulePage, kPcaBinding, kContext, 0)
IMPLEMENT_FAMILY_CLASS(CPca0Module1PropPage, CPcaModulePage, kPcaBinding, kContext, 1)
IMPLEMENT_FAMILY_CLASS(CPca0Module2PropPage, CPcaModulePage, kPcaBinding, kContext, 2)
IMPLEMENT_FAMILY_CLASS(CPca0Module3PropPage, CPcaModulePage, kPcaBinding, kContext, 3)
IMPLEMENT_FAMILY_CLASS(CPca0Module4PropPage, CPcaModulePage, kPcaBinding, kContext, 4)
IMPLEMENT_FAMILY_CLASS(CPca0Module5PropPage, CPcaModulePage, kPcaBinding, kContext, 5)

} // namespace nalvor
