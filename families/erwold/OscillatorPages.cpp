/*
 * Supplies the four oscillator pages, internal, external, multiplier and system clock select, with
 * this family's control numbers, and opens them together as one sheet. The bindings point at a
 * single clock description, which the paging update for imported registers uses as well, so pages
 * and import work from the same clock rules.
 */
#include "OscillatorPages.h"

#include "Context.h"
#include "ErwoldDocs.h"
#include "ErwoldView.h"

namespace erwold {

namespace {

// A reference, not a copy: the bindings below store its address, so they all point at the one
// shared object.
constexpr const pages::OscillatorClock& kClock = pages::kMultiplierFamilyClock;

// The internal and external oscillator pages keep the control numbers of the family they come
// from under this family's dialogs, preview box and "Configure Port I/O" number.
const pages::DividedOscillatorBinding kInternal = pages::MultiplierFamilyInternal(7454, 19025, 19037, &kClock);

const pages::ExternalOscillatorBinding kExternal = pages::MultiplierFamilyExternal(
    {.dialogId = 7453, .modeFirst = 19030, .frequencyControlFirst = 19058, .frequencyBox = 19027, .xtal1Status = 19066,
     .xtal2Status = 19067, .configurePortIO = 7017},
    &kClock);

const pages::ClockMultiplierBinding kMultiplier = {
    .dialogId = 7455,
    .enable = 7101,
    .inputFirst = 7364,
    .scaleFirst = 7368,
    .internalBox = 7292,
    .externalBox = 7291,
    .clock = &kClock,
};

// Completes the set of four; a binding here needs its template in AddTemplates and its page in
// RunOscillatorsSheet.
const pages::SysclkSelectBinding kSysclk = pages::MultiplierFamilySysclk(7456, 7381, 7289, &kClock);

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::DividedOscillatorTemplate(kInternal, kPreview));
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
    module.AddDialog(pages::ClockMultiplierTemplate(kMultiplier, kPreview));
    module.AddDialog(pages::SysclkSelectTemplate(kSysclk, kPreview));
}

// The lambda captures nothing, so it can serve as a plain function; it hands this family's sheet
// runner to the shared command.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ERWOLD_OSCILLATORS,
     [](CDeviceView& view) { pages::RunOscillatorsCommand(view, RunOscillatorsSheet); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(COscIntPropPage, CDividedOscillatorPage, kInternal, kContext)

IMPLEMENT_FAMILY_CLASS(COscExtPropPage, CExternalOscillatorPage, kExternal, kContext)

IMPLEMENT_FAMILY_CLASS(COscMulPropPage, CClockMultiplierPage, kMultiplier, kContext)

IMPLEMENT_FAMILY_CLASS(COscSysPropPage, CSysclkSelectPage, kSysclk, kContext)

INT_PTR RunOscillatorsSheet(CDeviceDocument* doc) {
    // The pages are locals whose addresses go to the sheet, so they last just as long as this
    // call.
    COscIntPropPage internal;
    COscExtPropPage external;
    COscMulPropPage multiplier;
    COscSysPropPage select;
    return pages::RunOscillatorSheet(doc, kContext, {&internal, &external, &multiplier, &select});
}

// Also handed to the import step by CErwoldView::FixImport.
void UpdateOscillatorPaging(Periph& oscillators) { pages::UpdateOscillatorCode(oscillators, kClock); }

} // namespace erwold
