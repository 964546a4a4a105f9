#include "ResetPages.h"

#include "Context.h"
#include "RivaskDocs.h"
#include "RivaskView.h"

namespace rivask {

using pages::CResetSourcesPage;
using pages::CSupplyFormPage;

namespace {

const pages::ResetSourcesBinding kResetSourcesBinding = {
    .dialogId = 18060,
    .cx = 221,
    .cy = 175,
    .compReset = 18067,
    .compStatus = 18076,
    .configureComparator = 18075,
    .vddMonitor = 0,
    .vddReset = 18072,
    .missingClock = 18070,
};

const pages::SupplyFormBinding kVddMonitorBinding = pages::VddMonitorForm(18061, 18146, 18058, 18059);

// Both pages work on one reset sources copy; OK stores it and then the comparator reset source.
void RunResetSources(CDeviceView& view) {
    pages::RunResetSourcesWithMonitorCommand<CResetSourcesPropPage, CResetVDDMonPropPage>(
        view, kResetSources, kComparators, kCompResetSource);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ResetSourcesTemplate(kResetSourcesBinding, kPreview));
    module.AddDialog(pages::SupplyFormTemplate(kVddMonitorBinding, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_RIVASK_RESET_SOURCES, &RunResetSources},
    {Registry(), &pages::ImportedResetSourcesRule<kResetSourcesBinding, kResetSources, kCompResetSource>},
    {Registry(), pages::OpenedResetSourcesRule<kResetSourcesBinding, kCompResetSource>},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage, kVddMonitorBinding, kContext)

} // namespace rivask
