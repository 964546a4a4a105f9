#include "OscillatorPages.h"

#include "AbrelDocs.h"
#include "Context.h"
#include "PageCommon.h"

namespace abrel {

using pages::CExternalOscillatorPage;
using pages::CPrecisionOscillatorPage;
using pages::CSysclkSelectPage;
using pages::SysclkSourceEntry;

namespace {

// FLSCL, OSCXCN, OSCICN, CLKSEL and OSCICL at 0 to 4; the paged parts leave FLSCL alone.
const pages::OscillatorClock kClock = {
    .oscxcn = 1, .clksel = 3, .oscicn = 2, .oscicl = 4, .flscl = 0, .paged = IsBriskoId};

// Abrel01 to Abrel04 and Abrel05 to Abrel08 wait 4 us after the bias line.
bool BiasWait(int id) { return (id >= 230 && id <= 233) || (id >= 220 && id <= 223); }

const pages::PrecisionOscillatorBinding kPrecision = {
    .dialogId = 23051,
    .enable = 23325,
    .dithering = 23326,
    .dividerGroup = 23794,
    .divider = {23320, 23322, 23323, 23324},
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
    .dialogId = 23061,
    .modeFirst = 23427,
    .modeTexts = {"External Oscillator Off", "External CMOS", "External CMOS / 2 ", "RC Oscillator / 2",
                  "Capacitor Oscillator / 2", "Crystal Oscillator", "Crystal Oscillator / 2"},
    .frequencyControlFirst = 23434,
    .frequencyBox = 23425,
    .xtal1Status = 23626,
    .xtal2Status = 23628,
    .configurePortIO = 23545,
    .clock = &kClock,
    .zeroSysclkWarning = "Error: Invalid Frequency for SYSCLK.\n\n"
                         "Data was saved anyway; please open the\n"
                         "Oscillators dialog again from the Peripherals\n"
                         "menu to enter a valid frequency.",
    .legacyPaged = IsBriskoId,
};

const pages::SysclkSelectBinding kSysclk = {
    .dialogId = 23062,
    .sources = {{23659, 0, SysclkSourceEntry::Internal, "Use Internal Precision Oscillator as SYSCLK"},
                {23660, 4, SysclkSourceEntry::LowPower, "Use Internal Low Power Oscillator as SYSCLK"},
                {23661, 1, SysclkSourceEntry::External, "Use External Oscillator as SYSCLK"},
                {23662, 3, SysclkSourceEntry::Fixed, "Use Real Time Clock as SYSCLK", 32768}},
    .speedBox = 23422,
    .divider = {23644, 23646, 23648, 23650, 23645, 23647, 23649, 23651},
    .clock = &kClock,
};

} // namespace

IMPLEMENT_FAMILY_CLASS(COscIntPrecPropPage, CPrecisionOscillatorPage, kPrecision, kContext)

IMPLEMENT_FAMILY_CLASS(COscExtPropPage, CExternalOscillatorPage, kExternal, kContext)

IMPLEMENT_FAMILY_CLASS(COscSysPropPage, CSysclkSelectPage, kSysclk, kContext)

void AddOscillatorTemplates(CResourceModule& module) {
    module.AddDialog(pages::PrecisionOscillatorTemplate(kPrecision, kPreview));
    module.AddDialog(pages::ExternalOscillatorTemplate(kExternal, kPreview));
    module.AddDialog(pages::SysclkSelectTemplate(kSysclk, kPreview));
}

INT_PTR RunOscillatorsSheet(CDeviceDocument* doc) {
    COscIntPrecPropPage precision;
    COscExtPropPage external;
    COscSysPropPage select;
    return pages::RunOscillatorSheet(doc, kContext, {&precision, &external, &select});
}

} // namespace abrel
