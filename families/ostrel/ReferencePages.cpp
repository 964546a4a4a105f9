/*
 * Shows one reference control page, either as a menu command on a copy of the document's record or
 * as a sheet on a record handed in by another page. A single binding serves all parts, and two
 * tests on the device id adapt its pin names and its choices.
 */
#include "ReferencePages.h"

#include "Context.h"
#include "OstrelDocs.h"
#include "OstrelView.h"

namespace ostrel {

namespace {

using pages::CReferenceControlPage;

// Ostrel01, 03, 05 and 07 name their reference pins; only Ostrel01 to Ostrel04 can choose.
bool NamedPins(int deviceId) { return deviceId == 0x0D || deviceId == 0x0F || deviceId == 0x20 || deviceId == 0x22; }
// Independent of NamedPins: 0x20 passes both tests, 0x21 this one alone and 0x0D the other alone.
bool ChoosesReference(int deviceId) { return deviceId >= 0x20 && deviceId <= 0x23; }

// The ids are those of lowLevel and vrefPin in kRef0, whose default text "VREFA Pin" these names
// replace on the parts NamedPins accepts.
const pages::ItemText kPinNames[] = {{3480, "VREF0 Pin"}, {3478, "VREF2 Pin"}};
const pages::PartVariant kVariants[] = {{NamedPins, {}, kPinNames}};

// Bit 4 picks ADC0's reference, bit 3 ADC2's.
const pages::ReferenceControlBinding kRef0 = {
    .dialogId = 3039,
    .vrefPin = 3478,
    .vdd = 3479,
    .pinStatus = 0,
    .configurePortIO = 0,
    .zeroTcAuto = 0,
    .zeroTcOn = 0,
    .lowLevel = 3480,
    .highLevel = 3482,
    .tempSensor = 3161,
    .bias = 3162,
    .buffer = 3164,
    .lowLevelText = "VREFA Pin",
    .highLevelText = "DAC0 Output",
    .pinName = nullptr,
    .initialStatus = nullptr,
    .ref0cn = 0,
    .caption = "Reference Control 0",
    .selectGroup = "ADC2 Voltage Reference",
    .cx = 242,
    .cy = 179,
    .variants = kVariants,
    .selectGroupId = 3587,
    .vrefText = "VREFA Pin",
    .vddText = "AV+",
    .levelGroup = "ADC0 Voltage Reference",
    .selectsEnabled = ChoosesReference,
};

void RunVoltageReference(CDeviceView& view) {
    CPeripheralCommand command(view, "Voltage Reference");
    CVoltageRef0PropPage page;
    // The page needs its record before the command runs; it edits the copy, not the document's
    // record.
    page.periph = command.Copy(kVoltageRef);
    command.AddPage(&page);
    command.Run({kVoltageRef});
}

void AddTemplates(CResourceModule& module) { module.AddDialog(pages::ReferenceControlTemplate(kRef0, kPreview)); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_OSTREL_VOLTAGE_REFERENCE, &RunVoltageReference},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CVoltageRef0PropPage, CReferenceControlPage, kRef0, kContext)

INT_PTR RunReferenceSheet(Periph* reference) {
    // Here the page works on the caller's record, so no copy is made in this function.
    CVoltageRef0PropPage page;
    return pages::RunReferenceControlSheet(page, reference, nullptr, kVoltageRef);
}

} // namespace ostrel
