// The timer pages of a "Timers" sheet and the baud-rate and bit-rate calculators. All pages of one
// sheet edit one copy of the timers record; a family binds them to its dialog and control ids and
// register positions.
//
// - Timer 0 / Timer 1 on TCON, TMOD, CKCON and the count bytes: modes, prescaler, clock source,
//   /INTn trigger and pin, the SMBus bit rate and (Timer 1) the UART baud rate.
// - The split auto-reload timer (Timer 2, Timer 3) on TMRnCN and its reload and count bytes: 16-bit
//   or two 8-bit timers, a clock per byte, capture, and either the two SMBus bit rates or the
//   SMBus 25 ms timeout check.
#pragma once

#include "BoundPage.h"
#include "TimerRates.h"

#include <initializer_list>
#include <tuple>

class CDeviceView;
class CResourceModule;

class CDeviceDocument;

namespace pages {

// Positions in the timers record.
struct TimerRegisters {
    int tcon = 0, tmod = 1, ckcon = 2, tl0 = 3, tl1 = 4, th0 = 5, th1 = 6;
    int tmr2cn = 7, tmr2rll = 8, tmr2rlh = 9;
    int count = 17; // the registers that the Reset command restores (positions 0 .. count - 1)
};

// Positions and bits of one split timer; the defaults are Timer 2's.
struct SplitTimerRegisters {
    int control = 7, rll = 8, rlh = 9, l = 10, h = 11; // TMRnCN and the four bytes
    BYTE lowSysclk = 0x10, highSysclk = 0x20;          // CKCON bits of TMRnL and TMRnH
    int interruptReg = 6;                              // the enable bit in the interrupt record
    BYTE interruptBit = 0x20;
    int clockReg = -1; // the register of the two byte clock bits; -1: CKCON
};

// Positions of a 16-bit reload timer (Timer 2 to Timer 5 of the 8052 form): control and
// configuration registers, reload and count bytes.
struct RcapTimerRegisters {
    int cn, cf, rcapl, rcaph, l, h; // cf -1: none (the clock is elsewhere)
};

// A calculator dialog: SYSCLK box, wanted-rate box, "Change Clock Frequency" (through the
// family's Oscillators sheet; 0: no such button) and the timers record it writes.
struct RateCalculatorBinding {
    UINT dialogId;
    UINT sysclkBox, targetBox, changeClock;
    TimerRegisters regs = {};
    // The bit-rate question's register names for selectors 0..3 after "T" (e.g. "0H"); the first
    // character names the timer. Null: "H0", "H1", "MR2RLL", "MR2RLH".
    const char* const* timerLabels = nullptr;
    // The timer digit of each selector in the question (null: each label's first character).
    const char* timerDigits = nullptr;
    // Selector 4: the low byte of this timer (null: no selector 4; labels and digits then have 5).
    const SplitTimerRegisters* selector4 = nullptr;
    int dialogCy = 69; // the dialog's height
    // The baud-rate dialog's UART radios (0: Timer 1 for the one UART, clock / (2 x overflows)).
    // With them it serves UART0 (the overflows divided by 16 or 32 by bit 4 of `ssta0` in the
    // UART record) or UART1, or, opened for a reload timer, that timer's 16-bit reload.
    UINT uart0Radio = 0, uart1Radio = 0;
    int ssta0 = 1;
    // CKCON's Timer 1 SYSCLK bit.
    BYTE timer1SysclkBit = 0x08;
    // The reload timers the dialogs write, named "T<firstReloadTimer>" onwards.
    const RcapTimerRegisters* reloadTimers = nullptr;
    int reloadTimerCount = 0, firstReloadTimer = 2;
    // The question's register names: "RCAP%cH" / "RCAP%cL" with the timer's digit.
    const char* reloadHigh = "RCAP%cH";
    const char* reloadLow = "RCAP%cL";
    // The refusal of a missing UART choice with an empty caption (false: the application's).
    bool inputErrorUntitled = false;
    // The 8052 form (T1 or T2 with a PCON doubler): Timer 1 on SYSCLK or SYSCLK / 12, its
    // overflows divided by 16 when this bit of the UART record is set, else 32; Timer 2 on SYSCLK
    // with its CKCON bit. -1: the other rules.
    int uartDoublerReg = -1;
    BYTE uartDoublerBit = 0, timer2SysclkBit = 0;
    // The CKCON bits the bit-rate dialog sets for SYSCLK on selectors 0 to 3 (Timer 0, Timer 1,
    // the Timer 2 low byte and high byte).
    BYTE bitRateSysclkBits[4] = {0x04, 0x08, 0x10, 0x20};
    // The 8052 form with two UARTs: UART1's doubler bit in the same register (0: one UART), the
    // reload timers' divisor, and Timer 4's CKCON bit where "T4" is a reload timer (0: none).
    BYTE uart1DoublerBit = 0;
    unsigned reloadDivisor = 16;
    BYTE timer4SysclkBit = 0;
    // A SYSCLK or target of 0: OK does nothing, no message and the dialog stays open (false:
    // "Error: Invalid Input Values.").
    bool zeroInputIgnored = false;
};

// What both calculators share: on OK a proposal for the current SYSCLK, written into the timers
// copy on Yes.
class CRateCalculatorDlg : public CDialog, public CRegisterPageHelper {
public:
    CRateCalculatorDlg(const RateCalculatorBinding& binding, const FamilyContext& context, CWnd* parent);

