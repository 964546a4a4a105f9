/*
 * Runs three clock pages, for the internal oscillator, the PLL and the SYSCLK choice, and builds
 * their dialog templates. Handlers write a register field, bring the system clock and what depends
 * on it up to date, and refresh the preview; UpdateControls loads the controls from the registers.
 * The pages find their registers through the clock description in the binding, and share the
 * system clock value, so a change on one page affects what another shows. The tables at the end
 * describe one such clock.
 */
#include "PllOscillatorPage.h"

#include "Layout.h"

#include <cstdint>

namespace pages {

namespace {

// Masks for RecomputeSysclk: the oscillator and PLL pages pass the one for their own source, while
// the SYSCLK page passes 0x0F, which includes the bits of the other two.
constexpr unsigned kInternalSource = 0x01, kPllSource = 0x04, kEverySource = 0x0F;

// The 0x01 in this text is the value OnDivider writes, so the two must change together.
const char* const kDividerTooLarge = "Error: PLL0DIV Value Too Large. Defaulting to 0x01";
const char* const kEnableInternal = "Do you want to enable the Internal Oscillator?\nNote: system may be unstable if not "
                                    "enabled.";
const char* const kEnablePll = "Do you want to enable the PLL?\nNote: system may be unstable if not enabled.";

} // namespace

// =============================================================================================
// Internal oscillator

IMPLEMENT_DYNAMIC(CPllInternalPage, COscillatorPage)

CPllInternalPage::CPllInternalPage(const PllInternalBinding& binding, const FamilyContext& context)
    : COscillatorPage(binding.dialogId, *binding.clock, context), b(binding) {
    OnClicked(b.enable, [this] {
        // The box means "on" but the helper takes "off", hence the negation.
        SwitchOffInternal(!IsChecked(b.enable));
        RefreshPreview();
    });
    for (int d = 0; d < 4; ++d)
        OnClicked(b.divider[d], [this, d] {
            // The button's index is the field value itself, so b.divider must list the buttons in
            // the order of values 0 to 3.
            SetRegField(m_clock.oscicn, 0x03, BYTE(d));
            UpdateSysclkAndFlashTiming();
            RefreshPreview();
        });
}

void CPllInternalPage::UpdateControls() {
    SetCheck(b.enable, !InternalSwitchedOff());
    // The mask keeps the index within the four buttons. CheckRadioButton works on an id range, so
    // the divider ids must be consecutive.
    CheckRadioButton(int(b.divider[0]), int(b.divider[3]), int(b.divider[GetRegValue(m_clock.oscicn) & 0x03]));
    UpdateSysclkAndFlashTiming();
}

void CPllInternalPage::UpdateSysclkAndFlashTiming() { RecomputeSysclk(kInternalSource); }

DlgTemplate PllInternalTemplate(const PllInternalBinding& b, UINT previewId) {
    return EnableAndDividerTemplate(b.dialogId, b.caption, b.cx, b.cy, "Internal Oscillator Enable", b.enable,
                                    "Enable Internal Oscillator", b.divider, b.dividerTexts, 4, previewId, 130);
}

// =============================================================================================
// PLL

IMPLEMENT_DYNAMIC(CPllPage, COscillatorPage)

CPllPage::CPllPage(const PllBinding& binding, const FamilyContext& context)
    : COscillatorPage(binding.dialogId, *binding.clock, context), b(binding) {
    OnClicked(b.enable, [this] {
        EnablePll(IsChecked(b.enable));
        AfterChange();
    });
    // The two reference buttons share one bit of pll0cn: clear for the internal oscillator, set
    // for the external one. UpdateControls reads it back the same way.
    OnClicked(b.internalReference, [this] {
        SetRegBits(false, m_clock.pll->pll0cn, 0x04);
        AfterChange();
    });
    OnClicked(b.externalReference, [this] {
        SetRegBits(true, m_clock.pll->pll0cn, 0x04);
        AfterChange();
    });
    OnTyped(b.dividerBox, [this] { OnDivider(); });
    OnClicked(b.useAsSysclk, [this] { OnUseAsSysclk(); });
    OnChanged(b.multiplierBox, [this] {
        SetRegField(m_clock.pll->pll0mul, 0xFF, BYTE(ReadHexBox(b.multiplierBox)));
        AfterChange();
    });
}

// When ValidateHex turns the text down, the text as it left it goes back into the box. The value
// is then read from the box again, so that what is shown and what is returned agree. The result
// lies between 0 and 0xFF.
UINT CPllPage::ReadHexBox(UINT box) {
    CString text;
    GetDlgItemText(int(box), text);
    if (!ValidateHex(text, 2)) SetDlgItemText(int(box), text);
    GetDlgItemText(int(box), text);
    return HexToInt(text, 2) & 0xFF;
}

void CPllPage::OnDivider() {
    const UINT v = ReadHexBox(b.dividerBox);
    // The largest divider accepted is 0x1F. Typing 20 stores 0x01 and shows "01"; both are set
    // before the message opens, so register and box already match while it waits.
    if (v >= 0x20) {
        SetRegField(m_clock.pll->pll0div, 0xFF, 0x01);
        FillBox(b.dividerBox, "01");
        MessageBox(kDividerTooLarge, "", MB_OK | MB_ICONWARNING);
    } else {
        SetRegField(m_clock.pll->pll0div, 0xFF, BYTE(v));
    }
    AfterChange();
}

// The box selects the PLL and cannot be cleared; choosing it while the PLL is off offers to
// enable it.
void CPllPage::OnUseAsSysclk() {
    // Written whatever the box now shows, since a click that cleared it still means the PLL. The
    // next line then puts the check mark back, without asking about enabling.
    SetRegField(m_clock.clksel, m_clock.sourceMask, b.sysclkCode);
    if (!IsChecked(b.useAsSysclk)) SetCheck(b.useAsSysclk, true);
    else if (!IsChecked(b.enable) && MessageBox(kEnablePll, "", MB_YESNO | MB_ICONQUESTION) == IDYES) {
        // The box and the PLL itself are set in separate steps, so both agree by the time
        // AfterChange recomputes.
        SetCheck(b.enable, true);
        EnablePll(true);
    }
    AfterChange();
}

void CPllPage::AfterChange() {
    // Comes before the preview because it can change the PLL filter register.
    UpdateSysclkAndFlashTiming();
    RefreshPreview();
}

void CPllPage::UpdateControls() {
    SetCheck(b.enable, PllEnabled());
    // Must be set before the call at the end of this method, which reads this box and not the
    // register to decide what to compute.
    if (b.useAsSysclk) SetCheck(b.useAsSysclk, SysclkSource() == b.sysclkCode);
    CheckRadioButton(int(b.internalReference), int(b.externalReference),
                     int(TestRegBits(m_clock.pll->pll0cn, 0x04) ? b.externalReference : b.internalReference));
    FillBox(b.dividerBox, FormatRegField(m_clock.pll->pll0div, 0xFF, 0));
    SetDlgItemText(int(b.multiplierBox), FormatRegField(m_clock.pll->pll0mul, 0xFF, 0));
    UpdateSysclkAndFlashTiming();
}

// Works in two ways. With a "use as SYSCLK" box, the page stores the PLL output as the system
// clock and shows the system clock; without one, it lets RecomputeSysclk decide and shows the PLL
// output. The filter and the warnings are handled alike in both, except when the box is clear,
// which ends the method early.
void CPllPage::UpdateSysclkAndFlashTiming() {
    if (b.useAsSysclk) {
        if (!IsChecked(b.useAsSysclk)) {
            // Nothing computed: no warning either.
            ShowItem(b.referenceWarning, false);
            ShowItem(b.outputWarning, false);
            SetDlgItemText(int(b.speedBox), FormatString("%d", int(Sysclk())));
            return;
        }
        // Stored before SetFlashTiming and the speed box below, which both read Sysclk(). The
        // pointer may be null, and then nothing is stored.
        if (sysclk) *sysclk = int(PllOutput());
    } else {
        RecomputeSysclk(kPllSource);
    }
    // One call both sets the filter and reports whether the reference and the output are out of
    // range.
    const auto [referenceOutside, outputOutside] = SetPllFilter(b.rangeTops);
    ShowItem(b.referenceWarning, referenceOutside);
    ShowItem(b.outputWarning, outputOutside);
    // Has to follow SetPllFilter, or the reset value would be overwritten again. The warnings keep
    // the result worked out above even though the PLL is off.
    if (!PllEnabled() && !b.keepsFilterWhenOff && WritesFollowers())
        if (Reg* reg = RegAt(m_clock.pll->pll0flt)) reg->value = reg->resetValue;
    if (b.useAsSysclk) {
        SetFlashTiming(Sysclk());
        SetDlgItemText(int(b.speedBox), FormatString("%d", int(Sysclk())));
        return;
    }
    // The cast matches the type that %llu requires.
    SetDlgItemText(int(b.speedBox), FormatString("%llu", static_cast<unsigned long long>(PllOutputWide())));
}

DlgTemplate PllTemplate(const PllBinding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    // Splits the page into two equal columns with a gap of 6. For a width of 280, gcx = 266, half
    // = 130 and rx = 143, so the right column ends at 273, 7 units from the edge.
    const int gcx = b.cx - 14, half = (gcx - 6) / 2, rx = 7 + half + 6;
    DlgTemplate t = Page(b.dialogId, b.caption, b.cx, b.cy,
                {At(Group("PLL Enable", {At(Check(b.enable, "Enable PLL"), 17, 20, half - 20, kRowCy)}), 7, 7, half, 30),
                 At(Group("PLL Frequency",
                          {At(Label("Clock Speed"), rx + 10, 21, 44, 8),
                           At(Edit(b.speedBox, kReadOnly), rx + 56, 18, half - 80, 13),
                           At(Label("Hz"), rx + half - 20, 21, 12, 8)}),
                    rx, 7, half, 30),
                 At(Group("PLL Source",
                          {At(Radio(b.internalReference, "Internal Oscillator", RadioStyle(true)), 17, 56, half - 20, kRowCy),
                           At(Radio(b.externalReference, "External Oscillator", RadioStyle(false)), 17, 69, half - 20, kRowCy)}),
                    7, 43, half, 42),
                 At(Group("PLL Divider",
                          {At(Label("Pre-Divider Value (Hex)"), rx + 10, 57, half - 50, 8),
                           At(Edit(b.dividerBox, kHexStyle), rx + half - 34, 54, 24, 13)}),
                    rx, 43, half, 30),
                 At(Group("PLL Multiplier",
                          {At(Label("Multiplier Value (Hex)"), rx + 10, 93, half - 50, 8),
                           At(Edit(b.multiplierBox, kHexStyle), rx + half - 34, 90, 24, 13)}),
                    rx, 79, half, 30),
                 At(Label("Divide Reference Frequency  is NOT between 5 and 30 MHz and may not function properly",
                          b.referenceWarning, SS_CENTER),
                    7, 116, gcx, 9),
                 At(Label("Target Frequency should be between 25 and 100 MHz to function properly", b.outputWarning,
                          SS_CENTER),
                    7, 128, gcx, 9)},
                previewId, 142);
    // Stands in the free space of the left column, under the source group that ends at 43 + 42 =
    // 85.
    if (b.useAsSysclk) t.items.push_back(At(Check(b.useAsSysclk, "Use PLL as SYSCLK"), 17, 93, half - 20, kRowCy));
    return t;
}

// =============================================================================================
// SYSCLK select

IMPLEMENT_DYNAMIC(CPllSysclkPage, COscillatorPage)

CPllSysclkPage::CPllSysclkPage(const PllSysclkBinding& binding, const FamilyContext& context)
    : COscillatorPage(binding.dialogId, *binding.clock, context), b(binding) {
    // A first source id of 0 marks the form that has dividers only; the other methods and the
    // template test the same id.
    if (b.sources[0])
        for (int s = 0; s < 3; ++s) OnClicked(b.sources[s], [this, s] { OnSource(s); });
    for (int d = 0; d < 4; ++d)
        OnClicked(b.divider[d], [this, d] {
            // The divider field sits in bits 4 and 5, so the index is shifted into place: d = 3
            // writes 0x30.
            SetRegField(m_clock.clksel, 0x30, BYTE(d << 4));
            if (b.sources[0]) UpdateSysclkFrequency();
            RefreshPreview();
        });
}

void CPllSysclkPage::OnSource(int source) {
    SetRegField(m_clock.clksel, 0x03, BYTE(source));
    UpdateSysclkFrequency();
    // The source is switched before the question, and answering No leaves it switched. At most one
    // of the two questions can appear, and the external oscillator (1) raises none.
    if (source == 0 && InternalSwitchedOff() && MessageBox(kEnableInternal, "", MB_YESNO | MB_ICONQUESTION) == IDYES)
        SwitchOffInternal(false);
    if (source == 2 && !PllEnabled() && MessageBox(kEnablePll, "", MB_YESNO | MB_ICONQUESTION) == IDYES)
        EnablePll(true);
    RefreshPreview();
}

void CPllSysclkPage::UpdateControls() {
    // This form has no speed boxes to fill, so it returns before the frequency update.
    if (!b.sources[0]) {
        CheckRadioButton(int(b.divider[0]), int(b.divider[3]),
                         int(b.divider[(GetRegValue(m_clock.clksel) >> 4) & 0x03]));
        return;
    }
    const int source = SysclkSource() & 0x03;
    // Two bits can hold 3, which has no button; passing id 0 then leaves all three unchecked.
    CheckRadioButton(int(b.sources[0]), int(b.sources[2]), source < 3 ? int(b.sources[source]) : 0);
    CheckRadioButton(int(b.divider[0]), int(b.divider[3]), int(b.divider[(GetRegValue(m_clock.clksel) >> 4) & 0x03]));
    UpdateSysclkFrequency();
}

void CPllSysclkPage::UpdateSysclkFrequency() {
    RecomputeSysclk(kEverySource);
    const UINT f = SelectedSourceFrequency();
    SetDlgItemText(int(b.speedBox), FormatString("%u", f));
    // The field is a power of two, so a shift divides: 3062500 with field value 2 gives 3062500 >>
    // 2 = 765625. Any remainder is dropped.
    SetDlgItemText(int(b.dividedBox), FormatString("%u", f >> ((GetRegValue(m_clock.clksel) >> 4) & 0x03)));
}

DlgTemplate PllSysclkTemplate(const PllSysclkBinding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    const int gcx = b.cx - 14;
    // The order is the field value OnSource writes: 0 internal, 1 external, 2 PLL.
    const char* sourceTexts[3] = {"Use Internal Oscillator as SYSCLK", "Use External Oscillator as SYSCLK",
                                  "Use PLL as SYSCLK"};
    // Entry d stands for division by 1 << d, matching the shift in UpdateSysclkFrequency.
    const char* dividerTexts[4] = {"SYSCLK / 1", "SYSCLK / 2", "SYSCLK / 4", "SYSCLK / 8"};
    std::vector<DlgItem> sources, dividers;
    if (!b.sources[0]) {
        // Buttons are 60 wide at a pitch of 66, so they start at 17, 83, 149 and 215.
        for (int d = 0; d < 4; ++d)
            dividers.push_back(At(Radio(b.divider[d], dividerTexts[d], RadioStyle(d == 0)), 17 + 66 * d, 23, 60, kRowCy));
        return Page(b.dialogId, b.caption, b.cx, b.cy, {At(Group(b.dividerGroup, std::move(dividers)), 7, 7, gcx, 36)},
                    previewId, 50);
    }
    for (int s = 0; s < 3; ++s)
        sources.push_back(At(Radio(b.sources[s], sourceTexts[s], RadioStyle(s == 0)), 17, 20 + 13 * s, gcx - 20, kRowCy));
    sources.push_back(At(Label("SYSCLK Speed"), 17, 63, 60, 8));
    sources.push_back(At(Edit(b.speedBox, kReadOnly), 80, 60, 70, 13));
    sources.push_back(At(Label("Hz"), 154, 63, 12, 8));
    for (int d = 0; d < 4; ++d)
        dividers.push_back(At(Radio(b.divider[d], dividerTexts[d], RadioStyle(d == 0)), 17 + 66 * d, 97, 60, kRowCy));
    dividers.push_back(At(Label("Divided SYSCLK Speed"), 17, 115, 80, 8));
    dividers.push_back(At(Edit(b.dividedBox, kReadOnly), 100, 112, 70, 13));
    dividers.push_back(At(Label("Hz"), 174, 115, 12, 8));
    return Page(b.dialogId, b.caption, b.cx, b.cy,
                {At(Group("SYSCLK Select", std::move(sources)), 7, 7, gcx, 74),
                 At(Group(b.dividerGroup, std::move(dividers)), 7, 84, gcx, 48)},
                previewId, 138);
}

namespace {

// These are register positions within the peripheral, not addresses, so they depend on the order
// of its register list.
constexpr PllClock kPllLinePll = {.pll0cn = 2, .pll0div = 4, .pll0flt = 5, .pll0mul = 6, .flscl = 3};

using Source = SysclkSourceEntry;
// The first three entries follow the order of the buttons on the SYSCLK page. With a source mask
// of 0x03, values above 3 cannot occur.
constexpr Source::Kind kPllLineSources[8] = {Source::Internal, Source::External, Source::Pll,  Source::None,
                                             Source::None,     Source::None,     Source::None, Source::None};

} // namespace

// The -1 is no valid position: this clock has no such register. The source table and the PLL
// description are held by pointer, which works because both are constants that last as long as the
// program.
const OscillatorClock kPllLineClock = {.oscxcn = 0,
                                       .clksel = 7,
                                       .oscicn = 1,
                                       .oscicl = -1,
                                       .sourceMask = 0x03,
                                       .resetSysclk = 3062500,
                                       .sysclkDivided = false,
                                       .sourceKinds = kPllLineSources,
                                       .pll = &kPllLinePll};

// Each band starts where the one before it ends, with the upper limit included: exactly 4MHz
// belongs to entry 5, not entry 6.
const char* const kPllLineCrystalLabels[8] = {
    "f <= 32kHz",           "32kHz   < f <= 84kHz", "84kHz   < f <= 225kHz", "225kHz < f <= 590kHz",
    "590kHz   < f <= 1.5MHz", "1.5MHz < f <= 4MHz",  "4MHz    < f <= 10MHz", "10MHz  < f <= 30MHz"};

} // namespace pages
