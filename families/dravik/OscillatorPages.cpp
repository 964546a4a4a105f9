#include "OscillatorPages.h"

#include "Context.h"
#include "DravikDocs.h"
#include "DravikView.h"

namespace dravik {

namespace {

using pages::CExternalOscillatorPage;
using pages::CScaledOscillatorPage;

// OSCLCN, OSCXCN, CLKSEL, OSCICN at 0 to 3: SYSCLK source in CLKSEL bits 1-0 (0 the H-F
// oscillator, 1 external, 2 L-F), no SYSCLK divider. The enabled L-F oscillator makes the code
// wait for its ready bit.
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

// The H-F page shares the divider radios, the SYSCLK box and the clock box with the L-F page;
// its enable box is 9113. Both ask again on an attempt to clear their SYSCLK box while their
// oscillator is off.
const pages::ScaledOscillatorBinding kHighFrequency = {
    .dialogId = 9031,
    .caption = "Internal High Frequency Oscillator",
    .cx = 296,
    .cy = 246,
    .enable = 9113,
    .dividerFirst = 9108,
    .enableGroup = "Internal HF Oscillator Enable",
    .enableText = "Enable Internal HF Oscillator",
    .dividerTexts = {"Internal HF Oscillator / 8  (3.0625 MHz)", "Internal HF Oscillator / 4  (6.125 MHz)",
                     "Internal HF Oscillator / 2  (12.25 MHz)", "Internal HF Oscillator / 1  (24.5 MHz)"},
    .clock = &kClock,
    .sysclkSources = 0,
    .useAsSysclk = 9114,
    .speedBox = 9119,
    .useAsSysclkText = "Use Internal HF Oscillator as SYSCLK",
    .sysclkCode = 0,
    .enableQuestion = "Do you want to enable the High Frequency Oscillator?\nNote: system may be unstable if not enabled.",
    .asksWhenRechecked = true,
};

const pages::ScaledOscillatorBinding kLowFrequency = {
    .dialogId = 9032,
    .caption = "Internal Low Frequency Oscillator",
    .cx = 296,
    .cy = 246,
    .enable = 9115,
    .dividerFirst = 9108,
    .enableGroup = "Internal LF Oscillator Enable",
    .enableText = "Enable Internal LF Oscillator",
    .dividerTexts = {"Internal LF Oscillator / 8  (10 kHz)", "Internal LF Oscillator / 4  (20 kHz)",
                     "Internal LF Oscillator / 2  (40 kHz)", "Internal LF Oscillator / 1  (80 kHz)"},
    .clock = &kClock,
    .lowFrequency = true,
    .sysclkSources = 0,
    .useAsSysclk = 9114,
    .speedBox = 9119,
    .useAsSysclkText = "Use Internal LF Oscillator as SYSCLK",
    .sysclkCode = 2,
    .enableQuestion = "Do you want to enable the Low Frequency Oscillator?\nNote: system may be unstable if not enabled.",
    .asksWhenRechecked = true,
};

const char* const kCrystalLabels[8] = {"f <= 32kHz",           "32kHz   < f <= 84kHz",  "84kHz   < f <= 225kHz",
                                       "225kHz < f <= 590kHz", "590kHz   < f <= 1.5MHz", "1.5MHz < f <= 4MHz",
                                       "4MHz    < f <= 10MHz", "10MHz  < f <= 30MHz"};

// XTAL1 on P0.2 and XTAL2 on P0.3 (P0MDIN at 0, P0SKIP at 6); the crystal modes wait 1 ms with
// their loop counter, the others empty the counter and the waits.
const pages::ExternalOscillatorBinding kExternal = {
    .dialogId = 9033,
    .cx = 296,
    .cy = 246,
    .modeFirst = 9126,
    .modeTexts = {"External Oscillator Off", "External CMOS", "External CMOS / 2 ", "RC Oscillator / 2",
                  "Capacitor Oscillator / 2", "Crystal Oscillator", "Crystal Oscillator / 2"},
    .frequencyControlFirst = 9133,
    .frequencyBox = 9123,
    .xtal1Status = 9257,
    .xtal2Status = 9258,
    .configurePortIO = 9221,
    .clock = &kClock,
    .p0mdin = 0,
    .p0skip = 6,
    .waitModes = 0xC0,
    .startupClearsPrefix = true,
    .zeroSysclkWarning = "Error: Invalid Frequency for SYSCLK.\n\nData was saved anyway, please open the\n"
                         "Oscillators dialog again from the Peripherals\nmenu to enter a valid frequency.",
    .startupWait = "initialization",
    .crystalLabels = kCrystalLabels,
    .useAsSysclk = 9114,
    .speedBox = 9119,
    .xtal1Initial = "",
    .xtal2Initial = "",
};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ScaledOscillatorTemplate(kHighFrequency, kPreview));
    module.AddDialog(pages::ScaledOscillatorTemplate(kLowFrequency, kPreview));
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_DRAVIK_OSCILLATORS,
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

} // namespace dravik
