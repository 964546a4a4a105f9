/*
 * Sets up the voltage reference page on the shared reference control engine, with one table for
 * both the dialog template and the page. The page can be opened from the menu, on a copy taken
 * from the view, or from another page, on a copy the caller owns.
 */
#include "ReferencePages.h"

#include "BelvorDocs.h"
#include "BelvorView.h"
#include "Context.h"

namespace belvor {

namespace {

using pages::CReferenceControlPage;

// These replace the default "VREFA Pin" on the same two controls: 2415 belongs to ADC0's group and
// 2413 to ADC1's.
const pages::ItemText kPinNames[] = {{2415, "VREF0 Pin"}, {2413, "VREF1 Pin"}};
// The predicate is the one that decides on the port 4 to 7 output page, so changing it affects
// both.
const pages::PartVariant kVariants[] = {{HasPortOutputPage, {}, kPinNames}};

// Bit 4 picks ADC0's reference, bit 3 ADC1's; Belvor01 and Belvor03 name their two pins.
const pages::ReferenceControlBinding kRef0 = {
    .dialogId = 2042,
    .vrefPin = 2413,
    .vdd = 2414,
    .pinStatus = 0,
    .configurePortIO = 0,
    .zeroTcAuto = 0,
    .zeroTcOn = 0,
    .lowLevel = 2415,
    .highLevel = 2416,
    .tempSensor = 2180,
    .bias = 2181,
    .buffer = 2183,
    .lowLevelText = "VREFA Pin",
    .highLevelText = "DAC0 Output",
    .pinName = nullptr,
    .initialStatus = nullptr,
    .ref0cn = 0,
    .caption = "Reference Control 0",
    .selectGroup = "ADC1 Voltage Reference",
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
    // The page needs its copy before it is added and run, and the id copied here must be the one
    // given to Run.
    page.periph = command.Copy(kVoltageRef);
    command.AddPage(&page);
    command.Run({kVoltageRef});
}

void AddTemplates(CResourceModule& module) { module.AddDialog(pages::ReferenceControlTemplate(kRef0, kPreview)); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_BELVOR_VOLTAGE_REFERENCE, &RunVoltageReference},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CVoltageRef0PropPage, CReferenceControlPage, kRef0, kContext)

INT_PTR RunReferenceSheet(Periph* reference) {
    CVoltageRef0PropPage page;
    return pages::RunReferenceControlSheet(page, reference, nullptr, kVoltageRef);
}

} // namespace belvor
