/*
 * Describes the PCA record and the calculator dialogs' controls in one constant table, and
 * registers a function that builds the dialog templates from it.
 */
#include "PcaCalculators.h"

#include "MarrekDocs.h"
#include "MarrekView.h"

namespace marrek {

// The record numbers are positions in the list of InitPCA. Low and high compare bytes alternate
// there, so module 2's low byte is at 8 + 2 * 2 = 12, the PCA0CPL2 named as timeout register.
const pages::PcaBinding kPcaBinding = {
    .record = {.modules = 3, .watchdogModule = 2, .pwm = 5, .counterL = 6, .counterH = 7, .cplFirst = 8, .cphFirst = 9},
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
    .ckcon = 2,
    .th0 = 5,
    .timersId = kTimers,
    .pcaId = kPCA,
    .realTimeClock = false,
    .timeoutRegister = "PCA0CPL2",
};

namespace {

void AddTemplates(CResourceModule& module) { pages::AddPcaCalculatorTemplates(module, kPcaBinding); }

// Constructing the entry is what registers AddTemplates; no other code here calls it.
const pages::PageRegistry::Entry kRegistered[] = {{Registry(), &AddTemplates}};

} // namespace

} // namespace marrek
