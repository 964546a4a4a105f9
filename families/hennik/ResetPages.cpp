#include "ResetPages.h"

#include "Context.h"
#include "HennikDocs.h"
#include "HennikView.h"
#include "SingleCrossbarSystem.h"

namespace hennik {

namespace {

// The single-crossbar reset pages on Hennik's dialogs; the comparator reset source holds RSTSRC
// alone. The control ids of these three dialogs are this module's own choice.
const pages::ResetSourcesBinding kResetSourcesBinding = [] {
    pages::ResetSourcesBinding b = pages::SingleCrossbarResetSources();
    b.dialogId = 8936;
    b.compReset = 9001;
    b.compStatus = 9002;
    b.configureComparator = 9003;
    b.vddReset = 9004;
    b.missingClock = 9005;
    b.usbReset = 9006;
    b.usbResetGroup = 9007;
    b.compRstsrc = 0;
    return b;
}();

// The monitor's 100 us wait after VDM0CN uses the loop variable the box declares; Reset also puts
// back the comparator reset source's RSTSRC (position 0).
const pages::SupplyFormBinding kVddMonitor = [] {
    pages::SupplyFormBinding b = pages::SingleCrossbarVddMonitor();
    b.dialogId = 8937;
    b.box = 9010;
    b.compResetReg = 0;
    return b;
}();

// REG0CN: the regulator off (bit 7), low power mode (bit 4) and the VBUS interrupt's polarity
// (bit 5).
constexpr pages::SupplyRadioPair kVbusPolarity[] = {
    {0xFFFF, "VBUS Interrupt Polarity", 9023, 9024, "VBUS Interrupt Active when VBUS is Low",
     "VBUS Interrupt Active when VBUS is High", 0x20},
};
const pages::SupplyFormBinding kVoltageRegulator = {.dialogId = 8935,
                                                    .caption = "Voltage Regulator",
                                                    .reg = 0,
                                                    .box = 9020,
                                                    .boxGroup = "Voltage Regulator",
                                                    .boxText = "Disable Voltage Regulator",
                                                    .boxMask = 0x80,
                                                    .off = 9021,
                                                    .on = 9022,
                                                    .radioGroup = "Regulator Mode",
                                                    .offText = "Normal Mode",
                                                    .onText = "Low Power Mode",
                                                    .radioMask = 0x10,
                                                    .morePairs = kVbusPolarity};

// Both pages work on one reset sources copy; OK stores it and then the comparator reset source.
void RunResetSources(CDeviceView& view) {
    pages::RunResetSourcesWithMonitorCommand<CResetSourcesPropPage, CResetVDDMonPropPage>(view, kResetSources,
                                                                                          kComparator, kCompResetSource);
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
    {Registry(), ID_HENNIK_RESET_SOURCES, &RunResetSources},
    {Registry(), ID_HENNIK_VOLTAGE_REGULATOR, &RunVoltageRegulator},
    {Registry(), &pages::ImportedResetSourcesRule<kResetSourcesBinding, kResetSources, kCompResetSource>},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)
IMPLEMENT_FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage, kVddMonitor, kContext)
IMPLEMENT_FAMILY_CLASS(CVoltageRegPropPage, CSupplyFormPage, kVoltageRegulator, kContext)

} // namespace hennik
