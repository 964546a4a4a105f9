#include "OscillatorPages.h"

#include "Context.h"
#include "DunmarDocs.h"
#include "DunmarView.h"

namespace dunmar {

namespace {

constexpr const pages::OscillatorClock& kClock = pages::kMultiplierFamilyClock;

const pages::DividedOscillatorBinding kInternal = pages::MultiplierFamilyInternal(19069, 19025, 19037, &kClock);

const pages::ExternalOscillatorBinding kExternal = pages::MultiplierFamilyExternal(
    {.dialogId = 19068, .modeFirst = 19030, .frequencyControlFirst = 19058, .frequencyBox = 19027, .xtal1Status = 19066,
     .xtal2Status = 19067, .configurePortIO = 19110},
    &kClock);

const pages::ClockMultiplierBinding kMultiplier = {
    .dialogId = 19070,
    .enable = 19024,
    .inputFirst = 19045,
    .scaleFirst = 19049,
    .internalBox = 19029,
    .externalBox = 19028,
    .clock = &kClock,
};

const pages::SysclkSelectBinding kSysclk = pages::MultiplierFamilySysclk(19071, 19055, 19026, &kClock);

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::DividedOscillatorTemplate(kInternal, kPreview));
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
    module.AddDialog(pages::ClockMultiplierTemplate(kMultiplier, kPreview));
    module.AddDialog(pages::SysclkSelectTemplate(kSysclk, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_DUNMAR_OSCILLATORS,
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

void UpdateOscillatorPaging(Periph& oscillators) { pages::UpdateOscillatorCode(oscillators, kClock); }

} // namespace dunmar
