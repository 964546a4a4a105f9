/*
 * Supplies the reset sources command, which hands a reset source page and a supply monitor page to
 * a common runner working on the kResetSources record. Both bindings begin as single-crossbar
 * defaults and then take this family's control ids. Static entries tie the command, the rules for
 * imported and opened documents and the dialog templates to the registry.
 */
#include "ResetPages.h"

#include "Context.h"
#include "QuenmarDocs.h"
#include "QuenmarView.h"
#include "SingleCrossbarSystem.h"

namespace quenmar {

namespace {

// The single-crossbar reset pages with Quenmar's ids; the monitor is on a page of its own.
const pages::ResetSourcesBinding kResetSourcesBinding = [] {
    // Fields not assigned here keep their single-crossbar values, so a change to those defaults
    // reaches this page too.
    pages::ResetSourcesBinding b = pages::SingleCrossbarResetSources();
    b.dialogId = 16826;
    b.compReset = 16540;
    b.compStatus = 16580;
    b.configureComparator = 16579;
    b.vddReset = 16542;
    b.missingClock = 16541;
    b.usbReset = 0;
    b.usbResetGroup = 0;
    return b;
}();

// The monitor's wait after VDM0CN uses the loop variable the box declares.
const pages::SupplyFormBinding kVddMonitor = [] {
    pages::SupplyFormBinding b = pages::SingleCrossbarVddMonitor();
    b.dialogId = 16827;
    b.box = 16543;
    return b;
}();

void RunResetSources(CDeviceView& view) {
    pages::RunResetSourcesWithMonitorCommand<CResetSourcesPropPage, CResetVDDMonPropPage>(view, kResetSources,
                                                                                          kComparators, kCompResetSource);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ResetSourcesTemplate(kResetSourcesBinding, kPreview));
    module.AddDialog(pages::SupplyFormTemplate(kVddMonitor, kPreview));
}

// The rules take the binding as a template argument, which needs an object with static storage; a
// local binding would not compile.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_QUENMAR_RESET_SOURCES, &RunResetSources},
    {Registry(), &pages::ImportedResetSourcesRule<kResetSourcesBinding, kResetSources, kCompResetSource>},
    {Registry(), pages::OpenedResetSourcesRule<kResetSourcesBinding, kCompResetSource>},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage, kVddMonitor, kContext)

} // namespace quenmar
