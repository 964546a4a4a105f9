/*
 * Runs three pages on a common oscillator base: an internal oscillator with a divider, a USB clock
 * source and a clock multiplier with a choice of input. Each takes its ids, source codes and
 * options from a binding, and an id of 0 marks an optional control as absent. A click writes the
 * register field first, then brings the affected frequencies up to date and refreshes the preview.
 * UpdateControls does the reverse and sets the controls from the registers. The template functions
 * build the dialogs from the same bindings and size the groups by their rows.
 */
#include "ClockSourcePages.h"

#include "Layout.h"

#include <algorithm>
#include <cstdint>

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
    // The four divider radios need consecutive ids, because the distance from the first one is the
    // field value, 0 to 3.
    On(BN_CLICKED, b.dividerFirst, b.dividerFirst + 3, [this](UINT id) {
        SetRegField(Register(), 0x03, BYTE(id - b.dividerFirst));
        // In families that ask for it, a divider click also makes this oscillator the SYSCLK
        // source. The selection is written before SYSCLK is recomputed.
        if (b.dividerSelectsSource) SetRegField(m_clock.clksel, m_clock.sourceMask, b.sysclkCode);
        RecomputeSysclk(b.sysclkSources);
        // With the box checked, the divided frequency is stored last and so replaces the
        // recomputed value.
        if (b.useAsSysclk && IsChecked(b.useAsSysclk)) SetSysclk(DividedSource());
        RefreshPreview();
    });
    OnClicked(b.useAsSysclk, [this] {
        OnUseAsSysclk();
        RefreshPreview();
    });
    // The undivided output is a source code of its own, not a divider value. Choosing it checks
    // the SYSCLK box as well, puts the divider field back to 0 and stores the fixed undividedHz.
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
    // These families have a switch-off control instead, so the sense is inverted, and the bit and
    // the wait texts below are not touched.
    if (b.enableSwitchesOff) return SwitchOffInternal(!on);
    SetRegBits(on, Register(), 0x80);
    // The pointer is null unless this is a low-frequency oscillator with a wait text, so other
    // registers keep their texts. Switching off empties both texts, which leaves no wait for an
    // oscillator that is not started.
    if (Reg* r = b.lowFrequency && m_clock.lowFrequencyWaitC ? RegAt(Register()) : nullptr) {
        r->cAfter = on ? m_clock.lowFrequencyWaitC : "";
        r->asmAfter = on ? m_clock.lowFrequencyWaitAsm : "";
    }
}

// The box selects the oscillator and cannot be cleared; choosing it while the oscillator is off
// offers to enable it.
void CScaledOscillatorPage::OnUseAsSysclk() {
    // The click has already toggled the box, so its state is read before the box is forced back
    // on; the question below depends on it.
    const bool checked = IsChecked(b.useAsSysclk);
    SetRegField(m_clock.clksel, m_clock.sourceMask, b.sysclkCode);
    SetCheck(b.useAsSysclk, true);
    // The question comes up only if the family has a text for it, the enable is unchecked, and the
    // click was a fresh check or the family also asks on repeated clicks. The message box stands
    // last so that it opens only when all of that holds.
    if (b.enableQuestion && !IsChecked(b.enable) && (checked || b.asksWhenRechecked) &&
        MessageBox(b.enableQuestion, "", MB_YESNO | MB_ICONQUESTION) == IDYES) {
        SetCheck(b.enable, true);
        Enable(true);
    }
    // Reached after a No as well: the source stays selected and SYSCLK is stored although the
    // oscillator was not enabled.
    SetSysclk(DividedSource());
    // The undivided source gives way to the divided one: its radio too.
    if (b.undivided) ShowDivider();
}

// The box shows Sysclk() and not f, so it gives the value as it was stored.
void CScaledOscillatorPage::SetSysclk(UINT f) {
    StoreSysclk(f);
    if (b.speedBox) SetDlgItemText(int(b.speedBox), FormatString("%u", Sysclk()));
}

