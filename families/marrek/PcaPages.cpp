/*
 * Runs the PCA pages, one for the counter and one for each of the three modules, from a single
 * binding of register positions, bit masks and control ids. The binding reaches beyond the PCA
 * record: eie1 is position 3 of the interrupts record and xbr1 position 10 of the port I/O record,
 * so the orders in MarrekTables.cpp must match it. The menu command and RunPcaSheet open the same
 * four page classes, and the registry entries add the command, the templates and two watchdog
 * rules.
 */
#include "PcaPages.h"

#include "Context.h"
#include "MarrekDocs.h"
#include "MarrekView.h"
#include "PeripheralCommand.h"

namespace marrek {

using pages::CPcaCounterPage;
using pages::CPcaModulePage;

// XBR1 bits 1-0 count the CEX pins; the PCA0 interrupt is EIE1 bit 4. No polarity or centre
// alignment registers; PCA0CLR bit 7 is the comparator clear polarity; COVF is PCA0PWM bit 5.
// Opening Module 2/WDT leaves an imported PCA0CPM2 as stored; with the watchdog on the page still
// shows and calculates the timeout, and module 2 takes no part in the ARSEL lines.
const pages::PcaBinding kPcaBinding = {
    .record = {.modules = 3,
               .watchdogModule = 2,
               .pwm = 5,
               .counterL = 6,
               .counterH = 7,
               .cplFirst = 8,
               .cphFirst = 9,
               .cycleMask = 0x03,
               .clr = 14},
    .pca0Dialog = 24874,
    .enable = 25054,
    .idleSuspend = 25060,
    .pca0hBox = 25068,
    .pca0lBox = 25069,
    .overflowInterrupt = 25057,
    .covfInterrupt = 24808,
    .interruptText = 25055,
    .configureInterrupts = 25056,
    .timebaseFirst = 25061,
    .timebaseCount = 6,
    .modules = {{24880, "Module 0", 25074, 25075, 1, 3, 0, 25341},
                {24882, "Module 1", 25078, 25079, 2, 3, 0, 25342},
                {24878, "Module 2/WDT", 25070, 25071, 3, 3, 0, 25343}},
    .modeFirst = 25230,
    .ccfInterrupt = 25107,
    .match = 24809,
    .outputLabel = 25073,
    .outputBox = 25077,
    .outputUnit = 25076,
    .outputButton = 25072,
    .crossbarText = 25067,
    .configurePortIO = 25003,
    .enableWatchdog = 25059,
    .lockWatchdog = 25058,
    .cexDialog = 24886,
    .cexPcaClock = 25085,
    .cexTarget = 25084,
    .dutyDialog = 24887,
    .dutyBox = 25087,
    .eciDialog = 24890,
    .eciBox = 25106,
    .timeout = {.dialogId = 24884,
                .sysclkRadio = 25081,
                .sysclkBox = 24912,
                .externalRadio = 25082,
                .externalBox = 24914,
                .eciRadio = 25083,
                .eciBox = 24916,
                .timer0Radio = 25086,
                .timer0Box = 24921,
                .target = 25080,
                .changeClocks = 24918},
    .eie1 = 3,
    .xbr1 = 10,
    .ckcon = 2,
    .th0 = 5,
    .timersId = kTimers,
    .pcaId = kPCA,
    .eie1Mask = 0x10,
    .cexCountMask = 0x03,
    .realTimeClock = false,
    .watchdogBoxesUnderTimer = true,
    .timeoutRegister = "PCA0CPL2",
    .clearOnHigh = 25339,
    .clearOnLow = 25340,
    .covfBit = 0x20,
};

namespace {

// The route from the part menu, which starts from the view. The page classes are named in the same
// order as in RunPcaSheet, the counter first and then modules 0 to 2; a page added to one list
// belongs in the other as well.
void RunPca(CDeviceView& view) {
    pages::RunPcaCommandOf<CPca0PropPage, CPca0Module0PropPage, CPca0Module1PropPage, CPca0Module2PropPage>(
        view, kPcaBinding);
}

// The templates are built from the same binding the pages use, so a control id changed there
// changes for both.
void AddTemplates(CResourceModule& module) { pages::AddPcaTemplates(module, kPcaBinding, kPreview); }

// Registration happens when this array is constructed at static initialization. The two watchdog
// rules take the binding as a template argument, which works only because kPcaBinding is an object
// with static storage and not a local or a temporary.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_MARREK_PCA, &RunPca},
    {Registry(), &AddTemplates},
    {Registry(), &pages::ImportedWatchdogRule<kPcaBinding>},
    {Registry(), pages::OpenedWatchdogRule<kPcaBinding>},
};

} // namespace

// The nested route works on the record the caller passes in and needs no view. The sheet's result
// goes back to the caller unchanged.
INT_PTR RunPcaSheet(Periph* pca) {
    return pages::RunNestedPcaSheetOf<CPca0PropPage, CPca0Module0PropPage, CPca0Module1PropPage, CPca0Module2PropPage>(
        kPcaBinding, pca);
}

// The last argument of a module page is its index into the binding's modules table: 0 is "Module
// 0" and 2 is "Module 2/WDT". Index 2 must agree with watchdogModule, or the watchdog controls and
// the page would refer to different modules. The counter page belongs to no single module and
// takes no index.
IMPLEMENT_FAMILY_CLASS(CPca0PropPage, CPcaCounterPage, kPcaBinding, kContext)
IMPLEMENT_FAMILY_CLASS(CPca0Module0PropPage, CPcaModulePage, kPcaBinding, kContext, 0)
IMPLEMENT_FAMILY_CLASS(CPca0Module1PropPage, CPcaModulePage, kPcaBinding, kContext, 1)
IMPLEMENT_FAMILY_CLASS(CPca0Module2PropPage, CPcaModulePage, kPcaBinding, kContext, 2)

} // namespace marrek
