#include "PcaPages.h"

#include "Context.h"
#include "IsvarDocs.h"
#include "IsvarView.h"

namespace isvar {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

// XBR1 bits 7-6 count the CEX pins; the PCA0 interrupt is EIE1 bit 3; Timer 0 runs on SYSCLK by
// CKCON bit 3. A mode keeps only the CCF interrupt bit; after a Reset the assembler enable line
// ends in ";".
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
    .pca0Dialog = 1505,
    .enable = 1419,
    .idleSuspend = 1425,
    .pca0hBox = 1442,
    .pca0lBox = 1443,
    .overflowInterrupt = 1422,
    .covfInterrupt = 0,
    .interruptText = 1420,
    .configureInterrupts = 1421,
    .timebaseFirst = 1426,
    .timebaseCount = 6,
    .modules = {{1506, "Module 0", 1448, 1449, 1, 3}, {1507, "Module 1", 1452, 1453, 2, 3}, {1508, "Module 2/WDT", 1444, 1445, 3, 3}},
    .modeFirst = 1432,
    .ccfInterrupt = 1518,
    .match = 0,
    .outputLabel = 1447,
    .outputBox = 1451,
    .outputUnit = 1450,
    .outputButton = 1446,
    .crossbarText = 1441,
    .configurePortIO = kConfigurePortIO,
    .enableWatchdog = 1424,
    .lockWatchdog = 1423,
    .cexDialog = 1511,
    .cexPcaClock = 1459,
    .cexTarget = 1457,
    .dutyDialog = 1510,
    .dutyBox = 1461,
    .eciDialog = 1509,
    .eciBox = 1483,
    .timeout = {.dialogId = 1512,
                .sysclkRadio = 1455,
                .sysclkBox = 1268,
                .externalRadio = 1456,
                .externalBox = 1270,
                .eciRadio = 1458,
                .eciBox = 1273,
                .timer0Radio = 1460,
                .timer0Box = 1277,
                .target = 1454,
                .changeClocks = 1276},
    .eie1 = 1,
    .xbr1 = 3,
    .ckcon = 2,
    .th0 = 5,
    .timersId = kTimers,
    .pcaId = kPCA,
    .eie1Mask = 0x08,
    .cexCountShift = 6,
    .cexCountMask = 0x03,
    .realTimeClock = false,
    .watchdogBoxesUnderTimer = true,
    .pwmCycleRadios = 1,
    .modeKeep = 0x01,
    .overflowText = "Enable PCA Counter/Timer Overflow Interrupt (occurs when CF is set)",
    .timeoutRegister = "PCA0CPL2",
    .t0mBit = 0x08,
    .modeMask = 0xFE,
    .eciDialogOnChangeOnly = true,
};

namespace {

void RunPca(CDeviceView& view) {
    pages::RunPcaCommandOf<CPca0PropPage, CPca0Module0PropPage, CPca0Module1PropPage, CPca0Module2PropPage>(
        view, kPcaBinding);
}

void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPcaBinding, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ISVAR_PCA, &RunPca},
    {Registry(), &AddTemplates},
    {Registry(), &pages::ImportedWatchdogRule<kPcaBinding>},
    {Registry(), pages::OpenedWatchdogRule<kPcaBinding>},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPca0PropPage, CPcaCounterPage, kPcaBinding, kContext)
IMPLEMENT_FAMILY_CLASS(CPca0Module0PropPage, CPcaModulePage, kPcaBinding, kContext, 0)
IMPLEMENT_FAMILY_CLASS(CPca0Module1PropPage, CPcaModulePage, kPcaBinding, kContext, 1)
IMPLEMENT_FAMILY_CLASS(CPca0Module2PropPage, CPcaModulePage, kPcaBinding, kContext, 2)

} // namespace isvar
