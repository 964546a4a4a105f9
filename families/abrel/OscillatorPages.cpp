#include "OscillatorPages.h"

#include "AbrelDocs.h"
#include "Context.h"
#include "PageCommon.h"

namespace abrel {

using pages::CExternalOscillatorPage;
using pages::CPrecisionOscillatorPage;
using pages::CSysclkSelectPage;

namespace {

// FLSCL, OSCXCN, OSCICN, CLKSEL and OSCICL at 0 to 4; the paged parts leave FLSCL alone.
const pages::OscillatorClock kClock = {
    .oscxcn = 1, .clksel = 3, .oscicn = 2, .oscicl = 4, .flscl = 0, .paged = IsBriskoId};

// Abrel01 to Abrel04 and Abrel05 to Abrel08 wait 4 us after the bias line.
bool BiasWait(int id) { return (id >= 230 && id <= 233) || (id >= 220 && id <= 223); }

const pages::PrecisionOscillatorBinding kPrecision = pages::DesignPrecision(
    {.dialogId = 23051, .enable = 23325, .dithering = 23326, .dividerGroup = 23794,
     .divider = {23320, 23322, 23323, 23324}},
    &kClock, BiasWait);

const pages::ExternalOscillatorBinding kExternal = pages::DesignExternal(
    {.dialogId = 23061, .modeFirst = 23427, .frequencyControlFirst = 23434, .frequencyBox = 23425,
     .xtal1Status = 23626, .xtal2Status = 23628, .configurePortIO = 23545},
    &kClock, IsBriskoId);

// A CLKSEL source without a radio shows the undivided external frequency.
const pages::SysclkSelectBinding kSysclk = pages::DesignSysclk(
    {.dialogId = 23062, .firstSource = 23659, .speedBox = 23422,
     .divider = {23644, 23646, 23648, 23650, 23645, 23647, 23649, 23651}},
    &kClock, false);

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
