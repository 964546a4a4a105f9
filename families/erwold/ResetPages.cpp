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

const pages::SupplyFormBinding kVddMonitorBinding = {
    .dialogId = 7692,
    .caption = "Power-Fail Reset/VDD Monitor",
    .reg = 0,
    .box = 7698,
    .boxGroup = "VDD Monitor",
    .boxText = "Enable VDD Monitor",
    .boxMask = 0x80,
    .off = 7689,
    .on = 7690,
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
    .dialogId = 7499,
    .caption = "Voltage Regulator",
    .reg = 0,
    .box = 7502,
    .boxGroup = "Voltage Regulator",
    .boxText = "Disable Voltage Regulator",
    .boxMask = 0x80,
    .off = 7500,
    .on = 7501,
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
    {Registry(), ID_ERWOLD_RESET_SOURCES, &RunResetSources},
    {Registry(), ID_ERWOLD_VOLTAGE_REGULATOR, &RunVoltageRegulator},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage, kVddMonitorBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CVoltageRegPropPage, CSupplyFormPage, kVoltageRegulatorBinding, kContext)

} // namespace erwold