void CScaledOscillatorPage::UpdateControls() {
    SetCheck(b.enable, b.enableSwitchesOff ? !InternalSwitchedOff() : TestRegBits(Register(), 0x80));
    ShowDivider();
    const BYTE source = BYTE(SysclkSource());
    // Both source codes belong to this oscillator, so the box is checked for the undivided output
    // too.
    if (b.useAsSysclk) SetCheck(b.useAsSysclk, source == b.sysclkCode || (b.undivided && source == b.undividedCode));
    if (b.speedBox) SetDlgItemText(int(b.speedBox), FormatString("%u", Sysclk()));
}

// The undivided radio while its source is selected, else the divider's.
void CScaledOscillatorPage::ShowDivider() {
    // The code is compared only if the radio exists, since undividedCode means nothing in a family
    // without one.
    const bool undivided = b.undivided && SysclkSource() == b.undividedCode;
    const UINT radio = undivided ? b.undivided : b.dividerFirst + (GetRegValue(Register()) & 0x03);
    // While the undivided radio is selected, no id in this range matches and all four dividers are
    // cleared.
    for (UINT id = b.dividerFirst; id <= b.dividerFirst + 3; ++id) SetCheck(id, id == radio);
    if (b.undivided) SetCheck(b.undivided, undivided);
}

DlgTemplate ScaledOscillatorTemplate(const ScaledOscillatorBinding& b, UINT previewId) {
    // The fifth entry counts only when the undivided radio exists; otherwise a count of 4 is
    // passed and it is ignored.
    const UINT dividers[5] = {b.dividerFirst, b.dividerFirst + 1, b.dividerFirst + 2, b.dividerFirst + 3, b.undivided};
    const char* const texts[5] = {b.dividerTexts[0], b.dividerTexts[1], b.dividerTexts[2], b.dividerTexts[3],
                                  b.undividedText};
    DlgTemplate t = EnableAndDividerTemplate(b.dialogId, b.caption, b.cx, b.cy, b.enableGroup, b.enable, b.enableText,
                                             dividers, texts, b.undivided ? 5 : 4, previewId,
                                             b.useAsSysclk ? 181 : 190);
    if (!b.useAsSysclk) return t;
    // The SYSCLK group below the dividers: the box, then the clock speed and its unit.
    using namespace dlg;
    // The dividers take at least 70 units: four rows need 68, so y is 43 + 70 + 6 = 119, while
    // five rows need 81 and give 130.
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
    // Each handler refers to its table entry instead of copying it, so the table must stay in
    // place as long as the page exists.
    for (const SysclkSourceEntry& s : b.sources)
        OnClicked(s.radio, [this, &s] { OnSource(s); });
}

// A source that is off is offered to be enabled.
void CUsbClockPage::OnSource(const SysclkSourceEntry& source) {
    using Source = SysclkSourceEntry;
    // The source is stored before any question is asked and stays selected if the user answers No.
    SetRegField(m_clock.clksel, b.field, source.code);
    // Asked only for the Multiplier kind, and only while bit 7 of the multiplier register is
    // clear.
    if (source.kind == Source::Multiplier && b.multiplierQuestion && !TestRegBits(m_clock.clkmul, 0x80) &&
        MessageBox(b.multiplierQuestion, "", MB_YESNO | MB_ICONQUESTION) == IDYES)
        EnableMultiplier(true);
    // The same pattern for the internal oscillator divided by two, whose enable is bit 7 of its
    // control register.
    if (source.kind == Source::InternalHalf && b.internalQuestion && !TestRegBits(m_clock.oscicn, 0x80) &&
        MessageBox(b.internalQuestion, "", MB_YESNO | MB_ICONQUESTION) == IDYES)
        SetRegBits(true, m_clock.oscicn, 0x80);
    // Comes after the questions because enabling an oscillator or the multiplier can change what
    // there is to show.
    UpdateUsbClockSpeed();
    RefreshPreview();
}