    int reloadValue = 0;
    UINT targetRate = 0;
    UINT sysclkHz = 0;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query = false) override;
    void OnChangeClockFrequency();

protected:
    // A refusal checked after the zero-input check (shown with the application's caption), or null.
    virtual const char* InputError() const { return nullptr; }
    virtual timerrate::Proposal Propose() const = 0;
    virtual CString ProposalText(timerrate::Proposal p) const = 0;
    virtual const char* RangeError() const = 0;
    virtual long long MaxReload() const { return 255; }
    virtual void Write(timerrate::Proposal p) = 0;
    // After "Change Clock Frequency" has set the clock to the new SYSCLK and shown it.
    virtual void ClockChanged() {}
    // Timer 0 or Timer 1 on the proposed clock, counting that clock and not its pin: TH0/TH1, the
    // input-pin bit and the clock bit, with `prescaled` also the prescaler in CKCON bits 1-0.
    void WriteTimer01(timerrate::Proposal p, int thReg, BYTE sysclkBit, BYTE externalInputBit,
                      bool prescaled = true);
    // The reload timer named `timer` ("T2" ...): its reload bytes and TMRnCF clock; none: nothing.
    void WriteReloadTimer(const CString& timer, timerrate::Proposal p);
    CString ReloadProposalText(const CString& timer, timerrate::Proposal p) const;

    const RateCalculatorBinding& b;
    const FamilyContext& m_context;
};

// "Calculate Baud Rate": TH1 and the Timer 1 clock for a UART baud rate or, for a reload timer,
// its 16-bit reload and clock.
class CCalculateBaudRateDlg : public CRateCalculatorDlg {
public:
    CCalculateBaudRateDlg(const RateCalculatorBinding& binding, const FamilyContext& context, CWnd* parent = nullptr)
        : CRateCalculatorDlg(binding, context, parent) {}

    Periph* uartPeriph = nullptr; // read for SSTA0 (UART radios)
    bool reloadTimer = false;     // true: the timer `timerName` and its 16-bit reload
    CString timerName = "T1";
    int uartIndex = 0; // the UART whose doubler Timer 1 serves (uart1DoublerBit)

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

protected:
    const char* InputError() const override;
    timerrate::Proposal Propose() const override;
    CString ProposalText(timerrate::Proposal p) const override;
    const char* RangeError() const override { return "Error: Invalid Baud Rate Using Current Frequency."; }
    long long MaxReload() const override { return reloadTimer ? 65535 : 255; }
    void Write(timerrate::Proposal p) override;

private:
    bool Uart1() const { return b.uart1Radio && IsDlgButtonChecked(int(b.uart1Radio)); }
};

