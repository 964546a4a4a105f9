#include "OscillatorPages.h"

#include "Context.h"
#include "LorvinDocs.h"
#include "LorvinView.h"

namespace lorvin {

namespace {

using Source = pages::SysclkSourceEntry;

// OSCLCN at 0 and CLKSEL at 1: SYSCLK source in bits 1-0, divider in bits 6-4; no FLSCL rule. The
// enabled L-F oscillator makes the code wait for its ready bit.
const pages::OscillatorClock kClock = {.oscxcn = -1,
                                       .clksel = 1,
                                       .oscicn = -1,
                                       .oscicl = -1,
                                       .sourceMask = 0x03,
                                       .resetSysclk = 3062500,
                                       .osclcn = 0,
                                       .lowFrequencyWaitC = pages::kLowFrequencyWaitC,
                                       .lowFrequencyWaitAsm = pages::kLowFrequencyWaitAsm};

// The L-F page leaves SYSCLK alone.
const pages::ScaledOscillatorBinding kLowFrequency = {
    .dialogId = 26506,
    .caption = "Low Frequency Oscillator Control",
    .enable = 26691,
    .dividerFirst = 26684,
    .enableGroup = "Internal LF Oscillator Enable",
    .enableText = "Enable Internal LF Oscillator",
    .dividerTexts = {"Internal LF Oscillator / 8  (10 kHz)", "Internal LF Oscillator / 4  (20 kHz)",
                     "Internal LF Oscillator / 2  (40 kHz)", "Internal LF Oscillator / 1  (80 kHz)"},
    .clock = &kClock,
    .lowFrequency = true,
    .sysclkSources = 0,
};

// The H-F and L-F oscillators are the page's constants, not the document's clocks 2 and 3. A
// CLKSEL source of 3 checks no radio and keeps SYSCLK.
const pages::SysclkSelectBinding kSysclk = {
    .dialogId = 26507,
    .sources = {{27095, 0, Source::Fixed, "Use Internal High Frequency Oscillator as SYSCLK", 24500000},
                {27096, 1, Source::External, "Use External Oscillator circuit as SYSCLK"},
                {27097, 2, Source::Fixed, "Use Internal Low-Frequency Oscillator as SYSCLK", 80000}},
    .speedBox = 26695,
    .speedGroup = nullptr,
    .divider = {27098, 27099, 27100, 27101, 27102, 27103, 27104, 27105},
    .clock = &kClock,
    .unknownKeepsSysclk = true,
    .sourceGroup = "Clock Source Select",
    .dividerGroup = "Clock Source Divider",
};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ScaledOscillatorTemplate(kLowFrequency, kPreview));
    module.AddDialog(pages::SysclkSelectTemplate(kSysclk, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_LORVIN_OSCILLATORS,
     [](CDeviceView& view) { pages::RunOscillatorsCommand(view, RunOscillatorsSheet); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(COscIntLFPropPage, CScaledOscillatorPage, kLowFrequency, kContext)

IMPLEMENT_FAMILY_CLASS(COscSysPropPage, CSysclkSelectPage, kSysclk, kContext)

INT_PTR RunOscillatorsSheet(CDeviceDocument* doc) {
    COscIntLFPropPage lowFrequency;
    COscSysPropPage select;
    return pages::RunOscillatorSheet(doc, kContext, {&lowFrequency, &select});
}

} // namespace lorvin
