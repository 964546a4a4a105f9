/*
 * Binds the PCA counter page and five module pages to the PCA engine through one binding. The
 * binding tells the engine where the counter and compare bytes lie in the PCA record, and where
 * related bits lie in the interrupt, port I/O and timer records. The menu command opens all six
 * pages as one sheet. Features these parts lack are switched off by -1, 0 or false in the binding,
 * not by separate code.
 */
#include "PcaPages.h"

#include "Context.h"
#include "SolvekDocs.h"
#include "SolvekView.h"

namespace solvek {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

namespace {

// The order is that of the timebase radios from timebaseFirst on, and the number of names must
// equal timebaseCount.
const char* const kTimebases[] = {"SYSCLK / 12", "SYSCLK / 4", "Timer 0 Overflow", "High to Low Transitions on ECI"};

// Five modules and no watchdog on a record without PCA0PWM: 8-bit PWM only, the mode field bits
// 6-1 (bit 7 and the interrupt bit kept). PCA0L/H at 7/8, PCA0CPL0-4 at 9-13, PCA0CPH0-4 at
// 14-18; a changed low byte marks its high byte always-emit. XBR0 bits 5-3 count the CEX pins,
// EIE1 bit 3 enables the PCA0 interrupt, CKCON bit 3 clocks Timer 0 with SYSCLK; four timebases.
const pages::PcaBinding kPcaBinding = {
    .record = {.modules = 5,
               .watchdogModule = -1,
               .pwm = -1,
               .counterL = 7,
               .counterH = 8,
               .cplFirst = 9,
               .cphFirst = 14,
               .compareStep = 1,
               .cplMarksCph = true},
    .pca0Dialog = 15282,
    .enable = 15289,
    .idleSuspend = 15293,
    .pca0hBox = 15306,
    .pca0lBox = 15307,
    .overflowInterrupt = 15292,
    .covfInterrupt = 0,
    .interruptText = 15290,
    .configureInterrupts = 15291,
    .timebaseFirst = 15294,
    .timebaseCount = 4,
    .modules = {{15283, "Module 0", 15310, 15311, 1, 7},
                {15284, "Module 1", 15315, 15316, 2, 5},
                {15285, "Module 2", 15317, 15318, 3, 5},
                {15286, "Module 3", 15319, 15320, 4, 5},
                {15287, "Module 4", 15321, 15322, 5, 5}},
    .modeFirst = 15298,
    .ccfInterrupt = 15323,
    .match = 0,
    .outputLabel = 15309,
    .outputBox = 15313,
    .outputUnit = 15312,
    .outputButton = 15308,
    .crossbarText = 15305,
    .configurePortIO = 15079,
    .enableWatchdog = 0,
    .lockWatchdog = 0,
    .cexDialog = 0,
    .cexPcaClock = 0,
    .cexTarget = 0,
    .dutyDialog = 15288,
    .dutyBox = 15314,
    .eciDialog = 15324,
    .eciBox = 15325,
    .eie1 = 2,
    .xbr1 = 4,
    .ckcon = 0,
    .th0 = 5,
    .timersId = kTimers,
    .pcaId = kPCA,
    .eie1Mask = 0x08,
    .cexCountShift = 3,
    .realTimeClock = false,
    .timebaseNames = kTimebases,
    .pwmCycleRadios = 1,
    .modeKeep = 0x81,
    .overflowText = "Enable PCA Counter/Timer Overflow Interrupt (occurs when CF is set)",
    .pageCy = 212,
    .t0mBit = 0x08,
    .modeMask = 0x7E,
    .shortPages = true,
    .frequencyOutput = false,
    .sixteenBitPwm = false,
};

void RunPca(CDeviceView& view) {
    // The counter page comes first, then the modules in ascending order, the same order as the
    // rows of kPcaBinding.modules.
    pages::RunPcaCommandOf<CPca0PropPage, CPca0Module0PropPage, CPca0Module1PropPage, CPca0Module2PropPage,
                           CPca0Module3PropPage, CPca0Module4PropPage>(view, kPcaBinding);
}

void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPcaBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_SOLVEK_PCA, &RunPca},
    {Registry(), &AddTemplates},
};

} // namespace

// The last argument of the module pages is the module index. Index 3 takes dialog 15286, its low
// compare byte at 9 + 3 = 12 and its high one at 14 + 3 = 17. Its CEX3 pin is routed from a count
// of 4 on, which is 0x20 in XBR0 bits 5-3; the binding's xbr1 field is 4, the position of XBR0 in
// the port I/O record.
IMPLEMENT_FAMILY_CLASS(CPca0PropPage, CPcaCounterPage, kPcaBinding, kContext)
IMPLEMENT_FAMILY_CLASS(CPca0Module0PropPage, CPcaModulePage, kPcaBinding, kContext, 0)
IMPLEMENT_FAMILY_CLASS(CPca0Module1PropPage, CPcaModulePage, kPcaBinding, kContext, 1)
IMPLEMENT_FAMILY_CLASS(CPca0Module2PropPage, CPcaModulePage, kPcaBinding, kContext, 2)
IMPLEMENT_FAMILY_CLASS(CPca0Module3PropPage, CPcaModulePage, kPcaBinding, kContext, 3)
IMPLEMENT_FAMILY_CLASS(CPca0Module4PropPage, CPcaModulePage, kPcaBinding, kContext, 4)

} // namespace solvek
