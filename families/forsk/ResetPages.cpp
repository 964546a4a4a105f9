#include "ResetPages.h"

#include "AnalogPages.h"
#include "Context.h"
#include "ForskDocs.h"
#include "ForskView.h"
#include "SingleCrossbarSystem.h"

namespace forsk {

namespace {

// The single-crossbar pages with their layouts and control ids on the Forsk dialogs; the monitor
// is on a page of its own and there is no USB reset.
const pages::ResetSourcesBinding kResetSourcesBinding = [] {
    pages::ResetSourcesBinding b = pages::SingleCrossbarResetSources();
    b.dialogId = 12408;
    b.usbReset = 0;
    b.usbResetGroup = 0;
    return b;
}();

// The monitor's wait after VDM0CN uses the loop variable the box declares.
const pages::SupplyFormBinding kVddMonitor = [] {
    pages::SupplyFormBinding b = pages::SingleCrossbarVddMonitor();
    b.dialogId = 12409;
    return b;
}();

const pages::SupplyFormBinding kPrefetchForm = [] {
    pages::SupplyFormBinding b = pages::SingleCrossbarPrefetch();
    b.dialogId = 12418;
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
    module.AddDialog(pages::SupplyFormTemplate(kPrefetchForm, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_FORSK_RESET_SOURCES, &RunResetSources},
    {Registry(), ID_FORSK_PREFETCH,
     [](CDeviceView& view) { pages::RunSupplyFormCommand<CPrefetchPropPage>(view, "Prefetch Engine", kPrefetch); }},
    {Registry(), &pages::ImportedResetSourcesRule<kResetSourcesBinding, kResetSources, kCompResetSource>},
    {Registry(), pages::OpenedResetSourcesRule<kResetSourcesBinding, kCompResetSource>},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage, kVddMonitor, kContext)

IMPLEMENT_FAMILY_CLASS(CPrefetchPropPage, CSupplyFormPage, kPrefetchForm, kContext)

INT_PTR RunComparator0Sheet(Periph* comparator) { return pages::RunComparatorSheetOf<CComparator0PropPage>(comparator); }

} // namespace forsk
