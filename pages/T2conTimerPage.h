// The Timer 2 of the classic 8052 form on T2CON, RCAP2L/H, TL2 and TH2: auto-reload, capture or
// baud-rate generator (the UART's receive and transmit clocks), timer or counter, SYSCLK or
// SYSCLK / 12 by a CKCON bit, the T2EX pin, and the UART baud rate it gives.
#pragma once

#include "TimerPage.h"

namespace pages {

struct T2conTimerBinding {
    UINT dialogId;
    int t2con, rcapl, rcaph, tl, th; // in the timers record
    UINT autoReload, capture, baudGenerator;
    UINT timerFunction, counterFunction;
    UINT sysclk, div12;
    BYTE sysclkBit; // in CKCON
    UINT enable, enableEx, receiveClock, transmitClock;
    UINT thBox, tlBox, rcaphBox, rcaplBox;
    UINT baudBox, changeBaud;
    UINT interruptText, configureInterrupts;
    UINT exText, configureEx;
    int interruptReg; // the enable bit in the interrupt record
    BYTE interruptBit;
    int crossbarReg; // T2EX's crossbar bit in the port I/O record
    BYTE crossbarBit;
    TimerRegisters regs;
    const RateCalculatorBinding* baudCalculator;
    // The timer's number in the caption, texts and calculator ("Timer 4", "T4EX", "RCAP4H", "T4"),
    // and the divisor of its baud rate, SYSCLK / (divisor x (65536 - reload)).
    int timer = 2;
    unsigned baudDivisor = 16;
};

class CT2conTimerPage : public CTimerPage {
    DECLARE_DYNAMIC(CT2conTimerPage)
public:
    CT2conTimerPage(const T2conTimerBinding& binding, const FamilyContext& context);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void UpdateControls() override;
    void UpdateInterruptStatus() override;
    void UpdateDocumentTexts() override;
    // SYSCLK / (16 x (65536 - RCAP2)) (the binding's divisor); the clock bit and the mode do not enter.
    int GetBaudRate() const;
    void UpdateBaudRateDisplay();
    void UpdateT2exStatus();

private:
    void CheckMode();
    void ShowClockBoxes();
    // A receive or transmit clock box: with either on, the baud-rate generator (capture off).
    void OnClockBox(UINT box, BYTE bit);
    void OnChangeBaudRate();

    const T2conTimerBinding& b;
    // The port I/O record, for the T2EX text; the crossbar sheet stores it itself.
    Periph m_portIO;
};

DlgTemplate T2conTimerTemplate(const T2conTimerBinding& b, UINT previewId);

} // namespace pages
