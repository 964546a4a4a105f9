#include "OscillatorPages.h"

#include "Context.h"
#include "GorvanDocs.h"
#include "GorvanView.h"

namespace gorvan {

using pages::SysclkSourceEntry;

namespace {

// FLSCL bit 6 follows SYSCLK above 10 MHz on every part.
const pages::OscillatorClock kClock = {.oscxcn = 1, .clksel = 3, .oscicn = 2, .oscicl = 4, .flscl = 0};

// Both part groups wait 4 us after the bias line.
bool BiasWait(int id) { return (id >= 0x1000060 && id <= 0x1000065) || (id >= 0x1000080 && id <= 0x1000085); }

// The divider stays hidden: OSCICN bits 1-0 keep the part's reset value.
const pages::PrecisionOscillatorBinding kPrecision = {
    .dialogId = 25518,
    .enable = 25792,
    .dithering = 25793,
    .dividerGroup = 26263,
    .divider = {25787, 25789, 25790, 25791},
    .clock = &kClock,
    .biasC = "    REG0CN    |= 0x10;  // Enable OSCBIAS bit in voltage regulator\r\n",
    // ORs the bias bit in, as the C line does.
    .biasAsm = "    orl  REG0CN,    #010h     ; Enable OSCBIAS bit in voltage regulator\r\n",
    .biasWaitC = "    for (i = 0; i < 14; i++);  // Wait 4us before enabling oscillator\r\n",
    .biasWaitAsm = "    clr  A                    ; Wait 4us before enabling oscillator\r\n"
                   "    djnz ACC, $\r\n",
    .biasWait = BiasWait,
};

const pages::ExternalOscillatorBinding kExternal = {
    .dialogId = 25528,
    .modeFirst = 25894,
    .modeTexts = {"External Oscillator Off", "External CMOS", "External CMOS / 2 ", "RC Oscillator / 2",
                  "Capacitor Oscillator / 2", "Crystal Oscillator", "Crystal Oscillator / 2"},
    .frequencyControlFirst = 25901,
    .frequencyBox = 25892,
    .xtal1Status = 26094,
    .xtal2Status = 26096,
    .configurePortIO = 26012,
    .clock = &kClock,
    .zeroSysclkWarning = "Error: Invalid Frequency for SYSCLK.\n\n"
                         "Data was saved anyway; please open the\n"
                         "Oscillators dialog again from the Peripherals\n"
                         "menu to enter a valid frequency.",
};

// A CLKSEL source without a radio (an import) keeps SYSCLK as it was.
const pages::SysclkSelectBinding kSysclk = {
    .dialogId = 25529,
    .sources = {{26128, 0, SysclkSourceEntry::Internal, "Use Internal Precision Oscillator as SYSCLK"},
                {26129, 4, SysclkSourceEntry::LowPower, "Use Internal Low Power Oscillator as SYSCLK"},
                {26130, 1, SysclkSourceEntry::External, "Use External Oscillator as SYSCLK"},
                {26131, 3, SysclkSourceEntry::Fixed, "Use Real Time Clock as SYSCLK", 32768}},
    .speedBox = 25889,
    .divider = {26112, 26115, 26117, 26119, 26114, 26116, 26118, 26120},
    .clock = &kClock,
    .unknownKeepsSysclk = true,
};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::PrecisionOscillatorTemplate(kPrecision, kPreview));
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
    module.AddDialog(pages::SysclkSelectTemplate(kSysclk, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_GORVAN_OSCILLATORS,
     [](CDeviceView& view) { pages::RunOscillatorsCommand(view, RunOscillatorsSheet); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(COscIntPrecPropPage, CPrecisionOscillatorPage, kPrecision, kContext)

IMPLEMENT_FAMILY_CLASS(COscExtPropPage, CExternalOscillatorPage, kExternal, kContext)

IMPLEMENT_FAMILY_CLASS(COscSysPropPage, CSysclkSelectPage, kSysclk, kContext)

INT_PTR RunOscillatorsSheet(CDeviceDocument* doc) {
    COscIntPrecPropPage precision;
    COscExtPropPage external;
    COscSysPropPage select;
    return pages::RunOscillatorSheet(doc, kContext, {&precision, &external, &select});
}

} // namespace gorvan
