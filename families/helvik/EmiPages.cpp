#include "EmiPages.h"

#include "Context.h"
#include "HelvikDocs.h"
#include "HelvikView.h"

namespace helvik {

using pages::CEmiPage;

namespace {

// The 40-pin parts keep the multiplex bit as it is.
const pages::EmiBinding kEmi = {
    .dialogId = 14047,
    .caption = "EMIF0",
    .modeGroup = "EMIF Mode",
    .modeFirst = 14426,
    .aleWidth = 14050,
    .addressSetup = 14051,
    .wrRdWidth = 14052,
    .addressHold = 14053,
    .setupLabel = "EMIF Address Setup Time:",
    .holdLabel = "EMIF Address Hold Time:",
    .holdClock = "SYCLK",
    .cx = 296,
    .cy = 262,
    .updatePaging = &UpdateEmiPaging,
    .multiplexGroup = 14719,
    .multiplexed = 14048,
    .nonMultiplexed = 14049,
    .multiplexFixed = &Is40PinPart,
};

void RunEmif(CDeviceView& view) {
    CEmi0PropPage page;
    pages::RunEmiSheet(view, page, kEMI);
}

void AddTemplates(CResourceModule& module) { module.AddDialog(pages::EmiTemplate(kEmi, kPreview)); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_HELVIK_EMIF, &RunEmif},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CEmi0PropPage, CEmiPage, kEmi, kContext)

} // namespace helvik
