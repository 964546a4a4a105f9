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
        if (b.boxPrefix && periph) periph->cPrefix = on ? b.boxPrefix : "";
        if (!on && b.clearMask) SetRegBits(FALSE, b.clearReg, b.clearMask);
        RefreshPreview();
    });
    BindPair(b.off, b.on, b.radioMask);
    for (const SupplyRadioPair& p : b.morePairs) BindPair(p.off, p.on, p.mask, &p);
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

void CSupplyFormPage::BindPair(UINT off, UINT on, BYTE mask, const SupplyRadioPair* pair) {
    for (const UINT radio : {off, on})
        OnClicked(radio, [this, radio, on, mask, pair] {
            SetRegBits(radio == on, b.reg, mask);
            if (radio == on && pair && pair->onWarning) MessageBox(pair->onWarning, pair->warningCaption, MB_OK | MB_ICONWARNING);
            RefreshPreview();
        });
}

BOOL CSupplyFormPage::OnInitDialog() {
    ApplyPartVariants(*this, b.variants, DeviceId());
    return CBoundPage::OnInitDialog();
}

// The controls on every activation; the preview where the binding says so.
BOOL CSupplyFormPage::OnSetActive() {
    if (b.previewOnActivate) return CBoundPage::OnSetActive();
    UpdateControls();
    return CPropertyPage::OnSetActive();
}

void CSupplyFormPage::ShowPair(UINT off, UINT on, BYTE mask) {
    if (!off) return;
    const bool set = TestRegBits(b.reg, mask);
    SetCheck(on, set);
    SetCheck(off, !set);
}

void CSupplyFormPage::UpdateControls() {
    if (b.box) SetCheck(b.box, TestRegBits(b.reg, b.boxMask));
    ShowPair(b.off, b.on, b.radioMask);
    for (const SupplyRadioPair& p : b.morePairs) ShowPair(p.off, p.on, p.mask);
}

DlgTemplate SupplyFormTemplate(const SupplyFormBinding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    const int cx = 221, x = 7, gcx = cx - 14, i = x + 8, in = gcx - 16;
    int y = 7;
    std::vector<DlgItem> items;
    auto box = [&] {
        if (!b.box) return;
        items.push_back(At(Group(b.boxGroup, {At(Check(b.box, b.boxText), i, y + kTitle, in, kRowCy)}), x, y, gcx, kTitle + 13));
        y += items.back().cy + 3;
    };
    auto pair = [&](UINT groupId, const char* group, UINT off, const char* offText, UINT on, const char* onText) {
        items.push_back(At(Group(group,
                                 {At(Radio(off, offText, RadioStyle(true)), i, y + kTitle, in, kRowCy),
                                  At(Radio(on, onText, RadioStyle(false)), i, y + kTitle + kPitch, in, kRowCy)},
                                 groupId),
                           x, y, gcx, kTitle + kPitch + 13));
        y += items.back().cy + 3;
    };
    auto radios = [&] {
        if (b.radioGroup) pair(0xFFFF, b.radioGroup, b.off, b.offText, b.on, b.onText);
        for (const SupplyRadioPair& p : b.morePairs) pair(p.groupId, p.group, p.off, p.offText, p.on, p.onText);
    };
    if (b.radiosFirst) {
        radios();
        box();
    } else {
        box();
        radios();
    }
    y += 3;
    return Page(b.dialogId, b.caption, cx, b.cy ? b.cy : y + 56, std::move(items), previewId, y);
}

} // namespace pages
