#include "ResetPages.h"

#include "Context.h"
#include "DravikDocs.h"
#include "DravikView.h"
#include "SingleCrossbarSystem.h"

namespace dravik {

namespace {

// The single-crossbar reset pages; their controls take Dravik ids of their own: the comparator,
// missing-clock and VDD monitor reset boxes 9180 to 9182, "Configure Comparator0" 9178 with its
// status 9218, and the monitor's box 9219 on a page of its own.
const pages::ResetSourcesBinding kResetSourcesBinding = [] {
    pages::ResetSourcesBinding b = pages::SingleCrossbarResetSources();
    b.dialogId = 9044;
    b.compReset = 9180;
    b.compStatus = 9218;
    b.configureComparator = 9178;
    b.vddReset = 9182;
    b.missingClock = 9181;
    b.usbReset = 0;
    b.usbResetGroup = 0;
    return b;
}();

// The monitor's wait after VDM0CN uses the loop variable the box declares.
const pages::SupplyFormBinding kVddMonitor = [] {
    pages::SupplyFormBinding b = pages::SingleCrossbarVddMonitor();
    b.dialogId = 9046;
    b.box = 9219;
    return b;
}();

// Both pages work on one reset sources copy; OK stores it and then the comparator reset source.
void RunResetSources(CDeviceView& view) {
    pages::RunResetSourcesWithMonitorCommand<CResetSourcesPropPage, CResetVDDMonPropPage>(view, kResetSources, kComparator,
                                                                                          kCompResetSource);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ResetSourcesTemplate(kResetSourcesBinding, kPreview));
    module.AddDialog(pages::SupplyFormTemplate(kVddMonitor, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_DRAVIK_RESET_SOURCES, &RunResetSources},
    {Registry(), &pages::ImportedResetSourcesRule<kResetSourcesBinding, kResetSources, kCompResetSource>},
    {Registry(), pages::OpenedResetSourcesRule<kResetSourcesBinding, kCompResetSource>},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage, kVddMonitor, kContext)

} // namespace dravik
