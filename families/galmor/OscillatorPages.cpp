#include "OscillatorPages.h"

#include "Context.h"
#include "DeviceDocument.h"
#include "GalmorDocs.h"
#include "GalmorView.h"

namespace galmor {

namespace {

using Source = pages::SysclkSourceEntry;

// SYSCLK by CLKSEL bits 2-0: the H-F oscillator by IFCN, the external oscillator, the H-F
// oscillator x 2 and x 4, the L-F oscillator by OSCLD.
constexpr Source::Kind kSourceKinds[8] = {Source::Internal,       Source::External,        Source::InternalTimes2,
                                          Source::InternalTimes4, Source::DividedLowPower, Source::None,
                                          Source::None,           Source::None};

// OSCXCN, OSCLCN, FLSCL, CLKSEL, OSCICN at 0 to 4; FLSCL bit 4 above 25 MHz; CLKSEL bits 6-4 are
// the USB clock, not a SYSCLK divider.
const pages::OscillatorClock kClock = pages::SingleCrossbarClock(3, 4, kSourceKinds);

const pages::ScaledOscillatorBinding kHighFrequency = pages::HighFrequencyOscillator(22668, 22741, 22736, &kClock);

const pages::ScaledOscillatorBinding kLowFrequency = pages::LowFrequencyOscillator(22714, 22741, 22736, &kClock);

// XTAL1 and XTAL2 on P0.6 and P0.7 (P0SKIP at 8); SYSCLK is recomputed only for the external
// source (with the H-F oscillator times 2 or 4 selected it stays as it is).
constexpr pages::ExternalOscillatorBinding External() {
    pages::ExternalOscillatorBinding b =
        pages::SingleCrossbarExternal({22670, 22750, 22757, 22748, 22826, 22827, 22742}, &kClock);
    b.p0skip = 8;
    b.sysclkSources = 0x02;
    return b;
}
const pages::ExternalOscillatorBinding kExternal = External();

// "Internal H-F Oscillator / 8" gives half the H-F clock, as its formula says.
const pages::UsbClockBinding kUsb = {
    .dialogId = 22674,
    .sources = {{22885, 0x00, Source::InternalTimes4, "Internal H-F Oscillator"},
                {22886, 0x10, Source::InternalHalf, "Internal H-F Oscillator / 8"},
                {22887, 0x20, Source::External, "External Oscillator"},
                {22888, 0x30, Source::ExternalHalf, "External Oscillator / 2"},
                {22889, 0x40, Source::ExternalThird, "External Oscillator / 3"},
                {22890, 0x50, Source::ExternalQuarter, "External Oscillator / 4"},
                {22503, 0x60, Source::LowPower, "Internal L-F Oscillator"}},
    .speedBox = 22745,
    .displays = {{22893, Source::InternalTimes4, "Internal H-F Oscillator:"},
                 {22891, Source::LowPower, "Internal L-F Oscillator:"},
                 {22892, Source::External, "External Oscillator:"}},
    .clock = &kClock,
};

const pages::SysclkSelectBinding kSysclk = {
    .dialogId = 22712,
    .sources = {{22899, 0, Source::Internal, "Use Internal H-F Oscillator as SYSCLK, scaled per IFCN bits in OSCICN"},
                {22900, 1, Source::External, "Use External Oscillator as SYSCLK"},
                {22901, 2, Source::InternalTimes2, "Use Internal H-F Oscillator / 2 as SYSCLK"},
                {22902, 3, Source::InternalTimes4, "Use Internal H-F Oscillator as SYSCLK"},
                {22904, 4, Source::DividedLowPower,
                 "Use Internal L-F Oscillator as SYSCLK, scaled per OSCLD bits in OSCLCN"}},
    .speedBox = 22745,
    .speedGroup = nullptr,
    .divider = {},
    .clock = &kClock,
    .unknownKeepsSysclk = true,
    .speedLabel = "SYSCLK Speed:",
    .outputFirst = 22500,
    .outputTexts = {"Enabling the Crossbar SYSCLK signal outputs SYSCLK",
                    "Enabling the Crossbar SYSCLK signal outputs SYSCLK synced with Port I/O"},
    .crossbarStatus = 22502,
    .configurePortIO = 22742,
    .xbr0 = 11,
};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ScaledOscillatorTemplate(kHighFrequency, kPreview));
    module.AddDialog(pages::ScaledOscillatorTemplate(kLowFrequency, kPreview));
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
    module.AddDialog(pages::UsbClockTemplate(kUsb, kPreview));
    module.AddDialog(pages::SysclkSelectTemplate(kSysclk, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_GALMOR_OSCILLATORS,
     [](CDeviceView& view) { pages::RunOscillatorsCommand(view, RunOscillatorsSheet); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_SINGLE_CROSSBAR_OSCILLATOR_CLASSES(kHighFrequency, kLowFrequency, kExternal, kUsb, kSysclk, kContext)

INT_PTR RunOscillatorsSheet(CDeviceDocument* doc) {
    if (!doc) return IDCANCEL;
    COscIntPropPage highFrequency;
    COscIntLFPropPage lowFrequency;
    COscExtPropPage external;
    COscUsbPropPage usb;
    COscSysPropPage select;
    return pages::RunOscillatorSheet(doc, kContext, {&highFrequency, &lowFrequency, &external, &usb, &select});
}

} // namespace galmor
