#include "PcaPages.h"

#include "Context.h"
#include "LorvinDocs.h"
#include "LorvinView.h"
#include "PeripheralCommand.h"

namespace lorvin {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

namespace {

// Three modules and no watchdog; PCA0PWM at 5 with a three-bit cycle length, PCA0L/H at 6/7,
// the compare pairs from 8, then PCA0CLR (comparator clear, polarity in bit 7), PCA0POL and
// PCA0CENT. XBR1 bits 1-0 count the CEX pins; the PCA0 interrupt is EIE1 bit 4.
const pages::PcaBinding kPca = {
    .record = {.modules = 3,
               .watchdogModule = -1,
               .pwm = 5,
               .counterL = 6,
               .counterH = 7,
               .cplFirst = 8,
               .cphFirst = 9,
               .cycleMask = 0x07,
               .clr = 14,
               .pol = 15,
               .cent = 16},
    .pca0Dialog = 26521,
    .enable = 26831,
    .idleSuspend = 26837,
    .pca0hBox = 26845,
    .pca0lBox = 26846,
    .overflowInterrupt = 26834,
    .covfInterrupt = 26619,
    .interruptText = 26832,
    .configureInterrupts = 26833,
    .timebaseFirst = 26838,
    .timebaseCount = 6,
    .modules = {{26523, "Module 0", 26851, 26852, 1, 3, 0, 27086, 27128, 27132, 27131},
                {26524, "Module 1", 26855, 26856, 2, 3, 0, 27087, 27129, 27134, 27131},
                {26522, "Module 2", 26847, 26848, 3, 3, 0, 27088, 27130, 27135, 27133}},
    .modeFirst = 27003,
    .ccfInterrupt = 26884,
    .match = 26620,
    .outputLabel = 26850,
    .outputBox = 26854,
    .outputUnit = 26853,
    .outputButton = 26849,
    .crossbarText = 26844,
    .configurePortIO = 26781,
    .enableWatchdog = 0,
    .lockWatchdog = 0,
    .cexDialog = 26526,
    .cexPcaClock = 26862,
    .cexTarget = 26861,
    .cexCy = 68,
    .dutyDialog = 26527,
    .dutyBox = 26864,
    .eciDialog = 26530,
    .eciBox = 26883,
    .eie1 = 2,
    .xbr1 = 10,
    .ckcon = 2,
    .th0 = 5,
    .timersId = kTimers,
    .pcaId = kPCA,
    .eie1Mask = 0x10,
    .cexCountMask = 0x03,
    .realTimeClock = false,
    .clearOnHigh = 27084,
    .clearOnLow = 27085,
    .polarityGroup = 27127,
    .pageCy = 335,
};

void RunPca(CDeviceView& view) {
    pages::RunPcaCommandOf<CPca0PropPage, CPca0Module0PropPage, CPca0Module1PropPage, CPca0Module2PropPage>(
        view, kPca);
}

void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPca, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_LORVIN_PCA, &RunPca},
    {Registry(), &AddTemplates},
};

} // namespace

INT_PTR RunPcaSheet(Periph* pca) {
    return pages::RunNestedPcaSheetOf<CPca0PropPage, CPca0Module0PropPage, CPca0Module1PropPage, CPca0Module2PropPage>(
        kPca, pca);
}

IMPLEMENT_FAMILY_CLASS(CPca0PropPage, CPcaCounterPage, kPca, kContext)
IMPLEMENT_FAMILY_CLASS(CPca0Module0PropPage, CPcaModulePage, kPca, kContext, 0)
IMPLEMENT_FAMILY_CLASS(CPca0Module1PropPage, CPcaModulePage, kPca, kContext, 1)
IMPLEMENT_FAMILY_CLASS(CPca0Module2PropPage, CPcaModulePage, kPca, kContext, 2)

} // namespace lorvin
