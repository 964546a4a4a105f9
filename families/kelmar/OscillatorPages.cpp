#include "OscillatorPages.h"

#include "Context.h"
#include "DeviceDocument.h"
#include "KelmarDocs.h"
#include "KelmarView.h"

namespace kelmar {

namespace {

using Source = pages::SysclkSourceEntry;

// SYSCLK by CLKSEL bits 2-0: the H-F oscillator by IFCN, the external oscillator, the multiplier
// / 2 and whole, the L-F oscillator by OSCLD.
constexpr Source::Kind kSourceKinds[8] = {Source::Internal,   Source::External,        Source::MultiplierHalf,
                                          Source::Multiplier, Source::DividedLowPower, Source::None,
                                          Source::None,       Source::None};

// OSCXCN, OSCLCN, FLSCL, CLKMUL, CLKSEL, OSCICN at 0 to 5; FLSCL bit 4 above 25 MHz; a x4
// multiplier on the input CLKMUL bits 1-0 choose.
const pages::OscillatorClock kClock = [] {
    pages::OscillatorClock clock = pages::SingleCrossbarClock(4, 5, kSourceKinds);
    clock.clkmul = 3;
    clock.multiplierByInput = true;
    return clock;
}();

const pages::ScaledOscillatorBinding kHighFrequency = pages::HighFrequencyOscillator(11053, 11164, 11160, &kClock);

const pages::ScaledOscillatorBinding kLowFrequency = pages::LowFrequencyOscillator(11080, 11164, 11160, &kClock);

constexpr const char* kCrystalRanges[8] = {"f <= 32kHz",
                                           "32kHz   < f <= 84kHz",
                                           "84kHz   < f <= 225kHz",
                                           "225kHz < f <= 590kHz",
                                           "590kHz   < f <= 1.5MHz",
                                           "1.5MHz < f <= 4MHz",
                                           "4MHz    < f <= 10MHz",
                                           "10MHz  < f <= 30MHz"};

// Kelmar03, 04, 07, 08, 10, 11 and 12 have XTAL1 and XTAL2 on P0.2 and P0.3, the others on P0.6
// and P0.7.
std::pair<int, int> XtalPins(int deviceId) {
    switch (deviceId) {
    case 0xA2: case 0xA3: case 0xA6: case 0xA7: case 0xA9: case 0xAA: case 0xAB: return {2, 3};
    default: return {6, 7};
    }
}

// The XTAL pins by part and the Kelmar crystal table; the multiplier on the internal oscillator
// counts among the sources this page recomputes, so the opener hands it the internal value.
const pages::ExternalOscillatorBinding kExternal = [] {
    pages::ExternalOscillatorBinding b =
        pages::SingleCrossbarExternal({11054, 11176, 11183, 11174, 11327, 11328, 11281}, &kClock);
    b.xtalPins = XtalPins;
    b.crystalLabels = kCrystalRanges;
    return b;
}();

const pages::UsbClockBinding kUsb = {
    .dialogId = 11056,
    .sources = {{11396, 0x00, Source::Multiplier, "Clock Multiplier"},
                {11397, 0x10, Source::InternalHalf, "Internal Oscillator / 2"},
                {11398, 0x20, Source::External, "External Oscillator"},
                {11399, 0x30, Source::ExternalHalf, "External Oscillator / 2"},
                {11400, 0x40, Source::ExternalThird, "External Oscillator / 3"},
                {11401, 0x50, Source::ExternalQuarter, "External Oscillator / 4"}},
    .speedBox = 11170,
    .displays = {{11404, Source::Multiplier, "Clock Multiplier:"},
                 {11402, Source::InternalUndivided, "Internal Oscillator:"},
                 {11403, Source::External, "External Oscillator:"}},
    .clock = &kClock,
};

// Kelmar05 to Kelmar10 have no "Use Clock Multiplier as SYSCLK", Kelmar07 and Kelmar08 no L-F
// oscillator.
bool LacksFullMultiplier(int deviceId) { return deviceId >= 0xA4 && deviceId <= 0xA9; }
bool LacksLowFrequency(int deviceId) { return !HasLowFreqOsc(deviceId); }
constexpr UINT kFullMultiplierIds[] = {11440};
constexpr UINT kLowFrequencyIds[] = {11442};
const pages::PartVariant kSysclkVariants[] = {{LacksFullMultiplier, kFullMultiplierIds, {}},
                                              {LacksLowFrequency, kLowFrequencyIds, {}}};

const pages::SysclkSelectBinding kSysclk = {
    .dialogId = 11079,
    .sources = {{11437, 0, Source::Internal, "Use Internal H-F Oscillator as SYSCLK"},
                {11438, 1, Source::External, "Use External Oscillator as SYSCLK"},
                {11439, 2, Source::MultiplierHalf, "Use Clock Multiplier / 2 as SYSCLK"},
                {11440, 3, Source::Multiplier, "Use Clock Multiplier as SYSCLK"},
                {11442, 4, Source::DividedLowPower, "Use Internal L-F Oscillator as SYSCLK"}},
    .speedBox = 11170,
    .speedGroup = nullptr,
    .divider = {},
    .clock = &kClock,
    .unknownKeepsSysclk = true,
    .multiplierQuestion = "Do you want to enable the Clock Multiplier?\nNote: system may be unstable if not enabled.",
    .speedLabel = "SYSCLK Speed",
    .variants = kSysclkVariants,
};

// The clock multiplier page; its input clicks recompute SYSCLK for the internal oscillator pages'
// sources.
const pages::InputMultiplierBinding kMultiplier = {
    .dialogId = 11055, .enable = 11395, .inputFirst = 11396, .internalBox = 11402, .externalBox = 11403,
    .speedBox = 11436, .clock = &kClock, .sysclkSources = 0x1D};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ScaledOscillatorTemplate(kHighFrequency, kPreview));
    module.AddDialog(pages::ScaledOscillatorTemplate(kLowFrequency, kPreview));
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
    module.AddDialog(pages::InputMultiplierTemplate(kMultiplier, kPreview));
    module.AddDialog(pages::UsbClockTemplate(kUsb, kPreview));
    module.AddDialog(pages::SysclkSelectTemplate(kSysclk, kPreview));
}

