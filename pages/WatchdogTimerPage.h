// The watchdog timer page on WDTCN (in the reset sources record, or a record of its own): disabled
// by the writes 0xDE, 0xAD, locked out by a write of 0xFF, or one of eight timeout intervals shown
// in milliseconds for the clock the opener hands it (SYSCLK, or the L-F oscillator).
#pragma once

#include "BoundPage.h"
#include "Registry.h"

class CDeviceDocument;
class CResourceModule;

namespace pages {

struct WatchdogTimerBinding {
    UINT dialogId;
    UINT disable, lockout, interval, sysclkBox, changeClock;
    int rstsrc = 1, wdtcn = 2; // in the reset sources record
    int compRstsrc = 1;        // in the comparator reset-source record
    // The oscillator pages of "Change Clock Frequency" in an "Oscillators" sheet on these copies
    // and the document's clocks; returns the sheet's result (null: the button does nothing).
    INT_PTR (*runClockPages)(Periph* oscillators, Periph* portIO, CDeviceDocument* doc) = nullptr;
    // The oscillator copy's prefix ends with the configuration page switch before it is stored
    // (false: stored as the sheet left it, for a family without SFR pages).
    bool oscillatorsOnConfigPage = true;
    // The lockout writes WDTCN = 0xFF itself, always written (the box shows that flag), instead of
    // a 0xFF line before the interval.
    bool lockoutByValue = false;
    // The list's texts ("ms" in the text, or a label after the list when the format has none).
    const char* intervalFormat = "%.4f";
    // A disabled watchdog shows the reset value's interval when the page refreshes (else none).
    bool disabledShowsResetInterval = true;
    // The lockout box is a push-like button (else a multi-line check box).
    bool lockoutPushLike = false;
    // A hidden "Set Timout Interval to:" box that does nothing (0: none).
    UINT hiddenIntervalBox = 0;
};

// The timeout of interval 0..7 in milliseconds: 4^(interval + 3) / SYSCLK * 1000; 0 without a clock.
double WatchdogTimeoutMs(int interval, unsigned sysclk);

constexpr BYTE kWatchdogDisabled = 0xDE;

// The oscillator prefix after "Change Clock Frequency": it ends with the configuration page
// switch, added once (C and assembler).
void EndPrefixOnConfigPage(Periph& oscillators);

// WDTCN back to its reset value, without lockout, disable or always-write.
void ResetWatchdogRegister(Reg* wdtcn);

constexpr BYTE kWatchdogLockout = 0xFF;

// WDTCN as ticking "Disable Watchdog Timer" leaves it: 0xDE, no lockout, the 0xAD write after it.
void DisableWatchdogRegister(Reg& wdtcn);

// WDTCN as choosing the reset value's interval and ticking "Lockout Watchdog Timer" leaves it.
void LockOutWatchdogRegister(const WatchdogTimerBinding& b, Reg& wdtcn);

// An imported WDTCN in record `recordId` of 0xDE gets the texts and flag of the disable box, and of
// 0xFF (the lockout write, which leaves the interval at its reset value) those of the lockout box at
// the reset interval, so the code writes what the page shows.
void ApplyImportedWatchdogTimer(const WatchdogTimerBinding& b, CDeviceDocument& doc, int recordId);
// That rule for a family's binding, as its page registry's import rule.
template <const WatchdogTimerBinding& B, int RecordId>
void ImportedWatchdogTimerRule(CDeviceDocument& doc) {
    ApplyImportedWatchdogTimer(B, doc, RecordId);
}
// The same for a project opened from a file: one saved after an import by an earlier version holds
// 0xDE without its second write, or 0xFF without the lockout the page shows. The states the page
// leaves come out as they are.
template <const WatchdogTimerBinding& B, int RecordId>
constexpr PageRegistry::OpenRule OpenedWatchdogTimerRule{
    [](CDeviceDocument& doc) { ApplyImportedWatchdogTimer(B, doc, RecordId); }};

class CWatchdogTimerPage : public CBoundPage {
    DECLARE_DYNAMIC(CWatchdogTimerPage)
public:
    CWatchdogTimerPage(const WatchdogTimerBinding& binding, const FamilyContext& context);

    Periph* compResetPeriph = nullptr;
    int* sysclk = nullptr;

    BOOL OnInitDialog() override;

    double GetTimeoutMs(int interval) const;
    void UpdateTimeoutDisplay();
    void UpdateControls() override;
    void OnDisableWatchdog();
    void OnLockoutWatchdog();
    void OnSelchangeTimeoutInterval();
    void OnChangeClockFrequency();

private:
    bool IsDisabled() const { return GetRegValue(b.wdtcn) == kWatchdogDisabled; }
    BYTE SelectedInterval();

    const WatchdogTimerBinding& b;
};

DlgTemplate WatchdogTimerTemplate(const WatchdogTimerBinding& b, UINT previewId);

} // namespace pages
