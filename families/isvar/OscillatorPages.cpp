#include "OscillatorPages.h"

#include "Context.h"
#include "IsvarDocs.h"
#include "IsvarView.h"

namespace isvar {

namespace {

using pages::CExternalOscillatorPage;
using pages::CSourceBoxInternalPage;

// OSCXCN and OSCICN; OSCICN bit 3 picks the external oscillator, bit 2 enables the internal one,
// bits 1-0 divide it; a new document and the Reset run at the part's internal oscillator / 8.
constexpr pages::OscillatorClock kClock = {.oscxcn = 0, .clksel = 1, .oscicn = 1, .oscicl = -1, .sourceMask = 0x08,
                                           .sourceShift = 3, .sysclkDivided = false, .resetSysclkFromInternal = true};

bool TwentyMegahertzPart(int deviceId) { return deviceId >= 0x58 && deviceId <= 0x5B; }

// The dialog names the 24.5 MHz oscillator; the 20 MHz parts relabel the divider radios.
constexpr pages::ItemText kTwentyMegahertzTexts[] = {{1262, "Internal Oscillator / 8  (2.5 MHz)"},
                                                     {1263, "Internal Oscillator / 4  (5 MHz)"},
                                                     {1264, "Internal Oscillator / 2  (10 MHz)"},
                                                     {1265, "Internal Oscillator / 1  (20 MHz)"}};
constexpr pages::PartVariant kInternalVariants[] = {{TwentyMegahertzPart, {}, kTwentyMegahertzTexts}};

const pages::SourceBoxInternalBinding kInternal = {
    .dialogId = 1493,
    .enable = 1266,
    .sourceBox = 1267,
    .speedBox = 1271,
    .divider = {1262, 1263, 1264, 1265},
    .dividerTexts = {"Internal Oscillator / 8  (3.0625 MHz)", "Internal Oscillator / 4  (6.125 MHz)",
                     "Internal Oscillator / 2  (12.25 MHz)", "Internal Oscillator / 1  (24.5 MHz)"},
    .clock = &kClock,
    .enableQuestion = "Do you want to enable the Oscillator?\nNote: system may be unstable if not enabled.",
    .pushLikeSourceBox = false,
    .enableBit = 0x04,
    .variants = kInternalVariants};

const char* const kCrystalLabels[8] = {"f <= 32kHz",           "32kHz   < f <= 84kHz",  "84kHz   < f <= 225kHz",
                                       "225kHz < f <= 590kHz", "590kHz   < f <= 1.5MHz", "1.5MHz < f <= 4MHz",
                                       "4MHz    < f <= 10MHz", "10MHz  < f <= 30MHz"};

// XTAL1 on P0.2 and XTAL2 on P0.3 (P0MDIN 0, the skip bits in XBR0 2); the crystal modes wait
// 1 ms with their loop counter, every other mode empties the counter and OSCXCN's texts.
const pages::ExternalOscillatorBinding kExternal = {
    .dialogId = 1494,
    .cx = 296,
    .cy = 262,
    .modeFirst = 1278,
    .modeTexts = {"External Oscillator Off", "External CMOS", "External CMOS / 2 ", "RC Oscillator / 2",
                  "Capacitor Oscillator / 2", "Crystal Oscillator", "Crystal Oscillator / 2"},
    .frequencyControlFirst = 1285,
    .frequencyBox = 1274,
    .xtal1Status = 1417,
    .xtal2Status = 1418,
    .configurePortIO = kConfigurePortIO,
    .clock = &kClock,
    .p0mdin = 0,
    .p0skip = 2,
    .waitModes = 0xC0,
    .startupClearsPrefix = true,
    .zeroSysclkWarning = "Error: Invalid Frequency for SYSCLK.\n\nData was saved anyway, please open the\n"
                         "Oscillators dialog again from the Peripherals\nmenu to enter a valid frequency.",
    .startupWait = "initialization",
    .crystalLabels = kCrystalLabels,
    .useAsSysclk = 1267,
    .speedBox = 1271,
    .xtal1Initial = "",
    .xtal2Initial = "",
    .pushLikeSourceBox = false,
};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SourceBoxInternalTemplate(kInternal, kPreview));
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ISVAR_OSCILLATORS,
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

} // namespace isvar
