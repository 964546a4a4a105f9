#include "AnalogPages.h"

#include "CalvetDocs.h"
#include "CalvetView.h"
#include "Context.h"
#include "Layout.h"
#include "PeripheralCommand.h"
#include "SheetCommon.h"

namespace calvet {

using pages::CBoundPage;
using pages::CVoltageReferencePage;

namespace {

constexpr int kConfigurePortIO = 20023;

const pages::VoltageReferenceBinding kVoltageReference = {
    .dialogId = 20231,
    .referenceSelect = 19818,
    .referenceStatus = 20093,
    .groundPin = 19971,
    .agndPin = 19973,
    .agndStatus = 20096,
    .tempSensor = 19965,
    .configurePortIO = kConfigurePortIO,
    .referenceItems = {"P0.0/VREF", "VDD", "1.8 V", "1.65 V"},
    .vddSelected = "Selected: VDD Pin as ADC0 Voltage Reference",
};

constexpr UINT kRegulatorDialog = 19777, kRegulatorActive = 19779, kRegulatorShutDown = 19781;
constexpr int kReg0cn = 0;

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
    std::vector<DlgItem> items = {
        At(Radio(kRegulatorActive, "Voltage Regulator Active", RadioStyle(true)), 15, 10, 140, kRowCy),
        At(Radio(kRegulatorShutDown, "Voltage Regulator Shut Down", RadioStyle(false)), 15, 10 + kPitch, 140, kRowCy)};
    return Page(kRegulatorDialog, "Voltage Regulator", 240, 100, std::move(items), kPreview, 40);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::VoltageReferenceTemplate(kVoltageReference, kPreview));
    module.AddDialog(RegulatorTemplate());
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_CALVET_VOLTAGE_REFERENCE, &RunVoltageReference},
    {Registry(), ID_CALVET_VOLTAGE_REGULATOR, &RunVoltageRegulator},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CVoltageReferencePropPage, CVoltageReferencePage, kVoltageReference, kContext)

IMPLEMENT_DYNCREATE(CVoltageRegPropPage, CBoundPage)

CVoltageRegPropPage::CVoltageRegPropPage() : CBoundPage(kRegulatorDialog, kContext) {
    OnClicked(kRegulatorActive, [this] {
        SetRegBits(FALSE, kReg0cn, 0x80);
        RefreshPreview();
    });
    OnClicked(kRegulatorShutDown, [this] {
        SetRegBits(TRUE, kReg0cn, 0x80);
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
    CheckRadioButton(kRegulatorActive, kRegulatorShutDown,
                     TestRegBits(kReg0cn, 0x80) ? kRegulatorShutDown : kRegulatorActive);
}

} // namespace calvet
