// The four pages of the "Timers" sheet and the baud-rate and bit-rate calculators. All pages edit
// one shared copy of the timers peripheral (TCON, TMOD, CKCON, TL0, TL1, TH0, TH1, TMR2CN ..
// TMR2H, TMR3CN .. TMR3H at positions 0 to 16).
#pragma once

#include "RegisterPageHelper.h"
#include "afxwin.h"

#include <initializer_list>

namespace abrel {

void AddTimerTemplates(CResourceModule& module);

// Rate arithmetic of the timers, shared by the pages and the calculators. Clocks are in Hz; a clock
// of 0 gives a rate of 0.
namespace timerrate {

// Clock of Timer 0 or Timer 1: SYSCLK when its CKCON bit (0x04 or 0x08) is set, else the prescaler
// of CKCON bits 1-0 (SYSCLK / 12, / 4, / 48, external oscillator / 8).
UINT Timer01Clock(UINT sysclk, UINT external, BYTE ckcon, BYTE sysclkBit);
// Clock of a Timer 2 byte: SYSCLK when its CKCON bit is set, else SYSCLK / 12.
UINT Timer2ByteClock(UINT sysclk, bool onSysclk);
// SMBus bit rate of an 8-bit auto-reload timer: clock / (256 - reload) / 3.
int SmbusBitRate(UINT clock, BYTE reload);
// UART baud rate of Timer 1: clock / (256 - TH1) / 2.
int UartBaudRate(UINT clock, BYTE th1);
// Whether 65536 - reload ticks of the clock (SYSCLK, or SYSCLK / 12) last 24 to 26 ms.
bool OverflowsAt25ms(UINT sysclk, bool onSysclk, int reload);

// A reload computed by a calculator and the clock it needs. The reload is not range-checked.
enum class Clock { Sysclk, Div4, Div12, Div48 };
struct Proposal {
    Clock clock = Clock::Sysclk;
    long long reload = 0;
};
// The reload that gives the wanted baud rate on Timer 1. Both inputs must be non-zero.
Proposal BaudReload(UINT sysclk, UINT baud);
// The reload that gives the wanted SMBus bit rate on TH0 or TH1 (timer2 false) or on a Timer 2
// byte (timer2 true: SYSCLK or SYSCLK / 12 only). Both inputs must be non-zero.
Proposal BitReload(UINT sysclk, UINT bitRate, bool timer2);
// The 16-bit Timer 3 reload for a 25 ms period, on SYSCLK when that fits, else on SYSCLK / 12.
Proposal Reload25ms(UINT sysclk);

} // namespace timerrate

// What the timer pages share: the interrupt copy, SYSCLK, the paged-part prologue, the Reset
// command, the interrupt sheet and the hex entry of the count and reload bytes.
class CTimerPage : public CPropertyPage, public CRegisterPageHelper {
    DECLARE_DYNAMIC(CTimerPage)
public:
    explicit CTimerPage(UINT templateId);

    Periph* interruptPeriph = nullptr;
    int* sysclk = nullptr;
    BOOL pagedDevice = FALSE;

    // Register positions of the timers peripheral.
    enum : int {
        kTcon = 0, kTmod = 1, kCkcon = 2, kTl0 = 3, kTl1 = 4, kTh0 = 5, kTh1 = 6,
        kTmr2cn = 7, kTmr2rll = 8, kTmr2rlh = 9, kTmr2l = 10, kTmr2h = 11,
        kTmr3cn = 12, kTmr3rll = 13, kTmr3rlh = 14, kTmr3l = 15, kTmr3h = 16, kRegisterCount = 17,
    };

    BOOL OnInitDialog() override;
    void OnOK() override;

    virtual void UpdateControls() = 0;
    virtual void UpdateInterruptStatus() = 0;
    UINT Sysclk() const { return sysclk ? UINT(*sysclk) : 0; }
    void RefreshPreview();
    // Validates the box as two hex digits (writing a corrected text back) and stores it.
    void StoreHexBox(int box, int reg);
    void ShowHexBox(int box, int reg);
    void EnableItems(std::initializer_list<int> ids, BOOL enable);
    BOOL IsChecked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }

    void OnConfigureTimerInterrupts();
    void OnResetDefaults();
    DECLARE_MESSAGE_MAP()
};

// Timer 0 and Timer 1 share the prescaler, the /INT pins and the nested port sheets.
class CTimer01Page : public CTimerPage {
    DECLARE_DYNAMIC(CTimer01Page)
public:
    explicit CTimer01Page(UINT templateId) : CTimerPage(templateId) {}

