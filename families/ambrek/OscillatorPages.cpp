#include "OscillatorPages.h"

#include "AmbrekDocs.h"
#include "AmbrekView.h"
#include "Context.h"

namespace ambrek {

namespace {

// OSCLCN, OSCXCN, CLKSEL, OSCICN at 0 to 3: SYSCLK source in CLKSEL bits 1-0 (0 the H-F
// oscillator, 1 external, 2 L-F), no SYSCLK divider, no FLSCL rule. The enabled L-F oscillator
// makes the code wait for its ready bit.
const pages::OscillatorClock kClock = {.oscxcn = 1,
                                       .clksel = 2,
                                       .oscicn = 3,
                                       .oscicl = -1,
                                       .sourceMask = 0x03,
                                       .resetSysclk = 3062500,
                                       .osclcn = 0,
                                       .sysclkDivided = false,
                                       .lowFrequencyWaitC = pages::kLowFrequencyWaitC,
                                       .lowFrequencyWaitAsm = pages::kLowFrequencyWaitAsm};

// Choosing the H-F oscillator while it is off asks to enable it, also when it was chosen already.
const pages::ScaledOscillatorBinding kHighFrequency = {
    .dialogId = 10501,
    .caption = "Internal High Frequency Oscillator",
    .cx = 296,
    .cy = 246,
    .enable = 10526,
    .dividerFirst = 10522,
    .enableGroup = "Internal HF Oscillator Enable",
    .enableText = "Enable Internal HF Oscillator",
    .dividerTexts = {"Internal HF Oscillator / 8  (3.0625 MHz)", "Internal HF Oscillator / 4  (6.125 MHz)",
                     "Internal HF Oscillator / 2  (12.25 MHz)", "Internal HF Oscillator / 1  (24.5 MHz)"},
    .clock = &kClock,
    .sysclkSources = 0,
    .useAsSysclk = 10527,
    .speedBox = 10530,
    .useAsSysclkText = "Use Internal HF Oscillator as SYSCLK",
    .sysclkCode = 0,
    .enableQuestion = "Do you want to enable the High Frequency Oscillator?\nNote: system may be unstable if not enabled.",
    .asksWhenRechecked = true,
};

// Choosing the L-F oscillator asks only when the click chose it.
const pages::ScaledOscillatorBinding kLowFrequency = {
    .dialogId = 10502,
    .caption = "Internal Low Frequency Oscillator",
    .cx = 296,
    .cy = 246,
    .enable = 10528,
    .dividerFirst = 10522,
    .enableGroup = "Internal LF Oscillator Enable",
    .enableText = "Enable Internal LF Oscillator",
    .dividerTexts = {"Internal LF Oscillator / 8  (10 kHz)", "Internal LF Oscillator / 4  (20 kHz)",
                     "Internal LF Oscillator / 2  (40 kHz)", "Internal LF Oscillator / 1  (80 kHz)"},
    .clock = &kClock,
    .lowFrequency = true,
    .sysclkSources = 0,
    .useAsSysclk = 10527,
    .speedBox = 10530,
    .useAsSysclkText = "Use Internal LF Oscillator as SYSCLK",
    .sysclkCode = 2,
    .enableQuestion = "Do you want to enable the Low Frequency Oscillator?\nNote: system may be unstable if not enabled.",
};

// No crystal modes; the external clock enters on P0.3 (P0MDIN 0, P0SKIP 5), one status text for
// it. Every mode empties the C prefix and OSCXCN's texts.
const pages::ExternalOscillatorBinding kExternal = [] {
    pages::ExternalOscillatorBinding b =
        pages::DesignExternal({.dialogId = 10503, .modeFirst = 10533, .frequencyControlFirst = 10538,
                               .frequencyBox = 10532, .xtal1Status = 0, .xtal2Status = 10699, .configurePortIO = 10633},
                              &kClock);
    b.cx = 296;
    b.cy = 246;
    b.modesWithoutRadio = 0xC2;
    // No crystal modes: a stored mode without a radio shows no frequency ranges.
    b.radiolessModesNotUsed = true;
    b.p0mdin = 0;
    b.p0skip = 5;
    b.xtal2Pin = 3;
    b.clockPinName = "EXTCLK";
    b.xtal2Initial = "";
    b.waitModes = 0;
    b.startupClearsPrefix = true;
    b.zeroSysclkWarning = "Error: Invalid Frequency for SYSCLK.\n\nData was saved anyway, please open the\n"
                          "Oscillators dialog again from the Peripherals\nmenu to enter a valid frequency.";
    b.useAsSysclk = 10527;
    b.speedBox = 10530;
    return b;
}();

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ScaledOscillatorTemplate(kHighFrequency, kPreview));
    module.AddDialog(pages::ScaledOscillatorTemplate(kLowFrequency, kPreview));
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_AMBREK_OSCILLATORS,
     [](CDeviceView& view) { pages::RunOscillatorsCommand(view, RunOscillatorsSheet); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(COscIntHFPropPage, CScaledOscillatorPage, kHighFrequency, kContext)

IMPLEMENT_FAMILY_CLASS(COscIntLFPropPage, CScaledOscillatorPage, kLowFrequency, kContext)

IMPLEMENT_FAMILY_CLASS(COscExtPropPage, CExternalOscillatorPage, kExternal, kContext)

INT_PTR RunOscillatorsSheet(CDeviceDocument* doc) {
    COscIntHFPropPage highFrequency;
    COscIntLFPropPage lowFrequency;
    COscExtPropPage external;
    return pages::RunOscillatorSheet(doc, kContext, {&highFrequency, &lowFrequency, &external});
}

INT_PTR RunLowFrequencyOscillatorSheet(CDeviceDocument* doc) {
    COscIntLFPropPage lowFrequency;
    return pages::RunOscillatorSheet(doc, kContext, {&lowFrequency});
}

} // namespace ambrek
