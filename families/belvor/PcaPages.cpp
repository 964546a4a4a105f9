#include "PcaPages.h"

#include "BelvorDocs.h"
#include "BelvorView.h"
#include "Context.h"

namespace belvor {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

// Five modules and no watchdog on a record without PCA0PWM: 8 and 16-bit PWM only, the mode read
// with the interrupt bit alone ignored. PCA0L/H at 7/8, PCA0CPL0-4 at 9-13, PCA0CPH0-4 at 14-18.
// XBR0 (port record position 6) bits 5-3 count the CEX pins, EIE1 bit 3 enables the PCA0
// interrupt, CKCON bit 3 clocks Timer 0 with SYSCLK, else SYSCLK / 12 (bits 1-0 name no prescaler).
// The duty cycle and ECI dialogs take ids of their own (2536 to 2539).
const pages::PcaBinding kPcaBinding = {
    .record = {.watchdogModule = -1,
               .pwm = -1,
               .counterL = 7,
               .counterH = 8,
               .cplFirst = 9,
               .cphFirst = 14,
               .compareStep = 1,
               .cplMarksCph = true},
    .pca0Dialog = 2067,
    .enable = 2316,
    .idleSuspend = 2320,
    .pca0hBox = 2337,
    .pca0lBox = 2338,
    .overflowInterrupt = 2319,
    .covfInterrupt = 0,
    .interruptText = 2317,
    .configureInterrupts = 2318,
    .timebaseFirst = 2321,
    .timebaseCount = 6,
    .modules = {{2068, "Module 0", 2341, 2342, 1, 7},
                {2069, "Module 1", 2427, 2428, 2, 5},
                {2070, "Module 2", 2429, 2430, 3, 5},
                {2071, "Module 3", 2431, 2432, 4, 5},
                {2072, "Module 4", 2433, 2434, 5, 5}},
    .modeFirst = 2327,
    .ccfInterrupt = 2492,
    .match = 0,
    .outputLabel = 2340,
    .outputBox = 2344,
    .outputUnit = 2343,
    .outputButton = 2339,
    .crossbarText = 2336,
    .configurePortIO = 2225,
    .enableWatchdog = 0,
    .lockWatchdog = 0,
    .cexDialog = 2075,
    .cexPcaClock = 2351,
    .cexTarget = 2349,
    .dutyDialog = 2536,
    .dutyBox = 2537,
    .eciDialog = 2538,
    .eciBox = 2539,
    .eie1 = 2,
    .xbr1 = 6,
    .ckcon = 0,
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
    .t0Prescaler = false,
    .modeMask = 0xFE,
    .cexQuestion = "Change PCA0 Data to:\n\n PCA0CPH%d = %02X",
    .cexZeroWarns = true,
    .cexZeroText = "Error: Invalid Input Values.",
    .shortPages = true,
};

namespace {

void RunPca(CDeviceView& view) {
    pages::RunPcaCommandOf<CPca0PropPage, CPca0Module0PropPage, CPca0Module1PropPage, CPca0Module2PropPage,
                           CPca0Module3PropPage, CPca0Module4PropPage>(view, kPcaBinding);
}

void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPcaBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_BELVOR_PCA, &RunPca},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPca0PropPage, CPcaCounterPage, kPcaBinding, kContext)
IMPLEMENT_FAMILY_CLASS(CPca0Module0PropPage, CPcaModulePage, kPcaBinding, kContext, 0)
IMPLEMENT_FAMILY_CLASS(CPca0Module1PropPage, CPcaModulePage, kPcaBinding, kContext, 1)
IMPLEMENT_FAMILY_CLASS(CPca0Module2PropPage, CPcaModulePage, kPcaBinding, kContext, 2)
IMPLEMENT_FAMILY_CLASS(CPca0Module3PropPage, CPcaModulePage, kPcaBinding, kContext, 3)
IMPLEMENT_FAMILY_CLASS(CPca0Module4PropPage, CPcaModulePage, kPcaBinding, kContext, 4)

} // namespace belvor
