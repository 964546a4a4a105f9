/*
 * Keeps a dialog of toggle buttons in step with single bits of port registers, and builds the
 * dialog templates for such pages. A click writes the button's new state to its bit, renames the
 * button, runs the binding's hook and then refreshes the preview; UpdateControls carries values
 * the other way, from registers to buttons. Page and templates take their control ids from the
 * same kind of binding, so a template and the page opened on it need matching ones.
 */
#include "PinButtonsPage.h"

#include "Layout.h"
#include "SheetCommon.h"

namespace pages {

IMPLEMENT_DYNAMIC(CPinButtonsPage, CBoundPage)

CPinButtonsPage::CPinButtonsPage(const PinButtonsBinding& binding, const FamilyContext& context)
    : CBoundPage(binding.dialogId, context), b(binding) {
    // The handlers keep a reference to the row, and the page one to the binding, so the binding
    // must outlive the page and its rows must not be moved or resized meanwhile.
    for (const PinButtonRow& row : b.rows)
        for (int bit = 0; bit < 8; ++bit)
            if (row.ids[bit]) OnClicked(row.ids[bit], [this, &row, bit] {
                ToggleButton(row.ids[bit], row, bit);
                // Runs after the bit is written, so the hook works on the new register values, and
                // before the preview, which then includes what the hook changed.
                AfterEdit();
                RefreshPreview();
            });
    if (b.bitBox) OnClicked(b.bitBox, [this] {
        SetRegBits(IsChecked(b.bitBox), b.bitBoxReg, b.bitBoxMask);
        AfterEdit();
        RefreshPreview();
    });
    OnClicked(kResetCommand, [this] {
        if (!ConfirmReset()) return;
        for (int pos : b.resetPositions)
            if (Reg* r = RegAt(pos)) r->value = r->resetValue;
        // The buttons are reloaded straight from the reset values; the hook and the preview follow
        // in that order.
        UpdateControls();
        AfterReset();
        RefreshPreview();
    });
}

BOOL CPinButtonsPage::OnInitDialog() {
    CBoundPage::OnInitDialog();
    RefreshPreview();
    // Done after the base class has set up the dialog, with deviceId as the opener left it. An id
    // without a control in this dialog is passed over.
    if (b.missingButtons)
        for (UINT id : b.missingButtons(deviceId))
            if (CWnd* w = GetDlgItem(int(id))) w->EnableWindow(FALSE);
    return TRUE;
}

void CPinButtonsPage::UpdateControls() {
    // Falls back to DeviceId() while deviceId is still 0. Items are hidden here but not shown
    // again.
    if (b.hiddenButtons)
        for (UINT id : b.hiddenButtons(deviceId ? deviceId : DeviceId())) ShowItem(id, false);
    for (const PinButtonRow& row : b.rows)
        for (int bit = 0; bit < 8; ++bit)
            if (row.ids[bit]) LoadButton(row.ids[bit], row, bit);
    if (b.bitBox) {
        SetCheck(b.bitBox, TestRegBits(b.bitBoxReg, b.bitBoxMask));
        if (CWnd* w = GetDlgItem(int(b.bitBox))) w->EnableWindow(!TestRegBits(b.bitBoxReg, b.bitBoxGreyMask));
    }
}

// Example: bit 3 gives the mask 1 << 3 = 0x08, so a register value of 0x0A shows the button
// pressed with the row's `on` caption.
void CPinButtonsPage::LoadButton(UINT id, const PinButtonRow& row, int bit) {
    const bool on = TestRegBits(row.position, BYTE(1u << bit));
    SetCheck(id, on);
    SetDlgItemText(int(id), on ? row.on : row.off);
}

// The buttons are auto check boxes, which flip before the click is handled, so IsChecked already
// gives the wanted state and nothing is inverted here.
void CPinButtonsPage::ToggleButton(UINT id, const PinButtonRow& row, int bit) {
    const bool on = IsChecked(id);
    SetRegBits(on, row.position, BYTE(1u << bit));
    SetDlgItemText(int(id), on ? row.on : row.off);
}

void CPinButtonsPage::AfterEdit() {
    if (b.afterEdit && periph) b.afterEdit(*periph);
}

// Without a reset hook the edit hook stands in, so a pass given only as afterEdit still runs after
// Reset. With no peripheral neither runs.
void CPinButtonsPage::AfterReset() {
    if (b.afterReset && periph)
        b.afterReset(*periph);
    else
        AfterEdit();
}

DlgTemplate PortModesTemplate(const PinButtonsBinding& b, const PortModesForm& form, UINT previewId) {
    using namespace dlg;
    constexpr int kFirstX = 150, kStep = 14, kCx = 12, kCy = 13, kTop = 34, kModeStep = 16;
    const DWORD pushLike = BS_AUTOCHECKBOX | BS_PUSHLIKE;
    // Bit 7 is leftmost: columnX(7) = 150, columnX(3) = 206, columnX(0) = 248.
    auto columnX = [](int bit) { return kFirstX + kStep * (7 - bit); };
    std::vector<DlgItem> items;
    // Each heading is centred over its four columns, one bit number over each button.
    const int headingCx = 3 * kStep + kCx;
    items.push_back(At(Label("7     6     5     4", form.highBitsId, SS_CENTER), columnX(7), kTop - 12, headingCx, 8));
    items.push_back(At(Label("3     2     1     0", form.lowBitsId, SS_CENTER), columnX(3), kTop - 12, headingCx, 8));
    items.push_back(At(Label(form.portLabel, form.portLabelId), 16, kTop + 10, 16, 8));
    items.push_back(At(Label("Analog / Digital -->", 0xFFFF, SS_RIGHT), 34, kTop + 3, 110, 8));
    items.push_back(At(Label("Push-Pull / Open Drain -->", 0xFFFF, SS_RIGHT), 34, kTop + kModeStep + 3, 110, 8));
    // Rows past the second are ignored. Buttons start with the clear-bit caption until LoadButton
    // puts in the one that fits the register.
    for (size_t row = 0; row < 2 && row < b.rows.size(); ++row)
        for (int bit = 7; bit >= 0; --bit)
            if (const UINT id = b.rows[row].ids[bit])
                items.push_back(At(Check(id, b.rows[row].off, pushLike), columnX(bit), kTop + kModeStep * int(row), kCx, kCy));
    items.push_back(At(Label("D - Digital\nA - Analog\n\nO- Open Drain\nP - Push-Pull"), columnX(0) + kCx + 16, kTop - 4,
                       64, 42));
    std::vector<DlgItem> page = {At(Group(form.group, std::move(items)), 7, 7, form.cx - 14, kTop + 2 * kModeStep + 18)};
    // Placed below the group, which ends at 7 + 84 = 91; the box starts at 7 + 34 + 32 + 26 = 99.
    if (b.bitBox)
        page.push_back(At(Check(b.bitBox, b.bitBoxCaption), 16, 7 + kTop + 2 * kModeStep + 26, 150, 10));
    return layout::Page(b.dialogId, form.caption, form.cx, form.cy, std::move(page), previewId, form.cy - 61);
}

DlgTemplate PortOutputsTemplate(const PinButtonsBinding& b, const PortOutputsForm& form, UINT previewId) {
    using namespace dlg;
    constexpr int kFirstX = 150, kStep = 14, kCx = 12, kCy = 13, kTop = 30, kRowStep = 20;
    const DWORD pushLike = BS_AUTOCHECKBOX | BS_PUSHLIKE;
    auto columnX = [](int bit) { return kFirstX + kStep * (7 - bit); };
    std::vector<DlgItem> items;
    items.push_back(At(Label(form.highBitsText, 0xFFFF, SS_CENTER), columnX(7), kTop - 12, 3 * kStep + kCx, 8));
    items.push_back(At(Label("3     2     1     0", 0xFFFF, SS_CENTER), columnX(3), kTop - 12, 3 * kStep + kCx, 8));
    const int noteCy = form.firstRowNote ? 8 : 0;
    if (form.firstRowNote)
        items.push_back(At(Label(form.firstRowNote, 0xFFFF, SS_CENTER), columnX(7) - 3, kTop + kCy + 1, 2 * kStep + kCx + 6, 8));
    for (size_t row = 0; row < b.rows.size(); ++row) {
        // Row 1 sits at 30 + 20 = 50, or at 58 when a note takes 8 units under row 0; row 0 itself
        // does not move.
        const int y = kTop + kRowStep * int(row) + (row ? noteCy : 0);
        if (row < form.portLabels.size()) items.push_back(At(Label(form.portLabels[row]), 16, y + 3, 16, 8));
        items.push_back(At(Label("Push-Pull / Open Drain -->", 0xFFFF, SS_RIGHT), 34, y + 3, 110, 8));
        // Going down from bit 7, the first gap found is the highest and the last one the lowest,
        // so one label covers the stretch between them. With bits 3 to 0 missing it starts at 206
        // and is 248 - 206 + 12 = 54 wide. This suits a single run of missing bits.
        int missingHigh = -1, missingLow = -1;
        for (int bit = 7; bit >= 0; --bit) {
            if (const UINT id = b.rows[row].ids[bit]) {
                items.push_back(At(Check(id, b.rows[row].off, pushLike), columnX(bit), y, kCx, kCy));
            } else {
                if (missingHigh < 0) missingHigh = bit;
                missingLow = bit;
            }
        }
        if (missingHigh >= 0)
            items.push_back(At(Label(form.missingText, 0xFFFF, SS_CENTER), columnX(missingHigh), y + 3,
                               columnX(missingLow) - columnX(missingHigh) + kCx, 8));
    }
    items.push_back(At(Label("O- Open Drain\nP - Push-Pull"), columnX(0) + kCx + 16, kTop, 64, 20));
    const int groupCy = kTop + kRowStep * int(b.rows.size()) + 6 + noteCy;
    std::vector<DlgItem> page = {At(Group(form.group, std::move(items)), 7, 7, form.cx - 14, groupCy)};
    if (!previewId) { // a page without a code preview
        DlgTemplate t;
        t.id = b.dialogId;
        t.caption = form.caption;
        t.cx = form.cx;
        t.cy = form.cy;
        t.items = std::move(page);
        return t;
    }
    return layout::Page(b.dialogId, form.caption, form.cx, form.cy, std::move(page), previewId, form.cy - 61);
}

// Needs at least one row, as front() is undefined on an empty vector, and at most four port
// labels, since each port uses two of the row's eight ids.
DlgTemplate PortNibbleOutputsTemplate(const PinButtonsBinding& b, const PortOutputsForm& form, UINT previewId) {
    using namespace dlg;
    constexpr int kFirstX = 150, kStep = 14, kCx = 12, kCy = 13, kTop = 30, kRowStep = 36;
    const DWORD pushLike = BS_AUTOCHECKBOX | BS_PUSHLIKE;
    auto columnX = [](int bit) { return kFirstX + kStep * (7 - bit); };
    std::vector<DlgItem> items;
    const PinButtonRow& row = b.rows.front();
    for (size_t port = 0; port < form.portLabels.size(); ++port) {
        const int y = kTop + kRowStep * int(port);
        items.push_back(At(Label(form.highBitsText, 0xFFFF, SS_CENTER), columnX(7), y - 10, 3 * kStep + kCx, 8));
        items.push_back(At(Label("3     2     1     0", 0xFFFF, SS_CENTER), columnX(3), y - 10, 3 * kStep + kCx, 8));
        items.push_back(At(Label(form.portLabels[port]), 16, y + 3, 16, 8));
        items.push_back(At(Label("Push-Pull / Open Drain -->", 0xFFFF, SS_RIGHT), 34, y + 3, 110, 8));
        // Port 1 takes ids[3] for its high nibble at columnX(7) = 150 and ids[2] for its low
        // nibble at columnX(3) = 206, each button 54 wide. An id of 0 leaves its place empty.
        for (int nibble = 1; nibble >= 0; --nibble)
            if (const UINT id = row.ids[2 * port + size_t(nibble)])
                items.push_back(At(Check(id, row.off, pushLike), columnX(4 * nibble + 3), y, 3 * kStep + kCx, kCy));
        if (port == 0 && form.firstRowNote)
            items.push_back(At(Label(form.firstRowNote, 0xFFFF, SS_CENTER), columnX(7) - 3, y + kCy + 1, 2 * kStep + kCx + 6, 8));
    }
    items.push_back(At(Label("O- Open Drain\nP - Push-Pull"), columnX(0) + kCx + 16, kTop, 64, 20));
    const int groupCy = kTop + kRowStep * int(form.portLabels.size()) + 2;
    std::vector<DlgItem> page = {At(Group(form.group, std::move(items)), 7, 7, form.cx - 14, groupCy)};
    return layout::Page(b.dialogId, form.caption, form.cx, form.cy, std::move(page), previewId, form.cy - 61);
}

// Page and group sizes are constants here and do not grow with the number of rows. Rows are
// expected to carry all eight ids, as 0 is not treated specially.
DlgTemplate DriveStrengthTemplate(const PinButtonsBinding& b, UINT previewId) {
    using namespace dlg;
    constexpr int kX = 150, kStep = 27, kCx = 24, kTop = 30, kRowStep = 22;
    std::vector<DlgItem> items;
    for (int bit = 7; bit >= 0; --bit)
        items.push_back(At(Label(FormatString("%d", bit).c_str(), 0xFFFF, SS_CENTER), kX + kStep * (7 - bit),
                           kTop - 13, kCx, 8));
    for (size_t port = 0; port < b.rows.size(); ++port) {
        const int y = kTop + kRowStep * int(port);
        const CString label = FormatString("Port %d Output Drive Strength -->", int(port));
        items.push_back(At(Label(label.c_str()), 14, y + 3, 134, 8));
        for (int bit = 7; bit >= 0; --bit)
            items.push_back(At(Check(b.rows[port].ids[bit], b.rows[port].off, BS_AUTOCHECKBOX | BS_PUSHLIKE),
                               kX + kStep * (7 - bit), y, kCx, 14));
    }
    DlgTemplate t;
    t.id = b.dialogId;
    t.caption = "Port Drive Strength";
    t.cx = 379;
    t.cy = 290;
    t.items = {At(Group("Port Drive Strength Selection", std::move(items)), 7, 7, 365, 102),
               At(Preview(previewId), 7, 231, 365, 52)};
    return t;
}

} // namespace pages