INT_PTR RunViewSheet(CDeviceDocument* doc);

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_KELMAR_OSCILLATORS,
     [](CDeviceView& view) { pages::RunOscillatorsCommand(view, RunViewSheet); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_SINGLE_CROSSBAR_OSCILLATOR_CLASSES(kHighFrequency, kLowFrequency, kExternal, kUsb, kSysclk, kContext)

IMPLEMENT_FAMILY_CLASS(COscMulPropPage, CInputMultiplierPage, kMultiplier, kContext)

namespace {

// The sheet with or without the L-F page.
INT_PTR RunSheet(CDeviceDocument* doc, bool lowFrequencyPage) {
    if (!doc) return IDCANCEL;
    COscIntPropPage highFrequency;
    COscIntLFPropPage lowFrequency;
    COscExtPropPage external;
    COscMulPropPage multiplier;
    COscUsbPropPage usb;
    COscSysPropPage select;
    if (lowFrequencyPage)
        return pages::RunOscillatorSheet(doc, kContext,
                                         {&highFrequency, &lowFrequency, &external, &multiplier, &usb, &select});
    return pages::RunOscillatorSheet(doc, kContext, {&highFrequency, &external, &multiplier, &usb, &select});
}

INT_PTR RunViewSheet(CDeviceDocument* doc) { return RunSheet(doc, doc && HasLowFreqOsc(doc->deviceId)); }

} // namespace

// The sheet the calculators open leaves the L-F page out on Kelmar10 too.
INT_PTR RunOscillatorsSheet(CDeviceDocument* doc) {
    return RunSheet(doc, doc && HasLowFreqOsc(doc->deviceId) && doc->deviceId != 169);
}

} // namespace kelmar
