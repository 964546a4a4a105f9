/*
 * Turns the watchdog choices into a WDTCN value plus the extra code lines written before or after
 * it. Disable, lockout and interval share this one register, so the helpers at the top move it
 * between whole states, and both the page and the import rule use them. The page's handlers change
 * the register first and then call UpdateTimeoutDisplay, which rebuilds the list and the preview
 * from it. While the watchdog is disabled the register holds no interval, and the list's selection
 * stands in for it.
 */
#include "WatchdogTimerPage.h"

#include "DeviceDocument.h"
#include "Layout.h"
#include "SfrPaging.h"
#include "SheetCommon.h"

#include <cmath>

namespace pages {

namespace {

const char* const kLockoutC = "    WDTCN     = 0xFF;\r\n";
const char* const kLockoutAsm = "    mov  WDTCN,     #0FFh\r\n";
const char* const kDisableC = "    WDTCN     = 0xAD;\r\n";
const char* const kDisableAsm = "    mov  WDTCN,     #0ADh\r\n";
const char* const kConfigPageAsm = "    mov  SFRPAGE,   #CONFIG_PAGE\r\n";

// The lockout box's texts and flag: the 0xFF write before the interval, or (by value) 0xFF as the
// value, always written.
void SetLockout(const WatchdogTimerBinding& b, Reg& r, bool on) {
    // By value, unticking straight after ticking turns 0xFF into 0x07, the interval the list then
    // shows. In the other mode the value is left alone and just the line before it comes or goes.
    if (b.lockoutByValue) {
        // Unchecked, the value becomes the interval the list shows, so 0xFF no longer locks it.
        r.value = on ? kWatchdogLockout : BYTE(r.value & 0x07);
        r.cBefore.Empty();
        r.asmBefore.Empty();
    } else {
        r.cBefore = on ? kLockoutC : "";
        r.asmBefore = on ? kLockoutAsm : "";
    }
    // The flag follows the box in both modes; by value it is also what UpdateControls reads to
    // show the lockout.
    r.alwaysEmit = on ? 1 : 0;
}

bool EndsWith(const CString& text, const char* tail) {
    const CString t(tail);
    return text.GetLength() >= t.GetLength() && text.Right(t.GetLength()) == t;
}

} // namespace

// The assembler line is appended only when the prefix does not already end with it, so repeated
// clock changes do not stack page switches.
void EndPrefixOnConfigPage(Periph& oscillators) {
    EndCPrefixWith(oscillators, kToConfigPage);
    if (!EndsWith(oscillators.asmPrefix, kConfigPageAsm)) oscillators.asmPrefix += kConfigPageAsm;
}

// Accepts null, so callers can pass the result of RegAt directly.
void ResetWatchdogRegister(Reg* r) {
    if (!r) return;
    r->value = r->resetValue;
    r->cBefore.Empty();
    r->asmBefore.Empty();
    r->cAfter.Empty();
    r->asmAfter.Empty();
    r->alwaysEmit = 0;
}

// The order of the writes matters: the register's own value is the first, 0xDE, and the text after
// it carries the second, 0xAD. Lockout lines are dropped, so the two states never mix.
void DisableWatchdogRegister(Reg& r) {
    r.value = kWatchdogDisabled;
    r.cBefore.Empty();
    r.asmBefore.Empty();
    r.cAfter = kDisableC;
    r.asmAfter = kDisableAsm;
    r.alwaysEmit = 0;
}

// The interval must be set before SetLockout, which by value overwrites it with 0xFF. Clearing the
// texts after the register removes the second disable write.
void LockOutWatchdogRegister(const WatchdogTimerBinding& b, Reg& r) {
    r.value = BYTE(r.resetValue & 0x07);
    r.cAfter.Empty();
    r.asmAfter.Empty();
    SetLockout(b, r, true);
}

// A missing record or an index outside it is ignored, and values other than 0xDE and 0xFF pass
// unchanged. Running it twice is harmless: a lockout by text leaves a value of at most 7, which
// matches neither case again, and the other states are rebuilt identically.
void ApplyImportedWatchdogTimer(const WatchdogTimerBinding& b, CDeviceDocument& doc, int recordId) {
    auto it = doc.deviceData.periphs.find(recordId);
    if (it == doc.deviceData.periphs.end() || b.wdtcn < 0 || b.wdtcn >= int(it->second.regs.size())) return;
    Reg& wdtcn = it->second.regs[size_t(b.wdtcn)];
    if (wdtcn.value == kWatchdogDisabled)
        DisableWatchdogRegister(wdtcn);
    else if (wdtcn.value == kWatchdogLockout)
        LockOutWatchdogRegister(b, wdtcn);
}

// At 24 MHz interval 0 gives 64 clocks, about 0.0027 ms, and interval 7 gives 4^10 = 1048576
// clocks, about 43.7 ms. The zero test prevents a division by zero.
double WatchdogTimeoutMs(int interval, unsigned sysclk) {
    if (sysclk == 0) return 0.0;
    return std::pow(4.0, interval + 3) * (1.0 / sysclk) * 1000.0;
}

IMPLEMENT_DYNAMIC(CWatchdogTimerPage, CBoundPage)

CWatchdogTimerPage::CWatchdogTimerPage(const WatchdogTimerBinding& binding, const FamilyContext& context)
    : CBoundPage(binding.dialogId, context), b(binding) {
    OnClicked(b.disable, [this] { OnDisableWatchdog(); });
    OnClicked(b.lockout, [this] { OnLockoutWatchdog(); });
    OnSelChanged(b.interval, [this] { OnSelchangeTimeoutInterval(); });
    OnClicked(b.changeClock, [this] { OnChangeClockFrequency(); });
    OnClicked(kResetCommand, [this] {
        if (!ConfirmReset()) return;
        ResetWatchdogRegister(RegAt(b.wdtcn));
        if (Reg* r = RegAt(b.rstsrc)) r->value = r->resetValue;
        // The comparator's record is optional, so both the pointer and the index are checked
        // before its reset-source register is restored as well.
        if (compResetPeriph && b.compRstsrc >= 0 && b.compRstsrc < int(compResetPeriph->regs.size())) {
            Reg& r = compResetPeriph->regs[size_t(b.compRstsrc)];
            r.value = r.resetValue;
        }
        UpdateControls();
        RefreshPreview();
    });
}

BOOL CWatchdogTimerPage::OnInitDialog() {
    CBoundPage::OnInitDialog();
    // The control exists only once the base class has initialised the dialog, so it is hidden
    // afterwards.
    if (CWnd* w = b.hiddenIntervalBox ? GetDlgItem(int(b.hiddenIntervalBox)) : nullptr) w->ShowWindow(SW_HIDE);
    return TRUE;
}

double CWatchdogTimerPage::GetTimeoutMs(int interval) const {
    return WatchdogTimeoutMs(interval, sysclk ? unsigned(*sysclk) : 0u);
}

void CWatchdogTimerPage::UpdateTimeoutDisplay() {
    const bool disabled = IsDisabled();
    SetCheck(b.disable, disabled);
    for (UINT id : {b.lockout, b.interval})
        if (CWnd* w = GetDlgItem(int(id))) w->EnableWindow(!disabled);
    SetDlgItemText(int(b.sysclkBox), FormatString("%d", sysclk ? *sysclk : 0));
    // Emptying the list also drops its selection, so it is read first. A disabled watchdog needs
    // it back: 0xDE & 0x07 would otherwise show interval 6, which nobody chose.
    const LRESULT remembered = SendDlgItemMessage(int(b.interval), CB_GETCURSEL);
    SendDlgItemMessage(int(b.interval), CB_RESETCONTENT);
    for (int i = 0; i < 8; ++i) {
        const CString text = FormatString(b.intervalFormat, GetTimeoutMs(i));
        SendDlgItemMessage(int(b.interval), CB_INSERTSTRING, WPARAM(i), LPARAM(static_cast<const char*>(text)));
    }
    SendDlgItemMessage(int(b.interval), CB_SETCURSEL, disabled ? WPARAM(remembered) : WPARAM(GetRegValue(b.wdtcn) & 0x07));
    RefreshPreview();
}

void CWatchdogTimerPage::UpdateControls() {
    // This comes first because it refills the list and selects an entry; the selection for a
    // disabled watchdog below then replaces that one.
    UpdateTimeoutDisplay();
    const Reg* r = RegAt(b.wdtcn);
    // The lockout is read from the flag or the line before the register, since the value alone
    // does not show it in the text mode.
    SetCheck(b.lockout, r && (b.lockoutByValue ? r->alwaysEmit != 0 : !r->cBefore.IsEmpty()));
    // A disabled watchdog shows the interval of the reset value, or none.
    if (IsDisabled() && r)
        SendDlgItemMessage(int(b.interval), CB_SETCURSEL, b.disabledShowsResetInterval ? WPARAM(r->resetValue & 0x07) : WPARAM(-1));
}

// The selected interval; with none, the reset value's.
BYTE CWatchdogTimerPage::SelectedInterval() {
    const LRESULT index = SendDlgItemMessage(int(b.interval), CB_GETCURSEL);
    if (index < 0) {
        const Reg* r = RegAt(b.wdtcn);
        return r ? BYTE(r->resetValue & 0x07) : 0;
    }
    return BYTE(index & 0x07);
}

void CWatchdogTimerPage::OnDisableWatchdog() {
    Reg* r = RegAt(b.wdtcn);
    if (!r) return;
    if (IsChecked(b.disable)) {
        DisableWatchdogRegister(*r);
    } else {
        // Leaving the disabled state takes the interval from the list. It is written before a
        // still ticked lockout is applied again, because a lockout by value replaces it with 0xFF.
        r->value = SelectedInterval();
        if (IsChecked(b.lockout))
            SetLockout(b, *r, true);
        else
            r->alwaysEmit = 0;
        r->cAfter.Empty();
        r->asmAfter.Empty();
    }
    UpdateTimeoutDisplay();
}

void CWatchdogTimerPage::OnLockoutWatchdog() {
    if (Reg* r = RegAt(b.wdtcn)) SetLockout(b, *r, IsChecked(b.lockout));
    UpdateTimeoutDisplay();
}

void CWatchdogTimerPage::OnSelchangeTimeoutInterval() {
    if (Reg* r = RegAt(b.wdtcn)) {
        r->value = SelectedInterval();
        // Where the lockout is the value 0xFF itself, an interval in its place ends the lockout.
        if (b.lockoutByValue && r->alwaysEmit) {
            // Choosing interval 3 has already made the value 0x03; this call keeps those bits and
            // clears the always-write flag. A lockout by text needs no such step and stays on
            // beside the new interval.
            SetLockout(b, *r, false);
            SetCheck(b.lockout, FALSE);
        }
    }
    UpdateTimeoutDisplay();
}

// The oscillator pages on fresh copies; OK stores the oscillators at once (starting on the
// configuration page), any other end puts the document's clocks back.
void CWatchdogTimerPage::OnChangeClockFrequency() {
    CDeviceDocument* doc = GetDeviceDocument();
    if (!doc || !b.runClockPages) return;
    Periph oscillators, portIO;
    doc->GetPeripheral(&oscillators, Context().oscillatorsId);
    doc->GetPeripheral(&portIO, Context().portIOId);
    doc->RunKeepingClocks([&] { return b.runClockPages(&oscillators, &portIO, doc); },
                          [&](const CDeviceDocument::ClockValues& before) {
                              // The page switch has to be in the prefix before the copy is stored,
                              // or the document would keep the oscillators without it.
                              if (b.oscillatorsOnConfigPage) EndPrefixOnConfigPage(oscillators);
                              doc->StorePeripheral(oscillators, Context().oscillatorsId);
                              doc->NoteClockChanges(before);
                          });
    // Runs however the sheet ended, so the list is worked out again from the current clock.
    UpdateTimeoutDisplay();
}

DlgTemplate WatchdogTimerTemplate(const WatchdogTimerBinding& b, UINT previewId) {
    using namespace dlg;
    using namespace layout;
    const int cx = 221, gcx = cx - 14, i = 15;
    // The list with its unit label, and the clock row and button where the binding has them.
    std::vector<DlgItem> interval = {At(Label("Set Timeout Interval to:"), i, 81, 82, 8),
                                     At(Combo(b.interval), 100, 79, 70, 12)};
    // The default format has no unit and gets the label; a format such as "%.4f ms" would not.
    if (CString(b.intervalFormat).Find("ms") < 0) interval.push_back(At(Label("ms"), 174, 81, 20, 8));
    if (b.sysclkBox)
        interval.insert(interval.end(), {At(Label("SYSCLK Frequency:"), i, 97, 82, 8),
                                         At(Edit(b.sysclkBox, ES_AUTOHSCROLL | WS_DISABLED), 100, 95, 70, 12),
                                         At(Label("Hz"), 174, 97, 20, 8)});
    if (b.changeClock)
        interval.push_back(At(Push(b.changeClock, "Change Clock Frequency"), (cx - 100) / 2, 112, 100, kButtonCy));
    // Positions are fixed here: the interval group is 63 tall with the clock row and 34 without,
    // while the preview stays at 132.
    std::vector<DlgItem> items = {
        At(Group("Disable Watchdog Timer", {At(Check(b.disable, "Disable Watchdog Timer"), i, 20, 180, kRowCy)}), 7, 7, gcx, 26),
        At(Group("Watchdog Timer Lockout",
                 {b.lockoutPushLike ? At(Check(b.lockout, "Lockout Watchdog Timer", BS_AUTOCHECKBOX | BS_PUSHLIKE), i, 46, 100, 13)
                                    : At(Check(b.lockout, "Lockout Watchdog Timer", BS_AUTOCHECKBOX | BS_MULTILINE), i, 49, 180, kRowCy)}),
           7, 36, gcx, 26),
        At(Group("Watchdog Timer Interval", std::move(interval)), 7, 65, gcx, b.sysclkBox ? 63 : 34),
    };
    // It lies over the interval label, at the same position, until OnInitDialog hides it.
    if (b.hiddenIntervalBox)
        items.push_back(At(Check(b.hiddenIntervalBox, "Set Timout Interval to:", BS_AUTOCHECKBOX), i, 81, 88, kRowCy));
    // The preview below the interval group, three lines tall.
    return Page(b.dialogId, "Watchdog Timer", cx, 180, std::move(items), previewId, 132);
}

} // namespace pages
