// Timer 3 of the 8052-form families: a 16-bit auto-reload timer on TMR3CN (SYSCLK or SYSCLK / 12 by
// bit 1, run by bit 2, optionally the external oscillator / 8 by bit 0) whose overflow may serve
// as the 25 ms SMBus timeout.
#pragma once

#include "TimerPage.h"

namespace pages {

struct TimeoutTimer3Binding {
    UINT dialogId;
    int tmr3cn, tmr3rll, tmr3rlh, tmr3l, tmr3h; // in the timers record
    UINT sysclk, div12, enable;
    UINT hBox, lBox, reloadHBox, reloadLBox;
    UINT set25ms, timeoutText;
    UINT interruptText, configureInterrupts;
    int interruptReg; // Timer 3's enable in the interrupt record
    BYTE interruptBit;
    TimerRegisters regs;
    // "Prescaled Clock Input (Above)" and "External Oscillator / 8" on TMR3CN bit 0 (0: none).
    UINT sourcePrescaled = 0, sourceExtDiv8 = 0;
};

class CTimeoutTimer3Page : public CTimerPage {
    DECLARE_DYNAMIC(CTimeoutTimer3Page)
public:
    CTimeoutTimer3Page(const TimeoutTimer3Binding& binding, const FamilyContext& context);

    void UpdateControls() override;
    void UpdateInterruptStatus() override;
    void UpdateTimeoutStatus();
    void OnSetOverflowTo25ms();

private:
    bool OnExtDiv8() const;
    void ShowClock(bool onSysclk);
    void OnSource(bool extDiv8);

    const TimeoutTimer3Binding& b;
};

DlgTemplate TimeoutTimer3Template(const TimeoutTimer3Binding& b, UINT previewId);

} // namespace pages