// "Calculate Square Wave Frequency": the 16-bit reload and clock with which the reload timer
// `timerName` toggles its output at the wanted frequency.
class CCalculateSquareWaveFrequencyDlg : public CRateCalculatorDlg {
public:
    CCalculateSquareWaveFrequencyDlg(const RateCalculatorBinding& binding, const FamilyContext& context,
                                     CWnd* parent = nullptr)
        : CRateCalculatorDlg(binding, context, parent) {}

    CString timerName;

    void DoDataExchange(CDataExchange* dx) override;

protected:
    timerrate::Proposal Propose() const override { return timerrate::SquareWaveReload(sysclkHz, targetRate); }
    CString ProposalText(timerrate::Proposal p) const override { return ReloadProposalText(timerName, p); }
    const char* RangeError() const override {
        return "Error: Invalid Square Wave Frequency Using Current Clock Frequency.";
    }
    long long MaxReload() const override { return 65535; }
    void Write(timerrate::Proposal p) override { WriteReloadTimer(timerName, p); }
};

// "Calculate Bit Rate": an SMBus bit rate on TH0 (selector 0), TH1 (1), TMR2RLL (2) or TMR2RLH (3),
// and on parts that have it the low byte of another split timer (4).
class CCalculateBitRateDlg : public CRateCalculatorDlg {
public:
    CCalculateBitRateDlg(const RateCalculatorBinding& binding, const FamilyContext& context, CWnd* parent = nullptr)
        : CRateCalculatorDlg(binding, context, parent) {}

    int timerSelector = 0;

    void DoDataExchange(CDataExchange* dx) override;

protected:
    timerrate::Proposal Propose() const override;
    CString ProposalText(timerrate::Proposal p) const override;
    const char* RangeError() const override { return "Error: Invalid Bit Rate Using Current Frequency."; }
    void Write(timerrate::Proposal p) override;
};

// The bit-rate calculator's question for a timer selector (labels and digits as in
// RateCalculatorBinding; selectors: how many the labels name).
CString BitRateProposalText(const char* const* labels, int selector, timerrate::Proposal p,
                            const char* digits = nullptr, int selectors = 4);

DlgTemplate BaudRateCalculatorTemplate(const RateCalculatorBinding& b);
DlgTemplate BitRateCalculatorTemplate(const RateCalculatorBinding& b);
DlgTemplate SquareWaveCalculatorTemplate(const RateCalculatorBinding& b, const char* target = "Target Frequency");

// What every timer page shares: the interrupt copy, SYSCLK, the Reset command over the timer
// registers, the interrupt sheet, the hex boxes and, on parts that want it, the legacy-page line.
class CTimerPage : public CBoundPage {
    DECLARE_DYNAMIC(CTimerPage)
public:
    Periph* interruptPeriph = nullptr;
    int* sysclk = nullptr;

    void OnOK() override;
    BOOL OnSetActive() override;

    void UpdateControls() override = 0;
    virtual void UpdateInterruptStatus() = 0;
    // What the page shows of other records and SYSCLK, after every nested sheet or dialog it
    // opens, whatever its result.
    virtual void UpdateDocumentTexts() { UpdateInterruptStatus(); }
    UINT Sysclk() const { return sysclk ? UINT(*sysclk) : 0; }

protected:
    CTimerPage(UINT dialogId, const FamilyContext& context, const TimerRegisters& regs, UINT configureInterrupts,
               bool (*legacyPaged)(int deviceId), void (*paging)(Periph& timers) = nullptr);

    // Hides the base's: the paging rule runs before every preview.
    void RefreshPreview();

    // Validates the box as two hex digits (writing a corrected text back) and stores it.
    void StoreHexBox(UINT box, int reg);
    void ShowHexBox(UINT box, int reg);
    void EnableItems(std::initializer_list<UINT> ids, bool enable);
    // "Timer n Interrupt is Enabled" or "... Disabled" by a bit of the interrupt record.
    void ShowInterruptStatus(UINT text, int timer, int position, BYTE bit);
    // The document's external oscillator (clock 3) / 8; 0 without a document.
    UINT ExternalDiv8() const;

    const TimerRegisters& r;

private:
    void UpdateSfrPaging();

