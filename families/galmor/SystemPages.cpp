#include "SystemPages.h"

#include "Context.h"
#include "GalmorDocs.h"
#include "GalmorView.h"
#include "PrefetchPage.h"
#include "SingleCrossbarSystem.h"

namespace galmor {

namespace {

const pages::SupplyFormBinding kPrefetchForm = pages::PrefetchForm(22680, 22907, 22905, 22906);

// No comparator group: the VDD monitor reset, the missing clock detector and the USB resets; OK
// clears the first register of the comparator reset-source record.
constexpr pages::ResetSourcesBinding ResetSources() {
    pages::ResetSourcesBinding b = pages::SingleCrossbarResetSources();
    b.dialogId = 22704;
    b.cy = 156;
    b.compReset = 0;
    b.compStatus = 0;
    b.configureComparator = 0;
    b.vddReset = 22777;
    b.missingClock = 22775;
    b.usbReset = 22780;
    b.usbResetGroup = 0;
    b.okClearsCompResetFirst = true;
    return b;
}
const pages::ResetSourcesBinding kResetSourcesBinding = ResetSources();

constexpr pages::SupplyFormBinding VddMonitor() {
    pages::SupplyFormBinding b = pages::SingleCrossbarVddMonitor();
    b.dialogId = 22706;
    b.box = 22779;
    return b;
}
const pages::SupplyFormBinding kVddMonitor = VddMonitor();

const pages::SupplyFormBinding kVoltageRegulator = {.dialogId = 22702,
                                                    .caption = "Voltage Regulator",
                                                    .reg = 0,
                                                    .box = 22898,
                                                    .boxGroup = "Voltage Regulator",
                                                    .boxText = "Disable Voltage Regulator",
                                                    .boxMask = 0x80,
                                                    .off = 22894,
                                                    .on = 22895,
                                                    .radioGroup = "Regulator Mode",
                                                    .offText = "Normal Mode",
                                                    .onText = "Low Power Mode",
                                                    .radioMask = 0x10};

// The four timing lists and the two multiplex radios have ids of their own.
constexpr pages::EmiBinding Emi() {
    pages::EmiBinding b = pages::SingleCrossbarEmi(22696, 22626, 22720, 22716);
    b.addressSetup = 22722;
    b.wrRdWidth = 22724;
    b.addressHold = 22726;
    b.nonMultiplexed = 22718;
    return b;
}
const pages::EmiBinding kEmi = Emi();

void RunResetSources(CDeviceView& view) {
    pages::RunResetSourcesWithMonitorCommand<CResetSourcesPropPage, CResetVDDMonPropPage>(view, kResetSources, -1,
                                                                                           kCompResetSource);
}

void RunEmi(CDeviceView& view) {
    CEmi0PropPage page;
    pages::RunEmiSheet(view, page, kEMI, "EMI");
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SupplyFormTemplate(kPrefetchForm, kPreview));
    module.AddDialog(pages::ResetSourcesTemplate(kResetSourcesBinding, kPreview));
    module.AddDialog(pages::SupplyFormTemplate(kVddMonitor, kPreview));
    module.AddDialog(pages::SupplyFormTemplate(kVoltageRegulator, kPreview));
    module.AddDialog(pages::EmiTemplate(kEmi, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_GALMOR_RESET_SOURCES, &RunResetSources},
    {Registry(), ID_GALMOR_VOLTAGE_REGULATOR,
     [](CDeviceView& view) { pages::RunSupplyFormCommand<CVoltageRegPropPage>(view, "Voltage Regulator", kVoltageReg); }},
    // On no menu: the handlers exist and open their sheets.
    {Registry(), ID_GALMOR_PREFETCH,
     [](CDeviceView& view) { pages::RunSupplyFormCommand<CPrefetchPropPage>(view, "Prefetch Engine", kPrefetch); }},
    {Registry(), ID_GALMOR_EMI, &RunEmi},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPrefetchPropPage, CSupplyFormPage, kPrefetchForm, kContext)
IMPLEMENT_FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage, kResetSourcesBinding, kContext)
IMPLEMENT_FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage, kVddMonitor, kContext)
IMPLEMENT_FAMILY_CLASS(CVoltageRegPropPage, CSupplyFormPage, kVoltageRegulator, kContext)
IMPLEMENT_FAMILY_CLASS(CEmi0PropPage, CEmiPage, kEmi, kContext)

} // namespace galmor
