#include "OscillatorPages.h"

#include "Context.h"
#include "RivaskDocs.h"
#include "RivaskView.h"

namespace rivask {

using pages::CClockMultiplierPage;
using pages::CDividedOscillatorPage;
using pages::CExternalOscillatorPage;
using pages::CSysclkSelectPage;

namespace {

constexpr const pages::OscillatorClock& kClock = pages::kMultiplierFamilyClock;

const pages::DividedOscillatorBinding kInternal = pages::MultiplierFamilyInternal(18009, 18183, 18195, &kClock);

// The XTAL pins' skip bits are in P0SKIP at position 8 of the Rivask port I/O record. The XTAL
// texts start empty: a mode the page has no radio for (001b) leaves them as the dialog holds them.
constexpr pages::ExternalOscillatorBinding ExternalBinding() {
    pages::ExternalOscillatorBinding b = pages::MultiplierFamilyExternal(
        {.dialogId = 18008, .modeFirst = 18188, .frequencyControlFirst = 18216, .frequencyBox = 18185,
         .xtal1Status = 18224, .xtal2Status = 18225, .configurePortIO = 18259},
        &kClock);
    b.p0skip = 8;
    b.xtal1Initial = "";
    b.xtal2Initial = "";
    return b;
}
const pages::ExternalOscillatorBinding kExternal = ExternalBinding();

const pages::ClockMultiplierBinding kMultiplier = {
    .dialogId = 18010,
    .enable = 18182,
    .inputFirst = 18203,
    .scaleFirst = 18207,
    .internalBox = 18187,
    .externalBox = 18186,
    .clock = &kClock,
};

const pages::SysclkSelectBinding kSysclk = pages::MultiplierFamilySysclk(18011, 18213, 18184, &kClock);

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::DividedOscillatorTemplate(kInternal, kPreview));
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
    module.AddDialog(pages::ClockMultiplierTemplate(kMultiplier, kPreview));
    module.AddDialog(pages::SysclkSelectTemplate(kSysclk, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_RIVASK_OSCILLATORS,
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

} // namespace rivask
