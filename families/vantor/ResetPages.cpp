#include "ResetPages.h"

#include "Context.h"
#include "SingleCrossbarSystem.h"
#include "VantorDocs.h"
#include "VantorView.h"

namespace vantor {

namespace {

// The single-crossbar reset pages with Vantor's ids; the monitor is on a page of its own.
const pages::ResetSourcesBinding kResetSourcesBinding = [] {
    pages::ResetSourcesBinding b = pages::SingleCrossbarResetSources();
    b.dialogId = 9693;
    b.compReset = 9572;
    b.compStatus = 9596;
    b.configureComparator = 9595;
    b.vddReset = 9574;
    b.missingClock = 9573;
    b.usbReset = 0;
    b.usbResetGroup = 0;
    return b;
}();

// The monitor's wait after VDM0CN uses the loop variable the box declares.
const pages::SupplyFormBinding kVddMonitor = [] {
    pages::SupplyFormBinding b = pages::SingleCrossbarVddMonitor();
    b.dialogId = 9694;
    b.box = 9575;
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
    {Registry(), ID_VANTOR_RESET_SOURCES, &RunResetSources},
    {Registry(), &pages::ImportedResetSourcesRule<kResetSourcesBinding, kResetSources, kCompResetSource>},
    {Registry(), pages::OpenedResetSourcesRule<kResetSourcesBinding, kCompResetSource>},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage, kVddMonitor, kContext)

} // namespace vantor
