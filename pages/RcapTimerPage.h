// The 16-bit capture/reload timer of the 8052 form (TMRnCN, TMRnCF, RCAPnL/H or TMRnCAPL/H and
// the count bytes): auto-reload or capture, timer or counter, four clocks, the TnEX pin with
// up/down counting, the toggle output with its square-wave frequency and calculator, and on some
// families the UART0 baud rate it gives and the SMBus 25 ms timeout check.
#pragma once

#include "TimerPage.h"

namespace pages {

struct RcapTimerBinding {
    UINT dialogId;
    int timer; // the n of TMRn
    RcapTimerRegisters t;
    UINT autoReload, capture, timerFunction, counterFunction;
    UINT clockFirst; // four radios: SYSCLK / 12, SYSCLK, External Oscillator / 8, SYSCLK / 2
    UINT enable, enableEx, upDown, toggleOutput;
    UINT pinText, configurePin;
    UINT hBox, lBox, reloadHBox, reloadLBox;
    UINT interruptText, configureInterrupts;
    UINT squareWaveBox, changeSquareWave;
    int interruptReg;  // the enable bit in the interrupt record
    BYTE interruptBit;
    int crossbarReg;   // TnEX's crossbar bit in the port I/O record
    BYTE crossbarBit;
    TimerRegisters regs;
    const RateCalculatorBinding* calculator; // the square-wave dialog
    void (*updatePaging)(Periph& timers) = nullptr;
    // The UART0 baud rate the timer gives and its dialog (0: no such group).
    UINT baudBox = 0, changeBaud = 0;
    const RateCalculatorBinding* baudCalculator = nullptr;
    const char* baudGroup = "Baud Rate for UART0";
    // The SMBus 25 ms timeout check (0: none).
    UINT timeoutText = 0, setOverflow25ms = 0;
    // Texts: the reload boxes' labels after "TMRn" or in full ("%d" for n), their group, the clock
    // group; with enableGroup the enable box gets its own group and the pin boxes the control group's.
    const char* reloadHLabel = "TMR%dCAPH:";
    const char* reloadLLabel = "TMR%dCAPL:";
    const char* reloadGroup = "Capture/Reload Value (Hex)";
    const char* clockGroup = "Clock Source";
    const char* controlGroup = "Timer Control";
    const char* enableGroup = nullptr;
    // The n of the TnEX pin the timer's pin texts, buttons and status name (0: the timer's own).
    int exTimer = 0;
    // The 25 ms setting falls back to the external oscillator / 8 ("EXTCLK / 8") where SYSCLK / 12
    // gives no 16-bit reload (false: SYSCLK, / 2 and / 12 only).
    bool externalTimeoutClock = false;
    // The pin, interrupt and 25 ms texts' static style (SS_CENTER: centred).
    DWORD statusStyle = 0;
    // The clock radios where their ids are not consecutive (0: from clockFirst on).
    UINT clockIds[4] = {};
    // The square-wave box and its button in the enable group, with no group of their own.
    bool squareWaveWithEnable = false;
    // The square-wave frequency truncated, clock / (2 x (65536 - reload)) (false: rounded half up).
    // A square-wave box without its button (changeSquareWave 0) shows the frequency only.
    bool squareWaveTruncated = false;
    // After a calculator's OK the page only shows the reload and the clock the dialog wrote (false:
    // it also selects auto-reload, and the square wave the timer function and the toggle output).
    bool calculatorKeepsMode = false;

    constexpr UINT ClockId(int i) const { return clockIds[0] ? clockIds[i] : clockFirst + UINT(i); }
};

class CRcapTimerPage : public CTimerPage {
    DECLARE_DYNAMIC(CRcapTimerPage)
public:
    CRcapTimerPage(const RcapTimerBinding& binding, const FamilyContext& context);

    BOOL OnSetActive() override;
    void UpdateControls() override;
    void UpdateInterruptStatus() override;
    void UpdateDocumentTexts() override;
    // The timer's clock by TMRnCF bits 4-3 (external / 8 from the document's external oscillator).
    UINT TimerClock() const;
    // The toggle output's frequency: clock / (2 x (65536 - reload)), rounded half up.
    int GetSquareWaveFrequency() const;
    // UART0's baud rate: clock / (16 x (65536 - reload)).
    int GetBaudRate() const;
    // Whether 65535 - reload ticks last 24 to 26 ms (SYSCLK / 12 and / 2 untruncated).
    bool OverflowsAt25ms() const;

private:
    void UpdateRates();
    void UpdatePinStatus();
    void UpdateTimeoutStatus();
    void CheckClockRadio(int code);
    // The clock radio after a calculator: left as it is on external / 8.
    void ShowCalculatedClock();
    void ShowReload();
    void Changed();
    void OnChangeSquareWave();
    void OnChangeBaudRate();
    void OnSetOverflow25ms();

    const RcapTimerBinding& b;
    // The port I/O record, for the pin text; the crossbar sheet stores it itself.
    Periph m_portIO;
};

DlgTemplate RcapTimerTemplate(const RcapTimerBinding& b, UINT previewId);

} // namespace pages
