/*
 * Runs the PCA0 command as a counter page and six module pages, all driven by one constant binding
 * of dialog ids, record positions and bit masks. The command, the templates and the page classes
 * read the same binding, so an id changed there changes for the dialog and the page code together.
 * The entries at the end tie the command id and the template function to the family's registry.
 */
#include "PcaPages.h"

#include "Context.h"
#include "OstrelDocs.h"
#include "OstrelView.h"

namespace ostrel {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

// Six modules and no watchdog on a record without PCA0PWM: 8 and 16-bit PWM only, the mode read
// with the interrupt bit alone ignored. PCA0L/H at 8/9, PCA0CPL0-5 at 10-15, PCA0CPH0-5 at
// 16-21. XBR0 (port record position 11) bits 5-3 count the CEX pins, EIE1 bit 3 enables the
// PCA0 interrupt, CKCON bit 3 clocks Timer 0 with SYSCLK. Module 3 is a unit shorter.
const pages::PcaBinding kPcaBinding = {
    .record = {.watchdogModule = -1,
               .pwm = -1,
               .counterL = 8,
               .counterH = 9,
               .cplFirst = 10,
               .cphFirst = 16,
               .compareStep = 1},
    .pca0Dialog = 3057,
    .enable = 3354,
    .idleSuspend = 3358,
    .pca0hBox = 3375,
    .pca0lBox = 3376,
    .overflowInterrupt = 3357,
    .covfInterrupt = 0,
    .interruptText = 3355,
    .configureInterrupts = 3356,
    .timebaseFirst = 3359,
    .timebaseCount = 6,
    .modules = {{3059, "Module 0", 3379, 3380, 1, 7},
                {3061, "Module 1", 3509, 3510, 2, 6},
                {3063, "Module 2", 3511, 3512, 3, 6},
                {3065, "Module 3", 3513, 3514, 4, 6, 0, 0, 0, 0, 0, 211},
                {3067, "Module 4", 3515, 3516, 5, 6},
                {3069, "Module 5", 3517, 3518, 6, 6}},
    .modeFirst = 3365,
    .ccfInterrupt = 3590,
    .match = 0,
    .outputLabel = 3378,
    .outputBox = 3382,
    .outputUnit = 3381,
    .outputButton = 3377,
    .crossbarText = 3374,
    .configurePortIO = 3217,
    .enableWatchdog = 0,
    .lockWatchdog = 0,
    .cexDialog = 3074,
    .cexPcaClock = 3389,
    .cexTarget = 3387,
    .dutyDialog = 3075,
    .dutyBox = 3390,
    .eciDialog = 3072,
    .eciBox = 3400,
    .eie1 = 2,
    .xbr1 = 11,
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

// The page types stand in the order of the binding's `modules` rows, the counter page first. A
// module added or dropped needs the same change in that table, in this list and in the class lines
// at the end.
void RunPca(CDeviceView& view) {
    pages::RunPcaCommandOf<CPca0PropPage, CPca0Module0PropPage, CPca0Module1PropPage, CPca0Module2PropPage,
                           CPca0Module3PropPage, CPca0Module4PropPage, CPca0Module5PropPage>(view, kPcaBinding);
}

void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPcaBinding, kPreview); }

// An entry with a command id names the function that runs it, the one without an id names the
// function that adds templates. Registry() is called during static initialisation, while the two
// functions are stored as pointers.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_OSTREL_PCA, &RunPca},
    {Registry(), &AddTemplates},
};

} // namespace

// The last argument of a module page is its row in `modules`, counted from 0, and must agree with
// the number in the class name: index 3 means dialog 3065 with its own height of 211 instead of
// the common 212.
IMPLEMENT_FAMILY_CLASS(CPca0PropPage, CPcaCounterPage, kPcaBinding, kContext)
IMPLEMENT_FAMILY_CLASS(CPca0Module0PropPage, CPcaModulePage, kPcaBinding, kContext, 0)
IMPLEMENT_FAMILY_CLASS(CPca0Module1PropPage, CPcaModulePage, kPcaBinding, kContext, 1)
IMPLEMENT_FAMILY_CLASS(CPca0Module2PropPage, CPcaModulePage, kPcaBinding, kContext, 2)
IMPLEMENT_FAMILY_CLASS(CPca0Module3PropPage, CPcaModulePage, kPcaBinding, kContext, 3)
IMPLEMENT_FAMILY_CLASS(CPca0Module4PropPage, CPcaModulePage, kPcaBinding, kContext, 4)
IMPLEMENT_FAMILY_CLASS(CPca0Module5PropPage, CPcaModulePage, kPcaBinding, kContext, 5)

} // namespace ostrel
