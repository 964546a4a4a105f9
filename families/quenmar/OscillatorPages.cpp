#include "OscillatorPages.h"

#include "Context.h"
#include "QuenmarDocs.h"
#include "QuenmarView.h"

namespace quenmar {

namespace {

using pages::CExternalOscillatorPage;
using pages::CPllPage;
using pages::CPllSysclkPage;
using pages::CScaledOscillatorPage;
using Source = pages::SysclkSourceEntry;

// OSCLCN, OSCXCN, OSCICN, PLL0CN, FLSCL, PLL0DIV, PLL0FLT, PLL0MUL, CLKSEL at 0 to 8. Each source
// page selects SYSCLK with its own box; only the PLL and external pages set the flash timing.
constexpr pages::PllClock kPll = {
    .pll0cn = 3, .pll0div = 5, .pll0flt = 6, .pll0mul = 7, .flscl = 4, .sysclkByBoxes = true};

// CLKSEL bits 2-0: H-F, external, L-F, -, PLL.
constexpr Source::Kind kSourceKinds[8] = {Source::Internal, Source::External, Source::DividedLowPower, Source::None,
                                          Source::Pll,      Source::None,     Source::None,            Source::None};

constexpr pages::OscillatorClock kClock = {.oscxcn = 1,
                                           .clksel = 8,
                                           .oscicn = 2,
                                           .oscicl = -1,
                                           .sourceMask = 0x07,
                                           .resetSysclk = 3062500,
                                           .osclcn = 0,
                                           .sysclkDivided = false,
                                           .sourceKinds = kSourceKinds,
                                           .lowFrequencyWaitC = pages::kLowFrequencyWaitC,
                                           .lowFrequencyWaitAsm = pages::kLowFrequencyWaitAsm,
                                           .pll = &kPll};

// The enable box switches the H-F oscillator off after the clock change (CLKSEL's after-texts).
const pages::ScaledOscillatorBinding kHighFrequency = {
    .dialogId = 16255,
    .caption = "Internal High Frequency Oscillator",
    .cx = 360,
    .cy = 278,
    .enable = 16258,
    .dividerFirst = 16473,
    .enableGroup = "Internal HF Oscillator Enable",
    .enableText = "Enable Internal HF Oscillator",
    .dividerTexts = {"Internal HF Oscillator / 8  (3.0625 MHz)", "Internal HF Oscillator / 4  (6.125 MHz)",
                     "Internal HF Oscillator / 2  (12.25 MHz)", "Internal HF Oscillator / 1  (24.5 MHz)"},
    .clock = &kClock,
    .sysclkSources = 0,
    .useAsSysclk = 16478,
    .speedBox = 16482,
    .useAsSysclkText = "Use Internal HF Oscillator as SYSCLK",
    .sysclkCode = 0,
    .enableQuestion = "Do you want to enable the High Frequency Oscillator?\nNote: system may be unstable if not enabled.",
    .enableSwitchesOff = true,
};

const pages::ScaledOscillatorBinding kLowFrequency = {
    .dialogId = 16256,
    .caption = "Internal Low Frequency Oscillator",
    .cx = 360,
    .cy = 278,
    .enable = 16259,
    .dividerFirst = 16473,
    .enableGroup = "Internal LF Oscillator Enable",
    .enableText = "Enable Internal LF Oscillator",
    .dividerTexts = {"Internal LF Oscillator / 8  (10 kHz)", "Internal LF Oscillator / 4  (20 kHz)",
                     "Internal LF Oscillator / 2  (40 kHz)", "Internal LF Oscillator / 1  (80 kHz)"},
    .clock = &kClock,
    .lowFrequency = true,
    .sysclkSources = 0,
    .useAsSysclk = 16478,
    .speedBox = 16482,
    .useAsSysclkText = "Use Internal LF Oscillator as SYSCLK",
    .sysclkCode = 2,
    .enableQuestion = "Do you want to enable the Low Frequency Oscillator?\nNote: system may be unstable if not enabled.",
};

const char* const kCrystalLabels[8] = {"f <= 32kHz",           "32kHz   < f <= 84kHz",  "84kHz   < f <= 225kHz",
                                       "225kHz < f <= 590kHz", "590kHz   < f <= 1.5MHz", "1.5MHz < f <= 4MHz",
                                       "4MHz    < f <= 10MHz", "10MHz  < f <= 30MHz"};

// Quenmar01 and Quenmar04 have XTAL1 and XTAL2 on P0.5 and P0.6 (status texts 16699 and 16703),
// the others on P0.2 and P0.3 (16701 and 16705).
bool HighCrystalPins(int deviceId) { return deviceId == 0x36 || deviceId == 0x39; }

std::pair<int, int> XtalPins(int deviceId) { return HighCrystalPins(deviceId) ? std::pair{5, 6} : std::pair{2, 3}; }

// The current ranges end at 50, 60 and 80 MHz; PLL0FLT keeps its bits while the PLL is off.
const pages::PllBinding kPllPage = {.dialogId = 16206,
                                    .enable = 16477,
                                    .internalReference = 16200,
                                    .externalReference = 16201,
                                    .speedBox = 16485,
                                    .dividerBox = 16202,
                                    .multiplierBox = 16203,
                                    .referenceWarning = 16204,
                                    .outputWarning = 16205,
                                    .clock = &kClock,
                                    .useAsSysclk = 16478,
                                    .sysclkCode = 4,
                                    .rangeTops = {50000000, 60000000, 80000000},
                                    .keepsFilterWhenOff = true};

// The crystal modes wait 1 ms with their loop counter; the other modes empty the waits and,
// unless the PLL start-up needs it, the counter.
const pages::ExternalOscillatorBinding kExternal = {
    .dialogId = 16800,
    .cx = 360,
    .cy = 278,
    .modeFirst = 16490,
    .modeTexts = {"External Oscillator Off", "External CMOS", "External CMOS / 2 ", "RC Oscillator / 2",
                  "Capacitor Oscillator / 2", "Crystal Oscillator", "Crystal Oscillator / 2"},
    .frequencyControlFirst = 16497,
    .frequencyBox = 16487,
    .xtal1Status = 16701,
    .xtal2Status = 16705,
    .configurePortIO = 16594,
    .clock = &kClock,
    .p0skip = 9,
    .waitModes = 0xC0,
    .startupClearsPrefix = true,
    .zeroSysclkWarning = "Error: Invalid Frequency for SYSCLK.\n\nData was saved anyway, please open the\n"
                         "Oscillators dialog again from the Peripherals\nmenu to enter a valid frequency.",
    .startupWait = "initialization",
    // External as SYSCLK, and the PLL while it runs from the external oscillator.
    .sysclkSources = 0x12,
    .xtalPins = XtalPins,
    .crystalLabels = kCrystalLabels,
    .useAsSysclk = 16478,
    .speedBox = 16482,
    .xtal1Initial = "",
    .xtal2Initial = "",
    .altXtal1Status = 16699,
    .altXtal2Status = 16703,
    .altStatusParts = HighCrystalPins,
    // While the PLL runs from the external oscillator as SYSCLK, a new external frequency or mode
    // sets the PLL's loop filter and current range too.
    .pllFilter = &kPllPage,
};

const pages::PllSysclkBinding kSysclk = {.dialogId = 16834,
                                         .caption = "SYSCLK",
                                         .cx = 360,
                                         .sources = {0, 0, 0},
                                         .speedBox = 0,
                                         .divider = {16835, 16836, 16837, 16838},
                                         .dividedBox = 0,
                                         .clock = &kClock,
                                         .dividerGroup = "Output /SYSCLK Divide Value"};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ScaledOscillatorTemplate(kHighFrequency, kPreview));
    module.AddDialog(pages::ScaledOscillatorTemplate(kLowFrequency, kPreview));
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
    module.AddDialog(pages::PllTemplate(kPllPage, kPreview));
    module.AddDialog(pages::PllSysclkTemplate(kSysclk, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_QUENMAR_OSCILLATORS,
     [](CDeviceView& view) { pages::RunOscillatorsCommand(view, RunOscillatorsSheet); }},
    {Registry(), &AddTemplates},
};

// A page that wrote the loop counter replaced the paging line; the assembler prefix keeps its own.
void RestorePaging(Periph& oscillators) {
    if (oscillators.cPrefix.Find("SFRPAGE") < 0) oscillators.cPrefix += CString(kToConfigPage.c) + "\r\n";
}

} // namespace

