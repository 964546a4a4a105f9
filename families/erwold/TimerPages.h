// The Erwold "Timers" sheet: Timer 0 to Timer 3 on the engines of pages/, Timer 4 and Timer 5 (a
// 16-bit capture/reload timer on the second active SFR page with a square-wave toggle output) and
// the square-wave calculator.
#pragma once

#include "FamilyClass.h"
#include "TimerPage.h"

namespace erwold {

FAMILY_CLASS(CTimer0PropPage, pages::CTimer01Page);

FAMILY_CLASS(CTimer1PropPage, pages::CTimer01Page);

FAMILY_CLASS(CTimer2PropPage, pages::CSplitReloadTimerPage);

FAMILY_CLASS(CTimer3PropPage, pages::CSplitReloadTimerPage);

// Timer 4 or Timer 5: the control and configuration registers, count and capture pairs.
struct Timer45Binding {
    UINT dialogId;
    int timer;                                 // 4 or 5
    int cn, cf, capl, caph, l, h;              // positions in the timers record
    UINT enable;
    UINT pinText, configurePin;                // T4EX / T5EX on the crossbar
    UINT hBox, lBox, caphBox, caplBox;
    UINT interruptText;
    BYTE interruptBit;                         // in EIE2
    BYTE crossbarBit;                          // in XBR3
};

class CTimer45Page : public pages::CTimerPage {
    DECLARE_DYNAMIC(CTimer45Page)
public:
    CTimer45Page(const Timer45Binding& binding, const pages::FamilyContext& context);

    BOOL OnSetActive() override;
    void UpdateControls() override;
    void UpdateInterruptStatus() override;
    // The toggle output's frequency in auto-reload mode: clock / (2 x (65536 - capture)), rounded.
    int GetSquareWaveFrequency() const;

private:
    void UpdateSquareWaveDisplay();
    void UpdatePinStatus();
    void CheckClockRadio(int code);
    void Changed();
    void OnChangeSquareWave();

    const Timer45Binding& b;
    // The port I/O record, for the pin text; the crossbar sheet stores it itself.
    Periph m_portIO;
};

FAMILY_CLASS(CTimer4PropPage, CTimer45Page);

FAMILY_CLASS(CTimer5PropPage, CTimer45Page);

// "Calculate Square Wave Frequency": the capture value and clock of Timer 4 ("T4") or Timer 5
// ("T5") for a wanted toggle frequency.
class CCalculateSquareWaveFrequencyDlg : public pages::CRateCalculatorDlg {
public:
    explicit CCalculateSquareWaveFrequencyDlg(CWnd* parent = nullptr);

    CString timerName;

    void DoDataExchange(CDataExchange* dx) override;

protected:
    pages::timerrate::Proposal Propose() const override;
    CString ProposalText(pages::timerrate::Proposal p) const override;
    const char* RangeError() const override {
        return "Error: Invalid Square Wave Frequency Using Current Clock Frequency.";
    }
    long long MaxReload() const override { return 65535; }
    void Write(pages::timerrate::Proposal p) override;

private:
    // TMRnCF bits 4-3 of the clock the target needs: 1 SYSCLK, 3 SYSCLK / 2, 0 SYSCLK / 12.
    int ClockCode() const;
};

// A nested "Timers" sheet with page 0 to 5 (Timer 0 to Timer 5) on the timers record
// (pages::RunTimerSheet); any other page opens nothing.
INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO);

} // namespace erwold
