#include "OscillatorPages.h"

#include "Context.h"
#include "JastelDocs.h"
#include "JastelView.h"

namespace jastel {

namespace {

using pages::CExternalOscillatorPage;
using pages::CSourceBoxInternalPage;

// OSCXCN and OSCICN; OSCICN bit 3 picks the external oscillator; a new document runs at 16 MHz / 8.
// Only CMOS / 2, RC / 2 and crystal / 2 halve the external frequency (mode 101b has no radio).
constexpr pages::OscillatorClock kClock = {.oscxcn = 0,
                                           .clksel = 1,
                                           .oscicn = 1,
                                           .oscicl = -1,
                                           .sourceMask = 0x08,
                                           .sourceShift = 3,
                                           .resetSysclk = 2000000,
                                           .sysclkDivided = false,
                                           .halvingModes = 0x98};

// The enable on OSCICN bit 2.
const pages::SourceBoxInternalBinding kInternal = {
    .dialogId = 1812,
    .enable = 15061,
    .sourceBox = 15062,
    .speedBox = 15063,
    .divider = {15057, 15058, 15059, 15060},
    .dividerTexts = {"Internal Oscillator runs at 2 MHz", "Internal Oscillator runs at 4 MHz",
                     "Internal Oscillator runs at 8 MHz", "Internal Oscillator runs at 16 MHz"},
    .clock = &kClock,
    .enableQuestion = "Do you want to enable the Oscillator?\nNote: system may be unstable if not enabled.",
    .enableBit = 0x04,
    .askOnlyWhenChecked = true};

const pages::RangeLabels kRanges = {
    .crystal = {"f <= 12.5kHz", "12.5kHz   < f <= 30.3kHz", "30.35kHz  < f <= 93.8kHz", "93.8kHz   < f <= 267kHz",
                "267kHz    < f <= 722kHz", "722kHz    < f <= 2.23MHz", "2.23MHz  < f <= 6.74MHz", "6.74MHz  < f"},
    .rc = {"f <= 25kHz,                    K = 0.44", "25kHz   < f <= 50kHz,   K = 1.4",
           "50kHz   < f <= 100kHz, K = 4.4", "100kHz < f <= 200kHz, K = 13", "200kHz < f <= 400kHz, K = 38",
           "400kHz < f <= 800kHz, K = 100", "800kHz < f <= 1.6MHz, K = 420", "1.6MHz < f <= 3.2MHz, K = 1400"},
    .capacitor = {},
    .notUsed = "      Not Used",
};

// Six modes (no capacitor mode); the crystal modes wait 1 ms and for the ready bit, every other
// mode empties the C prefix and OSCXCN's texts. No XTAL pin texts: the SYSCLK source box stands in
// their place.
const pages::ExternalOscillatorBinding kExternal = [] {
    pages::ExternalOscillatorBinding b = pages::SingleCrossbarExternal({1813, 15065, 15071, 15064, 0, 0, 0}, &kClock);
    b.cx = 296;
    b.cy = 278;
    b.modeTexts[0] = "External Oscillator Off";
    b.modeTexts[1] = "External CMOS";
    b.modeTexts[2] = "External CMOS / 2 ";
    b.modeTexts[3] = "RC/C Oscillator / 2";
    b.modeTexts[4] = "Crystal Oscillator";
    b.modeTexts[5] = "Crystal Oscillator / 2";
    b.modeTexts[6] = nullptr;
    b.modesWithoutRadio = 0x22;
    b.ranges = &kRanges;
    b.sysclkSources = 0;
    b.sourceBox = 15062;
    b.speedBox = 15063;
    return b;
}();

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SourceBoxInternalTemplate(kInternal, kPreview));
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_JASTEL_OSCILLATORS,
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

} // namespace jastel
