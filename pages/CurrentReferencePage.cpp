/*
 * Edits a current reference through a property page and a small dialog that takes the current in
 * microamps. Click handlers change bits of the page's register copy and then refresh the preview;
 * UpdateControls goes the other way and sets the controls from the registers. The dialog works on
 * the same copy, so the page only has to reread it afterwards. RunCurrentReferenceSheet attaches
 * the copies before the sheet runs, and the templates at the end build both windows from the ids
 * in the binding.
 */
#include "CurrentReferencePage.h"

#include "Host.h"
#include "Layout.h"
#include "PeripheralCommand.h"
#include "PinStatus.h"
#include "SheetCommon.h"

namespace pages {

// The low six bits count steps of 1 microamp, or of 8 when bit 0x40 is set: 0x05 gives 5, 0x45
// gives 40. The largest results are 63 and 504.
int ReferenceCurrent(BYTE iref0cn) { return (iref0cn & 0x3F) * ((iref0cn & 0x40) ? 8 : 1); }

// Inverse of ReferenceCurrent for the chosen range. In the high range 40 gives 5, while 44 (not a
// multiple of 8) and 512 (above 504) give -1. A result of 0 or more fits the six-bit field, and 0
// itself is valid, so callers must test for a negative value.
int ReferenceCurrentValue(UINT microAmps, bool highCurrent) {
    const UINT step = highCurrent ? 8 : 1;
    if (microAmps > 63 * step || microAmps % step != 0) return -1;
    return int(microAmps / step);
}

IMPLEMENT_DYNAMIC(CCurrentReferencePage, CBoundPage)

CCurrentReferencePage::CCurrentReferencePage(const CurrentReferenceBinding& binding, const FamilyContext& context)
    : CBoundPage(binding.dialogId, context), b(binding) {
    OnClicked(b.source, [this] {
        SetRegBits(FALSE, b.iref0cn, 0x80);
        RefreshPreview();
    });
    OnClicked(b.sink, [this] {
        SetRegBits(TRUE, b.iref0cn, 0x80);
        RefreshPreview();
    });
    // Changing the range keeps the six data bits, so the same value means another current: 0x05
    // goes from 5 to 40 microamps. The current display must be redrawn, but the hex box stays
    // correct.
    OnClicked(b.lowPower, [this] {
        SetRegBits(FALSE, b.iref0cn, 0x40);
        UpdateCurrentDisplay();
        RefreshPreview();
    });
    OnClicked(b.highCurrent, [this] {
        SetRegBits(TRUE, b.iref0cn, 0x40);
        UpdateCurrentDisplay();
        RefreshPreview();
    });
    OnChanged(b.valueBox, [this] { OnChangeValue(); });
    OnClicked(b.changeCurrent, [this] { OnChangeCurrent(); });
    OnClicked(b.enhancedOn, [this] {
        SetRegBits(TRUE, b.iref0cf, 0x80);
        RefreshPreview();
    });
    OnClicked(b.enhancedOff, [this] {
        SetRegBits(FALSE, b.iref0cf, 0x80);
        RefreshPreview();
    });
    OnSelChanged(b.pwmSource, [this] {
        const LRESULT index = SendDlgItemMessage(int(b.pwmSource), CB_GETCURSEL);
        // CB_GETCURSEL gives CB_ERR (-1) without a selection; masked with 0x07 that would be
        // written as 7.
        if (index < 0) return;
        SetRegField(b.iref0cf, 0x07, BYTE(index & 0x07));
        RefreshPreview();
    });
    OnClicked(b.configurePortIO, [this] {
        ConfigurePortIO(portIOPeriph);
        // The pin's mode and skip bits live in the port I/O record, which has just been open for
        // editing, so the status text is read again.
        UpdatePinStatus();
    });
    OnClicked(kResetCommand, [this] { OnResetDefaults(); });
}

void CCurrentReferencePage::OnOK() {
    // The prefix is set before the base class handles OK. legacyPaged is optional; without it the
    // flag is false.
    SetLegacyPrefix(periph, b.legacyPaged && b.legacyPaged(DeviceId()));
    CPropertyPage::OnOK();
}

void CCurrentReferencePage::UpdateControls() {
    // CheckRadioButton clears the whole id range between its first two arguments, so the ids of
    // each pair must be in ascending order with no unrelated button between them.
    CheckRadioButton(int(b.source), int(b.sink), TestRegBits(b.iref0cn, 0x80) ? int(b.sink) : int(b.source));
    CheckRadioButton(int(b.lowPower), int(b.highCurrent),
                     TestRegBits(b.iref0cn, 0x40) ? int(b.highCurrent) : int(b.lowPower));
    const bool enhanced = HasEnhanced();
    // Ids of 0 are skipped, as a binding may lack these controls. The iref0cf register is read
    // only when the enhanced mode exists.
    for (UINT id : {b.enhancedGroup, b.enhancedOn, b.enhancedOff, b.pwmGroup, b.pwmLabel, b.pwmSource})
        if (id) ShowItem(id, enhanced);
    if (enhanced) {
        CheckRadioButton(int(b.enhancedOn), int(b.enhancedOff),
                         TestRegBits(b.iref0cf, 0x80) ? int(b.enhancedOn) : int(b.enhancedOff));
        SendDlgItemMessage(int(b.pwmSource), CB_SETCURSEL, GetRegValue(b.iref0cf) & 0x07);
    }
    UpdateCurrentDisplay();
    UpdateValueDisplay();
    UpdatePinStatus();
}

void CCurrentReferencePage::UpdateCurrentDisplay() {
    // Zero data bits give 0 in either range, and the unit text then names the low power state
    // instead.
    const int current = ReferenceCurrent(GetRegValue(b.iref0cn));
    SetDlgItemText(int(b.currentBox), FormatString("%d", current));
    SetDlgItemText(int(b.currentUnit), current != 0 ? "microAmps" : "(low power state)");
}

void CCurrentReferencePage::UpdateValueDisplay() {
    SetDlgItemText(int(b.valueBox), FormatString("%02X", GetRegValue(b.iref0cn) & 0x3F));
}

void CCurrentReferencePage::UpdatePinStatus() {
    SetDlgItemText(int(b.pinStatus), NamedPinStatus("P0.7", "IREF0", GetPinMode(portIOPeriph, b.p0mdin, b.p0skip, 7)));
}

// Only values up to 0x3F reach the register; anything else puts the register's value back.
void CCurrentReferencePage::OnChangeValue() {
    CString text;
    GetDlgItemText(int(b.valueBox), text);
    // The converted value is used only if the text passed validation. "3F" is stored, "40" (64)
    // brings the message, and text that is not hex is replaced without one.
    const BOOL valid = ValidateHex(text, 2);
    const UINT value = HexToInt(text, 2);
    if (!valid) {
        UpdateValueDisplay();
    } else if (value <= 0x3F) {
        SetRegField(b.iref0cn, 0x3F, BYTE(value));
    } else {
        ::MessageBox(nullptr, FormatString("Error: Exceeded Max Value %02X", 63), "", MB_OK | MB_ICONWARNING);
        UpdateValueDisplay();
    }
    // Runs on each path, so the current shown matches the register whether the entry was stored or
    // refused.
    UpdateCurrentDisplay();
    RefreshPreview();
}

void CCurrentReferencePage::OnChangeCurrent() {
    CReferenceCurrentDlg dlg(b);
    // The dialog shares the page's register copy and writes to it directly. After Cancel nothing
    // needs to be redrawn.
    dlg.periph = periph;
    if (dlg.DoModal() == IDOK) {
        UpdateValueDisplay();
        UpdateCurrentDisplay();
        RefreshPreview();
    }
}

void CCurrentReferencePage::OnResetDefaults() {
    if (!ConfirmReset()) return;
    // Resets all registers of the reference, including those without a control here, but leaves
    // the port I/O record alone. UpdateControls must follow to bring the controls back in line.
    if (periph)
        for (Reg& r : periph->regs) r.value = r.resetValue;
    UpdateControls();
    RefreshPreview();
}

// =============================================================================================
// Reference Current dialog

CReferenceCurrentDlg::CReferenceCurrentDlg(const CurrentReferenceBinding& binding, CWnd* parent)
    : CDialog(binding.valueDialogId, parent), b(binding) {}

void CReferenceCurrentDlg::DoDataExchange(CDataExchange* dx) { DDX_Text(dx, int(b.targetBox), targetCurrent); }

void CReferenceCurrentDlg::OnOK() {
    // A box that holds no whole number has been refused with its message; nothing else happens.
    if (!UpdateData(TRUE)) return;
    // The range comes from the register, not from the dialog: for more than 63 microamps the high
    // range must already be selected on the page.
    const bool high = TestRegBits(b.iref0cn, 0x40);
    const int step = high ? 8 : 1;
    const int value = ReferenceCurrentValue(targetCurrent, high);
    if (value < 0) {
        ::MessageBox(nullptr,
                     FormatString("Error: Invalid Reference Current\nMinumum Value 0 (low power state)\n"
                                  "Maximum Value %d microAmps\nStep size %d microAmps",
                                  63 * step, step),
                     "", MB_OK | MB_ICONWARNING);
    } else if (MessageBox(FormatString("Change IREF0 DATA to:\n\n IREF0DAT = %02X", value), "",
                          MB_YESNO | MB_ICONQUESTION) == IDYES) {
        // Writes the data bits only, so direction and range survive. The dialog closes only after
        // Yes; No or an invalid current leaves it open for another try.
        SetRegField(b.iref0cn, 0x3F, BYTE(value));
        EndDialog(IDOK);
    }
    // EndDialog only marks the dialog for closing, so these lines run after Yes as well.
    SetLegacyPrefix(periph, b.legacyPaged && b.legacyPaged(CBoundPage::DeviceId()));
    UpdateData(FALSE);
}

void RunCurrentReferenceSheet(CDeviceView& view, CCurrentReferencePage& page, int referenceId, int portIOId) {
    CPeripheralCommand command(view, "Current Reference");
    // The page's handlers work through these two pointers, so both are set before Run opens the
    // sheet.
    page.periph = command.Copy(referenceId);
    page.portIOPeriph = command.Copy(portIOId);
    command.AddPage(&page);
    command.Run({referenceId});
}

// =============================================================================================
// Templates

DlgTemplate CurrentReferenceTemplate(const CurrentReferenceBinding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    // Two columns with margins of 7 and a gap of 6: half = 155 and x2 = 168, so the right column
    // ends at 323 = cx - 7.
    const int cx = 330, x = 7, half = (cx - 14 - 6) / 2, x2 = x + half + 6;
    std::vector<DlgItem> items;
    int y = 4;
    items.push_back(At(Group("Current Direction",
                             {At(Radio(b.source, "Current Source", RadioStyle(true)), x + 8, y + kTitle, half - 16, kRowCy),
                              At(Radio(b.sink, "Current Sink", RadioStyle(false)), x + 8, y + kTitle + kPitch, half - 16, kRowCy)}),
                       x, y, half, kTitle + 2 * kPitch + 2));
    items.push_back(At(Group("Current Range",
                             {At(Radio(b.lowPower, "Low Power Mode", RadioStyle(true)), x2 + 8, y + kTitle, half - 16, kRowCy),
                              At(Radio(b.highCurrent, "High Current Mode", RadioStyle(false)), x2 + 8, y + kTitle + kPitch,
                                 half - 16, kRowCy)}),
                       x2, y, half, kTitle + 2 * kPitch + 2));
    // Both groups of a row have the same height, so the last one added is enough to move y on.
    y += items.back().cy + 3;
    items.push_back(At(Group("Output Current",
                             {At(Label("IREF0DAT Value (Hex)"), x + 8, y + kTitle + 2, 80, 8),
                              At(Edit(b.valueBox, kHexStyle), x + 90, y + kTitle, 24, 12),
                              At(Push(b.changeCurrent, "Change Current"), x + 122, y + kTitle - 1, 70, kButtonCy),
                              At(Edit(b.currentBox, kReadOnly), x + 200, y + kTitle, 40, 12),
                              At(Label("microAmps", b.currentUnit), x + 244, y + kTitle + 2, 68, 8)}),
                       x, y, cx - 14, kTitle + 19));
    y += items.back().cy + 3;
    // Without these groups y stays put and the output pin group moves up into their place.
    if (b.enhancedGroup || b.pwmGroup) {
        items.push_back(At(Group("Enhanced Mode",
                                 {At(Radio(b.enhancedOn, "Enhanced Mode enabled", RadioStyle(true)), x + 8, y + kTitle, half - 16, kRowCy),
                                  At(Radio(b.enhancedOff, "Enhanced Mode disabled", RadioStyle(false)), x + 8, y + kTitle + kPitch,
                                     half - 16, kRowCy)},
                                 b.enhancedGroup),
                           x, y, half, kTitle + 2 * kPitch + 2));
        // The list position is the value written to the low three bits of iref0cf, so CEX0 must
        // stay first and the order must not change.
        items.push_back(At(Group("PWM Source Select",
                                 {At(Label("Fine-tuning control signal:", b.pwmLabel), x2 + 8, y + kTitle, half - 16, 8),
                                  At(Combo(b.pwmSource, {"CEX0", "CEX1", "CEX2", "CEX3", "CEX4", "CEX5"}), x2 + 8, y + kTitle + 11, 60, 12)},
                                 b.pwmGroup),
                           x2, y, half, kTitle + 2 * kPitch + 2));
        y += items.back().cy + 3;
    }
    items.push_back(At(Group("Output Pin",
                             {At(Label("", b.pinStatus), x + 8, y + kTitle, cx - 30, 8),
                              At(Push(b.configurePortIO, "Configure Port I/O"), x + 8, y + kTitle + 11, 90, kButtonCy)}),
                       x, y, cx - 14, kTitle + 29));
    // The preview starts below the last group, and the page height follows from it, so a page
    // without the enhanced groups is shorter.
    const int previewY = y + items.back().cy + 5;
    return Page(b.dialogId, "Current Reference", cx, previewY + 56, std::move(items), previewId, previewY);
}

DlgTemplate ReferenceCurrentTemplate(const CurrentReferenceBinding& b) {
    using namespace dlg;
    using layout::kButtonCy;
    DlgTemplate d;
    d.id = b.valueDialogId;
    d.caption = "Reference Current";
    d.cx = 200;
    d.cy = 40;
    // ES_NUMBER keeps other characters from being typed but allows an empty box, which the
    // dialog's OnOK stops when UpdateData fails.
    d.items = {
        At(Group(b.targetGroup, {At(Edit(b.targetBox, ES_NUMBER | ES_AUTOHSCROLL), 15, 16, 60, 12),
                                 At(Label("microAmps"), 79, 18, 40, 8)}),
           7, 2, 122, 31),
        At(Push(IDOK, "OK", BS_DEFPUSHBUTTON), 137, 6, 56, kButtonCy),
        At(Push(IDCANCEL, "Cancel"), 137, 22, 56, kButtonCy),
    };
    return d;
}

} // namespace pages
