/*
 * Builds the four-page oscillator sheet: internal oscillator, external oscillator, PLL and SYSCLK
 * selection. The menu command and the pages' nested Configure path open the same sheet through
 * RunSheet and differ only in the function that completes the record's code prefix. The bindings
 * share one clock record and one page width, so the tabs agree on frequencies and size.
 */
#include "OscillatorPages.h"

#include "Context.h"
#include "ParvikDocs.h"
#include "ParvikView.h"

namespace parvik {

namespace {

using pages::CExternalOscillatorPage;
using pages::CPllInternalPage;
using pages::CPllPage;
using pages::CPllSysclkPage;

// The 24.5 MHz PLL line's oscillator record.
const pages::OscillatorClock& kClock = pages::kPllLineClock;

// Every page as wide as the PLL page, whose reference warning takes one line.
constexpr int kPageCx = pages::PllBinding{}.cx;

// The frequencies in these texts are fixed strings worked out from 24.5 MHz, for instance 24.5 / 8
// = 3.0625. They do not follow kClock and must be edited with it. The / 8 figure is also the first
// clock a new document starts with.
const pages::PllInternalBinding kInternal = {
    .dialogId = 5502,
    .cx = kPageCx,
    .enable = 5061,
    .divider = {5057, 5058, 5059, 5060},
    .dividerTexts = {"Internal Oscillator / 8  (3.0625 MHz)", "Internal Oscillator / 4  (6.125 MHz)",
                     "Internal Oscillator / 2  (12.25 MHz)", "Internal Oscillator / 1  (24.5 MHz)"},
    .clock = &kClock};

// The crystal modes wait 1 ms and for the ready bit; the other modes empty OSCXCN's texts and,
// unless the PLL start-up needs it, the loop counter. SYSCLK follows while CLKSEL picks source 1.
const pages::ExternalOscillatorBinding kExternal = [] {
    // Starts from the shared single-crossbar settings and overrides what differs here; the lambda
    // lets the finished binding be const.
    pages::ExternalOscillatorBinding b = pages::SingleCrossbarExternal({5505, 5074, 5081, 5071, 0, 0, 0}, &kClock);
    b.cx = kPageCx;
    b.cy = 278;
    // A bit mask of CLKSEL sources: 0x02 is 1 << 1, source 1 alone.
    b.sysclkSources = 0x02;
    b.crystalLabels = pages::kPllLineCrystalLabels;
    b.pinStatus = false;
    return b;
}();

// cx is left at its default, the very value kPageCx is read from. Setting it here would make this
// page differ in width from the other three.
const pages::PllBinding kPllPage = {.dialogId = 5516,
                                    .enable = 5061,
                                    .internalReference = 5476,
                                    .externalReference = 5477,
                                    .speedBox = 5065,
                                    .dividerBox = 5478,
                                    .multiplierBox = 5479,
                                    .referenceWarning = 5490,
                                    .outputWarning = 5492,
                                    .clock = &kClock};

const pages::PllSysclkBinding kSysclk = {.dialogId = 5517,
                                         .cx = kPageCx,
                                         .sources = {5473, 5474, 5475},
                                         .speedBox = 5065,
                                         .divider = {5493, 5495, 5497, 5499},
                                         .dividedBox = 5072,
                                         .clock = &kClock};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::PllInternalTemplate(kInternal, kPreview));
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
    module.AddDialog(pages::PllTemplate(kPllPage, kPreview));
    module.AddDialog(pages::PllSysclkTemplate(kSysclk, kPreview));
}

// The lambda adapts the shared command, which also wants the sheet function, to the registry's
// form that takes just a view.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_PARVIK_OSCILLATORS,
     [](CDeviceView& view) { pages::RunOscillatorsCommand(view, RunOscillatorsSheet); }},
    {Registry(), &AddTemplates},
};

void EndWithConfigPage(Periph& oscillators) { EndCPrefixWith(oscillators, kToConfigPage); }

// The list order is the page order. The pages live on this stack frame, which lasts until the
// sheet has closed.
INT_PTR RunSheet(CDeviceDocument* doc, void (*complete)(Periph&)) {
    COscIntPropPage internal;
    COscExtPropPage external;
    COscPllPropPage pll;
    COscSysPropPage sysclk;
    return pages::RunOscillatorSheet(doc, kContext, {&internal, &external, &pll, &sysclk}, complete);
}

} // namespace

IMPLEMENT_FAMILY_CLASS(COscIntPropPage, CPllInternalPage, kInternal, kContext)

IMPLEMENT_FAMILY_CLASS(COscExtPropPage, CExternalOscillatorPage, kExternal, kContext)

IMPLEMENT_FAMILY_CLASS(COscPllPropPage, CPllPage, kPllPage, kContext)

IMPLEMENT_FAMILY_CLASS(COscSysPropPage, CPllSysclkPage, kSysclk, kContext)

INT_PTR RunOscillatorsSheet(CDeviceDocument* doc) { return RunSheet(doc, CompleteOscillatorPrefix); }

// Ends the prefix with the configuration page switch through EndWithConfigPage, without the
// conditions CompleteOscillatorPrefix applies for the menu's sheet.
INT_PTR RunCalculatorOscillators(CDeviceDocument* doc) { return RunSheet(doc, EndWithConfigPage); }

} // namespace parvik
