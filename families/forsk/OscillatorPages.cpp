#include "OscillatorPages.h"

#include "Context.h"
#include "ForskDocs.h"
#include "ForskView.h"

namespace forsk {

namespace {

// OSCXCN, FLSCL, CLKMUL, CLKSEL, OSCICN at 0 to 4: SYSCLK source in CLKSEL bits 1-0 (0 internal,
// 1 external, 2 the multiplier), FLSCL bit 4 above 25 MHz; CLKMUL bits 1-0 as 0 internal x 2,
// 1 external x 4, 2 external x 2, the external input halved in the / 2 modes.
constexpr pages::OscillatorClock kClock = {.oscxcn = 0,
                                           .clksel = 3,
                                           .oscicn = 4,
                                           .oscicl = -1,
                                           .flscl = 1,
                                           .clkmul = 2,
                                           .sourceMask = 0x03,
                                           .resetSysclk = 3062500,
                                           .flsclBit = 0x10,
                                           .flsclLimit = 25000000,
                                           .sysclkDivided = false,
                                           .multiplierCrossInputs = true};

// Every page has the SYSCLK box 12078 and the clock speed box 12084; the internal page leaves
// FLSCL to the other two.
const pages::ScaledOscillatorBinding kInternal = {
    .dialogId = 12410,
    .caption = "Internal Oscillator",
    .cx = 296,
    .cy = 246,
    .enable = 12076,
    .dividerFirst = 12072,
    .enableGroup = "Internal Oscillator Enable",
    .enableText = "Enable Internal Oscillator",
    .dividerTexts = {"Internal Oscillator / 8  (3.0625 MHz)", "Internal Oscillator / 4  (6.125 MHz)",
                     "Internal Oscillator / 2  (12.25 MHz)", "Internal Oscillator / 1  (24.5 MHz)"},
    .clock = &kClock,
    .sysclkSources = 0,
    .useAsSysclk = 12078,
    .speedBox = 12084,
    .useAsSysclkText = "Use Internal Oscillator as SYSCLK",
    .sysclkCode = 0,
    .enableQuestion = "Do you want to enable the Oscillator?\nNote: system may be unstable if not enabled.",
    .sysclkLeavesFlscl = true,
};

const char* const kCrystalLabels[8] = {"f <= 32kHz",           "32kHz   < f <= 84kHz",  "84kHz   < f <= 225kHz",
                                       "225kHz < f <= 590kHz", "590kHz   < f <= 1.5MHz", "1.5MHz < f <= 4MHz",
                                       "4MHz    < f <= 10MHz", "10MHz  < f <= 30MHz"};

// XTAL1 on P0.2 and XTAL2 on P0.3 (P0MDIN 0, P0SKIP 5 in the port I/O record); the crystal
// modes wait 1 ms with their loop counter, the others empty the counter and the waits; Reset
// here also puts FLSCL back.
const pages::ExternalOscillatorBinding kExternal = {
    .dialogId = 12411,
    .cx = 296,
    .cy = 290,
    .modeFirst = 12089,
    .modeTexts = {"External Oscillator Off", "External CMOS", "External CMOS / 2 ", "RC Oscillator / 2",
                  "Capacitor Oscillator / 2", "Crystal Oscillator", "Crystal Oscillator / 2"},
    .frequencyControlFirst = 12096,
    .frequencyBox = 12087,
    .xtal1Status = 12268,
    .xtal2Status = 12269,
    .configurePortIO = 12188,
    .clock = &kClock,
    .p0mdin = 0,
    .p0skip = 5,
    .waitModes = 0xC0,
    .startupClearsPrefix = true,
    .zeroSysclkWarning = "Error: Invalid Frequency for SYSCLK.\n\nData was saved anyway, please open the\n"
                         "Oscillators dialog again from the Peripherals\nmenu to enter a valid frequency.",
    .startupWait = "initialization",
    .crystalLabels = kCrystalLabels,
    .useAsSysclk = 12078,
    .speedBox = 12084,
    .xtal1Initial = "",
    .xtal2Initial = "",
    .resetsFlscl = true,
};

// Three inputs, no output scaling; the boxes show the internal and the external source.
const pages::ClockMultiplierBinding kMultiplier = {
    .dialogId = 12412,
    .cx = 296,
    .cy = 246,
    .enable = 12348,
    .inputFirst = 12349,
    .scaleFirst = 0,
    .internalBox = 12395,
    .externalBox = 12397,
    .clock = &kClock,
    .inputs = 3,
    .useAsSysclk = 12078,
    .speedBox = 12084,
    .sysclkQuestion = "Do you want to enable the Clock Multiplier?\nNote: system may be unstable if not enabled.",
    .boxesShowSources = true,
};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ScaledOscillatorTemplate(kInternal, kPreview));
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
    module.AddDialog(pages::ClockMultiplierTemplate(kMultiplier, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_FORSK_OSCILLATORS,
     [](CDeviceView& view) { pages::RunOscillatorsCommand(view, RunOscillatorsSheet); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(COscIntPropPage, CScaledOscillatorPage, kInternal, kContext)

IMPLEMENT_FAMILY_CLASS(COscExtPropPage, CExternalOscillatorPage, kExternal, kContext)

IMPLEMENT_FAMILY_CLASS(COscMulPropPage, CClockMultiplierPage, kMultiplier, kContext)

INT_PTR RunOscillatorsSheet(CDeviceDocument* doc) {
    COscIntPropPage internal;
    COscExtPropPage external;
    COscMulPropPage multiplier;
    return pages::RunOscillatorSheet(doc, kContext, {&internal, &external, &multiplier});
}

} // namespace forsk
