#include "SystemPages.h"

#include "Context.h"
#include "KovrinDocs.h"
#include "KovrinView.h"
#include "SingleCrossbarSystem.h"

namespace kovrin {

namespace {

// The missing clock detector, the VDD monitor as a reset source and the USB resets on RSTSRC;
// no comparator reset.
constexpr pages::ResetSourcesBinding kResetSourcesBinding = {.dialogId = 3758,
                                                             .cx = 221,
                                                             .cy = 215,
                                                             .compReset = 0,
                                                             .compStatus = 0,
                                                             .configureComparator = 0,
                                                             .vddMonitor = 0,
                                                             .vddReset = 3755,
                                                             .missingClock = 3754,
                                                             .usbReset = 3757};

// The monitor's page with its box under the id of the page it is (VDM0CN bit 7; RSTSRC bit 1
// cleared with it); Reset returns VDM0CN and RSTSRC.
constexpr pages::SupplyFormBinding kVddMonitor = [] {
    pages::SupplyFormBinding b = pages::SingleCrossbarVddMonitor();
    b.dialogId = 3759;
    b.compResetReg = -1;
    return b;
}();

constexpr pages::SupplyRadioPair kVbusPolarity[] = {
    {0xFFFF, "VBUS Interrupt Polarity", 11431, 11432, "VBUS Interrupt Active when VBUS is Low",
     "VBUS Interrupt Active when VBUS is High", 0x20},
};

// The USB form of the page, under its own control ids.
constexpr pages::SupplyFormBinding kVoltageRegulator = {.dialogId = 3753,
                                                        .caption = "Voltage Regulator",
                                                        .reg = 0,
                                                        .box = 11433,
                                                        .boxGroup = "Voltage Regulator",
                                                        .boxText = "Disable Voltage Regulator",
                                                        .boxMask = 0x80,
                                                        .off = 11429,
                                                        .on = 11430,
                                                        .radioGroup = "Regulator Mode",
                                                        .offText = "Normal Mode",
                                                        .onText = "Low Power Mode",
                                                        .radioMask = 0x10,
                                                        .morePairs = kVbusPolarity};

// Both reset pages on one copy of the reset sources; OK stores it alone.
void RunResetSources(CDeviceView& view) {
    CPeripheralCommand command(view, "Reset Sources");
    CResetSourcesPropPage sources;
    CResetVDDMonPropPage monitor;
    sources.periph = monitor.periph = command.Copy(kResetSources);
    command.AddPage(&sources);
    command.AddPage(&monitor);
    command.Run({kResetSources});
}

void RunVoltageRegulator(CDeviceView& view) {
    pages::RunSupplyFormCommand<CVoltageRegPropPage>(view, "Voltage Regulator", kVoltageReg);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::ResetSourcesTemplate(kResetSourcesBinding, kPreview));
    module.AddDialog(pages::SupplyFormTemplate(kVddMonitor, kPreview));
    module.AddDialog(pages::SupplyFormTemplate(kVoltageRegulator, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_KOVRIN_RESET_SOURCES, &RunResetSources},
    {Registry(), ID_KOVRIN_VOLTAGE_REGULATOR, &RunVoltageRegulator},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)
IMPLEMENT_FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage, kVddMonitor, kContext)
IMPLEMENT_FAMILY_CLASS(CVoltageRegPropPage, CSupplyFormPage, kVoltageRegulator, kContext)

} // namespace kovrin
