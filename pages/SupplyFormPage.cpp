#include "SupplyFormPage.h"

#include "Layout.h"
#include "SheetCommon.h"

namespace pages {

IMPLEMENT_DYNAMIC(CSupplyFormPage, CBoundPage)

CSupplyFormPage::CSupplyFormPage(const SupplyFormBinding& binding, const FamilyContext& context)
    : CBoundPage(binding.dialogId, context), b(binding) {
    OnClicked(b.box, [this] {
        const bool on = IsChecked(b.box);
        SetRegBits(on, b.reg, b.boxMask);
        if (!on && b.clearMask) SetRegBits(FALSE, b.clearReg, b.clearMask);
        RefreshPreview();
    });
    for (const UINT radio : {b.off, b.on})
        OnClicked(radio, [this, radio] {
            SetRegBits(radio == b.on, b.reg, b.radioMask);
            RefreshPreview();
        });
    OnClicked(kResetCommand, [this] {
        if (!ConfirmReset()) return;
        Reg* other = compResetPeriph && b.compResetReg >= 0 && b.compResetReg < int(compResetPeriph->regs.size())
                         ? &compResetPeriph->regs[size_t(b.compResetReg)]
                         : nullptr;
        for (Reg* r : {RegAt(b.reg), b.resetReg >= 0 ? RegAt(b.resetReg) : nullptr, other})
            if (r) r->value = r->resetValue;
        UpdateControls();
        RefreshPreview();
    });
}

void CSupplyFormPage::UpdateControls() {
    SetCheck(b.box, TestRegBits(b.reg, b.boxMask));
    const bool set = TestRegBits(b.reg, b.radioMask);
    SetCheck(b.on, set);
    SetCheck(b.off, !set);
}

DlgTemplate SupplyFormTemplate(const SupplyFormBinding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    const int cx = 221, x = 7, gcx = cx - 14, i = x + 8, in = gcx - 16;
    int y = 7;
    std::vector<DlgItem> items;
    auto box = [&] {
        items.push_back(At(Group(b.boxGroup, {At(Check(b.box, b.boxText), i, y + kTitle, in, kRowCy)}), x, y, gcx, kTitle + 13));
        y += items.back().cy + 3;
    };
    auto radios = [&] {
        items.push_back(At(Group(b.radioGroup,
                                 {At(Radio(b.off, b.offText, RadioStyle(true)), i, y + kTitle, in, kRowCy),
                                  At(Radio(b.on, b.onText, RadioStyle(false)), i, y + kTitle + kPitch, in, kRowCy)}),
                           x, y, gcx, kTitle + kPitch + 13));
        y += items.back().cy + 3;
    };
    if (b.radiosFirst) {
        radios();
        box();
    } else {
        box();
        radios();
    }
    y += 3;
    return Page(b.dialogId, b.caption, cx, y + 56, std::move(items), previewId, y);
}

} // namespace pages