    bool (*m_legacyPaged)(int deviceId);
    void (*m_paging)(Periph& timers);
};

struct Timer01Binding {
    UINT dialogId;
    int timer; // 0 or 1
    UINT modeFirst, prescalerFirst; // four radios each, consecutive ids
    UINT sourceSysclk, sourcePrescaled, sourceExternal;
    UINT configureExternal;
    UINT configureInterrupts, interruptText;
    UINT enable, gate, level, edge;
    UINT pinText, configureInt;
    UINT enableTH0 = 0, th0Sysclk = 0, th0Prescaled = 0; // Timer 0 only
    UINT thBox, tlBox;
    UINT baudBox = 0, changeBaud = 0; // Timer 1 only
    UINT bitRateBox, changeBitRate;
    TimerRegisters regs = {};
    int it01cf = 5, ie = 6; // in the interrupt record
    const RateCalculatorBinding* bitRateCalculator = nullptr;
    const RateCalculatorBinding* baudRateCalculator = nullptr;
    bool (*legacyPaged)(int deviceId) = nullptr;
    int pinPort = 0;            // the port that the /INTn pin text names ("/INT0 is on P<port>.<pin>")
    const char* baudGroup = nullptr; // the baud-rate group's title (null: "Baud Rate for UART")
    const char* bitRateGroup = nullptr; // the bit-rate group's title (null: "Bit Rate for SMBus")
    // The SFR page switch lines of the timers record, kept before every preview.
    void (*updatePaging)(Periph& timers) = nullptr;
    // The /INTn text says whether this bit of the port I/O record routes the pin ("/INT0 is
    // Enabled", "/INT0 is Not Enabled"); -1: it names the pin (pinPort).
    int pinCrossbarReg = -1;
    BYTE pinCrossbarBit = 0;
    // Timer 1: a second baud display, UART1's; the first is then UART0's, whose divisor comes from
    // SSTA0 in the UART record (`uartId`). Both labelled "0" and "1" in the baud group.
    UINT uart1BaudBox = 0;
    int uartId = -1;
    // The CKCON bit that puts the timer on SYSCLK (0: bit 2 for Timer 0, bit 3 for Timer 1); on
    // Timer 0 it also clocks TH0 in mode 3.
    BYTE sysclkBit = 0;
    // The interrupt and /INTn texts' static style (SS_CENTER: centred).
    DWORD statusStyle = 0;
    // The mode and prescaler radios where their ids are not consecutive (0: from modeFirst and
    // prescalerFirst on).
    UINT modeIds[4] = {};
    UINT prescalerIds[4] = {};
    // Timer 1's gate box shows TMOD bit 7 also while Timer 0 is in mode 3 (false: it shows
    // unticked then, when that gate has no effect).
    bool plainGateBox = false;
    // Timer 1's gate box shows unticked while Timer 1 itself is in mode 3 ("Timer 1 Disabled")
    // rather than while Timer 0 is (plainGateBox false).
    bool gateOffWhileDisabled = false;
    // Timer 0: "External T0" leaves the TH0 clock radio as it is (false: outside mode 3 it first
    // checks "Prescaled Clock Input (Left)"); the prescaler fallback follows that radio.
    bool externalKeepsTH0Clock = false;
    // Timer 0: a refresh checks the TH0 clock radio from the CKCON bit that its radios write in
    // every mode (false: from that bit in mode 3 only, "Prescaled Clock Input (Left)" otherwise).
    bool th0ClockFromCkcon = false;
    // Timer 0: a refresh sets "Enable Timer TH0 (Mode 3 Only)" from TCON bit 6 in mode 3 only; in
    // the other modes, where it is disabled, the box keeps what it showed (unticked on a page just
    // created), and "External T0" reads it so (false: from that bit in every mode).
    bool th0BoxInMode3Only = false;
    // The page this much taller and wider, its preview with it (to match a larger page of the
    // sheet).
    int extraCy = 0, extraCx = 0;

