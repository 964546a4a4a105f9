/*
 * Sets up the voltage reference page from one binding table and offers two ways in: the family
 * command, which works on the document's records, and RunReferenceControl, which works on the
 * records its caller passes. Both show the same page class, so a change to the table affects both.
 */
#include "ReferencePages.h"

#include "Context.h"
#include "HelvikDocs.h"
#include "HelvikView.h"

namespace helvik {

using pages::CReferenceControlPage;

namespace {

// The controls keep the Dunmar ids; the dialog, records and preview box are the family's.
const pages::ReferenceControlBinding kReferenceControl = {
    .dialogId = 14204,
    .vrefPin = 19188,
    .vdd = 19189,
    .pinStatus = 19202,
    .configurePortIO = 19110,
    .zeroTcAuto = 19193,
    .zeroTcOn = 19194,
    .lowLevel = 19198,
    .highLevel = 19199,
    .tempSensor = 19190,
    .bias = 19191,
    .buffer = 19196,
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
    {Registry(), ID_HELVIK_VOLTAGE_REFERENCE, &RunVoltageReference},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CVoltageRefPropPage, CReferenceControlPage, kReferenceControl, kContext)

INT_PTR RunReferenceControl(Periph* reference, Periph* portIO) {
    CVoltageRefPropPage page;
    return pages::RunReferenceControlSheet(page, reference, portIO, kVoltageRef);
}

} // namespace helvik
