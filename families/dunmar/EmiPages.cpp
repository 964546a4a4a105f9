/*
 * Describes the external memory interface page and connects it to its menu command. The entries in
 * kRegistered add the command and the template to the registry while the program's statics are set
 * up, so no other code here has to call them.
 */
#include "EmiPages.h"

#include "Context.h"
#include "DunmarDocs.h"
#include "DunmarView.h"
#include "DunmarTables.h"

namespace dunmar {

using pages::CEmiPage;

namespace {

// UpdateEmiPaging also serves the import, so both use the same page switches.
const pages::EmiBinding kEmi = {
    .dialogId = 19416,
    .caption = "EMIF0",
    .modeGroup = "EMIF Mode",
    .modeFirst = 19207,
    .aleWidth = 19417,
    .addressSetup = 19418,
    .wrRdWidth = 19419,
    .addressHold = 19420,
    .setupLabel = "EMIF Address Setup Time:",
    .holdLabel = "EMIF Address Hold Time:",
    .holdClock = "SYCLK",
    .cx = 296,
    .cy = 201,
    .updatePaging = &UpdateEmiPaging,
};

void RunEmif(CDeviceView& view) {
    CEmi0PropPage page;
    pages::RunEmiSheet(view, page, kEMI);
}

void AddTemplates(CResourceModule& module) { module.AddDialog(pages::EmiTemplate(kEmi, kPreview)); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_DUNMAR_EMIF, &RunEmif},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CEmi0PropPage, CEmiPage, kEmi, kContext)

} // namespace dunmar
