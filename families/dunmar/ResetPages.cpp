#include "ResetPages.h"

#include "Context.h"
#include "DunmarDocs.h"
#include "DunmarView.h"

namespace dunmar {

namespace {

const pages::ResetSourcesBinding kResetSourcesBinding = {
    .dialogId = 19185,
    .cx = 221,
    .cy = 175,
    .compReset = 19192,
    .compStatus = 19201,
    .configureComparator = 19200,
    .vddMonitor = 0,
    .vddReset = 19197,
    .missingClock = 19195,
};

const pages::SupplyFormBinding kVddMonitorBinding = pages::VddMonitorForm(19186, 19271, 19183, 19184);

const pages::SupplyFormBinding kVoltageRegulatorBinding = pages::RegulatorForm(19203, 19204, 19205, 19206);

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
    {Registry(), ID_DUNMAR_RESET_SOURCES, &RunResetSources},
    {Registry(), ID_DUNMAR_VOLTAGE_REGULATOR, &RunVoltageRegulator},
    {Registry(), &pages::ImportedResetSourcesRule<kResetSourcesBinding, kResetSources, kCompResetSource>},
    {Registry(), pages::OpenedResetSourcesRule<kResetSourcesBinding, kCompResetSource>},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage, kVddMonitorBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CVoltageRegPropPage, CSupplyFormPage, kVoltageRegulatorBinding, kContext)

} // namespace dunmar
