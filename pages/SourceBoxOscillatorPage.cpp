// The internal oscillator page whose own push-like box makes it the SYSCLK source.
#include "Layout.h"
#include "OscillatorSheet.h"

namespace pages {

IMPLEMENT_DYNAMIC(CSourceBoxInternalPage, COscillatorPage)

CSourceBoxInternalPage::CSourceBoxInternalPage(const SourceBoxInternalBinding& binding, const FamilyContext& context)
    : COscillatorPage(binding.dialogId, *binding.clock, context), b(binding) {
    OnClicked(b.enable, [this] {
        SetRegBits(IsChecked(b.enable), m_clock.oscicn, b.enableBit);
        RefreshPreview();
    });
    OnClicked(b.sourceBox, [this] { OnSourceBox(); });
    On(BN_CLICKED, b.divider[0], b.divider[3], [this](UINT id) {
        for (BYTE n = 0; n < 4; ++n)
            if (b.divider[n] == id) SetRegField(m_clock.oscicn, 0x03, n);
        if (IsChecked(b.sourceBox)) StoreInternalSysclk();
        RefreshPreview();
    });
}

void CSourceBoxInternalPage::UpdateControls() {
    ApplyPartVariants(*this, b.variants, DeviceId());
    SetCheck(b.enable, TestRegBits(m_clock.oscicn, b.enableBit));
    SetCheck(b.sourceBox, SysclkSource() == 0);
    const int divider = GetRegValue(m_clock.oscicn) & 0x03;
    for (int n = 0; n < 4; ++n) SetCheck(b.divider[n], n == divider);
    SetDlgItemText(int(b.speedBox), FormatString("%u", Sysclk()));
}

// The box cannot be switched off here; turning it on offers to enable a disabled oscillator.
void CSourceBoxInternalPage::OnSourceBox() {
    const bool checkedNow = IsChecked(b.sourceBox);
    SetRegField(m_clock.clksel, m_clock.sourceMask, 0);
    SetCheck(b.sourceBox, true);
    const bool ask = checkedNow || !b.askOnlyWhenChecked;
    if (ask && !IsChecked(b.enable) && MessageBox(b.enableQuestion, "", MB_YESNO | MB_ICONQUESTION) == IDYES) {
        SetCheck(b.enable, true);
        SetRegBits(TRUE, m_clock.oscicn, b.enableBit);
    }
    StoreInternalSysclk();
    RefreshPreview();
}

void CSourceBoxInternalPage::StoreInternalSysclk() {
    StoreSysclk(InternalSource());
    SetDlgItemText(int(b.speedBox), FormatString("%u", Sysclk()));
}

DlgItem SysclkSourceGroup(UINT sourceBox, const char* text, UINT speedBox, int x, int y, int cx, bool pushLike) {
    using namespace dlg;
    const DWORD look = pushLike ? DWORD(BS_PUSHLIKE) : DWORD(0);
    return At(Group("SYSCLK Source",
                    {At(Check(sourceBox, text, BS_AUTOCHECKBOX | look | BS_MULTILINE | WS_GROUP | WS_TABSTOP),
                        x + 8, y + 13, cx - 16, 20),
                     At(Label("Clock Speed"), x + 8, y + 40, 44, 8),
                     At(Edit(speedBox, layout::kReadOnly), x + 56, y + 38, cx - 84, 12),
                     At(Label("Hz"), x + cx - 24, y + 40, 14, 8)}),
              x, y, cx, 56);
}

DlgTemplate SourceBoxInternalTemplate(const SourceBoxInternalBinding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    const int gcx = b.cx - 14, left = b.cx * 164 / 340, rx = 7 + left + 6, rcx = b.cx - 7 - rx;
    std::vector<DlgItem> radios;
    for (int k = 0; k < 4; ++k)
        radios.push_back(At(Radio(b.divider[k], b.dividerTexts[k], RadioStyle(k == 0)), 17, 84 + 13 * k, gcx - 20, kRowCy));
    return Page(b.dialogId, b.caption, b.cx, b.cy,
                {At(Group("Internal Oscillator Enable", {At(Check(b.enable, "Enable Internal Oscillator"), 17, 24, left - 20, kRowCy)}),
                    7, 7, left, 56),
                 SysclkSourceGroup(b.sourceBox, "Use Internal Oscillator as SYSCLK", b.speedBox, rx, 7, rcx, b.pushLikeSourceBox),
                 At(Group("Frequency Derived From", std::move(radios)), 7, 70, gcx, 70)},
                previewId, 148);
}

} // namespace pages