IMPLEMENT_FAMILY_CLASS(COscIntHFPropPage, CScaledOscillatorPage, kHighFrequency, kContext)

IMPLEMENT_FAMILY_CLASS(COscIntLFPropPage, CScaledOscillatorPage, kLowFrequency, kContext)

IMPLEMENT_FAMILY_CLASS(COscExtPropPage, CExternalOscillatorPage, kExternal, kContext)

IMPLEMENT_FAMILY_CLASS(COscPllPropPage, CPllPage, kPllPage, kContext)

IMPLEMENT_FAMILY_CLASS(COscSysPropPage, CPllSysclkPage, kSysclk, kContext)

INT_PTR RunOscillatorsSheet(CDeviceDocument* doc) {
    COscIntHFPropPage highFrequency;
    COscIntLFPropPage lowFrequency;
    COscExtPropPage external;
    COscPllPropPage pll;
    COscSysPropPage sysclk;
    return pages::RunOscillatorSheet(doc, kContext, {&highFrequency, &lowFrequency, &external, &pll, &sysclk},
                                     RestorePaging);
}

INT_PTR RunCalculatorOscillators(CDeviceDocument* doc) {
    COscIntHFPropPage highFrequency;
    COscIntLFPropPage lowFrequency;
    COscExtPropPage external;
    return pages::RunOscillatorSheet(doc, kContext, {&highFrequency, &lowFrequency, &external}, RestorePaging);
}

} // namespace quenmar
