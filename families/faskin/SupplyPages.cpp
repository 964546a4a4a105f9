#include "SupplyPages.h"

#include "Context.h"
#include "FaskinDocs.h"
#include "FaskinView.h"
#include "Layout.h"
#include "PeripheralCommand.h"
#include "SheetCommon.h"

namespace faskin {

using pages::CBoundPage;

namespace {

const pages::VoltageReferenceBinding kVoltageReference = {
    .dialogId = 17556,
    .referenceSelect = 17143,
    .referenceStatus = 17418,
    .groundPin = 17296,
    .agndPin = 17298,
    .agndStatus = 17421,
    .tempSensor = 17290,
    .configurePortIO = 17348,
    .p0skip = 14,
    .referenceItems = {"P0.0/VREF", "VDD", "1.8 V", "1.65 V"},
    .vddSelected = "Selected: VDD Pin as ADC0 Voltage Reference",
};

constexpr UINT kRegulatorDialog = 17102;
constexpr int kReg0cn = 0;

// Each pair: the radio for the bit clear, the one for the bit set, the bit.
struct RegulatorPair {
    UINT off, on;
    BYTE mask;
    const char* offText;
    const char* onText;
};
constexpr RegulatorPair kPairs[] = {
    {17104, 17106, 0x80, "Voltage Regulator Active", "Voltage Regulator Shut Down"},
    {17032, 17034, 0x40, "Voltage Regulator Normal Mode", "Voltage Regulator Bypass Mode"},
};

void RunVoltageReference(CDeviceView& view) {
    CPeripheralCommand command(view, "Voltage Reference");
    CVoltageReferencePropPage page;
    page.periph = command.Copy(kVoltageRef);
    page.portIOPeriph = command.Copy(kPortIO);
    command.AddPage(&page);
    command.Run({kVoltageRef});
}

void RunVoltageRegulator(CDeviceView& view) {
    CPeripheralCommand command(view, "Voltage Regulator");
    CVoltageRegPropPage page;
    page.periph = command.Copy(kVoltageReg);
    command.AddPage(&page);
    command.Run({kVoltageReg});
}

DlgTemplate RegulatorTemplate() {
    using namespace dlg;
    using namespace pages::layout;
    std::vector<DlgItem> items;
    int y = 10;
    for (const RegulatorPair& p : kPairs) {
        items.push_back(At(Radio(p.off, p.offText, RadioStyle(true)), 15, y, 160, kRowCy));
        items.push_back(At(Radio(p.on, p.onText, RadioStyle(false)), 15, y + kPitch, 160, kRowCy));
        y += 2 * kPitch + 8;
    }
    return Page(kRegulatorDialog, "Voltage Regulator", 240, 120, std::move(items), kPreview, y);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::VoltageReferenceTemplate(kVoltageReference, kPreview));
    module.AddDialog(RegulatorTemplate());
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_FASKIN_VOLTAGE_REFERENCE, &RunVoltageReference},
    {Registry(), ID_FASKIN_VOLTAGE_REGULATOR, &RunVoltageRegulator},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CVoltageReferencePropPage, CVoltageReferencePage, kVoltageReference, kContext)

IMPLEMENT_DYNCREATE(CVoltageRegPropPage, CBoundPage)

CVoltageRegPropPage::CVoltageRegPropPage() : CBoundPage(kRegulatorDialog, kContext) {
    for (const RegulatorPair& p : kPairs)
        for (bool set : {false, true})
            OnClicked(set ? p.on : p.off, [this, &p, set] {
                SetRegBits(set, kReg0cn, p.mask);
                RefreshPreview();
            });
    OnClicked(pages::kResetCommand, [this] {
        if (!ConfirmReset()) return;
        if (Reg* r = RegAt(kReg0cn)) r->value = r->resetValue;
        UpdateControls();
        RefreshPreview();
    });
}

void CVoltageRegPropPage::UpdateControls() {
    for (const RegulatorPair& p : kPairs)
        CheckRadioButton(int(p.off), int(p.on), int(TestRegBits(kReg0cn, p.mask) ? p.on : p.off));
}

} // namespace faskin
