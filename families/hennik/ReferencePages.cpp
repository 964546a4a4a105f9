#include "ReferencePages.h"

#include "Context.h"
#include "HennikDocs.h"
#include "HennikView.h"

namespace hennik {

using pages::CReferenceControlPage;

namespace {

// VREF (bit 3 clear) enters on P0.7: P0MDIN at 0, P0SKIP at 8; the temperature sensor, the bias
// generator and the buffer. "Configure Port I/O" opens the crossbar page alone.
const pages::ReferenceControlBinding kReference = {
    .dialogId = 8934,
    .vrefPin = 8636,
    .vdd = 8637,
    .pinStatus = 8789,
    .configurePortIO = 8696,
    .zeroTcAuto = 0,
    .zeroTcOn = 0,
    .lowLevel = 0,
    .highLevel = 0,
    .tempSensor = 8638,
    .bias = 8639,
    .buffer = 8641,
    .lowLevelText = nullptr,
    .highLevelText = nullptr,
    .pinName = "P0.7",
    .initialStatus = "",
    .pinMdin = 0,
    .pinSkip = 8,
    .pinMask = 0x80,
    .caption = "Reference Control",
    .portIOAlone = true,
};

void AddTemplates(CResourceModule& module) { module.AddDialog(pages::ReferenceControlTemplate(kReference, kPreview)); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_HENNIK_VOLTAGE_REFERENCE,
     [](CDeviceView& view) { pages::RunReferenceControlCommand<CVoltageRefPropPage>(view, kVoltageRef, kPortIO); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CVoltageRefPropPage, CReferenceControlPage, kReference, kContext)

} // namespace hennik
