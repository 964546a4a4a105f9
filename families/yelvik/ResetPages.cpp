#include "ResetPages.h"

#include "Context.h"
#include "YelvikDocs.h"
#include "YelvikView.h"

namespace yelvik {

namespace {

// VDM0CN at 0 and RSTSRC at 1 of both records, CPT0CN at 0 of the comparators; the monitor is on
// a page of its own; the RTC may reset the part (RSTSRC bit 7).
const pages::ResetSourcesBinding kResetSourcesBinding = {
    .dialogId = 13021,
    .cx = 221,
    .cy = 195,
    .compReset = 13192,
    .compStatus = 13219,
    .configureComparator = 13218,
    .vddMonitor = 0,
    .vddReset = 13195,
    .missingClock = 13193,
    .rtcReset = 13197,
};

// The monitor's 5 us wait after VDM0CN uses the loop variable the box declares.
const pages::SupplyFormBinding kVddMonitorBinding = [] {
    pages::SupplyFormBinding b = pages::VddMonitorForm(13022, 13198, 13440, 13442);
    b.boxPrefix = "    int i = 0;\r\n";
    return b;
}();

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
    {Registry(), ID_YELVIK_RESET_SOURCES, &RunResetSources},
    {Registry(), &pages::ImportedResetSourcesRule<kResetSourcesBinding, kResetSources, kCompResetSource>},
    {Registry(), pages::OpenedResetSourcesRule<kResetSourcesBinding, kCompResetSource>},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage, kVddMonitorBinding, kContext)

} // namespace yelvik
