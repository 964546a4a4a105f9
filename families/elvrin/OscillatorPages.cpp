#include "OscillatorPages.h"

#include "Context.h"
#include "ElvrinDocs.h"
#include "ElvrinView.h"

namespace elvrin {

namespace {

using pages::CExternalOscillatorPage;
using pages::CSourceBoxInternalPage;

// OSCXCN and OSCICN; OSCICN bit 3 picks the external oscillator, bit 2 enables the internal one,
// bits 1-0 divide it; a new document runs at 24.5 MHz / 8.
constexpr pages::OscillatorClock kClock = {
    .oscxcn = 0, .clksel = 1, .oscicn = 1, .oscicl = -1, .sourceMask = 0x08, .sourceShift = 3,
    .resetSysclk = 3062500, .sysclkDivided = false};

const pages::SourceBoxInternalBinding kInternal = {
    .dialogId = 11533,
    .enable = 11511,
    .sourceBox = 11512,
    .speedBox = 11513,
    .divider = {11507, 11508, 11509, 11510},
    .dividerTexts = {"Internal Oscillator / 8  (3.0625 MHz)", "Internal Oscillator / 4  (6.125 MHz)",
                     "Internal Oscillator / 2  (12.25 MHz)", "Internal Oscillator / 1  (24.5 MHz)"},
    .clock = &kClock,
    .enableQuestion = "Do you want to enable the Oscillator?\nNote: system may be unstable if not enabled.",
    .pushLikeSourceBox = false,
    .enableBit = 0x04};

// No crystal modes; the external clock enters on P0.3 (P0MDIN 0, XBR0 2), one status text for
// it. Every mode empties the C prefix and OSCXCN's texts.
const pages::ExternalOscillatorBinding kExternal = [] {
    pages::ExternalOscillatorBinding b =
        pages::DesignExternal({.dialogId = 11534, .modeFirst = 11515, .frequencyControlFirst = 11522,
                               .frequencyBox = 11514, .xtal1Status = 0, .xtal2Status = 11532,
                               .configurePortIO = kConfigurePortIO},
                              &kClock);
    b.cx = 296;
    b.modesWithoutRadio = 0xC2;
    b.p0mdin = 0;
    b.p0skip = 2;
    b.xtal2Pin = 3;
    b.clockPinName = "EXTCLK";
    b.xtal2Initial = "";
    b.waitModes = 0;
    b.startupClearsPrefix = true;
    b.zeroSysclkWarning = "Error: Invalid Frequency for SYSCLK.\n\nData was saved anyway, please open the\n"
                          "Oscillators dialog again from the Peripherals\nmenu to enter a valid frequency.";
    b.useAsSysclk = 11512;
    b.speedBox = 11513;
    return b;
}();

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SourceBoxInternalTemplate(kInternal, kPreview));
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ELVRIN_OSCILLATORS,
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

} // namespace elvrin
