/*
 * Edits two fields of REG0CN, the output level in bit 0x10 and the disable flag in bit 0x80.
 * Clicks write the register copy and refresh the preview; UpdateControls reads the same bits back
 * into the controls.
 */
#include "VoltageRegulatorPage.h"

#include "Layout.h"
#include "SheetCommon.h"

namespace pages {

IMPLEMENT_DYNAMIC(CVoltageRegulatorPage, CBoundPage)

CVoltageRegulatorPage::CVoltageRegulatorPage(const VoltageRegulatorBinding& binding, const FamilyContext& context)
    : CBoundPage(binding.dialogId, context), b(binding) {
    // Both radios write the same bit, so choosing one level replaces the other without touching
    // the disable flag.
    OnClicked(b.lowOutput, [this] {
        SetRegBits(FALSE, b.reg0cn, 0x10);
        RefreshPreview();
    });
    OnClicked(b.highOutput, [this] {
        SetRegBits(TRUE, b.reg0cn, 0x10);
        RefreshPreview();
    });
    OnClicked(b.disable, [this] {
        SetRegBits(IsChecked(b.disable), b.reg0cn, 0x80);
        RefreshPreview();
    });
    // Declining the question leaves everything as it was. After the reset the controls must be
    // reloaded, as they do not follow the register by themselves.
    OnClicked(kResetCommand, [this] {
        if (!ConfirmReset()) return;
        if (Reg* r = RegAt(b.reg0cn)) r->value = r->resetValue;
        UpdateControls();
        RefreshPreview();
    });
}

void CVoltageRegulatorPage::UpdateControls() {
    SetCheck(b.disable, TestRegBits(b.reg0cn, 0x80));
    // Both radios are set from one bit, so exactly one ends up checked.
    const bool high = TestRegBits(b.reg0cn, 0x10);
    SetCheck(b.highOutput, high);
    SetCheck(b.lowOutput, !high);
}

DlgTemplate VoltageRegulatorTemplate(const VoltageRegulatorBinding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    const int cx = 221, x = 7, gcx = cx - 14, i = x + 8, in = gcx - 16;
    int y = 7;
    std::vector<DlgItem> items;
    items.push_back(At(Group("Voltage Regulator Output",
                             {At(Radio(b.lowOutput, b.lowText, RadioStyle(true)), i, y + kTitle, in, kRowCy),
                              At(Radio(b.highOutput, b.highText, RadioStyle(false)), i, y + kTitle + kPitch, in, kRowCy)}),
                       x, y, gcx, kTitle + kPitch + 13));
    y += items.back().cy + 3;
    items.push_back(At(Group("Voltage Regulator", {At(Check(b.disable, "Disable Voltage Regulator"), i, y + kTitle, in, kRowCy)}),
                       x, y, gcx, kTitle + 13));
    // After the last group y is also the top of the preview, which is why it serves both in the
    // page height and as the preview position.
    y += items.back().cy + 6;
    return Page(b.dialogId, "Voltage Regulator", cx, y + 56, std::move(items), previewId, y);
}

} // namespace pages
