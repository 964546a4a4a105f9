/*
 * Describes the PCA counter and its six capture/compare modules in one binding and runs them as a
 * seven-page sheet. The shared command takes the page classes as template arguments and the
 * peripheral ids from the binding, while the pages find their registers by the positions given
 * there. Those positions refer to several records (PCA, timers, port I/O and interrupts), so they
 * have to follow the register tables of all four.
 */
#include "PcaPages.h"

#include "Context.h"
#include "ParvikDocs.h"
#include "ParvikView.h"

namespace parvik {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

// Six modules and no watchdog on a record without PCA0PWM: 8 and 16-bit PWM only, the mode read
// with the interrupt bit alone ignored. PCA0L/H at 8/9, PCA0CPL0-5 at 10-15, PCA0CPH0-5 at
// 16-21. XBR0 (port record position 9) bits 5-3 count the CEX pins, EIE1 bit 3 enables the
// PCA0 interrupt, CKCON bit 3 clocks Timer 0 with SYSCLK.
const pages::PcaBinding kPcaBinding = {
    .record = {.watchdogModule = -1,
               .pwm = -1,
               .counterL = 8,
               .counterH = 9,
               .cplFirst = 10,
               .cphFirst = 16,
               .compareStep = 1},
    .pca0Dialog = 5529,
    .enable = 5261,
    .idleSuspend = 5265,
    .pca0hBox = 5282,
    .pca0lBox = 5283,
    .overflowInterrupt = 5264,
    .covfInterrupt = 0,
    .interruptText = 5262,
    .configureInterrupts = 5263,
    .timebaseFirst = 5266,
    .timebaseCount = 6,
    .modules = {{5530, "Module 0", 5286, 5287, 1, 7},
                {5531, "Module 1", 5409, 5410, 2, 6},
                {5533, "Module 2", 5411, 5412, 3, 6},
                {5534, "Module 3", 5413, 5414, 4, 6},
                {5532, "Module 4", 5415, 5416, 5, 6},
                {5535, "Module 5", 5417, 5418, 6, 6}},
    .modeFirst = 5272,
    .ccfInterrupt = 5563,
    .match = 0,
    .outputLabel = 5285,
    .outputBox = 5289,
    .outputUnit = 5288,
    .outputButton = 5284,
    .crossbarText = 5281,
    .configurePortIO = 5159,
    .enableWatchdog = 0,
    .lockWatchdog = 0,
    .cexDialog = 5527,
    .cexPcaClock = 5564,
    .cexTarget = 5565,
    .dutyDialog = 5526,
    .dutyBox = 5566,
    .eciDialog = 5525,
    .eciBox = 5567,
    .eie1 = 2,
    .xbr1 = 9,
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
    // The order of the classes is the order of the pages: the counter first, then modules 0 to 5.
    pages::RunPcaCommandOf<CPca0PropPage, CPca0Module0PropPage, CPca0Module1PropPage, CPca0Module2PropPage,
                           CPca0Module3PropPage, CPca0Module4PropPage, CPca0Module5PropPage>(view, kPcaBinding);
}

void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPcaBinding, kPreview); }

// Constructing the entries is the registration itself; without this array the menu command would
// have no sheet to run and the dialogs would not be added.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_PARVIK_PCA, &RunPca},
    {Registry(), &AddTemplates},
};

} // namespace

// The trailing number of a module class is its module index, which selects the row in modules and
// the compare registers. Module 2 uses dialog 5533, its low byte at 10 + 2 = 12 and its high byte
// at 16 + 2 = 18. Its CEX2 pin needs a count of at least 3 in XBR0, which is 3 << 3 = 0x18. The
// counter page belongs to no module and takes no index.
IMPLEMENT_FAMILY_CLASS(CPca0PropPage, CPcaCounterPage, kPcaBinding, kContext)
IMPLEMENT_FAMILY_CLASS(CPca0Module0PropPage, CPcaModulePage, kPcaBinding, kContext, 0)
IMPLEMENT_FAMILY_CLASS(CPca0Module1PropPage, CPcaModulePage, kPcaBinding, kContext, 1)
IMPLEMENT_FAMILY_CLASS(CPca0Module2PropPage, CPcaModulePage, kPcaBinding, kContext, 2)
IMPLEMENT_FAMILY_CLASS(CPca0Module3PropPage, CPcaModulePage, kPcaBinding, kContext, 3)
IMPLEMENT_FAMILY_CLASS(CPca0Module4PropPage, CPcaModulePage, kPcaBinding, kContext, 4)
IMPLEMENT_FAMILY_CLASS(CPca0Module5PropPage, CPcaModulePage, kPcaBinding, kContext, 5)

} // namespace parvik
