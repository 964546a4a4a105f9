#include "OscillatorPages.h"

#include "Context.h"
#include "YelvikDocs.h"
#include "YelvikView.h"

namespace yelvik {

using pages::CClockMultiplierPage;
using pages::CDividedOscillatorPage;
using pages::CExternalOscillatorPage;
using pages::CSysclkSelectPage;

namespace {

// FLSCL, OSCXCN, CLKMUL, CLKSEL, OSCICN at 0 to 4; FLSCL bit 4 above 25 MHz, left alone by Reset;
// CLKSEL bits 5-4 divide the /SYSCLK output only; a new document starts at 191406 Hz.
constexpr pages::OscillatorClock kClock = {.oscxcn = 1,
                                           .clksel = 3,
                                           .oscicn = 4,
                                           .oscicl = -1,
                                           .flscl = 0,
                                           .clkmul = 2,
                                           .sourceMask = 0x03,
                                           .resetSysclk = 191406,
                                           .flsclBit = 0x10,
                                           .flsclLimit = 25000000,
                                           .sysclkDivided = false,
                                           .multiplierCrossInputs = true};

// OSCICN bit 7 alone enables the oscillator.
const pages::DividedOscillatorBinding kInternal = [] {
    pages::DividedOscillatorBinding b = pages::MultiplierFamilyInternal(13017, 13149, 13482, &kClock);
    const char* const texts[8] = {"Internal Oscillator / 128  (191406 Hz)", "Internal Oscillator / 64  (382812 Hz)",
                                  "Internal Oscillator / 32  (765625 Hz)",  "Internal Oscillator / 16  (1531250 Hz)",
                                  "Internal Oscillator / 8  (3.0625 MHz)",  "Internal Oscillator / 4  (6.125 MHz)",
                                  "Internal Oscillator / 2  (12.25 MHz)",   "Internal Oscillator / 1  (24.5 MHz)"};
    for (int i = 0; i < 8; ++i) b.dividerTexts[i] = texts[i];
    b.enableBits = 0x80;
    return b;
}();

// XTAL1 and XTAL2 on P1.0 and P1.1 (P1MDIN at 1, P1SKIP at 7); the RC and capacitor modes drive
// P1.1 high, the crystal modes both pins, and wait 1 ms for the oscillator with the loop counter.
const pages::ExternalOscillatorBinding kExternal = [] {
    pages::ExternalOscillatorBinding b = pages::DesignExternal(
        {.dialogId = 13018, .modeFirst = 13490, .frequencyControlFirst = 13497, .frequencyBox = 13158,
         .xtal1Status = 13320, .xtal2Status = 13322, .configurePortIO = 13233},
        &kClock);
    b.cx = 296;
    b.cy = 278;
    b.zeroSysclkWarning = "Error: Invalid Frequency for SYSCLK.\n\nData was saved anyway, please open the\n"
                          "Oscillators dialog again from the Peripherals\nmenu to enter a valid frequency.";
    b.waitModes = 0xC0;
    b.startupWait = "initialization";
    b.startupClearsPrefix = true;
    b.xtal1Pin = 8;
    b.xtal2Pin = 9;
    b.p1mdin = 1;
    b.p1skip = 7;
    b.xtal1Initial = "";
    b.xtal2Initial = "";
    for (int mode : {4, 5}) {
        b.modeBeforeC[mode] = "    P1        |= 0x02;";
        b.modeBeforeAsm[mode] = "    orl  P1,        #002h";
    }
    for (int mode : {6, 7}) {
        b.modeBeforeC[mode] = "    P1        |= 0x03;";
        b.modeBeforeAsm[mode] = "    orl  P1,        #003h";
    }
    return b;
}();

const pages::ClockMultiplierBinding kMultiplier = {
    .dialogId = 13019,
    .enable = 13409,
    .inputFirst = 13575,
    .scaleFirst = 13436,
    .internalBox = 13411,
    .externalBox = 13412,
    .clock = &kClock,
    .scaleIds = {13436, 13437, 13438, 13439, 13441, 13443},
};

// The four sources, then the /SYSCLK output divider (CLKSEL bits 5-4).
const pages::SysclkSelectBinding kSysclk = [] {
    using Source = pages::SysclkSourceEntry;
    pages::SysclkSelectBinding b = pages::MultiplierFamilySysclk(13020, 13583, 13154, &kClock);
    b.sources[3] = {13586, 3, Source::Fixed, "Use Real Time Clock as SYSCLK", 32768};
    const UINT dividers[4] = {13547, 13548, 13549, 13550};
    for (int i = 0; i < 4; ++i) b.divider[i] = dividers[i];
    b.dividerOnOutput = true;
    return b;
}();

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::DividedOscillatorTemplate(kInternal, kPreview));
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
    module.AddDialog(pages::ClockMultiplierTemplate(kMultiplier, kPreview));
    module.AddDialog(pages::SysclkSelectTemplate(kSysclk, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_YELVIK_OSCILLATORS,
     [](CDeviceView& view) { pages::RunOscillatorsCommand(view, RunOscillatorsSheet); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(COscIntPropPage, CDividedOscillatorPage, kInternal, kContext)

IMPLEMENT_FAMILY_CLASS(COscExtPropPage, CExternalOscillatorPage, kExternal, kContext)

IMPLEMENT_FAMILY_CLASS(COscMulPropPage, CClockMultiplierPage, kMultiplier, kContext)

IMPLEMENT_FAMILY_CLASS(COscSysPropPage, CSysclkSelectPage, kSysclk, kContext)

INT_PTR RunOscillatorsSheet(CDeviceDocument* doc) {
    COscIntPropPage internal;
    COscExtPropPage external;
    COscMulPropPage multiplier;
    COscSysPropPage select;
    return pages::RunOscillatorSheet(doc, kContext, {&internal, &external, &multiplier, &select});
}

} // namespace yelvik
