#include "ResetPages.h"

#include "Context.h"
#include "UlvricDocs.h"
#include "UlvricView.h"

namespace ulvric {

namespace {

// VDDMON at 0 and RSTSRC at 1 of both records, CPT0CN at 0 of the comparator; the monitor is on a
// page of its own.
const pages::ResetSourcesBinding kResetSourcesBinding = {
    .dialogId = 12684,
    .cx = 221,
    .cy = 175,
    .compReset = 12691,
    .compStatus = 12701,
    .configureComparator = 12700,
    .vddMonitor = 0,
    .vddReset = 12695,
    .missingClock = 12693,
};

// The monitor's 5 us wait after VDDMON uses the loop variable the box declares.
const pages::SupplyFormBinding kVddMonitorBinding = [] {
    pages::SupplyFormBinding b = pages::VddMonitorForm(12685, 12696, 12682, 12683);
    b.boxPrefix = "    int i = 0;\r\n";
    return b;
}();

// Both pages work on one reset sources copy; OK stores it and then the comparator reset source.
void RunResetSources(CDeviceView& view) {
    pages::RunResetSourcesWithMonitorCommand<CResetSourcesPropPage, CResetVDDMonPropPage>(
        view, kResetSources, kComparator, kCompResetSource);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ResetSourcesTemplate(kResetSourcesBinding, kPreview));
    module.AddDialog(pages::SupplyFormTemplate(kVddMonitorBinding, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ULVRIC_RESET_SOURCES, &RunResetSources},
    {Registry(), &pages::ImportedResetSourcesRule<kResetSourcesBinding, kResetSources, kCompResetSource>},
    {Registry(), pages::OpenedResetSourcesRule<kResetSourcesBinding, kCompResetSource>},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage, kVddMonitorBinding, kContext)

} // namespace ulvric
