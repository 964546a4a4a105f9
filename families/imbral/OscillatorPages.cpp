#include "OscillatorPages.h"

#include "Context.h"
#include "DeviceDocument.h"
#include "ImbralDocs.h"
#include "ImbralView.h"

namespace imbral {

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

const pages::ScaledOscillatorBinding kHighFrequency = pages::HighFrequencyOscillator(20572, 20600, 20596, &kClock);

const pages::ScaledOscillatorBinding kLowFrequency = pages::LowFrequencyOscillator(20585, 20600, 20596, &kClock);

// The H-F x 2 and x 4 sources are recomputed too (the H-F value is known here).
const pages::ExternalOscillatorBinding kExternal =
    pages::SingleCrossbarExternal({20573, 20605, 20612, 20604, 20674, 20675, 20547}, &kClock);

const pages::UsbClockBinding kUsb = {
    .dialogId = 20574,
    .sources = {{20676, 0x00, Source::InternalTimes4, "Internal H-F Oscillator"},
                {20677, 0x10, Source::InternalHalf, "Internal H-F Oscillator / 8"},
                {20678, 0x20, Source::External, "External Oscillator"},
                {20679, 0x30, Source::ExternalHalf, "External Oscillator / 2"},
                {20680, 0x40, Source::ExternalThird, "External Oscillator / 3"},
                {20681, 0x50, Source::ExternalQuarter, "External Oscillator / 4"},
                {20685, 0x60, Source::LowPower, "Internal L-F Oscillator"}},
    .speedBox = 20602,
    .displays = {{20684, Source::InternalTimes4, "Internal H-F Oscillator:"},
                 {20682, Source::LowPower, "Internal L-F Oscillator:"},
                 {20683, Source::External, "External Oscillator:"}},
    .clock = &kClock,
};

const pages::SysclkSelectBinding kSysclk = {
    .dialogId = 20584,
    .sources = {{20831, 0, Source::Internal, "Use Internal H-F Oscillator as SYSCLK, scaled per IFCN bits in OSCICN"},
                {20832, 1, Source::External, "Use External Oscillator as SYSCLK"},
                {20833, 2, Source::InternalTimes2, "Use Internal H-F Oscillator / 2 as SYSCLK"},
                {20834, 3, Source::InternalTimes4, "Use Internal H-F Oscillator as SYSCLK"},
                {20835, 4, Source::DividedLowPower,
                 "Use Internal L-F Oscillator as SYSCLK, scaled per OSCLD bits in OSCLCN"}},
    .speedBox = 20602,
    .speedGroup = nullptr,
    .divider = {},
    .clock = &kClock,
    .unknownKeepsSysclk = true,
    .speedLabel = "SYSCLK Speed:",
    .outputFirst = 20564,
    .outputTexts = {"Enabling the Crossbar SYSCLK signal outputs SYSCLK",
                    "Enabling the Crossbar SYSCLK signal outputs SYSCLK synced with Port I/O"},
    .crossbarStatus = 20566,
    .configurePortIO = 20547,
    .xbr0 = 14,
};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ScaledOscillatorTemplate(kHighFrequency, kPreview));
    module.AddDialog(pages::ScaledOscillatorTemplate(kLowFrequency, kPreview));
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
    module.AddDialog(pages::UsbClockTemplate(kUsb, kPreview));
    module.AddDialog(pages::SysclkSelectTemplate(kSysclk, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_IMBRAL_OSCILLATORS,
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
    if (HasUsbClock(doc->deviceId))
        return pages::RunOscillatorSheet(doc, kContext, {&highFrequency, &lowFrequency, &external, &usb, &select});
    return pages::RunOscillatorSheet(doc, kContext, {&highFrequency, &lowFrequency, &external, &select});
}

} // namespace imbral
