#include "OscillatorPages.h"

#include "Context.h"
#include "WendalDocs.h"
#include "WendalView.h"

namespace wendal {

namespace {

using pages::CExternalOscillatorPage;
using pages::CSourceBoxInternalPage;

// OSCXCN, CLKSEL and OSCICN; CLKSEL bit 0 picks the external oscillator; a new document runs at
// 24.5 MHz / 8.
constexpr pages::OscillatorClock kClock = {
    .oscxcn = 0, .clksel = 1, .oscicn = 2, .oscicl = -1, .sourceMask = 0x01, .resetSysclk = 3062500,
    .sysclkDivided = false};

// "Use Internal Oscillator as SYSCLK" is a plain check box.
const pages::SourceBoxInternalBinding kInternal = {
    .dialogId = 8399,
    .enable = 8079,
    .sourceBox = 8081,
    .speedBox = 8085,
    .divider = {8075, 8076, 8077, 8078},
    .dividerTexts = {"Internal Oscillator / 8  (3.0625 MHz)", "Internal Oscillator / 4  (6.125 MHz)",
                     "Internal Oscillator / 2  (12.25 MHz)", "Internal Oscillator / 1  (24.5 MHz)"},
    .clock = &kClock,
    .enableQuestion = "Do you want to enable the Oscillator?\nNote: system may be unstable if not enabled.",
    .pushLikeSourceBox = false};

constexpr const char* kCrystalLabels[8] = {
    "f <= 32kHz",           "32kHz   < f <= 84kHz", "84kHz   < f <= 225kHz", "225kHz < f <= 590kHz",
    "590kHz   < f <= 1.5MHz", "1.5MHz < f <= 4MHz",  "4MHz    < f <= 10MHz", "10MHz  < f <= 30MHz"};

// XTAL1 on P0.2 and XTAL2 on P0.3 (P0MDIN at 0, P0SKIP at 8); the crystal modes wait 1 ms with
// their loop counter and for the ready bit, the others empty the counter and the waits.
const pages::ExternalOscillatorBinding kExternal = {
    .dialogId = 8400,
    .cx = 296,
    .cy = 262,
    .modeFirst = 8092,
    .modeTexts = {"External Oscillator Off", "External CMOS", "External CMOS / 2 ", "RC Oscillator / 2",
                  "Capacitor Oscillator / 2", "Crystal Oscillator", "Crystal Oscillator / 2"},
    .frequencyControlFirst = 8099,
    .frequencyBox = 8089,
    .xtal1Status = 8298,
    .xtal2Status = 8300,
    .configurePortIO = 8196,
    .clock = &kClock,
    .p0mdin = 0,
    .p0skip = 8,
    .waitModes = 0xC0,
    .startupClearsPrefix = true,
    .zeroSysclkWarning = "Error: Invalid Frequency for SYSCLK.\n\nData was saved anyway, please open the\n"
                         "Oscillators dialog again from the Peripherals\nmenu to enter a valid frequency.",
    .startupWait = "initialization",
    .crystalLabels = kCrystalLabels,
    .useAsSysclk = 8081,
    .speedBox = 8085,
};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SourceBoxInternalTemplate(kInternal, kPreview));
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_WENDAL_OSCILLATORS,
     [](CDeviceView& view) { pages::RunOscillatorsCommand(view, RunOscillatorsSheet); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(COscIntPropPage, CSourceBoxInternalPage, kInternal, kContext)

IMPLEMENT_FAMILY_CLASS(COscExtPropPage, CExternalOscillatorPage, kExternal, kContext)

INT_PTR RunOscillatorsSheet(CDeviceDocument* doc) {
    COscIntPropPage internal;
    COscExtPropPage external;
    return pages::RunOscillatorSheet(doc, kContext, {&internal, &external});
}

} // namespace wendal
