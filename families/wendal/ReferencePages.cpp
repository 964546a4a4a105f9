#include "ReferencePages.h"

#include "Context.h"
#include "WendalDocs.h"
#include "WendalView.h"

namespace wendal {

using pages::CReferenceControlPage;

namespace {

// The parts without the ADC have no temperature sensor.
bool LacksTemperatureSensor(int deviceId) { return !PartHasAdc(deviceId); }

// VREF (bit 3 clear) enters on P0.0: P0MDIN at 0, P0SKIP at 8; the bias generator and the
// temperature sensor, no buffer. "Configure Port I/O" opens the crossbar page alone.
const pages::ReferenceControlBinding kReference = {
    .dialogId = 8428,
    .vrefPin = 8138,
    .vdd = 8139,
    .pinStatus = 8289,
    .configurePortIO = 8196,
    .zeroTcAuto = 0,
    .zeroTcOn = 0,
    .lowLevel = 0,
    .highLevel = 0,
    .tempSensor = 8140,
    .bias = 8141,
    .buffer = 0,
    .lowLevelText = nullptr,
    .highLevelText = nullptr,
    .pinName = "P0.0",
    .initialStatus = "",
    .pinMdin = 0,
    .pinSkip = 8,
    .pinMask = 0x01,
    .portIOAlone = true,
    .sensorGreyed = LacksTemperatureSensor,
};

void AddTemplates(CResourceModule& module) { module.AddDialog(pages::ReferenceControlTemplate(kReference, kPreview)); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_WENDAL_VOLTAGE_REFERENCE,
     [](CDeviceView& view) { pages::RunReferenceControlCommand<CVoltageRefPropPage>(view, kVoltageRef, kPortIO); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CVoltageRefPropPage, CReferenceControlPage, kReference, kContext)

} // namespace wendal
