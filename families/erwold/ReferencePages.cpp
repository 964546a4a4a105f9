#include "ReferencePages.h"

#include "Context.h"
#include "ErwoldDocs.h"
#include "ErwoldView.h"

namespace erwold {

using pages::CReferenceControlPage;

namespace {

const pages::ReferenceControlBinding kReferenceControl = {
    .dialogId = 7488,
    .vrefPin = 7489,
    .vdd = 7490,
    .pinStatus = 7498,
    .configurePortIO = 7017,
    .zeroTcAuto = 7493,
    .zeroTcOn = 7495,
    .lowLevel = 7496,
    .highLevel = 7497,
    .tempSensor = 7491,
    .bias = 7492,
    .buffer = 7494,
    .lowLevelText = "1.5V",
    .highLevelText = "2.2V",
    .pinName = "P0.0",
    .initialStatus = "P0.0 is NOT Skipped For VREF, NOT Configured Properly",
};

void RunVoltageReference(CDeviceView& view) {
    pages::RunReferenceControlCommand<CVoltageRefPropPage>(view, kVoltageRef, kPortIO);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ReferenceControlTemplate(kReferenceControl, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ERWOLD_VOLTAGE_REFERENCE, &RunVoltageReference},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CVoltageRefPropPage, CReferenceControlPage, kReferenceControl, kContext)

INT_PTR RunReferenceControl(Periph* reference, Periph* portIO) {
    CVoltageRefPropPage page;
    return pages::RunReferenceControlSheet(page, reference, portIO, kVoltageRef);
}

} // namespace erwold