    constexpr UINT ModeId(int i) const { return modeIds[0] ? modeIds[i] : modeFirst + UINT(i); }
    constexpr UINT PrescalerId(int i) const { return prescalerIds[0] ? prescalerIds[i] : prescalerFirst + UINT(i); }
    // The 8052 form: two prescaler radios, SYSCLK and SYSCLK / 12, on that bit, in place of the
    // four-way prescaler and the SYSCLK source radio (prescalerFirst and sourceSysclk 0); External
    // falls back to SYSCLK / 12 unless Timer 0's TH0 is enabled. 0: the four-way form.
    UINT prescalerSysclk = 0, prescalerDiv12 = 0;
    // The baud rate divides the overflows by 16 when this bit of the UART record is set, else by
    // 32 (-1: the Timer 1 rule of the family's calculator).
    int uartDoublerReg = -1;
    BYTE uartDoublerBit = 0;
    // After a calculator's OK the page only shows what the dialog wrote (false: it also puts the
    // timer in 8-bit auto-reload mode and clears its gate).
    bool calculatorKeepsMode = false;
    // No counter input: the clock source is SYSCLK or the prescaler (no external-pin radio, TMOD's
    // counter bits left alone) and no port buttons.
    bool noCounterInput = false;
    // The /INTn text by the gate bit, clear and set, refreshed by the gate box (null: the pin text
    // above).
    const char* gatePinTexts[2] = {};
    // Timer 1 for two UARTs on one doubler register: UART1's bit for the second baud display and
    // UART1's "Change Baud Rate" button (0: the second display counts by 32, no second button).
    BYTE uart1DoublerBit = 0;
    UINT changeBaud1 = 0;
    // The SMBus bit rate as the plain quotient clock / (256 - reload) / 3 (false: through the
    // timer period, where an exact quotient can show one less).
    bool quotientBitRate = false;
    // Timer 1: the baud box this wide, with a narrower unit beside it, for eight-digit rates (0: 32).
    int baudBoxCx = 0;
    // The SMBus bit-rate box this wide, with a narrower unit beside it, for eight-digit rates (0: 32).
    int bitRateBoxCx = 0;
};

// Timer 0 or Timer 1; the two share the prescaler field and the nested port sheets.
class CTimer01Page : public CTimerPage {
    DECLARE_DYNAMIC(CTimer01Page)
public:
    CTimer01Page(const Timer01Binding& binding, const FamilyContext& context);

    BOOL OnInitDialog() override;

    Periph* portIOPeriph = nullptr;
    int* externalFrequency = nullptr; // the external oscillator, for "External Oscillator / 8"
    // The opener's UART record, read for SSTA0 (null: the document's, read on every activation).
    Periph* uartPeriph = nullptr;

    void UpdateControls() override;
    void UpdateInterruptStatus() override;
    int GetBitRate() const;
    int GetBaudRate() const;
    // UART0's baud rate where Timer 1 serves two UARTs: clock / ((256 - TH1) x 16 or 32).
    int GetUart0BaudRate() const;
    // UART1's the same way, by uart1DoublerBit.
    int GetUart1BaudRate() const;
    void UpdateRates();
    BOOL OnSetActive() override;
    void UpdatePinStatus();
    void UpdateDocumentTexts() override;

private:
    bool IsTimer1() const { return b.timer == 1; }
    bool TwoWayPrescaler() const { return b.prescalerSysclk != 0; }
    BYTE Bit(BYTE timer0, BYTE timer1) const { return IsTimer1() ? timer1 : timer0; }
    BYTE SysclkBit() const { return b.sysclkBit ? b.sysclkBit : Bit(0x04, 0x08); }
    BYTE ExternalBit() const { return Bit(0x04, 0x40); }
    BYTE GateBit() const { return Bit(0x08, 0x80); }
    int ThReg() const { return IsTimer1() ? r.th1 : r.th0; }
    UINT TimerClock() const;
    void CheckPrescalerRadio();
    void EnablePrescalerRadios(bool enable);
    void CheckSource(UINT id) {
        CheckRadioButton(int(b.sourceSysclk ? b.sourceSysclk : b.sourcePrescaled),
                         int(b.noCounterInput ? b.sourcePrescaled : b.sourceExternal), int(id));
    }
    void CheckTH0Clock(UINT id) { CheckRadioButton(int(b.th0Sysclk), int(b.th0Prescaled), int(id)); }
    // The TH0 controls as a refresh shows them: in mode 3 the clock from CKCON bit 2, enabled or
    // not as before (only the mode radios and the TH0 box switch them); in the other modes
    // disabled, on "Prescaled Clock Input (Left)".
    void ShowTH0Controls();
    void EnableTH0Controls(bool enable) { EnableItems({b.enableTH0, b.th0Sysclk, b.th0Prescaled}, enable); }

