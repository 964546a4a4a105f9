/*
 * Ties the shared reference control page to this family through one constant table, kRef0, which
 * both the dialog template and the page class read. The page opens in two ways: as the menu
 * command, on a record taken from the view, or through RunReferenceSheet, on a record the caller
 * passes in. Parts that name their pins differently keep the same dialog and get other texts from
 * a variant.
 */
#include "ReferencePages.h"

#include "Context.h"
#include "ParvikDocs.h"
#include "ParvikView.h"

namespace parvik {

namespace {

using pages::CReferenceControlPage;

// Parvik01, 03, 05 and 07 name their reference pins.
bool NamedPins(int deviceId) { return deviceId == 64 || deviceId == 66 || deviceId == 68 || deviceId == 70; }

// The ids are kRef0's lowLevel and vrefPin; both read "VREFA Pin" by default, so a part outside
// the variant keeps that text.
const pages::ItemText kPinNames[] = {{5381, "VREF0 Pin"}, {5378, "VREF2 Pin"}};
// NamedPins picks the parts: device id 64 gets the new texts, 65 does not.
const pages::PartVariant kVariants[] = {{NamedPins, {}, kPinNames}};

// Bit 4 picks ADC0's reference, bit 3 ADC2's.
const pages::ReferenceControlBinding kRef0 = {
    .dialogId = 5550,
    .vrefPin = 5378,
    .vdd = 5379,
    .pinStatus = 0,
    .configurePortIO = 0,
    .zeroTcAuto = 0,
    .zeroTcOn = 0,
    .lowLevel = 5381,
    .highLevel = 5383,
    .tempSensor = 5109,
    .bias = 5110,
    .buffer = 5112,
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
    .vrefText = "VREFA Pin",
    .vddText = "AV+",
    .levelGroup = "ADC0 Voltage Reference",
};

void RunVoltageReference(CDeviceView& view) {
    CPeripheralCommand command(view, "Voltage Reference");
    CVoltageRef0PropPage page;
    page.periph = command.Copy(kVoltageRef);
    // The page is passed by address, so it has to outlive Run; its record is set first.
    command.AddPage(&page);
    command.Run({kVoltageRef});
}

void AddTemplates(CResourceModule& module) { module.AddDialog(pages::ReferenceControlTemplate(kRef0, kPreview)); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_PARVIK_VOLTAGE_REFERENCE, &RunVoltageReference},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CVoltageRef0PropPage, CReferenceControlPage, kRef0, kContext)

INT_PTR RunReferenceSheet(Periph* reference) {
    CVoltageRef0PropPage page;
    return pages::RunReferenceControlSheet(page, reference, nullptr, kVoltageRef);
}

} // namespace parvik
