#include "OscillatorPages.h"

#include "Context.h"
#include "DesignCommands.h"
#include "JorvekDocs.h"
#include "JorvekView.h"

namespace jorvek {

namespace {

// FLSCL bit 6 follows SYSCLK above 10 MHz on every part.
const pages::OscillatorClock kClock = {.oscxcn = 1, .clksel = 3, .oscicn = 2, .oscicl = 4, .flscl = 0};

// The divider stays hidden; the enable writes OSCICN bit 7 alone (no regulator bias lines).
const pages::PrecisionOscillatorBinding kPrecision = [] {
    pages::PrecisionOscillatorBinding b = pages::DesignPrecision(
        {.dialogId = 24098, .enable = 24096, .dithering = 24097, .dividerGroup = 24609,
         .divider = {24091, 24093, 24094, 24095}},
        &kClock, nullptr);
    b.biasC = nullptr;
    return b;
}();

const pages::ExternalOscillatorBinding kExternal = pages::DesignExternal(
    {.dialogId = 24125, .modeFirst = 24224, .frequencyControlFirst = 24231, .frequencyBox = 24222,
     .xtal1Status = 24423, .xtal2Status = 24425, .configurePortIO = 24342},
    &kClock);

// A CLKSEL source without a radio (only an import writes one) keeps SYSCLK as it was.
const pages::SysclkSelectBinding kSysclk = pages::DesignSysclk(
    {.dialogId = 24126, .firstSource = 24456, .speedBox = 24219,
     .divider = {24441, 24443, 24445, 24447, 24442, 24444, 24446, 24448}},
    &kClock, true);

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::PrecisionOscillatorTemplate(kPrecision, kPreview));
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
    module.AddDialog(pages::SysclkSelectTemplate(kSysclk, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_JORVEK_OSCILLATORS,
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

} // namespace jorvek
