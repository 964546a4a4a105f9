#include "ResetPages.h"

#include "Context.h"
#include "ErwoldDocs.h"
#include "ErwoldView.h"

namespace erwold {

namespace {

// "Configure Comparator0" opens the family's comparator 0 page through the context.
const pages::ResetSourcesBinding kResetSourcesBinding = {
    .dialogId = 7691,
    .cx = 221,
    .cy = 175,
    .compReset = 7693,
    .compStatus = 7697,
    .configureComparator = 7696,
    .vddMonitor = 0,
    .vddReset = 7695,
    .missingClock = 7694,
};

const pages::SupplyFormBinding kVddMonitorBinding = pages::VddMonitorForm(7692, 7698, 7689, 7690);

const pages::SupplyFormBinding kVoltageRegulatorBinding = pages::RegulatorForm(7499, 7500, 7501, 7502);

// Both pages work on one reset sources copy; OK stores it and then the comparator reset source.
void RunResetSources(CDeviceView& view) {
    pages::RunResetSourcesWithMonitorCommand<CResetSourcesPropPage, CResetVDDMonPropPage>(
        view, kResetSources, kComparators, kCompResetSource);
}

void RunVoltageRegulator(CDeviceView& view) {
    pages::RunSupplyFormCommand<CVoltageRegPropPage>(view, "Voltage Regulator", kVoltageReg);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ResetSourcesTemplate(kResetSourcesBinding, kPreview));
    module.AddDialog(pages::SupplyFormTemplate(kVddMonitorBinding, kPreview));
    module.AddDialog(pages::SupplyFormTemplate(kVoltageRegulatorBinding, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ERWOLD_RESET_SOURCES, &RunResetSources},
    {Registry(), ID_ERWOLD_VOLTAGE_REGULATOR, &RunVoltageRegulator},
    {Registry(), &pages::ImportedResetSourcesRule<kResetSourcesBinding, kResetSources, kCompResetSource>},
    {Registry(), pages::OpenedResetSourcesRule<kResetSourcesBinding, kCompResetSource>},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage, kVddMonitorBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CVoltageRegPropPage, CSupplyFormPage, kVoltageRegulatorBinding, kContext)

} // namespace erwold
