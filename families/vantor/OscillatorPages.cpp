/*
 * Sets up the internal and external oscillator pages and the sheet that shows them together. Both
 * bindings point at one kClock, so the two pages agree on where the clock registers lie and which
 * CLKSEL bit selects the source. The menu command and kContext's runOscillators hook both end in
 * RunOscillatorsSheet, so the sheet behaves alike from either route.
 */
#include "OscillatorPages.h"

#include "Context.h"
#include "VantorDocs.h"
#include "VantorView.h"

namespace vantor {

namespace {

using pages::CExternalOscillatorPage;
using pages::CSourceBoxInternalPage;

// OSCXCN, CLKSEL and OSCICN; CLKSEL bit 0 picks the external oscillator; a new document runs at
// 24.5 MHz / 8.
constexpr pages::OscillatorClock kClock = {
    .oscxcn = 0, .clksel = 1, .oscicn = 2, .oscicl = -1, .sourceMask = 0x01, .resetSysclk = 3062500,
    .sysclkDivided = false};

const pages::SourceBoxInternalBinding kInternal = {
    .dialogId = 9896,
    .enable = 9703,
    .sourceBox = 9704,
    .speedBox = 9706,
    .divider = {9699, 9700, 9701, 9702},
    .dividerTexts = {"Internal Oscillator / 8  (3.0625 MHz)", "Internal Oscillator / 4  (6.125 MHz)",
                     "Internal Oscillator / 2  (12.25 MHz)", "Internal Oscillator / 1  (24.5 MHz)"},
    .clock = &kClock,
    .enableQuestion = "Do you want to enable the Oscillator?\nNote: system may be unstable if not enabled.",
    .pushLikeSourceBox = false};

// No crystal modes; the external clock enters on P0.3 (P0MDIN 0, P0SKIP 8), one status text for
// it. Every mode empties the C prefix and OSCXCN's texts.
const pages::ExternalOscillatorBinding kExternal = [] {
    // Starts from the shared design's values; the assignments below replace some of them and so
    // have to come after this call.
    pages::ExternalOscillatorBinding b =
        pages::DesignExternal({.dialogId = 9897, .modeFirst = 9709, .frequencyControlFirst = 9714,
                               .frequencyBox = 9708, .xtal1Status = 0, .xtal2Status = 9869, .configurePortIO = 9781},
                              &kClock);
    b.cx = 296;
    b.modesWithoutRadio = 0xC2;
    // ReferencePages uses the same two record positions for its pin P0.0, so a change in the port
    // I/O record touches both.
    b.p0mdin = 0;
    b.p0skip = 8;
    b.xtal2Pin = 3;
    b.clockPinName = "EXTCLK";
    b.xtal2Initial = "";
    b.waitModes = 0;
    b.startupClearsPrefix = true;
    b.zeroSysclkWarning = "Error: Invalid Frequency for SYSCLK.\n\nData was saved anyway, please open the\n"
                          "Oscillators dialog again from the Peripherals\nmenu to enter a valid frequency.";
    // The same ids as sourceBox and speedBox in kInternal; keep the pairs equal.
    b.useAsSysclk = 9704;
    b.speedBox = 9706;
    return b;
}();

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SourceBoxInternalTemplate(kInternal, kPreview));
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_VANTOR_OSCILLATORS,
     [](CDeviceView& view) { pages::RunOscillatorsCommand(view, RunOscillatorsSheet); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(COscIntPropPage, CSourceBoxInternalPage, kInternal, kContext)

IMPLEMENT_FAMILY_CLASS(COscExtPropPage, CExternalOscillatorPage, kExternal, kContext)

INT_PTR RunOscillatorsSheet(CDeviceDocument* doc) {
    // Both pages live in this stack frame, so their addresses are good only until the call below
    // returns.
    COscIntPropPage internal;
    COscExtPropPage external;
    return pages::RunOscillatorSheet(doc, kContext, {&internal, &external});
}

} // namespace vantor