    void OnMode(UINT id);
    void OnPrescaler(UINT id);
    void OnClockSysclk();
    void OnClockPrescaled();
    void OnClockExternal();
    void OnTH0Sysclk();
    void OnTH0Prescaled();
    void OnConfigureInt();
    void RunCalculator(CRateCalculatorDlg& dlg);
    Periph* Uart() { return uartPeriph ? uartPeriph : &m_uart; }
    const Periph* Uart() const { return uartPeriph ? uartPeriph : &m_uart; }

    const Timer01Binding& b;
    Periph m_uart; // the document's UART record, for SSTA0
};

// The clock radios of one byte of a split timer. Abrel form: SYSCLK, SYSCLK / 12 and two
// alternative clocks chosen by control bits 0 and 1 (bit 1 also picks the capture source). Calvet
// form: SYSCLK / 12, the one alternative clock (control bit 0) and SYSCLK, a SYSCLK choice leaving
// the shared bit 0 as it is.
enum class SplitClocks { FourWay, ThreeWay };
struct ByteClockRadios {
    UINT sysclk, div12, alt0, alt1 = 0;
    UINT unbound = 0; // a radio last in the group with no register and no handler
};


struct SplitTimerBinding {
    UINT dialogId;
    int timer; // 2 or 3
    SplitClocks clocks;
    UINT sixteenBit, split;
    ByteClockRadios low, high;
    const char* altClocks[2] = {};
    const char* unboundClock = nullptr; // the caption of the low byte's unbound radio
    UINT enable, overflow, interruptText, configureInterrupts;
    UINT capture;
    const char* captureGroup = nullptr;   // with a capture box (capture not 0)
    const char* captureCaption = nullptr;
    int captureLines = 1;               // rows the capture check box's caption takes
    UINT captureSource[2] = {};         // 0: no capture-source radios
    const char* captureSources[2] = {};
    UINT hBox, lBox, rlhBox, rllBox;
    UINT highRateBox = 0, lowRateBox = 0, changeHighRate = 0, changeLowRate = 0; // SMBus bit rates
    UINT timeoutText = 0, setOverflow25ms = 0;                                  // SMBus timeout
    SplitTimerRegisters t = {};
    TimerRegisters regs = {};
    const RateCalculatorBinding* bitRateCalculator = nullptr;
    bool (*legacyPaged)(int deviceId) = nullptr;
    // The 25 ms status counts timeoutTop - reload ticks.
    int timeoutTop = 65536;
    // "16 Bit Auto Reload Timer" and the 25 ms proposal leave the high byte's radio on SYSCLK / 12,
    // whatever the shared alternative-clock bit keeps for the low byte.
    bool highDiv12In16Bit = false;
    // The caption of the low byte's SYSCLK radio in the three-way form.
    const char* lowSysclkText = "SYSCLK";
    // The three-way groups list SYSCLK, SYSCLK / 12, the alternative (else SYSCLK / 12, the
    // alternative, SYSCLK).
    bool sysclkRadioFirst = false;
    // The SFR page switch lines of the timers record, kept before every preview.
    void (*updatePaging)(Periph& timers) = nullptr;
    // The calculator's selector for the low byte (the high byte's is 3).
    int lowSelector = 2;
    // The 25 ms status reads "will overflow" only in 16-bit mode.
    bool timeoutSixteenBitOnly = false;
    // The 25 ms proposal counts whole ticks (timerrate::Reload25msCounts from timeoutTop).
    bool timeoutWholeTicks = false;
    // The capture-source radios stay enabled while capture is off.
    bool captureSourcesAlwaysEnabled = false;
    // Parts on which the first capture-source radio is hidden (null: none).
    bool (*hidesFirstCaptureSource)(int deviceId) = nullptr;
    // The non-SYSCLK radios of both bytes write one shared select field, TMRnCN bits 1-0 (0 SYSCLK
    // / 12, 1 alt0, 3 alt1; 2 shows no radio), and a byte on SYSCLK keeps its bit: 16-bit mode
    // changes no clock, the 25 ms proposal keeps the field only for alt0 (false: the forms above).
    bool sharedClockField = false;
    // Template texts (null: the TMRn forms "Clock Source (TMRnL in Mode 2)", "TMRnH Clock Source",
    // the TMRn note under "Enable Timer", "Bit Rate for SMBus", "Configure for SMBus Timeout").
    const char* lowClockGroup = nullptr;
    const char* highClockGroup = nullptr;
    const char* controlNote = nullptr;
    const char* rateGroup = nullptr;
    const char* timeoutGroup = nullptr;
    // The group of the capture-source radios (null: they sit in the capture group).
    const char* captureSourceGroup = "RTC Capture Source";
    // The count and reload boxes under "TMRnH (High Byte):" ... "TMRnRLL (Low):" (else right of "TMRnH:" ...).
    bool longByteLabels = false;
    // The high byte's clock radios stay enabled in 16-bit mode (false: 16-bit mode disables them).
    bool highRadiosAlwaysEnabled = false;
    // The L-F oscillator's state under the low and high byte's clock groups, shown while that byte
    // runs on alt1 (the high byte's only while split), read from OSCLCN (position lfOsclcn of the
    // document's oscillator record); its button opens runLfOscillator (0: none of these).
    UINT lfTextLow = 0, lfTextHigh = 0, configureLf = 0;
    int lfOsclcn = 0;
    INT_PTR (*runLfOscillator)(CDeviceDocument* doc) = nullptr;
    // The page this much taller and wider, its preview with it (to match a larger page of the
    // sheet).
    int extraCy = 0, extraCx = 0;
    // The timeout group in the left column below the clock groups, for a timer that also has
    // bit-rate boxes (false: a page with bit-rate boxes leaves the timeout controls out).
    bool timeoutInLeftColumn = false;
    // Units the left column takes from the right one (long capture-source captions).
    int leftColumnExtra = 0;
    // The bit rates as the plain quotient clock / (256 - reload) / 3 (false: through the timer
    // period).
    bool quotientBitRate = false;
    // The two bit-rate boxes this wide, for eight-digit rates; the page then grows by
    // leftColumnExtra rather than narrow its right column (0: 32, narrower in a narrow column).
    int rateBoxCx = 0;
};