    Periph* portIOPeriph = nullptr;
    int* externalFrequency = nullptr; // the external oscillator, for "External Oscillator / 8"

    BOOL OnSetActive() override;

    UINT TimerClock(BYTE sysclkBit) const;
    void UpdatePrescalerRadios();
    void EnablePrescalerRadios(BOOL enable);
    // The nested sheets of the /INT pin and the external count input.
    // Returns whether the /INT sheet stored the interrupt copy.
    bool RunIntPortsSheet();
    void RunExternalInputSheet();
    // After a calculator's Yes: the reload box, the clock radios, mode 2 and no gate.
    void ShowCalculatorResult(int thBox, int thReg, BYTE sysclkBit, BYTE modeMask, BYTE modeTwo, int gateBox,
                              BYTE gateBit);
};

class CTimer0PropPage : public CTimer01Page {
    DECLARE_DYNCREATE(CTimer0PropPage)
public:
    CTimer0PropPage();

    void UpdateControls() override;
    void UpdateInterruptStatus() override;
    int GetBitRate() const;
    void UpdateBitRateDisplay();
    void UpdateInt0PinStatus();

    void OnMode(UINT id);
    void OnPrescaler(UINT id);
    void OnClockSysclk();
    void OnClockPrescaled();
    void OnClockExternal();
    void OnEnableTimer();
    void OnGate();
    void OnLevelTriggered();
    void OnEdgeTriggered();
    void OnEnableTH0();
    void OnTH0Sysclk();
    void OnTH0Prescaled();
    void OnChangeTL0();
    void OnChangeTH0();
    void OnConfigureInt0Ports();
    void OnConfigureExternalT0();
    void OnChangeBitRate();
    DECLARE_MESSAGE_MAP()
};

class CTimer1PropPage : public CTimer01Page {
    DECLARE_DYNCREATE(CTimer1PropPage)
public:
    CTimer1PropPage();

    void UpdateControls() override;
    void UpdateInterruptStatus() override;
    int GetBitRate() const;
    int GetBaudRate() const;
    void UpdateBitRateDisplay();
    void UpdateBaudRateDisplay();
    void UpdateRates();
    void UpdateInt1PinStatus();

    void OnMode(UINT id);
    void OnPrescaler(UINT id);
    void OnClockSysclk();
    void OnClockPrescaled();
    void OnClockExternal();
    void OnEnableTimer();
    void OnGate();
    void OnLevelTriggered();
    void OnEdgeTriggered();
    void OnChangeTL1();
    void OnChangeTH1();
    void OnConfigureInt1Ports();
    void OnConfigureExternalT1();
    void OnChangeBaudRate();
    void OnChangeBitRate();
    DECLARE_MESSAGE_MAP()
};

// Timers 2 and 3: 16-bit auto-reload or two 8-bit auto-reload bytes, each byte with its clock.
// The control register (TMR2CN or TMR3CN) and its CKCON bits are the page's parameters.
class CTimer23Page : public CTimerPage {
    DECLARE_DYNAMIC(CTimer23Page)
public:
    struct Layout {
        int control;                // TMRnCN position
        BYTE lowSysclk, highSysclk; // CKCON bits of the TMRnL and TMRnH bytes
        UINT enableBox, overflowBox; // "Enable Timer", "Enable Timer n Low Byte Overflow"
        UINT low[4], high[4];       // clock radios: SYSCLK, SYSCLK / 12, the two alternative clocks
    };
    CTimer23Page(UINT templateId, const Layout& layout) : CTimerPage(templateId), m_layout(layout) {}

    void UpdateClockSourceRadios();
    void UpdateCaptureControls();
    void SetControlBits(BOOL on, BYTE mask) { SetRegBits(on, m_layout.control, mask); }
    BOOL TestControlBits(BYTE mask) const { return TestRegBits(m_layout.control, mask); }
    // The control settings of the page, then whatever display the byte clocks feed.
    void UpdateCommonControls();
    virtual void UpdateClockDisplays() = 0;

    void OnSixteenBit();
    void OnSplit();
    void OnEnableTimer();
    void OnLowByteInterrupt();
    void OnCapture();
    void OnCaptureSource(UINT id);
    void OnHighClock(UINT id);
    void OnLowClock(UINT id);

protected:
    int CheckedLowRadio() const { return GetCheckedRadioButton(int(m_layout.low[0]), int(m_layout.low[3])); }
    int CheckedHighRadio() const { return GetCheckedRadioButton(int(m_layout.high[0]), int(m_layout.high[3])); }
    void EnableHighRadios(BOOL enable);

