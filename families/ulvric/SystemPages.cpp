#include "SystemPages.h"

#include "Context.h"
#include "UlvricDocs.h"
#include "UlvricView.h"

namespace ulvric {

namespace {

// REF0CN: VREF pin P0.0 (P0MDIN 0, P0SKIP 4) or VDD on bit 3, ZeroTC bit 5, 1.5V/2.2V bit 4,
// temperature sensor, bias generator and buffer on bits 2, 1, 0.
const pages::ReferenceControlBinding kReference = {
    .dialogId = 12686,
    .vrefPin = 12687,
    .vdd = 12688,
    .pinStatus = 12702,
    .configurePortIO = 12550,
    .zeroTcAuto = 12692,
    .zeroTcOn = 12697,
    .lowLevel = 12698,
    .highLevel = 12699,
    .tempSensor = 12689,
    .bias = 12690,
    .buffer = 12694,
    .lowLevelText = "1.5V",
    .highLevelText = "2.2V",
    .pinName = "P0.0",
    .initialStatus = "",
    .pinMdin = 0,
    .pinSkip = 4,
};

// REG0CN: output 2.1V / 2.6V (bit 4) above "Disable Voltage Regulator" (bit 7).
const pages::SupplyFormBinding kRegulator = pages::RegulatorForm(12703, 12704, 12705, 12706);

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ReferenceControlTemplate(kReference, kPreview));
    module.AddDialog(pages::SupplyFormTemplate(kRegulator, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ULVRIC_VOLTAGE_REFERENCE,
     [](CDeviceView& view) { pages::RunReferenceControlCommand<CVoltageRefPropPage>(view, kVoltageRef, kPortIO); }},
    {Registry(), ID_ULVRIC_VOLTAGE_REGULATOR,
     [](CDeviceView& view) { pages::RunSupplyFormCommand<CVoltageRegPropPage>(view, "Voltage Regulator", kVoltageReg); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CVoltageRefPropPage, CReferenceControlPage, kReference, kContext)

IMPLEMENT_FAMILY_CLASS(CVoltageRegPropPage, CSupplyFormPage, kRegulator, kContext)

INT_PTR RunNestedVoltageReference(Periph* reference, Periph* portIO) {
    CVoltageRefPropPage page;
    return pages::RunReferenceControlSheet(page, reference, portIO, kVoltageRef);
}

} // namespace ulvric