// Timers 2 and 3: 16-bit auto-reload or two 8-bit auto-reload bytes, each byte with its clock.
class CSplitReloadTimerPage : public CTimerPage {
    DECLARE_DYNAMIC(CSplitReloadTimerPage)
public:
    CSplitReloadTimerPage(const SplitTimerBinding& binding, const FamilyContext& context);

    BOOL OnInitDialog() override;
    void UpdateControls() override;
    void UpdateInterruptStatus() override;
    void UpdateDocumentTexts() override;
    void UpdateClockSourceRadios();
    // Selector 2: the low byte, 3: the high byte; any other gives 0.
    int GetBitRate(int selector) const;
    void UpdateClockDisplays();

private:
    bool FourWay() const { return b.clocks == SplitClocks::FourWay; }
    void SetControlBits(bool on, BYTE mask) { SetRegBits(on, b.t.control, mask); }
    bool TestControlBits(BYTE mask) const { return TestRegBits(b.t.control, mask); }
    int ClockReg() const { return b.t.clockReg >= 0 ? b.t.clockReg : r.ckcon; }
    void CheckByteRadio(const ByteClockRadios& radios, UINT id);
    UINT CheckedRadio(const ByteClockRadios& radios) const;
    // Whether the low byte shows an alternative clock, or no radio: the shared bit 0 then stays.
    bool LowOnAltClock() const;
    // The checked clock radio of the high or the low byte (0: none).
    UINT ByteClockRadio(bool high) const;
    // Whether the byte's checked clock is the alternative captioned "External Oscillator / 8".
    bool OnExternalDiv8(bool high) const;
    void EnableHighRadios(bool enable);
    void UpdateCaptureControls();

