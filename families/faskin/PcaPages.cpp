/*
 * Describes the Faskin counter array to the shared PCA engine and opens its sheet of one counter
 * page and three module pages. The binding also points into the timer, interrupt and port I/O
 * records, since the pages show timebase, interrupt and pin settings kept there. After an edit the
 * engine can renew the page switches through the paging rule in the binding.
 */
#include "PcaPages.h"

#include "Context.h"
#include "FaskinDocs.h"
#include "FaskinView.h"
#include "PeripheralCommand.h"
#include "SfrPaging.h"

namespace faskin {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

namespace {

// Six modules in the record, pages for modules 0 to 2; the watchdog is WDTCN, so PCA0CPL5 only
// carries the line Reset puts after it. The CEX pin count is XBR1 bits 2-0, the PCA0 interrupt
// EIE1 bit 4; timebase code 12 is 4096 Hz.
const pages::PcaBinding kPca = {
    .record = {.modules = 6, .watchdogModule = 5, .pagedArsel = true, .activePage = "LEGACY_PAGE"},
    .pca0Dialog = 17541,
    .enable = 17564,
    .idleSuspend = 17568,
    .pca0hBox = 17577,
    .pca0lBox = 17578,
    .overflowInterrupt = 17567,
    .covfInterrupt = 17537,
    .interruptText = 17565,
    .configureInterrupts = 17566,
    .timebaseFirst = 17569,
    .timebaseCount = 6,
    .modules = {{17545, "Module 0", 17582, 17583, 1, 7},
                {17547, "Module 1", 17586, 17587, 2, 3},
                {17553, "Module 2", 17136, 17137, 3, 3}},
    .modeFirst = 17599,
    .ccfInterrupt = 17598,
    .match = 17539,
    .outputLabel = 17581,
    .outputBox = 17585,
    .outputUnit = 17584,
    .outputButton = 17580,
    .crossbarText = 17576,
    .configurePortIO = 17348,
    .enableWatchdog = 0,
    .lockWatchdog = 0,
    .cexDialog = 17550,
    .cexPcaClock = 17593,
    .cexTarget = 17592,
    .dutyDialog = 17551,
    .dutyBox = 17594,
    .eciDialog = 17552,
    .eciBox = 17595,
    .eie1 = 1,
    .xbr1 = 25,
    .ckcon = 2,
    .th0 = 5,
    .timersId = kTimers,
    .pcaId = kPCA,
    .eie1Mask = 0x10,
    .cexCountShift = 0,
    .watchdogEmitRule = false,
    .pagingRule = &UpdatePcaSfrPaging,
};

// The modules are passed in index order, 0 to 2, matching the modules list of kPca. The pages are
// locals and so last until the sheet has closed.
void RunPca(CDeviceView& view) {
    CPeripheralCommand command(view, "Programmable Counter Array");
    CPCA0PropPage pca0;
    CPCA0Module0PropPage module0;
    CPCA0Module1PropPage module1;
    CPCA0Module2PropPage module2;
    pages::RunPcaSheet(command, kPca, pca0, {&module0, &module1, &module2});
}

void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPca, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_FASKIN_PCA, &RunPca},
    {Registry(), &AddTemplates},
};

} // namespace

void UpdatePcaSfrPaging(Periph* pca) {
    // The six module modes fill positions 2 to 7, which puts PCA0PWM at 8; 5 to 7, the modes of
    // modules 3 to 5, get no switches. CImportFixup::UpdatePCAPaging uses the same list, and the
    // two must stay equal.
    if (pca) SetPageSwitches(RegsAt(*pca, {1, 2, 3, 4, 8}), kToConfigPage, kToLegacyPage);
}

// The last argument of the module pages is the index into kPca.modules that tells three otherwise
// equal classes apart.
IMPLEMENT_FAMILY_CLASS(CPCA0PropPage, CPcaCounterPage, kPca, kContext)
IMPLEMENT_FAMILY_CLASS(CPCA0Module0PropPage, CPcaModulePage, kPca, kContext, 0)
IMPLEMENT_FAMILY_CLASS(CPCA0Module1PropPage, CPcaModulePage, kPca, kContext, 1)
IMPLEMENT_FAMILY_CLASS(CPCA0Module2PropPage, CPcaModulePage, kPca, kContext, 2)

} // namespace faskin
