#include "ReferencePages.h"

#include "Context.h"
#include "VantorDocs.h"
#include "VantorView.h"

namespace vantor {

using pages::CReferenceControlPage;
using pages::CSupplyFormPage;

namespace {

// VREF (bit 3 clear) enters on P0.0: P0MDIN at 0, P0SKIP at 8; the temperature sensor and the
// internal regulator as the reference (bit 4), which greys the select while it is checked; no
// bias generator or buffer. "Configure Port I/O" opens the crossbar page alone.
const pages::ReferenceControlBinding kReference = {
    .dialogId = 9929,
    .vrefPin = 9925,
    .vdd = 9926,
    .pinStatus = 9928,
    .configurePortIO = 9781,
    .zeroTcAuto = 0,
    .zeroTcOn = 0,
    .lowLevel = 0,
    .highLevel = 0,
    .tempSensor = 9927,
    .bias = 0,
    .buffer = 0,
    .lowLevelText = nullptr,
    .highLevelText = nullptr,
    .pinName = "P0.0",
    .initialStatus = "",
    .pinMdin = 0,
    .pinSkip = 8,
    .pinMask = 0x01,
    .regulatorRef = 9930,
    .caption = "Reference Control",
    .regulatorRefText = "Internal Regulator",
    .regulatorGreysSelect = true,
    .portIOAlone = true,
};

// REG0CN: STOP mode (bit 7), bypass (bit 6, with its warning) and the OTP power controller's
// low-power mode (bit 0); no box.
constexpr pages::SupplyRadioPair kRegulatorPairs[] = {
    {0xFFFF, "Bypass Internal Regulator", 9933, 9934, "Regulator operates in Normal mode",
     "Regulator operates in Bypass mode", 0x40, pages::kBypassWarning, "IMPORTANT WARNING"},
    {0xFFFF, "OTP Power Controller", 9936, 9937, "Regulator operates in Normal mode",
     "Regulator operates in Low Power mode", 0x01},
};

const pages::SupplyFormBinding kRegulator = {.dialogId = 9935,
                                             .caption = "Voltage Regulator",
                                             .reg = 0,
                                             .box = 0,
                                             .boxGroup = nullptr,
                                             .boxText = nullptr,
                                             .boxMask = 0,
                                             .off = 9931,
                                             .on = 9932,
                                             .radioGroup = "STOP Mode",
                                             .offText = "Regulator is active in STOP mode",
                                             .onText = "Regulator is shut down in STOP mode",
                                             .radioMask = 0x80,
                                             .morePairs = kRegulatorPairs};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ReferenceControlTemplate(kReference, kPreview));
    module.AddDialog(pages::SupplyFormTemplate(kRegulator, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_VANTOR_VOLTAGE_REFERENCE,
     [](CDeviceView& view) { pages::RunReferenceControlCommand<CVoltageRefPropPage>(view, kVoltageRef, kPortIO); }},
    {Registry(), ID_VANTOR_VOLTAGE_REGULATOR,
     [](CDeviceView& view) { pages::RunSupplyFormCommand<CVoltageRegPropPage>(view, "Voltage Regulator", kVoltageReg); }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CVoltageRefPropPage, CReferenceControlPage, kReference, kContext)

IMPLEMENT_FAMILY_CLASS(CVoltageRegPropPage, CSupplyFormPage, kRegulator, kContext)

} // namespace vantor
