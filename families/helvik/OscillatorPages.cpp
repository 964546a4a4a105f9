#include "OscillatorPages.h"

#include "Context.h"
#include "HelvikDocs.h"
#include "HelvikView.h"

namespace helvik {

using pages::CClockMultiplierPage;
using pages::CDividedOscillatorPage;
using pages::CExternalOscillatorPage;
using pages::CSysclkSelectPage;

namespace {

constexpr const pages::OscillatorClock& kClock = pages::kMultiplierFamilyClock;

// The internal, external and SYSCLK pages keep the Dunmar control ids on the Helvik dialogs.
const pages::DividedOscillatorBinding kInternal = pages::MultiplierFamilyInternal(14056, 19025, 19037, &kClock);

const pages::ExternalOscillatorBinding kExternal = pages::MultiplierFamilyExternal(
    {.dialogId = 14057, .modeFirst = 19030, .frequencyControlFirst = 19058, .frequencyBox = 19027, .xtal1Status = 19066,
     .xtal2Status = 19067, .configurePortIO = 19110},
    &kClock);

const pages::ClockMultiplierBinding kMultiplier = {
    .dialogId = 14058,
    .enable = 14105,
    .inputFirst = 14143,
    .scaleFirst = 14110,
    .internalBox = 14106,
    .externalBox = 14107,
    .clock = &kClock,
};

const pages::SysclkSelectBinding kSysclk = pages::MultiplierFamilySysclk(14059, 19055, 19026, &kClock);

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::DividedOscillatorTemplate(kInternal, kPreview));
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
    module.AddDialog(pages::ClockMultiplierTemplate(kMultiplier, kPreview));
    module.AddDialog(pages::SysclkSelectTemplate(kSysclk, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_HELVIK_OSCILLATORS,
     [](CDeviceView& view) { pages::RunOscillatorsCommand(view, RunOscillatorsSheet); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(COscIntPropPage, CDividedOscillatorPage, kInternal, kContext)

IMPLEMENT_FAMILY_CLASS(COscExtPropPage, CExternalOscillatorPage, kExternal, kContext)

IMPLEMENT_FAMILY_CLASS(COscMulPropPage, CClockMultiplierPage, kMultiplier, kContext)

IMPLEMENT_FAMILY_CLASS(COscSysPropPage, CSysclkSelectPage, kSysclk, kContext)

INT_PTR RunOscillatorsSheet(CDeviceDocument* doc) {
    COscIntPropPage internal;
    COscExtPropPage external;
    COscMulPropPage multiplier;
    COscSysPropPage select;
    return pages::RunOscillatorSheet(doc, kContext, {&internal, &external, &multiplier, &select});
}

} // namespace helvik
