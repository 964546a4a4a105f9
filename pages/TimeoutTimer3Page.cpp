/*
 * Edits the Timer 3 registers named by a binding and tells whether the timer overflows at 25 ms. A
 * click or an edit writes the register first, then recomputes the timeout text where the clock or
 * the reload changed, and refreshes the preview last. UpdateControls runs the other way, from
 * registers to controls, so the registers hold the state and the controls only mirror it. The
 * dialog template is built from the same binding, whose zero sourceExtDiv8 id removes the external
 * clock choice from both the layout and the logic.
 */
#include "TimeoutTimer3Page.h"

#include "Host.h"
#include "Layout.h"

namespace pages {

namespace {

// Bits of the register b.tmr3cn. While kExtDiv8 counts as set, kOnSysclk has no say in the
// overflow time.
constexpr BYTE kExtDiv8 = 0x01, kOnSysclk = 0x02, kRun = 0x04;

} // namespace

IMPLEMENT_DYNAMIC(CTimeoutTimer3Page, CTimerPage)

CTimeoutTimer3Page::CTimeoutTimer3Page(const TimeoutTimer3Binding& binding, const FamilyContext& context)
    : CTimerPage(binding.dialogId, context, binding.regs, binding.configureInterrupts, nullptr), b(binding) {
    // The init-capture copies the flag into the handler, which runs long after the loop variable
    // is gone; C++17 cannot capture a structured binding by its plain name.
    for (const auto& [id, onSysclk] : {std::pair{b.sysclk, true}, std::pair{b.div12, false}})
        OnClicked(id, [this, onSysclk = onSysclk] {
            SetRegBits(onSysclk, b.tmr3cn, kOnSysclk);
            UpdateTimeoutStatus();
            RefreshPreview();
        });
    OnClicked(b.sourcePrescaled, [this] { OnSource(false); });
    OnClicked(b.sourceExtDiv8, [this] { OnSource(true); });
    OnClicked(b.enable, [this] {
        SetRegBits(IsChecked(b.enable), b.tmr3cn, kRun);
        RefreshPreview();
    });
    const std::pair<UINT, int> boxes[] = {
        {b.hBox, b.tmr3h}, {b.lBox, b.tmr3l}, {b.reloadHBox, b.tmr3rlh}, {b.reloadLBox, b.tmr3rll}};
    for (auto [box, reg] : boxes)
        OnChanged(box, [this, box = box, reg = reg] {
            StoreHexBox(box, reg);
            // The timeout depends on the reload value alone, so an edit of the initial count
            // leaves its text as it is.
            if (reg == b.tmr3rlh || reg == b.tmr3rll) UpdateTimeoutStatus();
            RefreshPreview();
        });
    OnClicked(b.set25ms, [this] { OnSetOverflowTo25ms(); });
}

// Without an external source in the binding the answer is false even if the register has the bit
// set, so the timeout is then reckoned from SYSCLK.
bool CTimeoutTimer3Page::OnExtDiv8() const { return b.sourceExtDiv8 && TestRegBits(b.tmr3cn, kExtDiv8); }

void CTimeoutTimer3Page::ShowClock(bool onSysclk) {
    SetCheck(b.sysclk, onSysclk);
    SetCheck(b.div12, !onSysclk);
}

// The external oscillator / 8 also puts the clock radios on SYSCLK / 12 and disables them.
void CTimeoutTimer3Page::OnSource(bool extDiv8) {
    // Going back to the prescaled clock clears this bit only: the radios come back enabled on
    // SYSCLK / 12, and an earlier SYSCLK choice is not restored.
    SetRegBits(extDiv8, b.tmr3cn, kExtDiv8);
    if (extDiv8) {
        SetRegBits(FALSE, b.tmr3cn, kOnSysclk);
        ShowClock(false);
    }
    EnableItems({b.sysclk, b.div12}, !extDiv8);
    UpdateTimeoutStatus();
    RefreshPreview();
}

// Writes no register. If both clock bits are set, the radios show SYSCLK but stay disabled, since
// the external source wins.
void CTimeoutTimer3Page::UpdateControls() {
    ShowClock(TestRegBits(b.tmr3cn, kOnSysclk));
    if (b.sourceExtDiv8) {
        SetCheck(b.sourceExtDiv8, OnExtDiv8());
        SetCheck(b.sourcePrescaled, !OnExtDiv8());
        EnableItems({b.sysclk, b.div12}, !OnExtDiv8());
    }
    SetCheck(b.enable, TestRegBits(b.tmr3cn, kRun));
    for (auto [box, reg] : {std::pair{b.lBox, b.tmr3l}, std::pair{b.hBox, b.tmr3h}, std::pair{b.reloadLBox, b.tmr3rll},
                            std::pair{b.reloadHBox, b.tmr3rlh}})
        ShowHexBox(box, reg);
    UpdateTimeoutStatus();
    UpdateInterruptStatus();
}

void CTimeoutTimer3Page::UpdateInterruptStatus() { ShowInterruptStatus(b.interruptText, 3, b.interruptReg, b.interruptBit); }

// 65535 - reload ticks of SYSCLK, SYSCLK / 12 or the external oscillator / 8 last 24 to 26 ms
// (never at 0 Hz).
void CTimeoutTimer3Page::UpdateTimeoutStatus() {
    // The high byte counts 256s: 0x38 and 0x9D give 56 * 256 + 157 = 14493, which leaves 65535 -
    // 14493 = 51042 ticks, or 25 ms at about 2.04 MHz (24.5 MHz / 12).
    const int reload = GetRegValue(b.tmr3rlh) * 256 + GetRegValue(b.tmr3rll);
    const bool at25 = OnExtDiv8() ? timerrate::OverflowsAt25msOn(ExternalDiv8(), reload, 65535)
                                  : timerrate::OverflowsAt25ms(Sysclk(), TestRegBits(b.tmr3cn, kOnSysclk), reload, 65535);
    SetDlgItemText(int(b.timeoutText), at25 ? "Timer 3 will overflow at 25 ms" : "Timer 3 will NOT overflow at 25 ms");
}

// A clock too fast for 25 ms even on SYSCLK / 12, or too slow for one tick, is refused.
void CTimeoutTimer3Page::OnSetOverflowTo25ms() {
    using timerrate::Clock;
    const timerrate::Proposal p = timerrate::Reload25msCounts(Sysclk(), 65535);
    // The reload must fit the two 8-bit registers; leaving here keeps registers and controls
    // untouched.
    if (p.reload < 0 || p.reload > 65535) {
        ::MessageBox(nullptr, "Error: Invalid SMBus Timeout Using Current Frequency.", "", MB_OK | MB_ICONWARNING);
        return;
    }
    const bool onSysclk = p.clock == Clock::Sysclk;
    const CString text =
        FormatString("Change Timer 3's Data to:\n\n TMR3RLH = %02X\n TMR3RLL = %02X\n Clock Source: SYSCLK%s",
                     unsigned(p.reload >> 8), unsigned(p.reload & 0xFF), onSysclk ? "" : " / 12");
    // Nothing has been written up to this point, so any answer but Yes changes nothing.
    if (::MessageBox(nullptr, text, "", MB_YESNO | (onSysclk ? MB_ICONWARNING : MB_ICONQUESTION)) != IDYES) return;
    // The proposal is reckoned from SYSCLK, so the external source has to be switched off; left
    // on, it would time the new reload by the wrong clock. The clock radios it had disabled are
    // enabled again.
    if (b.sourceExtDiv8) {
        SetRegBits(FALSE, b.tmr3cn, kExtDiv8);
        SetCheck(b.sourcePrescaled, true);
        SetCheck(b.sourceExtDiv8, false);
        EnableItems({b.sysclk, b.div12}, true);
    }
    SetRegBits(onSysclk, b.tmr3cn, kOnSysclk);
    ShowClock(onSysclk);
    // The mask 0xFF replaces the whole register: 14493 is stored as 0x38 and 0x9D. Both halves
    // must be in place before the status below reads them back.
    SetRegField(b.tmr3rlh, 0xFF, BYTE(p.reload >> 8));
    SetRegField(b.tmr3rll, 0xFF, BYTE(p.reload & 0xFF));
    ShowHexBox(b.reloadHBox, b.tmr3rlh);
    ShowHexBox(b.reloadLBox, b.tmr3rll);
    UpdateTimeoutStatus();
    RefreshPreview();
}

DlgTemplate TimeoutTimer3Template(const TimeoutTimer3Binding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    // Two columns: the left one spans 7 to 137, the right one 141 to 289, which leaves a margin of
    // 7 in the width of 296.
    constexpr int cx = 296, lx = 7, lcx = 130, rx = 141, rcx = 148;
    const int x = rx + 8;
    // Both label and edit pairs fit the right column: with x = 149 the second edit ends at 149 +
    // 110 + 24 = 283, inside the group's edge at 289.
    auto hexPair = [&](const char* caption, int y, const char* first, UINT firstBox, const char* second, UINT secondBox) {
        return At(Group(caption, {At(Label(first), x, y + kTitle + 2, 40, 8), At(Edit(firstBox, kHexStyle), x + 42, y + kTitle, 24, 12),
                                  At(Label(second), x + 70, y + kTitle + 2, 40, 8),
                                  At(Edit(secondBox, kHexStyle), x + 110, y + kTitle, 24, 12)}),
                  rx, y, rcx, kTitle + kPitch + 6);
    };
    // A title and two rows; the Timer Source group also has two radios and reuses this height.
    const int clockCy = kTitle + 2 * kPitch + 4;
    std::vector<DlgItem> items = {
        At(Group("Clock Source", {At(Radio(b.sysclk, "SYSCLK", RadioStyle(true)), lx + 8, 4 + kTitle, lcx - 14, kRowCy),
                                  At(Radio(b.div12, "SYSCLK / 12"), lx + 8, 4 + kTitle + kPitch, lcx - 14, kRowCy)}),
           lx, 4, lcx, clockCy)};
    int y = 4 + clockCy + 2;
    // y moves on only if this group exists, so without it the control and interrupt groups close
    // up.
    if (b.sourceExtDiv8) {
        items.push_back(
            At(Group("Timer Source", {At(Radio(b.sourcePrescaled, "Prescaled Clock Input (Above)", RadioStyle(true)), lx + 8,
                                         y + kTitle, lcx - 14, kRowCy),
                                      At(Radio(b.sourceExtDiv8, "External Oscillator / 8"), lx + 8, y + kTitle + kPitch,
                                         lcx - 14, kRowCy)}),
               lx, y, lcx, clockCy));
        y += clockCy + 2;
    }
    const int controlCy = kTitle + kPitch + 4;
    items.push_back(At(Group("Timer Control", {At(Check(b.enable, "Enable Timer"), lx + 8, y + kTitle, lcx - 14, kRowCy)}),
                       lx, y, lcx, controlCy));
    y += controlCy + 2;
    const int interruptY = y, interruptCy = kTitle + kPitch + kButtonCy + 4;
    items.push_back(At(Group("Timer Interrupt",
                             {At(Label("", b.interruptText), lx + 8, interruptY + kTitle + 1, lcx - 14, 8),
                              At(Push(b.configureInterrupts, "Configure Timer Interrupts"), lx + 8,
                                 interruptY + kTitle + kPitch, lcx - 16, kButtonCy)}),
                       lx, interruptY, lcx, interruptCy));
    // The right column is stacked from the top independently of y. The left column reaches lower
    // even without the Timer Source group, by kPitch - 4, so its bottom edge decides where the
    // preview may start.
    const int pairCy = kTitle + kPitch + 6, reloadY = 4 + pairCy + 2, timeoutY = reloadY + pairCy + 2;
    items.push_back(hexPair("Timer Initial Value (Hex)", 4, "TMR3H:", b.hBox, "TMR3L:", b.lBox));
    items.push_back(hexPair("Timer Reload Value (Hex)", reloadY, "TMR3RLH:", b.reloadHBox, "TMR3RLL:", b.reloadLBox));
    // The label starts with the longer of its two texts; UpdateTimeoutStatus replaces it.
    items.push_back(At(Group("SMBus Timeout",
                             {At(Label("Timer 3 will NOT overflow at 25 ms", b.timeoutText), x, timeoutY + kTitle + 1, rcx - 16, 8),
                              At(Push(b.set25ms, "Set Overflow to 25ms"), x, timeoutY + kTitle + kPitch, 90, kButtonCy)}),
                       rx, timeoutY, rcx, kTitle + kPitch + kButtonCy + 4));
    // The height of the other timer pages; the preview takes the rest.
    return Page(b.dialogId, "Timer 3", cx, 316, std::move(items), previewId, interruptY + interruptCy + 6);
}

} // namespace pages
