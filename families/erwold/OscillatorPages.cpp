#include "OscillatorPages.h"

#include "Context.h"
#include "ErwoldDocs.h"
#include "ErwoldView.h"

namespace erwold {

namespace {

// OSCXCN, CLKMUL, CLKSEL, OSCICN at 0 to 3; the multiplier feeds SYSCLK as source 2.
const pages::OscillatorClock kClock = {
    .oscxcn = 0, .clksel = 2, .oscicn = 3, .oscicl = -1, .clkmul = 1, .sourceMask = 0x03, .resetSysclk = 187500};

// The internal and external oscillator pages keep the control numbers of the family they come
// from under this family's dialogs, preview box and "Configure Port I/O" number.
const pages::DividedOscillatorBinding kInternal = {
    .dialogId = 7454,
    .enable = 19025,
    .divider = {19037, 19038, 19039, 19040, 19041, 19042, 19043, 19044},
    .dividerTexts = {"Internal Oscillator / 128  (187500 Hz)", "Internal Oscillator / 64  (375000 Hz)",
                     "Internal Oscillator / 32  (750000 Hz)", "Internal Oscillator / 16  (1500000 Hz)",
                     "Internal Oscillator / 8  (3 MHz)", "Internal Oscillator / 4  (6 MHz)",
                     "Internal Oscillator / 2  (12 MHz)", "Internal Oscillator / 1  (24 MHz)"},
    .clock = &kClock,
};

const pages::ExternalOscillatorBinding kExternal = {
    .dialogId = 7453,
    .cx = 296,
    .cy = 278,
    .modeFirst = 19030,
    .modeTexts = {"External Oscillator Off", "External CMOS", "External CMOS / 2 ", "RC Oscillator / 2",
                  "Capacitor Oscillator / 2", "Crystal Oscillator", "Crystal Oscillator / 2"},
    .frequencyControlFirst = 19058,
    .frequencyBox = 19027,
    .xtal1Status = 19066,
    .xtal2Status = 19067,
    .configurePortIO = 7017,
    .clock = &kClock,
    .p0mdin = 0,
    .p0skip = 9,
    .waitModes = 0, // the crystal wait is part of the oscillator code
    .zeroSysclkWarning = "Error: Invalid Frequency for SYSCLK.\n\nData was saved anyway, please open the\n"
                         "Oscillators dialog again from the Peripherals\nmenu to enter a valid frequency.",
    .sysclkLimit = 50000000,
    .sysclkLimitText = "System Clock should not exceed 50 MHz.\n\nSettings saved anyway; reopen oscillator\n"
                       "settings to reduce the SYSCLK frequency.",
    .sysclkLimitCaption = "Safe System Clock Speed Exceeded",
};

const pages::ClockMultiplierBinding kMultiplier = {
    .dialogId = 7455,
    .enable = 7101,
    .inputFirst = 7364,
    .scaleFirst = 7368,
    .internalBox = 7292,
    .externalBox = 7291,
    .clock = &kClock,
};

using Source = pages::SysclkSourceEntry;

// No SYSCLK divider; CLKSEL 3 has no radio and keeps SYSCLK.
const pages::SysclkSelectBinding kSysclk = {
    .dialogId = 7456,
    .cx = 296,
    .cy = 278,
    .sources = {{7381, 0, Source::DividedInternal, "Use Internal Oscillator as SYSCLK"},
                {7382, 1, Source::External, "Use External Oscillator as SYSCLK"},
                {7383, 2, Source::Multiplier, "Use Clock Multiplier as SYSCLK"}},
    .speedBox = 7289,
    .speedGroup = nullptr,
    .divider = {},
    .clock = &kClock,
    .unknownKeepsSysclk = true,
    .multiplierQuestion = "Do you want to enable the Clock Multiplier?\nNote: system may be unstable if not enabled.",
};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::DividedOscillatorTemplate(kInternal, kPreview));
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
    module.AddDialog(pages::ClockMultiplierTemplate(kMultiplier, kPreview));
    module.AddDialog(pages::SysclkSelectTemplate(kSysclk, kPreview));
}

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
    COscIntPropPage internal;
    COscExtPropPage external;
    COscMulPropPage multiplier;
    COscSysPropPage select;
    return pages::RunOscillatorSheet(doc, kContext, {&internal, &external, &multiplier, &select});
}

} // namespace erwold