void CUsbClockPage::UpdateControls() {
    // The field is masked but not shifted, so the codes in the table must hold their bits in
    // register position.
    const BYTE field = GetRegValue(m_clock.clksel) & b.field;
    // Radio by radio: a family's ids need not be in ascending order.
    for (const SysclkSourceEntry& s : b.sources)
        if (s.radio && s.code == field)
            for (const SysclkSourceEntry& other : b.sources)
                if (other.radio) SetCheck(other.radio, other.radio == s.radio);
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
    const BYTE field = GetRegValue(m_clock.clksel) & b.field;
    CString text;
    // The text starts out empty and is filled only by a matching entry, so an unmatched field
    // blanks the box.
    for (const SysclkSourceEntry& s : b.sources)
        if (s.radio && s.code == field) text = FrequencyText(s.kind, s.hz);
    SetDlgItemText(int(b.speedBox), text);
}

DlgTemplate UsbClockTemplate(const UsbClockBinding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    // The right column gets the width the left one leaves: a dialog 340 wide gives rx 163 and rcx
    // 170.
    const int left = 150, rx = 7 + left + 6, rcx = b.cx - 7 - rx;
    std::vector<DlgItem> sources, displays;
    int count = 0;
    for (const SysclkSourceEntry& s : b.sources)
        if (s.radio) {
            sources.push_back(At(Radio(s.radio, s.text, RadioStyle(count == 0)), 17, 21 + 13 * count, left - 20, kRowCy));
            ++count;
        }
    // Up to three sources fit the minimum height of 70; four need 21 + 52 = 73 and make the group
    // grow.
    const int sourcesCy = std::max(70, 21 + 13 * count);
    // Label, box and unit of each oscillator fill the group's inner width.
    const int labelCx = 86, boxX = rx + 10 + labelCx, hzX = rx + rcx - 18, boxCx = hzX - 3 - boxX;
    int n = 0;
    for (const ClockDisplay& d : b.displays)
        if (d.box) {
            // n goes up here, after its old value has placed the row. The test for n == 1 below
            // therefore picks the first row, which starts the tab group.
            const int y = 21 + 16 * n++;
            displays.push_back(At(Label(d.label), rx + 10, y + 2, labelCx - 2, 8));
            displays.push_back(At(Edit(d.box, kReadOnly | (n == 1 ? DWORD(WS_GROUP) : DWORD(0))), boxX, y, boxCx, 13));
            displays.push_back(At(Label("Hz"), hzX, y + 2, 12, 8));
        }
    // The speed group follows this height: three displays give 69, which puts its top at 7 + 69 +
    // 6 = 82.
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

// ---- Clock multiplier on an input ------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CInputMultiplierPage, COscillatorPage)

CInputMultiplierPage::CInputMultiplierPage(const InputMultiplierBinding& binding, const FamilyContext& context)
    : COscillatorPage(binding.dialogId, *binding.clock, context), b(binding) {
    // The enable starts or stops the multiplier's wait; SYSCLK is not recomputed.
    OnClicked(b.enable, [this] {
        EnableMultiplier(IsChecked(b.enable));
        RefreshPreview();
    });
    // As with the divider, consecutive ids turn the distance from the first radio into the field
    // value, here 0 to 2.
    On(BN_CLICKED, b.inputFirst, b.inputFirst + 2, [this](UINT id) {
        SetRegField(m_clock.clkmul, 0x03, BYTE(id - b.inputFirst));
        UpdateMultiplierSpeed();
        // Only some families let a change of input reach SYSCLK at once; in the others the click
        // leaves it alone.
        if (b.inputRecomputes) ComputeSysclk();
        RefreshPreview();
    });
}

// An input value without a radio (3) checks none.
void CInputMultiplierPage::UpdateControls() {
    const BYTE clkmul = GetRegValue(m_clock.clkmul);
    SetCheck(b.enable, (clkmul & 0x80) != 0);
    for (UINT i = 0; i < 3; ++i) SetCheck(b.inputFirst + i, (clkmul & 0x03) == i);
    // The speed is worked out from the checked radio and not from the register, so the radios must
    // be set before this call.
    UpdateMultiplierSpeed();
    SetDlgItemText(int(b.internalBox), FormatString("%u", UINT(internalFrequency)));
    SetDlgItemText(int(b.externalBox), FormatString("%u", ExternalSource()));
    ComputeSysclk();
}

// The output / 2 of the checked input: the internal oscillator x 2, the external source x 2 or
// the external source; nothing without a checked input.
void CInputMultiplierPage::UpdateMultiplierSpeed() {
    const int checked = GetCheckedRadioButton(int(b.inputFirst), int(b.inputFirst + 2));
    // Doubling is done in 64 bits because it can pass the 32-bit range: 3000000000 * 2 would wrap,
    // but is shown as the limit 4294967295.
    std::uint64_t f = 0;
    // With no radio checked the query returns 0, the difference is negative, and the default case
    // empties the box.
    switch (checked - int(b.inputFirst)) {
    case 0: f = std::uint64_t(UINT(internalFrequency)) * 2; break;
    case 1: f = std::uint64_t(ExternalSource()) * 2; break;
    case 2: f = ExternalSource(); break;
    default: SetDlgItemText(int(b.speedBox), ""); return;
    }
    SetDlgItemText(int(b.speedBox), FormatString("%u", f > 0xFFFFFFFFu ? 0xFFFFFFFFu : UINT(f)));
}

void CInputMultiplierPage::ComputeSysclk() { RecomputeSysclk(b.sysclkSources); }

DlgTemplate InputMultiplierTemplate(const InputMultiplierBinding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    // The order of the texts is the order of the field values: entry i labels radio inputFirst +
    // i, which the click handler turns back into i.
    static const char* const kInputs[3] = {"Internal Oscillator * 2", "External Oscillator * 2",
                                           "External Oscillator * 1"};
    const int cx = 340, gcx = cx - 14, left = 150, rx = 7 + left + 6, rcx = cx - 7 - rx;
    std::vector<DlgItem> inputs, displays;
    for (int i = 0; i < 3; ++i)
        inputs.push_back(At(Radio(b.inputFirst + UINT(i), kInputs[i], RadioStyle(i == 0)), 17, 58 + 13 * i, left - 20, kRowCy));
    // With the widths above, the boxes start at 163 + 10 + 86 = 259, the units at 163 + 170 - 18 =
    // 315, and 53 units remain for each box.
    const int labelCx = 86, boxX = rx + 10 + labelCx, hzX = rx + rcx - 18, boxCx = hzX - 3 - boxX;
    const std::pair<UINT, const char*> rows[2] = {{b.internalBox, "Internal Oscillator:"},
                                                  {b.externalBox, "External Oscillator:"}};
    for (int n = 0; n < 2; ++n) {
        const int y = 57 + 16 * n;
        displays.push_back(At(Label(rows[n].second), rx + 10, y + 2, labelCx - 2, 8));
        displays.push_back(At(Edit(rows[n].first, kReadOnly | (n == 0 ? DWORD(WS_GROUP) : DWORD(0))), boxX, y, boxCx, 13));
        displays.push_back(At(Label("Hz"), hzX, y + 2, 12, 8));
    }
    return Page(b.dialogId, "Clock Multiplier", cx, 262,
                {At(Group("Clock Multiplier Enable", {At(Check(b.enable, "Enable Clock Multiplier"), 17, 20, gcx - 20, kRowCy)}),
                    7, 7, gcx, 30),
                 At(Group("Clock Multiplier Input", std::move(inputs)), 7, 43, left, 70),
                 At(Group("Oscillator Frequencies", std::move(displays)), rx, 43, rcx, 52),
                 At(Group("Clock Multiplier / 2 Speed",
                          {At(Edit(b.speedBox, kReadOnly | WS_GROUP), boxX, 115, boxCx, 13),
                           At(Label("Hz"), hzX, 117, 12, 8)}),
                    rx, 101, rcx, 34)},
                previewId, 190);
}

} // namespace pages
