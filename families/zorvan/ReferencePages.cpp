#include "ReferencePages.h"

#include "Context.h"
#include "ZorvanDocs.h"
#include "ZorvanView.h"

namespace zorvan {

namespace {

using pages::CReferenceControlPage;

// REF0CN: bias generator bit 1, reference buffer bit 0, temperature sensor bit 2; no select.
const pages::ReferenceControlBinding kRef0 = {
    .dialogId = 6053,
    .vrefPin = 0,
    .vdd = 0,
    .pinStatus = 0,
    .configurePortIO = 0,
    .zeroTcAuto = 0,
    .zeroTcOn = 0,
    .lowLevel = 0,
    .highLevel = 0,
    .tempSensor = 6154,
    .bias = 6155,
    .buffer = 6157,
    .lowLevelText = nullptr,
    .highLevelText = nullptr,
    .pinName = nullptr,
    .initialStatus = nullptr,
    .ref0cn = 0,
    .caption = "Reference Control 0",
    .sensorGroup = "Temperature Sensor",
    .biasGroup = "Internal Analog Bias Generator",
    .bufferGroup = "Internal Reference Buffer",
};

void AddTemplates(CResourceModule& module) { module.AddDialog(pages::ReferenceControlTemplate(kRef0, kPreview)); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ZORVAN_VOLTAGE_REFERENCE,
     [](CDeviceView& view) { pages::RunReferenceControlCommand<CVoltageRef0PropPage>(view, kVoltageRef, kPortIO); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CVoltageRef0PropPage, CReferenceControlPage, kRef0, kContext)

INT_PTR RunReferenceSheet(Periph* reference) {
    CVoltageRef0PropPage page;
    return pages::RunReferenceControlSheet(page, reference, nullptr, kVoltageRef);
}

} // namespace zorvan
