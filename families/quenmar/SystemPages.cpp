/*
 * Sets up the voltage reference, IDA0 and EMI0 pages through constant bindings that common page
 * engines read. Two predicates on the device id choose between a usual pin and an alternative one,
 * so one binding serves parts with different pin assignments. The registry connects the menu
 * commands to sheets on the matching records, and the templates are built from the same bindings
 * as the pages, which keeps their control ids in step.
 */
#include "SystemPages.h"

#include "Context.h"
#include "QuenmarDocs.h"
#include "QuenmarView.h"

namespace quenmar {

namespace {

// Port I/O positions of P0MDIN and P0SKIP.
constexpr int kP0mdin = 0, kP0skip = 9;

// Quenmar01 takes VREF on P0.3, the others on P0.0.
bool VrefOnP03(int deviceId) { return deviceId == 0x36; }

// REF0CN bit 3: the VREF pin (clear) or VDD (set); the other bits stay.
constexpr pages::ReferenceChoice kReferences[] = {
    {16536, "VREF", 0x00, 0x08, true},
    {16537, "VDD", 0x08, 0x08, false},
};

// The pin fields describe P0.0 and the alt fields P0.3; VrefOnP03 picks the set. Both use the
// P0MDIN and P0SKIP positions in the port record, so the mask makes the difference: 0x01 is bit 0,
// 0x08 is bit 3. There are two status controls as well, 16688 and 16690, and the one for the other
// pin is hidden. choiceMask has to equal the mask in kReferences: choosing VDD turns a REF0CN of
// 0x05 into 0x0D, and choosing VREF turns it back.
const pages::ReferenceControlBinding kReference = {
    .dialogId = 16828,
    .vrefPin = 16536,
    .vdd = 16537,
    .pinStatus = 16688,
    .configurePortIO = 16594,
    .zeroTcAuto = 0,
    .zeroTcOn = 0,
    .lowLevel = 0,
    .highLevel = 0,
    .tempSensor = 16538,
    .bias = 16539,
    .buffer = 0,
    .lowLevelText = nullptr,
    .highLevelText = nullptr,
    .pinName = "P0.0",
    .initialStatus = "P0.0 is NOT Skipped For VREF, NOT Configured Properly",
    .pinMdin = kP0mdin,
    .pinSkip = kP0skip,
    .pinMask = 0x01,
    .caption = "Voltage Reference",
    .altPinParts = VrefOnP03,
    .altPinName = "P0.3",
    .altPinMdin = kP0mdin,
    .altPinSkip = kP0skip,
    .altPinMask = 0x08,
    .selectGroup = "Voltage Reference Select",
    .sensorGroup = "Temperature Sensor",
    .tempSensorText = "Enable Temperature Sensor",
    .choices = kReferences,
    .biasGroup = "Internal Analog Bias Generator",
    .cx = 242,
    .cy = 190,
    .choiceMask = 0x08,
    .altPinStatus = 16690,
    .altInitialStatus = "P0.3 is NOT Skipped For VREF, NOT Configured Properly",
};

// The IDA0 output is P0.4 on Quenmar01 and 04 to 06, P0.1 on the others; only its skip bit counts.
bool IdaOnP04(int deviceId) { return deviceId == 0x36 || (deviceId >= 0x39 && deviceId <= 0x3B); }

const pages::IdaBinding kIda0 = {.dialogId = 16257,
                                 .name = "IDA0",
                                 .position = 0,
                                 .enable = 16271,
                                 .currentFirst = 16268,
                                 .updateFirst = 16260,
                                 .pinStatus = 16272,
                                 .configurePortIO = 16594,
                                 .updateLabel = "DAC output updates on:",
                                 .pin = "P0.1",
                                 .statusReg = kP0skip,
                                 .statusMask = 0x02,
                                 .altPinParts = IdaOnP04,
                                 .altPin = "P0.4",
                                 .altStatusMask = 0x10};

// The record's prefix selects EMI0_PAGE once; no crossbar status, no port pins box.
const pages::EmiBinding kEmi = {.dialogId = 16236,
                                .caption = "EMI0",
                                .modeGroup = "EMI Mode",
                                .modeFirst = 16404,
                                .aleWidth = 16239,
                                .addressSetup = 16240,
                                .wrRdWidth = 16241,
                                .addressHold = 16242,
                                .setupLabel = "EMI Address Setup Time:",
                                .holdLabel = "EMI Address Hold Time:",
                                .holdClock = "SYCLK",
                                .cx = 296,
                                .cy = 250,
                                .multiplexed = 16237,
                                .nonMultiplexed = 16238,
                                .multiplexSetsBitOnly = true,
                                .multiplexCaption = "EMI Multiplex Mode"};

// The templates come from the very bindings the pages use, so an id changed in a binding changes
// in the dialog and in its page together.
void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ReferenceControlTemplate(kReference, kPreview));
    module.AddDialog(pages::IdaTemplate(kIda0, kPreview));
    module.AddDialog(pages::EmiTemplate(kEmi, kPreview));
}

// The reference command also names kPortIO, because the state of the VREF pin is held in P0MDIN
// and P0SKIP and not in REF0CN.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_QUENMAR_VOLTAGE_REFERENCE,
     [](CDeviceView& view) { pages::RunReferenceControlCommand<CVoltageRefPropPage>(view, kVoltageRef, kPortIO); }},
    {Registry(), ID_QUENMAR_DAC, [](CDeviceView& view) { pages::RunIdaSheetOf<CIda0PropPage>(view, kDAC, "DAC"); }},
    {Registry(), ID_QUENMAR_EMI,
     [](CDeviceView& view) {
         // The EMI runner takes a page object instead of a page type. Building it here gives each
         // command a new page that lives until the sheet returns.
         CEmi0PropPage page;
         pages::RunEmiSheet(view, page, kEMI, "EMI");
     }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CVoltageRefPropPage, CReferenceControlPage, kReference, kContext)

IMPLEMENT_FAMILY_CLASS(CIda0PropPage, CIdaPage, kIda0, kContext)

IMPLEMENT_FAMILY_CLASS(CEmi0PropPage, CEmiPage, kEmi, kContext)

} // namespace quenmar
