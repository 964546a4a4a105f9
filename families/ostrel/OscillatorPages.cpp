/*
 * Builds the internal and external oscillator pages from bindings and shows them together in one
 * sheet. Both bindings point at the same clock description, so the two pages agree on the register
 * positions and on the source bit. Two entry points run that sheet and differ only in the function
 * that finishes the record's C prefix.
 */
#include "OscillatorPages.h"

#include "Context.h"
#include "OstrelDocs.h"
#include "OstrelView.h"

namespace ostrel {

namespace {

using pages::CExternalOscillatorPage;
using pages::CSourceBoxInternalPage;

// OSCXCN, CLKSEL and OSCICN; CLKSEL bit 0 picks the external oscillator; a new document runs at
// 24.5 MHz / 8.
constexpr pages::OscillatorClock kClock = {
    .oscxcn = 0, .clksel = 1, .oscicn = 2, .oscicl = -1, .sourceMask = 0x01, .resetSysclk = 3062500,
    .sysclkDivided = false};

// The divider entries run from the slowest to the fastest, entry n dividing by 8 >> n. Entry 2
// therefore divides 24.5 MHz by 2 and reads 12.25 MHz, and entry 0 gives the 3.0625 MHz a new
// document starts with.
const pages::SourceBoxInternalBinding kInternal = {
    .dialogId = 3016,
    .cy = 246,
    .enable = 3112,
    .sourceBox = 3113,
    .speedBox = 3117,
    .divider = {3108, 3109, 3110, 3111},
    .dividerTexts = {"Internal Oscillator / 8  (3.0625 MHz)", "Internal Oscillator / 4  (6.125 MHz)",
                     "Internal Oscillator / 2  (12.25 MHz)", "Internal Oscillator / 1  (24.5 MHz)"},
    .clock = &kClock,
    .enableQuestion = "Do you want to enable the Oscillator?\nNote: system may be unstable if not enabled.",
    .pushLikeSourceBox = false};

constexpr const char* kCrystalLabels[8] = {
    "f <= 32kHz",           "32kHz   < f <= 84kHz", "84kHz   < f <= 225kHz", "225kHz < f <= 590kHz",
    "590kHz   < f <= 1.5MHz", "1.5MHz < f <= 4MHz",  "4MHz    < f <= 10MHz", "10MHz  < f <= 30MHz"};

// The crystal modes wait 1 ms and for the ready bit; every other mode empties the C prefix and
// OSCXCN's texts. No XTAL pin texts: the SYSCLK source box stands in their place.
const pages::ExternalOscillatorBinding kExternal = [] {
    // Starts from the shared layout and then overrides single members, so the assignments have to
    // come after this call.
    pages::ExternalOscillatorBinding b = pages::SingleCrossbarExternal({3018, 3125, 3132, 3123, 0, 0, 0}, &kClock);
    b.cx = 298;
    b.cy = 246;
    b.sysclkSources = 0;
    b.sourceBox = 3113;
    b.speedBox = 3117;
    b.crystalLabels = kCrystalLabels;
    b.pushLikeSourceBox = false;
    return b;
}();

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SourceBoxInternalTemplate(kInternal, kPreview));
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_OSTREL_OSCILLATORS,
     [](CDeviceView& view) { pages::RunOscillatorsCommand(view, RunOscillatorsSheet); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(COscIntPropPage, CSourceBoxInternalPage, kInternal, kContext)

IMPLEMENT_FAMILY_CLASS(COscExtPropPage, CExternalOscillatorPage, kExternal, kContext)

namespace {

// Both pages live on this stack frame, so they last exactly as long as the sheet call that uses
// them. The caller chooses the finishing step through the function pointer.
INT_PTR RunSheet(CDeviceDocument* doc, void (*complete)(Periph&)) {
    COscIntPropPage internal;
    COscExtPropPage external;
    return pages::RunOscillatorSheet(doc, kContext, {&internal, &external}, complete);
}

// Wraps the two-argument call to fit the one-argument pointer RunSheet takes. Unlike
// CompleteOscillatorPrefix, it does not look at whether the record writes a register.
void EndWithConfigPage(Periph& oscillators) { EndCPrefixWith(oscillators, kToConfigPage); }

} // namespace

INT_PTR RunOscillatorsSheet(CDeviceDocument* doc) { return RunSheet(doc, CompleteOscillatorPrefix); }

INT_PTR RunCalculatorOscillators(CDeviceDocument* doc) { return RunSheet(doc, EndWithConfigPage); }

} // namespace ostrel
