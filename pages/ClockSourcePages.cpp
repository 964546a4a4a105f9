#include "ClockSourcePages.h"

#include "Layout.h"

#include <algorithm>

namespace pages {

// =============================================================================================
// Internal oscillator with an enable and a four-step divider

IMPLEMENT_DYNAMIC(CScaledOscillatorPage, COscillatorPage)

CScaledOscillatorPage::CScaledOscillatorPage(const ScaledOscillatorBinding& binding, const FamilyContext& context)
    : COscillatorPage(binding.dialogId, *binding.clock, context), b(binding) {
    m_leavesFlscl = b.sysclkLeavesFlscl;
    // The enable does not enter the computation, but a click still re-evaluates SYSCLK.
    OnClicked(b.enable, [this] {
        Enable(IsChecked(b.enable));
        RecomputeSysclk(b.sysclkSources);
        RefreshPreview();
    });
    On(BN_CLICKED, b.dividerFirst, b.dividerFirst + 3, [this](UINT id) {
        SetRegField(Register(), 0x03, BYTE(id - b.dividerFirst));
        if (b.dividerSelectsSource) SetRegField(m_clock.clksel, m_clock.sourceMask, b.sysclkCode);
        RecomputeSysclk(b.sysclkSources);
        if (b.useAsSysclk && IsChecked(b.useAsSysclk)) SetSysclk(DividedSource());
        RefreshPreview();
    });
    OnClicked(b.useAsSysclk, [this] {
        OnUseAsSysclk();
        RefreshPreview();
    });
    OnClicked(b.undivided, [this] {
        SetCheck(b.useAsSysclk, true);
        SetRegField(m_clock.clksel, m_clock.sourceMask, b.undividedCode);
        SetRegField(Register(), 0x03, 0);
        SetSysclk(b.undividedHz);
        RefreshPreview();
    });
}

// Bit 7, and the L-F oscillator's start-up wait where the family has one.
void CScaledOscillatorPage::Enable(bool on) {
    if (b.enableSwitchesOff) return SwitchOffInternal(!on);
    SetRegBits(on, Register(), 0x80);
    if (Reg* r = b.lowFrequency && m_clock.lowFrequencyWaitC ? RegAt(Register()) : nullptr) {
        r->cAfter = on ? m_clock.lowFrequencyWaitC : "";
        r->asmAfter = on ? m_clock.lowFrequencyWaitAsm : "";
    }
}

// The box selects the oscillator and cannot be cleared; choosing it while the oscillator is off
// offers to enable it.
void CScaledOscillatorPage::OnUseAsSysclk() {
    const bool checked = IsChecked(b.useAsSysclk);
    SetRegField(m_clock.clksel, m_clock.sourceMask, b.sysclkCode);
    SetCheck(b.useAsSysclk, true);
    if (b.enableQuestion && !IsChecked(b.enable) && (checked || b.asksWhenRechecked) &&
        MessageBox(b.enableQuestion, "", MB_YESNO | MB_ICONQUESTION) == IDYES) {
        SetCheck(b.enable, true);
        Enable(true);
    }
    SetSysclk(DividedSource());
    // The undivided source gives way to the divided one: its radio too.
    if (b.undivided) ShowDivider();
}

void CScaledOscillatorPage::SetSysclk(UINT f) {
    StoreSysclk(f);
    if (b.speedBox) SetDlgItemText(int(b.speedBox), FormatString("%u", Sysclk()));
}

void CScaledOscillatorPage::UpdateControls() {
    SetCheck(b.enable, b.enableSwitchesOff ? !InternalSwitchedOff() : TestRegBits(Register(), 0x80));
    ShowDivider();
    const BYTE source = BYTE(SysclkSource());
    if (b.useAsSysclk) SetCheck(b.useAsSysclk, source == b.sysclkCode || (b.undivided && source == b.undividedCode));
    if (b.speedBox) SetDlgItemText(int(b.speedBox), FormatString("%u", Sysclk()));
}

// The undivided radio while its source is selected, else the divider's.
void CScaledOscillatorPage::ShowDivider() {
    const bool undivided = b.undivided && SysclkSource() == b.undividedCode;
    const UINT radio = undivided ? b.undivided : b.dividerFirst + (GetRegValue(Register()) & 0x03);
    for (UINT id = b.dividerFirst; id <= b.dividerFirst + 3; ++id) SetCheck(id, id == radio);
    if (b.undivided) SetCheck(b.undivided, undivided);
}

DlgTemplate ScaledOscillatorTemplate(const ScaledOscillatorBinding& b, UINT previewId) {
    const UINT dividers[5] = {b.dividerFirst, b.dividerFirst + 1, b.dividerFirst + 2, b.dividerFirst + 3, b.undivided};
    const char* const texts[5] = {b.dividerTexts[0], b.dividerTexts[1], b.dividerTexts[2], b.dividerTexts[3],
                                  b.undividedText};
    DlgTemplate t = EnableAndDividerTemplate(b.dialogId, b.caption, b.cx, b.cy, b.enableGroup, b.enable, b.enableText,
                                             dividers, texts, b.undivided ? 5 : 4, previewId,
                                             b.useAsSysclk ? 181 : 190);
    if (!b.useAsSysclk) return t;
    // The SYSCLK group below the dividers: the box, then the clock speed and its unit.
    using namespace dlg;
    const int gcx = b.cx - 14, y = 43 + std::max(70, 16 + 13 * (b.undivided ? 5 : 4)) + 6;
    t.items.push_back(At(Group(b.sysclkGroup,
                               {At(Check(b.useAsSysclk, b.useAsSysclkText, BS_AUTOCHECKBOX | BS_MULTILINE), 17, y + 13,
                                   gcx - 150, 18),
                                At(Label("Clock Speed"), b.cx - 133, y + 18, 50, 8),
                                At(Edit(b.speedBox, ES_AUTOHSCROLL | ES_NUMBER | WS_DISABLED), b.cx - 83, y + 16, 52, 13),
                                At(Label("Hz"), b.cx - 28, y + 18, 16, 8)}),
                         7, y, gcx, 38));
    return t;
}

// =============================================================================================
// USB clock source

IMPLEMENT_DYNAMIC(CUsbClockPage, COscillatorPage)

CUsbClockPage::CUsbClockPage(const UsbClockBinding& binding, const FamilyContext& context)
    : COscillatorPage(binding.dialogId, *binding.clock, context), b(binding) {
    for (const SysclkSourceEntry& s : b.sources)
        OnClicked(s.radio, [this, &s] {
            SetRegField(m_clock.clksel, 0x70, s.code);
            UpdateUsbClockSpeed();
            RefreshPreview();
        });
}

void CUsbClockPage::UpdateControls() {
    const BYTE field = GetRegValue(m_clock.clksel) & 0x70;
    for (const SysclkSourceEntry& s : b.sources)
        if (s.radio && s.code == field) CheckRadioButton(int(FirstSource()), int(LastSource()), int(s.radio));
    UpdateClockDisplays();
    UpdateUsbClockSpeed();
}

void CUsbClockPage::UpdateClockDisplays() {
    for (const ClockDisplay& d : b.displays)
        if (d.box) SetDlgItemText(int(d.box), FrequencyText(d.kind));
}

// A multiplier with no input has no frequency to show.
CString CUsbClockPage::FrequencyText(SysclkSourceEntry::Kind kind, UINT fixed) const {
    using Source = SysclkSourceEntry;
    if ((kind == Source::Multiplier || kind == Source::MultiplierHalf) && !MultiplierHasInput()) return "";
    return FormatString("%u", SourceFrequency(kind, fixed));
}

// From the register's field; a value no radio sets has no speed to show.
void CUsbClockPage::UpdateUsbClockSpeed() {
    const BYTE field = GetRegValue(m_clock.clksel) & 0x70;
    CString text;
    for (const SysclkSourceEntry& s : b.sources)
        if (s.radio && s.code == field) text = FrequencyText(s.kind, s.hz);
    SetDlgItemText(int(b.speedBox), text);
}

DlgTemplate UsbClockTemplate(const UsbClockBinding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    const int left = 150, rx = 7 + left + 6, rcx = b.cx - 7 - rx;
    std::vector<DlgItem> sources, displays;
    int count = 0;
    for (const SysclkSourceEntry& s : b.sources)
        if (s.radio) {
            sources.push_back(At(Radio(s.radio, s.text, RadioStyle(count == 0)), 17, 21 + 13 * count, left - 20, kRowCy));
            ++count;
        }
    const int sourcesCy = std::max(70, 21 + 13 * count);
    // Label, box and unit of each oscillator fill the group's inner width.
    const int labelCx = 86, boxX = rx + 10 + labelCx, hzX = rx + rcx - 18, boxCx = hzX - 3 - boxX;
    int n = 0;
    for (const ClockDisplay& d : b.displays)
        if (d.box) {
            const int y = 21 + 16 * n++;
            displays.push_back(At(Label(d.label), rx + 10, y + 2, labelCx - 2, 8));
            displays.push_back(At(Edit(d.box, kReadOnly | (n == 1 ? DWORD(WS_GROUP) : DWORD(0))), boxX, y, boxCx, 13));
            displays.push_back(At(Label("Hz"), hzX, y + 2, 12, 8));
        }
    const int displaysCy = 21 + 16 * n;
    return Page(b.dialogId, b.caption, b.cx, b.cy,
                {At(Group("USB Clock Source", std::move(sources)), 7, 7, left, sourcesCy),
                 At(Group("Oscillator Frequencies", std::move(displays)), rx, 7, rcx, displaysCy),
                 At(Group("USB Clock Speed",
                          {At(Edit(b.speedBox, kReadOnly | WS_GROUP), boxX, 7 + displaysCy + 6 + 14, boxCx, 13),
                           At(Label("Hz"), hzX, 7 + displaysCy + 6 + 16, 12, 8)}),
                    rx, 7 + displaysCy + 6, rcx, 34)},
                previewId, 190);
}

} // namespace pages
