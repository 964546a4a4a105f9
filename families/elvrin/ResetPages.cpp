#include "ResetPages.h"

#include "Context.h"
#include "ElvrinDocs.h"
#include "ElvrinView.h"

namespace elvrin {

namespace {

// RSTSRC alone at position 0 of both records; no VDD monitor register, so its reset box is
// always enabled.
const pages::ResetSourcesBinding kResetSourcesBinding = {
    .dialogId = 11782,
    .cx = 221,
    .cy = 175,
    .compReset = 11777,
    .compStatus = 11781,
    .configureComparator = 11780,
    .vddMonitor = 0,
    .vddReset = 11779,
    .missingClock = 11778,
    .vdm0cn = -1,
    .rstsrc = 0,
    .compRstsrc = 0,
};

// OK stores the reset sources and then the comparator reset source.
void RunResetSources(CDeviceView& view) {
    pages::RunResetSourcesCommand<CResetSourcesPropPage>(view, kResetSources, kComparator, kCompResetSource);
}

void AddTemplates(CResourceModule& module) { module.AddDialog(pages::ResetSourcesTemplate(kResetSourcesBinding, kPreview)); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ELVRIN_RESET_SOURCES, &RunResetSources},
    {Registry(), &pages::ImportedResetSourcesRule<kResetSourcesBinding, kResetSources, kCompResetSource>},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

} // namespace elvrin
