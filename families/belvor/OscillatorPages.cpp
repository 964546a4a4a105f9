#include "OscillatorPages.h"

#include "BelvorDocs.h"
#include "BelvorView.h"
#include "Context.h"

namespace belvor {

namespace {

using pages::CExternalOscillatorPage;
using pages::CSourceBoxInternalPage;

// OSCXCN and OSCICN; OSCICN bit 3 picks the external oscillator; a new document runs at 16 MHz / 8.
constexpr pages::OscillatorClock kClock = {.oscxcn = 0,
                                           .clksel = 1,
                                           .oscicn = 1,
                                           .oscicl = -1,
                                           .sourceMask = 0x08,
                                           .sourceShift = 3,
                                           .resetSysclk = 2000000,
                                           .sysclkDivided = false};

// The box, the clock speed and the divider radios take ids of their own (2501 to 2507); the
// enable is OSCICN bit 2.
const pages::SourceBoxInternalBinding kInternal = {
    .dialogId = 2057,
    .enable = 2501,
    .sourceBox = 2502,
    .speedBox = 2503,
    .divider = {2504, 2505, 2506, 2507},
    .dividerTexts = {"Internal Oscillator runs at 2 MHz", "Internal Oscillator runs at 4 MHz",
                     "Internal Oscillator runs at 8 MHz", "Internal Oscillator runs at 16 MHz"},
    .clock = &kClock,
    .enableQuestion = "Do you want to enable the Oscillator?\nNote: system may be unstable if not enabled.",
    .enableBit = 0x04};

const pages::RangeLabels kRanges = {
    .crystal = {"f <= 12kHz", "12kHz   < f <= 30kHz", "30kHz   < f <= 95kHz", "95kHz   < f <= 270kHz",
                "270kHz   < f <= 720kHz", "720kHz   < f <= 2.2MHz", "2.2MHz  < f <= 6.7MHz", "6.7MHz  < f"},
    .rc = {"f <= 25kHz", "25kHz   < f <= 50kHz", "50kHz   < f <= 100kHz", "100kHz < f <= 200kHz",
           "200kHz < f <= 400kHz", "400kHz < f <= 800kHz", "800kHz < f <= 1.6MHz", "1.6MHz < f <= 3.2MHz"},
    .capacitor = {},
    .notUsed = "      Not Used",
};

// Six modes on 2146 to 2152 (2150, the capacitor mode, has no radio); the frequency box is 2508.
// The crystal modes wait 1 ms and for the ready bit, every other mode empties the C prefix and
// OSCXCN's texts.
const pages::ExternalOscillatorBinding kExternal = [] {
    pages::ExternalOscillatorBinding b =
        pages::SixModeExternal({2058, 2146, 2153, 2508, 0, 0, 0}, &kClock, &kRanges, 2502, 2503);
    b.modeRadioGap = 2150;
    return b;
}();

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SourceBoxInternalTemplate(kInternal, kPreview));
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_BELVOR_OSCILLATORS,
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

} // namespace belvor
