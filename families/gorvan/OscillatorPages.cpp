#include "OscillatorPages.h"

#include "Context.h"
#include "DesignCommands.h"
#include "GorvanDocs.h"
#include "GorvanView.h"

namespace gorvan {

namespace {

// FLSCL bit 6 follows SYSCLK above 10 MHz on every part.
const pages::OscillatorClock kClock = {.oscxcn = 1, .clksel = 3, .oscicn = 2, .oscicl = 4, .flscl = 0};

// Both part groups wait 4 us after the bias line.
bool BiasWait(int id) { return (id >= 0x1000060 && id <= 0x1000065) || (id >= 0x1000080 && id <= 0x1000085); }

// The divider stays hidden: OSCICN bits 1-0 keep the part's reset value.
const pages::PrecisionOscillatorBinding kPrecision = pages::DesignPrecision(
    {.dialogId = 25518, .enable = 25792, .dithering = 25793, .dividerGroup = 26263,
     .divider = {25787, 25789, 25790, 25791}},
    &kClock, BiasWait);

const pages::ExternalOscillatorBinding kExternal = pages::DesignExternal(
    {.dialogId = 25528, .modeFirst = 25894, .frequencyControlFirst = 25901, .frequencyBox = 25892,
     .xtal1Status = 26094, .xtal2Status = 26096, .configurePortIO = 26012},
    &kClock);

// A CLKSEL source without a radio (only an import writes one) keeps SYSCLK as it was.
const pages::SysclkSelectBinding kSysclk = pages::DesignSysclk(
    {.dialogId = 25529, .firstSource = 26128, .speedBox = 25889,
     .divider = {26112, 26115, 26117, 26119, 26114, 26116, 26118, 26120}},
    &kClock, true);

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::PrecisionOscillatorTemplate(kPrecision, kPreview));
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
    module.AddDialog(pages::SysclkSelectTemplate(kSysclk, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_GORVAN_OSCILLATORS,
     [](CDeviceView& view) { pages::RunOscillatorsCommand(view, RunOscillatorsSheet); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(COscIntPrecPropPage, CPrecisionOscillatorPage, kPrecision, kContext)

IMPLEMENT_FAMILY_CLASS(COscExtPropPage, CExternalOscillatorPage, kExternal, kContext)

IMPLEMENT_FAMILY_CLASS(COscSysPropPage, CSysclkSelectPage, kSysclk, kContext)

INT_PTR RunOscillatorsSheet(CDeviceDocument* doc) {
    return pages::RunDesignOscillators<COscIntPrecPropPage, COscExtPropPage, COscSysPropPage>(doc, kContext);
}

} // namespace gorvan
