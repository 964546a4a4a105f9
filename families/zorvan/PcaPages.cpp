#include "PcaPages.h"

#include "Context.h"
#include "ZorvanDocs.h"
#include "ZorvanView.h"

namespace zorvan {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

// Six modules and no watchdog on a record without PCA0PWM: 8 and 16-bit PWM only, the mode read
// with the interrupt bit alone ignored; a changed PCA0CPLn writes PCA0CPHn too. PCA0L/H at 8/9, PCA0CPL0-5 at 10-15, PCA0CPH0-5 at
// 16-21. XBR0 (port record position 9) bits 5-3 count the CEX pins, EIE1 bit 3 enables the
// PCA0 interrupt, CKCON bit 3 clocks Timer 0 with SYSCLK. The duty cycle and ECI dialogs keep the
// Parvik dialogs' box ids.
const pages::PcaBinding kPcaBinding = {
    .record = {.watchdogModule = -1,
               .pwm = -1,
               .counterL = 8,
               .counterH = 9,
               .cplFirst = 10,
               .cphFirst = 16,
               .compareStep = 1,
               .cplMarksCph = true},
    .pca0Dialog = 6034,
    .enable = 6297,
    .idleSuspend = 6301,
    .pca0hBox = 6318,
    .pca0lBox = 6319,
    .overflowInterrupt = 6300,
    .covfInterrupt = 0,
    .interruptText = 6298,
    .configureInterrupts = 6299,
    .timebaseFirst = 6302,
    .timebaseCount = 6,
    // CEXn is on the crossbar for every pin count above n.
    .modules = {{6028, "Module 0", 6322, 6323, 1, 7},
                {6029, "Module 1", 6436, 6437, 2, 7},
                {6030, "Module 2", 6438, 6439, 3, 7},
                {6031, "Module 3", 6440, 6441, 4, 7},
                {6032, "Module 4", 6442, 6443, 5, 7},
                {6033, "Module 5", 6444, 6445, 6, 7}},
    .modeFirst = 6308,
    .ccfInterrupt = 6522,
    .match = 0,
    .outputLabel = 6321,
    .outputBox = 6325,
    .outputUnit = 6324,
    .outputButton = 6320,
    .crossbarText = 6317,
    .configurePortIO = 6204,
    .enableWatchdog = 0,
    .lockWatchdog = 0,
    .cexDialog = 6024,
    .cexPcaClock = 6331,
    .cexTarget = 6329,
    .dutyDialog = 6026,
    .dutyBox = 5566,
    .eciDialog = 6025,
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
    pages::RunPcaCommandOf<CPca0PropPage, CPca0Module0PropPage, CPca0Module1PropPage, CPca0Module2PropPage,
                           CPca0Module3PropPage, CPca0Module4PropPage, CPca0Module5PropPage>(view, kPcaBinding);
}

void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPcaBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ZORVAN_PCA, &RunPca},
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

} // namespace zorvan
