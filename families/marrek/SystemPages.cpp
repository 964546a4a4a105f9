#include "SystemPages.h"

#include "Context.h"
#include "MarrekDocs.h"
#include "MarrekView.h"
#include "SingleCrossbarSystem.h"

namespace marrek {

namespace {

// The single-crossbar reset pages with Marrek's ids on a 221x151 dialog; the monitor is on a page
// of its own.
const pages::ResetSourcesBinding kResetSourcesBinding = [] {
    pages::ResetSourcesBinding b = pages::SingleCrossbarResetSources();
    b.dialogId = 24840;
    b.cy = 151;
    b.compReset = 24960;
    b.compStatus = 25001;
    b.configureComparator = 25000;
    b.vddReset = 24963;
    b.missingClock = 24962;
    b.usbReset = 0;
    b.usbResetGroup = 0;
    return b;
}();

// The monitor's wait after VDM0CN uses the loop variable the box declares.
const pages::SupplyFormBinding kVddMonitor = [] {
    pages::SupplyFormBinding b = pages::SingleCrossbarVddMonitor();
    b.dialogId = 24842;
    b.box = 24964;
    return b;
}();

void RunResetSources(CDeviceView& view) {
    pages::RunResetSourcesWithMonitorCommand<CResetSourcesPropPage, CResetVDDMonPropPage>(view, kResetSources, kComparator,
                                                                                          kCompResetSource);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ResetSourcesTemplate(kResetSourcesBinding, kPreview));
    module.AddDialog(pages::SupplyFormTemplate(kVddMonitor, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_MARREK_RESET_SOURCES, &RunResetSources},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage, kVddMonitor, kContext)

} // namespace marrek
