/*
 * Fills in the shared reset, supply monitor and voltage reference page engines with Marrek's
 * control ids, texts and register positions. Each binding feeds both a dialog template and the
 * page class tied to it near the end, so a control id edited in the binding reaches both. Menu
 * commands, templates and the two reset source rules are handed to the registry while the file's
 * static objects are constructed. Another page can also open the voltage reference sheet directly
 * on its own records.
 */
#include "SystemPages.h"

#include "Context.h"
#include "MarrekDocs.h"
#include "MarrekView.h"
#include "SingleCrossbarSystem.h"

namespace marrek {

namespace {

// The single-crossbar reset pages with Marrek's ids on a 221x151 dialog; the monitor is on a page
// of its own.
const pages::ResetSourcesBinding kResetSourcesBinding = [] {
    // Fields not assigned here keep the value of the shared record, so the two USB ids have to be
    // cleared to 0 explicitly; leaving them out would keep whatever the shared record holds.
    pages::ResetSourcesBinding b = pages::SingleCrossbarResetSources();
    b.dialogId = 24840;
    b.cy = 151;
    b.compReset = 24960;
    b.compStatus = 25001;
    b.configureComparator = 25000;
    b.vddReset = 24963;
    b.missingClock = 24962;
    b.usbReset = 0;
    b.usbResetGroup = 0;
    return b;
}();

// The monitor's wait after VDM0CN uses the loop variable the box declares.
const pages::SupplyFormBinding kVddMonitor = [] {
    pages::SupplyFormBinding b = pages::SingleCrossbarVddMonitor();
    b.dialogId = 24842;
    b.box = 24964;
    b.cy = 151;
    return b;
}();

// REF0CN: each reference radio writes the whole register, the VREF pin P0.0 (P0MDIN 0, P0SKIP 6)
// goes with the external and the internal references; bias generator bit 1, sensor bit 2.
constexpr pages::ReferenceChoice kReferences[] = {
    {25344, "External VREF", 0x00, 0x00, true},
    {25345, "Internal 2.4V VREF", 0x01, 0x01, true},
    {25346, "Internal 1.2V VREF", 0x81, 0x81, true},
    {25347, "VDD", 0x08, 0x08, false},
    {25348, "1.8V Internal Regulator", 0x10, 0x10, false},
};

// pinMdin 0 and pinSkip 6 are register positions in the port I/O record, and pinMask 0x01 picks
// bit 0 in them: together they mean P0.0. Moving VREF to another pin means changing these along
// with pinName and initialStatus, which spell the pin out as text.
const pages::ReferenceControlBinding kReference = {
    .dialogId = 24838,
    .vrefPin = 0,
    .vdd = 0,
    .pinStatus = 25035,
    .configurePortIO = 25003,
    .zeroTcAuto = 0,
    .zeroTcOn = 0,
    .lowLevel = 0,
    .highLevel = 0,
    .tempSensor = 24958,
    .bias = 24959,
    .buffer = 0,
    .lowLevelText = nullptr,
    .highLevelText = nullptr,
    .pinName = "P0.0",
    .initialStatus = "P0.0 is NOT Skipped For VREF, NOT Configured Properly",
    .pinMdin = 0,
    .pinSkip = 6,
    .pinMask = 0x01,
    .caption = "Reference Control",
    .selectGroup = "Voltage Reference Select",
    .sensorGroup = "ADC Temperature Sensor",
    .tempSensorText = "Enable ADC Temperature Sensor",
    .choices = kReferences,
    .biasGroup = "Internal Analog Bias Generator",
    .cx = 242,
    .cy = 217,
};

void RunResetSources(CDeviceView& view) {
    pages::RunResetSourcesWithMonitorCommand<CResetSourcesPropPage, CResetVDDMonPropPage>(view, kResetSources, kComparator,
                                                                                          kCompResetSource);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ResetSourcesTemplate(kResetSourcesBinding, kPreview));
    module.AddDialog(pages::SupplyFormTemplate(kVddMonitor, kPreview));
    module.AddDialog(pages::ReferenceControlTemplate(kReference, kPreview));
}

// Nothing here reads the array: constructing its entries is what registers them. It stands below
// the bindings because objects of one file are initialized in order of definition. The two rules
// take kResetSourcesBinding as a template argument, so it must stay a named object with static
// storage.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_MARREK_RESET_SOURCES, &RunResetSources},
    {Registry(), ID_MARREK_VOLTAGE_REFERENCE,
     [](CDeviceView& view) { pages::RunReferenceControlCommand<CVoltageRefPropPage>(view, kVoltageRef, kPortIO); }},
    {Registry(), &pages::ImportedResetSourcesRule<kResetSourcesBinding, kResetSources, kCompResetSource>},
    {Registry(), pages::OpenedResetSourcesRule<kResetSourcesBinding, kCompResetSource>},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)

IMPLEMENT_FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage, kVddMonitor, kContext)

IMPLEMENT_FAMILY_CLASS(CVoltageRefPropPage, CReferenceControlPage, kReference, kContext)

INT_PTR RunNestedVoltageReference(Periph* reference, Periph* portIO) {
    // The page is a local object, so the sheet must be finished when this returns; its result goes
    // to the caller unchanged.
    CVoltageRefPropPage page;
    return pages::RunReferenceControlSheet(page, reference, portIO, kVoltageRef);
}

} // namespace marrek
