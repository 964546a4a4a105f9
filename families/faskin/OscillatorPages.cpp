/*
 * Supplies the register positions, control ids and texts that turn the shared oscillator engines
 * into the Faskin pages. All three page bindings point to one clock description, so they agree on
 * where the oscillator registers lie and which paging rule applies. The menu command opens all
 * three pages on the document, while other pages can open the first two on their own copies.
 */
#include "OscillatorPages.h"

#include "Context.h"
#include "FaskinDocs.h"
#include "FaskinView.h"
#include "SfrPaging.h"

namespace faskin {

void UpdateClockSfrPaging(Periph& oscillators) {
    // Position 0, OSCXCN, is left out because the external page's binding gives it its own opening
    // and closing switch. Including it here would put it under both schemes.
    SetPageSwitches(RegsAt(oscillators, {1, 2, 3}), kToConfigPage, kToLegacyPage);
}

namespace {

// Positions in the oscillator record, in the order InitOscillator builds it; a change there has to
// be repeated here and in UpdateClockSfrPaging.
const pages::OscillatorClock kClock = {
    .oscxcn = 0, .clksel = 1, .oscicn = 2, .oscicl = 3, .clockPaging = UpdateClockSfrPaging};

const pages::PrecisionOscillatorBinding kInternal = {
    .dialogId = 17150,
    .caption = "Internal Oscillator",
    .enable = 17148,
    .dithering = 17149,
    .dividerGroup = 17612,
    .divider = {17144, 17145, 17146, 17147},
    .clock = &kClock,
    .biasC = nullptr,
    .biasAsm = nullptr,
    .biasWaitC = nullptr,
    .biasWaitAsm = nullptr,
    .ditheringOnOscicn = true,
    .showDivider = true,
    .enableText = "Enable Oscillator",
};

// p0mdin and p0skip are positions in the port I/O record, not the oscillator record. waitModes is
// a bit set: 0xC0 has bits 6 and 7 set, one for each of the two crystal modes.
const pages::ExternalOscillatorBinding kExternal = {
    .dialogId = 17164,
    .modeFirst = 17244,
    .modeTexts = {"External Oscillator Off", "External CMOS", "External CMOS / 2 ", "RC Oscillator",
                  "Capacitor Oscillator", "Crystal Oscillator", "Crystal Oscillator / 2"},
    .frequencyControlFirst = 17251,
    .frequencyBox = 17242,
    .xtal1Status = 17428,
    .xtal2Status = 17430,
    .configurePortIO = 17348,
    .clock = &kClock,
    .p0mdin = 0,
    .p0skip = 14,
    .waitModes = 0xC0, // crystal and crystal / 2
    .startupClearsPrefix = true,
    .zeroSysclkWarning = "Error: Invalid Frequency for SYSCLK.\n\nData was saved anyway; please open the\n"
                         "Oscillators dialog again from the Peripherals\nmenu to enter a valid frequency.",
    .oscxcnOpen = &kToConfigPage,
    .oscxcnClose = &kToLegacyPage,
};

using Source = pages::SysclkSourceEntry;

const pages::SysclkSelectBinding kSysclk = {
    .dialogId = 17165,
    .sources = {{17459, 0, Source::Internal, "Use Internal Oscillator as SYSCLK"},
                {17460, 1, Source::External, "Use External Oscillator as SYSCLK"}},
    .speedBox = 17239,
    .divider = {17447, 17449, 17451, 17453, 17448, 17450, 17452, 17454},
    .clock = &kClock,
    .unknownKeepsSysclk = true,
};

void RunOscillators(CDeviceView& view) {
    // The sheet's result is not looked at: the code window is refreshed after a cancel as well as
    // after OK.
    RunOscillatorsSheet(CDeviceView::GetDeviceDocument());
    view.UpdateCodeWindow();
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::PrecisionOscillatorTemplate(kInternal, kPreview));
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
    module.AddDialog(pages::SysclkSelectTemplate(kSysclk, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_FASKIN_OSCILLATORS, &RunOscillators},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(COscIntPrecPropPage, CPrecisionOscillatorPage, kInternal, kContext)

IMPLEMENT_FAMILY_CLASS(COscExtPropPage, CExternalOscillatorPage, kExternal, kContext)

IMPLEMENT_FAMILY_CLASS(COscSysPropPage, CSysclkSelectPage, kSysclk, kContext)

INT_PTR RunOscillatorsSheet(CDeviceDocument* doc) {
    COscIntPrecPropPage internal;
    COscExtPropPage external;
    COscSysPropPage select;
    return pages::RunOscillatorSheet(doc, kContext, {&internal, &external, &select});
}

// The SYSCLK page is left out, so the caller's pages deal with the oscillators alone.
INT_PTR RunClockPages(Periph* oscillators, Periph* portIO, CDeviceDocument* doc) {
    COscIntPrecPropPage internal;
    COscExtPropPage external;
    return pages::RunOscillatorPages(doc, oscillators, portIO, {&internal, &external});
}

} // namespace faskin
