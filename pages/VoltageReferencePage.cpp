/*
 * Keeps the ADC reference controls, the REF0CN copy and the preview in step. The control handlers
 * write their own bits and then refresh what those bits affect, while UpdateControls runs the
 * other way, from the register to the controls. The status lines also draw on the port I/O record
 * behind portIOPeriph, so they are rebuilt after that record may have changed.
 * VoltageReferenceTemplate lays out the dialog from the same binding, so control ids and optional
 * groups agree with the page.
 */
#include "VoltageReferencePage.h"

#include "Layout.h"
#include "PinStatus.h"
#include "SheetCommon.h"

namespace pages {

IMPLEMENT_DYNAMIC(CVoltageReferencePage, CBoundPage)

CVoltageReferencePage::CVoltageReferencePage(const VoltageReferenceBinding& binding, const FamilyContext& context)
    : CBoundPage(binding.dialogId, context), b(binding) {
    // With nothing selected CB_GETCURSEL gives -1, and the register stays as it is. Otherwise the
    // list index goes into bits 4-3: index 2 becomes 0x10 under the mask 0x18, and the other bits
    // are kept.
    OnSelChanged(b.referenceSelect, [this] {
        const LRESULT index = SendDlgItemMessage(int(b.referenceSelect), CB_GETCURSEL);
        if (index < 0) return;
        SetRegField(b.ref0cn, 0x18, BYTE((index & 0x03) << 3));
        UpdatePinStatus();
        RefreshPreview();
    });
    OnClicked(b.precisionReference, [this] {
        SetRegBits(IsChecked(b.precisionReference), b.ref0cn, 0x01);
        UpdatePinStatus();
        RefreshPreview();
    });
    // The two ground radios share bit 0x20: this one clears it and the AGND one sets it.
    OnClicked(b.groundPin, [this] {
        SetRegBits(FALSE, b.ref0cn, 0x20);
        UpdatePinStatus();
        RefreshPreview();
    });
    OnClicked(b.agndPin, [this] {
        SetRegBits(TRUE, b.ref0cn, 0x20);
        UpdatePinStatus();
        RefreshPreview();
    });
    // No status line depends on bit 0x04, so the pin status is not rebuilt here.
    OnClicked(b.tempSensor, [this] {
        SetRegBits(IsChecked(b.tempSensor), b.ref0cn, 0x04);
        RefreshPreview();
    });
    // The port dialog can change the mode of P0.0 or P0.1, which the status lines quote, so they
    // are rebuilt when it returns.
    OnClicked(b.configurePortIO, [this] {
        ConfigurePortIO(portIOPeriph);
        UpdatePinStatus();
    });
    OnClicked(kResetCommand, [this] { OnResetDefaults(); });
}

// The legacy page prefix is settled on the peripheral before the base class accepts the page. A
// null legacyPaged leaves the prefix untouched.
void CVoltageReferencePage::OnOK() {
    if (b.legacyPaged) SetLegacyPrefix(periph, b.legacyPaged(DeviceId()));
    CPropertyPage::OnOK();
}

// A zero control id rules the group out for the whole dialog; after that the device decides, and a
// null hasPrecision accepts it.
bool CVoltageReferencePage::ShowsPrecision() const {
    return b.precisionReference != 0 && (!b.hasPrecision || b.hasPrecision(DeviceId()));
}

void CVoltageReferencePage::UpdateControls() {
    SetCheck(b.tempSensor, TestRegBits(b.ref0cn, 0x04));
    CheckRadioButton(int(b.groundPin), int(b.agndPin), TestRegBits(b.ref0cn, 0x20) ? int(b.agndPin) : int(b.groundPin));
    // The inverse of the list handler: 0x18 shifts down to index 3. It must come before
    // UpdatePinStatus, which reads the list's selection and not the register.
    SendDlgItemMessage(int(b.referenceSelect), CB_SETCURSEL, (GetRegValue(b.ref0cn) >> 3) & 0x03);
    const bool precision = ShowsPrecision();
    // Ids of 0 stand for controls the dialog does not have and are skipped.
    for (UINT id : {b.precisionGroup, b.precisionStatus, b.precisionReference})
        if (id) ShowItem(id, precision);
    if (precision) SetCheck(b.precisionReference, TestRegBits(b.ref0cn, 0x01));
    UpdatePinStatus();
}

void CVoltageReferencePage::UpdatePinStatus() {
    // Pin 0's mode is worked out once, because both the precision line and list entry 0 report on
    // the VREF pin.
    const CString vref = NamedPinStatus("P0.0", "VREF", GetPinMode(portIOPeriph, b.p0mdin, b.p0skip, 0));
    if (ShowsPrecision())
        SetDlgItemText(int(b.precisionStatus),
                       TestRegBits(b.ref0cn, 0x01) ? vref : CString("Internal Precision Voltage Reference is Disabled"));
    // Without a selection the value is -1, which falls to the default and leaves the old text
    // standing.
    switch (SendDlgItemMessage(int(b.referenceSelect), CB_GETCURSEL)) {
    case 0: SetDlgItemText(int(b.referenceStatus), vref); break;
    case 1: SetDlgItemText(int(b.referenceStatus), b.vddSelected); break;
    case 2:
        SetDlgItemText(int(b.referenceStatus),
                       "Selected: Internal 1.8V Digital Supply Voltage as ADC0 Voltage Reference");
        break;
    case 3:
        SetDlgItemText(int(b.referenceStatus),
                       "Selected: Internal 1.65V High Speed Volatage Reference as ADC0 Voltage Reference");
        break;
    default: break;
    }
    SetDlgItemText(int(b.agndStatus), TestRegBits(b.ref0cn, 0x20)
                                          ? NamedPinStatus("P0.1", "AGND", GetPinMode(portIOPeriph, b.p0mdin, b.p0skip, 1))
                                          : CString("The ADC Ground Reference is the GND Pin"));
}

void CVoltageReferencePage::OnResetDefaults() {
    if (!ConfirmReset()) return;
    // Just the reference register goes back to its reset value; the port I/O settings stay as the
    // user left them.
    if (Reg* r = RegAt(b.ref0cn)) r->value = r->resetValue;
    UpdateControls();
    RefreshPreview();
}

// Items use page coordinates, also inside a group, and y runs down the page. Each group's height
// is read back from the item just added, so the first group at 4 with height kTitle + 28 puts the
// next at kTitle + 35.
DlgTemplate VoltageReferenceTemplate(const VoltageReferenceBinding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    const int cx = 330, x = 7, gcx = cx - 14, i = x + 8, in = gcx - 16;
    std::vector<DlgItem> items;
    int y = 4;
    std::vector<CString> references(std::begin(b.referenceItems), std::end(b.referenceItems));
    items.push_back(At(Group("Voltage Reference Select",
                             {At(Combo(b.referenceSelect, references), i, y + kTitle, 80, 12),
                              At(Label("", b.referenceStatus), i, y + kTitle + 16, in, 8)}),
                       x, y, gcx, kTitle + 28));
    y += items.back().cy + 3;
    // Without the precision control y does not advance, so the groups below move up and leave no
    // gap.
    if (b.precisionReference) {
        items.push_back(At(Group("Internal Precision Reference",
                                 {At(Check(b.precisionReference, "Enable Internal 1.68V Precision Reference"), i, y + kTitle, in, kRowCy),
                                  At(Label("", b.precisionStatus), i, y + kTitle + 13, in, 8)},
                                 b.precisionGroup),
                           x, y, gcx, kTitle + 25));
        y += items.back().cy + 3;
    }
    items.push_back(At(Group("Analog Ground Reference",
                             {At(Radio(b.groundPin, "GND Pin", RadioStyle(true)), i, y + kTitle, 80, kRowCy),
                              At(Radio(b.agndPin, "P0.1 / AGND Pin", RadioStyle(false)), i + 90, y + kTitle, 100, kRowCy),
                              At(Label("", b.agndStatus), i, y + kTitle + 13, in, 8)}),
                       x, y, gcx, kTitle + 25));
    y += items.back().cy + 3;
    items.push_back(At(Group("Temperature Sensor", {At(Check(b.tempSensor, "Enable Temperature Sensor"), i, y + kTitle, in, kRowCy)}),
                       x, y, gcx, kTitle + 13));
    y += items.back().cy + 5;
    items.push_back(At(Push(b.configurePortIO, "Configure Port I/O"), x, y, 90, kButtonCy));
    // The preview follows the button, and the page ends 56 units below the preview's top.
    const int previewY = y + kButtonCy + 6;
    return Page(b.dialogId, "Voltage Reference", cx, previewY + 56, std::move(items), previewId, previewY);
}

} // namespace pages
