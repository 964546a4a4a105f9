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

// REF0CN: the reference on bits 4-3 with the high-speed level on bit 7, the temperature sensor on
// bit 2, the analog ground on bit 5; the VREF pin is P0.0 (P0MDIN 0, P0SKIP 6).
const pages::ReferenceControlBinding kReference = {
    .dialogId = 26512,
    .vrefPin = 27089,
    .vdd = 27090,
    .pinStatus = 26812,
    .configurePortIO = 26781,
    .zeroTcAuto = 0,
    .zeroTcOn = 0,
    .lowLevel = 0,
    .highLevel = 0,
    .tempSensor = 26736,
    .bias = 0,
    .buffer = 0,
    .lowLevelText = nullptr,
    .highLevelText = nullptr,
    .pinName = "P0.0",
    .initialStatus = "",
    .pinMdin = 0,
    .pinSkip = 6,
    .pinMask = 0x01,
    .caption = "Reference Control",
    .internalSupply = 27091,
    .highSpeed = 27092,
    .hsLevelLow = 27117,
    .hsLevelHigh = 27118,
    .groundPin = 27119,
    .agndPin = 27120,
    .selectGroup = "Voltage Reference Select",
    .sensorGroup = "ADC Temperature Sensor",
    .tempSensorText = "Enable ADC Temperature Sensor",
};

void RunResetSources(CDeviceView& view) {
    pages::RunResetSourcesWithMonitorCommand<CResetSourcesPropPage, CResetVDDMonPropPage>(view, kResetSources, kComparators,
                                                                                          kCompResetSource);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ResetSourcesTemplate(kResetSourcesBinding, kPreview));
    module.AddDialog(pages::SupplyFormTemplate(kVddMonitor, kPreview));
    module.AddDialog(pages::ReferenceControlTemplate(kReference, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_LORVIN_RESET_SOURCES, &RunResetSources},
    {Registry(), ID_LORVIN_VOLTAGE_REFERENCE,
     [](CDeviceView& view) { pages::RunReferenceControlCommand<CVoltageRefPropPage>(view, kVoltageRef, kPortIO); }},
    {Registry(), &pages::ImportedResetSourcesRule<kResetSourcesBinding, kResetSources, kCompResetSource>},
    {Registry(), pages::OpenedResetSourcesRule<kResetSourcesBinding, kCompResetSource>},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage, kVddMonitor, kContext)

IMPLEMENT_FAMILY_CLASS(CVoltageRefPropPage, CReferenceControlPage, kReference, kContext)

} // namespace lorvin
