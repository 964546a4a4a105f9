#include "SystemPages.h"

#include "Context.h"
#include "LorvinDocs.h"
#include "LorvinView.h"
#include "SingleCrossbarSystem.h"

namespace lorvin {

namespace {

// The single-crossbar reset pages with Lorvin's ids; the monitor is on a page of its own.
const pages::ResetSourcesBinding kResetSourcesBinding = [] {
    pages::ResetSourcesBinding b = pages::SingleCrossbarResetSources();
    b.dialogId = 26513;
    b.compReset = 26738;
    b.compStatus = 26779;
    b.configureComparator = 26778;
    b.vddReset = 26741;
    b.missingClock = 26740;
    b.usbReset = 0;
    b.usbResetGroup = 0;
    return b;
}();

// The monitor's wait after VDM0CN uses the loop variable the box declares.
const pages::SupplyFormBinding kVddMonitor = [] {
    pages::SupplyFormBinding b = pages::SingleCrossbarVddMonitor();
    b.dialogId = 26514;
    b.box = 26742;
    return b;
}();

void RunResetSources(CDeviceView& view) {
    pages::RunResetSourcesWithMonitorCommand<CResetSourcesPropPage, CResetVDDMonPropPage>(view, kResetSources, kComparators,
                                                                                          kCompResetSource);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ResetSourcesTemplate(kResetSourcesBinding, kPreview));
    module.AddDialog(pages::SupplyFormTemplate(kVddMonitor, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_LORVIN_RESET_SOURCES, &RunResetSources},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage, kVddMonitor, kContext)

} // namespace lorvin