    Layout m_layout;
    DECLARE_MESSAGE_MAP()
};

class CTimer2PropPage : public CTimer23Page {
    DECLARE_DYNCREATE(CTimer2PropPage)
public:
    CTimer2PropPage();

    BOOL OnSetActive() override;
    void UpdateControls() override;
    void UpdateInterruptStatus() override;
    void UpdateClockDisplays() override { UpdateBitRateDisplay(); }
    // Selector 2: the low byte (TMR2RLL), 3: the high byte (TMR2RLH); any other gives 0.
    int GetBitRate(int selector) const;
    void UpdateBitRateDisplay();

    void OnChangeTMR2H();
    void OnChangeTMR2L();
    void OnChangeTMR2RLH();
    void OnChangeTMR2RLL();
    void OnChangeHighBitRate();
    void OnChangeLowBitRate();

private:
    void RunBitRateCalculator(int selector);
    DECLARE_MESSAGE_MAP()
};

class CTimer3PropPage : public CTimer23Page {
    DECLARE_DYNCREATE(CTimer3PropPage)
public:
    CTimer3PropPage();

    BOOL OnSetActive() override;
    void UpdateControls() override;
    void UpdateInterruptStatus() override;
    void UpdateClockDisplays() override { UpdateTimeoutStatus(); }
    void UpdateTimeoutStatus();

    void OnChangeTMR3H();
    void OnChangeTMR3L();
    void OnChangeTMR3RLH();
    void OnChangeTMR3RLL();
    void OnSetOverflow25ms();
    DECLARE_MESSAGE_MAP()
};

// The shape of both calculators: SYSCLK (23420) and the wanted rate (23421), "Change Clock
// Frequency" (23424) through the Oscillators sheet, and on OK a proposal written into the timers
// copy on Yes.
class CRateCalculatorDlg : public CDialog, public CRegisterPageHelper {
public:
    CRateCalculatorDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

    int reloadValue = 0;
    UINT targetRate = 0;
    UINT sysclkHz = 0;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnChangeClockFrequency();

protected:
    virtual timerrate::Proposal Propose() const = 0;
    virtual CString ProposalText(timerrate::Proposal p) const = 0;
    virtual const char* RangeError() const = 0;
    virtual void Write(timerrate::Proposal p) = 0;
    // Timer 0 or Timer 1 on the proposed clock, counting that clock and not its pin.
    void WriteTimer01(timerrate::Proposal p, int thReg, BYTE sysclkBit, BYTE externalInputBit);
    DECLARE_MESSAGE_MAP()
};

// "Calculate Baud Rate": TH1 and the Timer 1 clock for a UART baud rate.
class CCalculateBaudRateDlg : public CRateCalculatorDlg {
public:
    explicit CCalculateBaudRateDlg(CWnd* parent = nullptr) : CRateCalculatorDlg(23072, parent) {}

    void DoDataExchange(CDataExchange* dx) override;

protected:
    timerrate::Proposal Propose() const override;
    CString ProposalText(timerrate::Proposal p) const override;
    const char* RangeError() const override { return "Error: Invalid Baud Rate Using Current Frequency."; }
    void Write(timerrate::Proposal p) override;
};

// "Calculate Bit Rate": an SMBus bit rate on TH0 (selector 0), TH1 (1), TMR2RLL (2) or TMR2RLH (3).
class CCalculateBitRateDlg : public CRateCalculatorDlg {
public:
    explicit CCalculateBitRateDlg(CWnd* parent = nullptr) : CRateCalculatorDlg(23071, parent) {}

    int timerSelector = 0;

    void DoDataExchange(CDataExchange* dx) override;

protected:
    timerrate::Proposal Propose() const override;
    CString ProposalText(timerrate::Proposal p) const override;
    const char* RangeError() const override { return "Error: Invalid Bit Rate Using Current Frequency."; }
    void Write(timerrate::Proposal p) override;
};

// A nested "Timers" sheet with one timer page, for pages that edit a timer from elsewhere (UART,
// SMBus). The timers copy is read afresh from the active document first; OK stores it there as
// peripheral 3, Cancel puts it back as it was read. The page gets the interrupt and port I/O copies
// (port I/O may be null for Timers 2 and 3), which are read from the document again when the sheet
// ends, since nested sheets of the page store them there. SYSCLK and the external oscillator
// frequency are the document's. Returns the sheet's result.
enum class TimerPageKind { Timer0, Timer1, Timer2, Timer3 };
INT_PTR RunNestedTimers(TimerPageKind page, Periph* timers, Periph* interrupts, Periph* portIO);

} // namespace abrel
