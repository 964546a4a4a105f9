#include "OscillatorPages.h"

#include "Context.h"
#include "UlvricDocs.h"
#include "UlvricView.h"

namespace ulvric {

namespace {

// OSCXCN, CLKSEL, OSCICN at 0 to 2; CLKSEL bit 0 picks the source, its bits 5-4 divide only the
// /SYSCLK output; a new document starts at 24.5 MHz / 128.
constexpr pages::OscillatorClock kClock = {
    .oscxcn = 0, .clksel = 1, .oscicn = 2, .oscicl = -1, .sourceMask = 0x01, .resetSysclk = 191406,
    .sysclkDivided = false};

const pages::DividedOscillatorBinding kInternal = {
    .dialogId = 12795,
    .cx = 340,
    .cy = 262,
    .enable = 12846,
    .divider = {12798, 12799, 12800, 12801, 12802, 12803, 12804, 12805},
    .dividerTexts = {"Internal Oscillator / 128  (191,406 Hz)", "Internal Oscillator / 64  (382,812 Hz)",
                     "Internal Oscillator / 32  (765,625 Hz)", "Internal Oscillator / 16  (1,531,250 Hz)",
                     "Internal Oscillator / 8  (3.0625 MHz)", "Internal Oscillator / 4  (6.125 MHz)",
                     "Internal Oscillator / 2  (12.25 MHz)", "Internal Oscillator / 1  (24.5 MHz)"},
    .clock = &kClock,
    .disable = 12843,
    .disableText = "Disable Internal Oscillator",
    .enableText = "Enable Internal Oscillator in Normal Mode / Disable in Suspend Mode",
};

// XTAL1 and XTAL2: P0.2 and P0.3 on the six-pin packages, P0.7 and P1.0 on the others.
std::pair<int, int> XtalPins(int deviceId) { return IsSixPinPart(deviceId) ? std::pair{2, 3} : std::pair{7, 8}; }

// Only the crystal modes wait (1 ms, then the ready bit, with the loop counter); the other modes
// empty the C prefix.
const pages::ExternalOscillatorBinding kExternal = [] {
    pages::ExternalOscillatorBinding b = pages::DesignExternal(
        {.dialogId = 12796, .modeFirst = 12808, .frequencyControlFirst = 12815, .frequencyBox = 12807,
         .xtal1Status = 12823, .xtal2Status = 12824, .configurePortIO = 12550},
        &kClock);
    b.p0mdin = 0;
    b.p0skip = 4;
    b.p1mdin = 1;
    b.p1skip = 5;
    b.xtalPins = XtalPins;
    b.waitModes = 0xC0;
    b.startupClearsPrefix = true;
    b.startupWait = "initialization";
    b.zeroSysclkWarning = "Error: Invalid Frequency for SYSCLK.\n\nData was saved anyway, please open the\n"
                          "Oscillators dialog again from the Peripherals\nmenu to enter a valid frequency.";
    b.xtal1Initial = "";
    b.xtal2Initial = "";
    return b;
}();

const pages::SysclkSelectBinding kSysclk = {
    .dialogId = 12797,
    .sources = {{12829, 0, pages::SysclkSourceEntry::DividedInternal, "Use Internal Oscillator as SYSCLK"},
                {12830, 1, pages::SysclkSourceEntry::External, "Use External Oscillator as SYSCLK"}},
    .speedBox = 12806,
    .divider = {12825, 12826, 12827, 12828},
    .clock = &kClock,
    .dividerOnOutput = true,
};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::DividedOscillatorTemplate(kInternal, kPreview));
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
    module.AddDialog(pages::SysclkSelectTemplate(kSysclk, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ULVRIC_OSCILLATORS,
     [](CDeviceView& view) { pages::RunOscillatorsCommand(view, RunOscillatorsSheet); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(COscIntPropPage, CDividedOscillatorPage, kInternal, kContext)

IMPLEMENT_FAMILY_CLASS(COscExtPropPage, CExternalOscillatorPage, kExternal, kContext)

IMPLEMENT_FAMILY_CLASS(COscSysPropPage, CSysclkSelectPage, kSysclk, kContext)

INT_PTR RunOscillatorsSheet(CDeviceDocument* doc) {
    COscIntPropPage internal;
    COscExtPropPage external;
    COscSysPropPage select;
    return pages::RunOscillatorSheet(doc, kContext, {&internal, &external, &select});
}

} // namespace ulvric
