#include "PinButtonsPage.h"

#include "SheetCommon.h"

namespace pages {

IMPLEMENT_DYNAMIC(CPinButtonsPage, CBoundPage)

CPinButtonsPage::CPinButtonsPage(const PinButtonsBinding& binding, const FamilyContext& context)
    : CBoundPage(binding.dialogId, context), b(binding) {
    for (const PinButtonRow& row : b.rows)
        for (int bit = 0; bit < 8; ++bit)
            if (row.ids[bit]) OnClicked(row.ids[bit], [this, &row, bit] {
                ToggleButton(row.ids[bit], row, bit);
                AfterEdit();
                RefreshPreview();
            });
    OnClicked(kResetCommand, [this] {
        if (!ConfirmReset()) return;
        for (int pos : b.resetPositions)
            if (Reg* r = RegAt(pos)) r->value = r->resetValue;
        UpdateControls();
        AfterReset();
        RefreshPreview();
    });
}

BOOL CPinButtonsPage::OnInitDialog() {
    CBoundPage::OnInitDialog();
    RefreshPreview();
    if (b.missingButtons)
        for (UINT id : b.missingButtons(deviceId))
            if (CWnd* w = GetDlgItem(int(id))) w->EnableWindow(FALSE);
    return TRUE;
}

void CPinButtonsPage::UpdateControls() {
    for (const PinButtonRow& row : b.rows)
        for (int bit = 0; bit < 8; ++bit)
            if (row.ids[bit]) LoadButton(row.ids[bit], row, bit);
}

void CPinButtonsPage::LoadButton(UINT id, const PinButtonRow& row, int bit) {
    const bool on = TestRegBits(row.position, BYTE(1u << bit));
    SetCheck(id, on);
    SetDlgItemText(int(id), on ? row.on : row.off);
}

void CPinButtonsPage::ToggleButton(UINT id, const PinButtonRow& row, int bit) {
    const bool on = IsChecked(id);
    SetRegBits(on, row.position, BYTE(1u << bit));
    SetDlgItemText(int(id), on ? row.on : row.off);
}

void CPinButtonsPage::AfterEdit() {
    if (b.afterEdit && periph) b.afterEdit(*periph);
}

void CPinButtonsPage::AfterReset() {
    if (b.afterReset && periph)
        b.afterReset(*periph);
    else
        AfterEdit();
}

} // namespace pages
