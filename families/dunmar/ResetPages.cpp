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

const pages::SupplyFormBinding kVddMonitorBinding = {
    .dialogId = 19186,
    .caption = "Power-Fail Reset/VDD Monitor",
    .reg = 0,
    .box = 19271,
    .boxGroup = "VDD Monitor",
    .boxText = "Enable VDD Monitor",
    .boxMask = 0x80,
    .off = 19183,
    .on = 19184,
    .radioGroup = "VDD Level Select",
    .offText = "VDD Threshold is set to VRST-LOW",
    .onText = "VDD Threshold is set to VRST-HIGH",
    .radioMask = 0x20,
    .clearReg = 1, // RSTSRC: no VDD monitor reset without the monitor
    .clearMask = 0x02,
    .resetReg = 1,
    .compResetReg = 1,
};

const pages::SupplyFormBinding kVoltageRegulatorBinding = {
    .dialogId = 19203,
    .caption = "Voltage Regulator",
    .reg = 0,
    .box = 19206,
    .boxGroup = "Voltage Regulator",
    .boxText = "Disable Voltage Regulator",
    .boxMask = 0x80,
    .off = 19204,
    .on = 19205,
    .radioGroup = "Voltage Regulator Output",
    .offText = "Voltage Regulator Output is 2.1V",
    .onText = "Voltage Regulator Output is 2.6V",
    .radioMask = 0x10,
    .radiosFirst = true,
};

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
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage, kVddMonitorBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CVoltageRegPropPage, CSupplyFormPage, kVoltageRegulatorBinding, kContext)

} // namespace dunmar
