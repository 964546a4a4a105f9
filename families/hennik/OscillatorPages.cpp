#include "OscillatorPages.h"

#include "Context.h"
#include "DeviceDocument.h"
#include "HennikDocs.h"
#include "HennikView.h"

namespace hennik {

namespace {

using Source = pages::SysclkSourceEntry;

// SYSCLK by CLKSEL bits 1-0: the internal oscillator by its divider, the external oscillator, the
// multiplier / 2.
constexpr Source::Kind kSourceKinds[8] = {Source::Internal, Source::External, Source::MultiplierHalf, Source::None,
                                          Source::None,     Source::None,     Source::None,           Source::None};

// OSCXCN, CLKMUL, CLKSEL, OSCICN at 0 to 3; a x4 multiplier on the input CLKMUL bits 1-0 choose;
// CLKSEL bits 6-4 hold the USB clock; a new document runs at 12 MHz / 8.
constexpr pages::OscillatorClock kClock = {.oscxcn = 0,
                                           .clksel = 2,
                                           .oscicn = 3,
                                           .oscicl = -1,
                                           .clkmul = 1,
                                           .sourceMask = 0x03,
                                           .resetSysclk = 1500000,
                                           .sysclkDivided = false,
                                           .sourceKinds = kSourceKinds,
                                           .multiplierByInput = true};

// A click recomputes SYSCLK for the internal oscillator and the multiplier sources.
const pages::ScaledOscillatorBinding kInternal = [] {
    pages::ScaledOscillatorBinding b = pages::HighFrequencyOscillator(8906, 8575, 8571, &kClock);
    b.caption = "Internal Oscillator";
    b.enableGroup = "Internal Oscillator Enable";
    b.enableText = "Enable Internal Oscillator";
    b.dividerTexts[0] = "Internal Oscillator / 8  (1.5 MHz)";
    b.dividerTexts[1] = "Internal Oscillator / 4  (3 MHz)";
    b.dividerTexts[2] = "Internal Oscillator / 2  (6 MHz)";
    b.dividerTexts[3] = "Internal Oscillator / 1  (12 MHz)";
    b.sysclkSources = 0x05;
    return b;
}();

constexpr const char* kCrystalRanges[8] = {"f <= 32kHz",
                                           "32kHz   < f <= 84kHz",
                                           "84kHz   < f <= 225kHz",
                                           "225kHz < f <= 590kHz",
                                           "590kHz   < f <= 1.5MHz",
                                           "1.5MHz < f <= 4MHz",
                                           "4MHz    < f <= 10MHz",
                                           "10MHz  < f <= 30MHz"};

// XTAL1 and XTAL2 on P0.2 and P0.3 (P0MDIN at 0, P0SKIP at 8); SYSCLK is recomputed for the
// external and the multiplier sources.
const pages::ExternalOscillatorBinding kExternal = [] {
    pages::ExternalOscillatorBinding b =
        pages::SingleCrossbarExternal({8907, 8588, 8595, 8586, 8798, 8800, 8696}, &kClock);
    b.p0skip = 8;
    b.xtal1Pin = 2;
    b.xtal2Pin = 3;
    b.sysclkSources = 0x06;
    b.crystalLabels = kCrystalRanges;
    b.xtal1Initial = "P0.2 for XTAL1 is Analog and NOT skipped: NOT configured properly";
    b.xtal2Initial = "P0.3 for XTAL2 is Analog and NOT skipped: NOT configured properly";
    return b;
}();

// The input clicks leave SYSCLK alone; showing the page sets it for the multiplier source.
const pages::InputMultiplierBinding kMultiplier = {
    .dialogId = 8908, .enable = 8869, .inputFirst = 8870, .internalBox = 8876, .externalBox = 8877,
    .speedBox = 8932, .clock = &kClock, .sysclkSources = 0x04, .inputRecomputes = false};

const pages::UsbClockBinding kUsb = {
    .dialogId = 8910,
    .sources = {{8870, 0x00, Source::Multiplier, "Clock Multiplier"},
                {8871, 0x10, Source::InternalSourceHalf, "Internal Oscillator / 2"},
                {8872, 0x20, Source::External, "External Oscillator"},
                {8873, 0x30, Source::ExternalHalf, "External Oscillator / 2"},
                {8874, 0x40, Source::ExternalThird, "External Oscillator / 3"},
                {8875, 0x50, Source::ExternalQuarter, "External Oscillator / 4"}},
    .speedBox = 8582,
    .displays = {{8878, Source::Multiplier, "Clock Multiplier:"},
                 {8876, Source::Internal, "Internal Oscillator:"},
                 {8877, Source::External, "External Oscillator:"}},
    .clock = &kClock,
};

const pages::SysclkSelectBinding kSysclk = {
    .dialogId = 8942,
    .sources = {{8943, 0, Source::Internal, "Use Internal Oscillator as SYSCLK"},
                {8944, 1, Source::External, "Use External Oscillator as SYSCLK"},
                {8945, 2, Source::MultiplierHalf, "Use Clock Multiplier / 2 as SYSCLK"}},
    .speedBox = 8582,
    .speedGroup = nullptr,
    .divider = {},
    .clock = &kClock,
    .unknownKeepsSysclk = true,
    .multiplierQuestion = "Do you want to enable the Clock Multiplier?\nNote: system may be unstable if not enabled.",
    .speedLabel = "SYSCLK Speed",
};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ScaledOscillatorTemplate(kInternal, kPreview));
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
    module.AddDialog(pages::InputMultiplierTemplate(kMultiplier, kPreview));
    module.AddDialog(pages::UsbClockTemplate(kUsb, kPreview));
    module.AddDialog(pages::SysclkSelectTemplate(kSysclk, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_HENNIK_OSCILLATORS,
     [](CDeviceView& view) { pages::RunOscillatorsCommand(view, RunOscillatorsSheet); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(COscIntPropPage, CScaledOscillatorPage, kInternal, kContext)
IMPLEMENT_FAMILY_CLASS(COscExtPropPage, CExternalOscillatorPage, kExternal, kContext)
IMPLEMENT_FAMILY_CLASS(COscMulPropPage, CInputMultiplierPage, kMultiplier, kContext)
IMPLEMENT_FAMILY_CLASS(COscUsbPropPage, CUsbClockPage, kUsb, kContext)
IMPLEMENT_FAMILY_CLASS(COscSysPropPage, CSysclkSelectPage, kSysclk, kContext)

INT_PTR RunOscillatorsSheet(CDeviceDocument* doc) {
    if (!doc) return IDCANCEL;
    COscIntPropPage internal;
    COscExtPropPage external;
    COscMulPropPage multiplier;
    COscUsbPropPage usb;
    COscSysPropPage select;
    return pages::RunOscillatorSheet(doc, kContext, {&internal, &external, &multiplier, &usb, &select});
}

} // namespace hennik