    void OnSixteenBit();
    void OnSplit();
    void OnCapture();
    void OnByteClock(bool high, UINT id);
    void OnChangeBitRate(bool high);
    void OnSetOverflow25ms();
    void UpdateLowFrequencyTexts();
    void OnConfigureLowFrequency();

    const SplitTimerBinding& b;
};

DlgTemplate Timer01Template(const Timer01Binding& b, UINT previewId);
DlgTemplate SplitTimerTemplate(const SplitTimerBinding& b, UINT previewId);

// The templates of a Timer 0 to Timer 3 sheet and of its baud-rate and bit-rate calculators.
void AddTimerSheetTemplates(CResourceModule& module, const Timer01Binding& timer0, const Timer01Binding& timer1,
                            const SplitTimerBinding& timer2, const SplitTimerBinding& timer3,
                            const RateCalculatorBinding& baudRate, const RateCalculatorBinding& bitRate,
                            UINT previewId);

// Gives a timer page its copies and the document's clocks; Timer 0/1 pages also get the port I/O
// copy and the external oscillator frequency.
void AttachTimerPage(CTimerPage& page, Periph* timers, Periph* interrupts, Periph* portIO, int* sysclk, int* external);

// A view's "Timers" command: the pages in this order on copies of the timers, interrupt and port
// I/O records of the document; OK stores the timers record.
void RunTimersCommand(CDeviceView& view, int timersId, const FamilyContext& context,
                      std::initializer_list<CTimerPage*> pages);

// RunTimersCommand on one page of each of a family's timer page classes, in this order.
template <typename... Pages>
void RunTimersCommandOf(CDeviceView& view, int timersId, const FamilyContext& context) {
    std::tuple<Pages...> all;
    RunTimersCommand(view, timersId, context, {&std::get<Pages>(all)...});
}

// A nested "Timers" sheet with one page, for pages that edit a timer from elsewhere (UART, SMBus).
// The timers, interrupt and port I/O copies are read afresh from the active document first (the
// page gets the document's SYSCLK and external oscillator); OK stores the timers copy there,
// Cancel puts it back as it was read. The interrupt and port I/O copies are read again when the
// sheet ends, since the page's own nested sheets store them. Returns the sheet's result.
INT_PTR RunTimerSheet(CTimerPage& page, int timersId, const FamilyContext& context, Periph* timers,
                      Periph* interrupts, Periph* portIO);
// The same with several pages, in this order; a Timer 0/1 page shows SSTA0 of `uart`, the
// opener's own UART record (null: the document's).
INT_PTR RunTimerSheet(std::initializer_list<CTimerPage*> pages, int timersId, const FamilyContext& context,
                      Periph* timers, Periph* interrupts, Periph* portIO, Periph* uart);

// RunTimerSheet on page number `page` of a family's timer page classes; IDCANCEL for a number the
// family does not have.
template <typename... Pages>
INT_PTR RunTimerSheetOf(int page, int timersId, const FamilyContext& context, Periph* timers, Periph* interrupts,
                        Periph* portIO) {
    if (page < 0 || page >= int(sizeof...(Pages))) return IDCANCEL;
    std::tuple<Pages...> all;
    CTimerPage* list[] = {&std::get<Pages>(all)...};
    return RunTimerSheet(*list[page], timersId, context, timers, interrupts, portIO);
}

// RunTimerSheet on one page of each of these classes, in order, lending the opener's `uart`.
template <typename... Pages>
INT_PTR RunTimerSheetsOf(int timersId, const FamilyContext& context, Periph* timers, Periph* interrupts, Periph* portIO,
                         Periph* uart) {
    std::tuple<Pages...> all;
    return RunTimerSheet({static_cast<CTimerPage*>(&std::get<Pages>(all))...}, timersId, context, timers, interrupts,
                         portIO, uart);
}

} // namespace pages
