/*
 * Binds the shared external memory page engine to Erwold's control ids and registers its command
 * and dialog. The binding passes two functions besides the ids: one that updates paging, and
 * Is40PinDevice, by which the engine learns from the part whether the multiplex choice is fixed.
 */
#include "EmiPages.h"

#include "Context.h"
#include "ErwoldDocs.h"
#include "ErwoldView.h"
#include "Paging.h"

namespace erwold {

using pages::CEmiPage;

namespace {

// The 40-pin parts have only the multiplexed bus.
const pages::EmiBinding kEmi = {
    .dialogId = 7681,
    .caption = "EMIF0",
    .modeGroup = "EMIF Mode",
    .modeFirst = 7360,
    .aleWidth = 7684,
    .addressSetup = 7685,
    .wrRdWidth = 7686,
    .addressHold = 7687,
    .setupLabel = "EMIF Address Setup Time:",
    .holdLabel = "EMIF Address Hold Time:",
    .holdClock = "SYCLK",
    .cx = 296,
    .cy = 262,
    .updatePaging = &UpdateEmiPaging,
    .multiplexGroup = 7727,
    .multiplexed = 7682,
    .nonMultiplexed = 7683,
    .multiplexFixed = &Is40PinDevice,
};

// The page lives on the stack for the length of the sheet.
void RunEmif(CDeviceView& view) {
    CEmi0PropPage page;
    pages::RunEmiSheet(view, page, kEMI);
}

void AddTemplates(CResourceModule& module) { module.AddDialog(pages::EmiTemplate(kEmi, kPreview)); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ERWOLD_EMIF, &RunEmif},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CEmi0PropPage, CEmiPage, kEmi, kContext)

} // namespace erwold
