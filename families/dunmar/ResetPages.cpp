#include "ResetPages.h"

#include "Context.h"
#include "DunmarDocs.h"
#include "DunmarView.h"
#include "PeripheralCommand.h"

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

const pages::VddMonitorBinding kVddMonitorBinding = {
    .dialogId = 19186,
    .enable = 19271,
    .low = 19183,
    .high = 19184,
};

const pages::VoltageRegulatorBinding kVoltageRegulatorBinding = {
    .dialogId = 19203,
    .lowOutput = 19204,
    .highOutput = 19205,
    .disable = 19206,
    .lowText = "Voltage Regulator Output is 2.1V",
    .highText = "Voltage Regulator Output is 2.6V",
};

// Both pages work on one reset sources copy; OK stores it and then the comparator reset source.
void RunResetSources(CDeviceView& view) {
    CPeripheralCommand command(view, "Reset Sources");
    CResetSourcesPropPage resetPage;
    CResetVDDMonPropPage monitorPage;
    resetPage.periph = monitorPage.periph = command.Copy(kResetSources);
    resetPage.compResetPeriph = monitorPage.compResetPeriph = command.Copy(kCompResetSource);
    resetPage.comparatorPeriph = command.Copy(kComparators);
    command.AddPage(&resetPage);
    command.AddPage(&monitorPage);
    command.Run({kResetSources, kCompResetSource});
}

void RunVoltageRegulator(CDeviceView& view) {
    CPeripheralCommand command(view, "Voltage Regulator");
    CVoltageRegPropPage page;
    page.periph = command.Copy(kVoltageReg);
    command.AddPage(&page);
    command.Run({kVoltageReg});
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ResetSourcesTemplate(kResetSourcesBinding, kPreview));
    module.AddDialog(pages::VddMonitorTemplate(kVddMonitorBinding, kPreview));
    module.AddDialog(pages::VoltageRegulatorTemplate(kVoltageRegulatorBinding, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_DUNMAR_RESET_SOURCES, &RunResetSources},
    {Registry(), ID_DUNMAR_VOLTAGE_REGULATOR, &RunVoltageRegulator},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CResetVDDMonPropPage, CVddMonitorPage, kVddMonitorBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CVoltageRegPropPage, CVoltageRegulatorPage, kVoltageRegulatorBinding, kContext)

} // namespace dunmar
