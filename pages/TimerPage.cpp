/*
 * Runs the timer pages of the peripheral dialogs and the rate calculators they open. A page edits
 * a shared timers record: a control's handler writes register bits, brings the dependent radios
 * and computed rates in line, then refreshes the preview. A calculator turns a target rate into a
 * reload value and clock, asks for consent and writes both into the same record, after which the
 * page re-reads the registers. The functions at the end attach the records and clocks to the pages
 * before the sheet runs, and one of them stores the timers record in the document on OK.
 * Interrupt, port and clock settings belong to other sheets, so texts that depend on them are
 * rebuilt after a nested sheet closes.
 */
#include "TimerPage.h"

#include "DeviceDlg.h"
#include "DeviceDocument.h"
#include "Host.h"
#include "PeripheralCommand.h"
#include "PinStatus.h"
#include "SheetCommon.h"

#include <algorithm>
#include <string_view>
#include <string>

namespace pages {

namespace {

// TMRnCN bits.
constexpr BYTE kAltClock = 0x01, kAltSource = 0x02, kRun = 0x04, kSplitMode = 0x08, kCaptureOn = 0x10,
               kLowInterrupt = 0x20;

int Warn(const char* text) { return ::MessageBox(nullptr, text, "", MB_OK | MB_ICONWARNING); }

} // namespace

// =============================================================================================
// Calculators

CRateCalculatorDlg::CRateCalculatorDlg(const RateCalculatorBinding& binding, const FamilyContext& context, CWnd* parent)
    : CDialog(binding.dialogId, parent), b(binding), m_context(context) {}

BOOL CRateCalculatorDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(int(b.sysclkBox), FormatString("%d", int(sysclkHz)));
    // Greyed while the family has no Oscillators sheet.
    if (CWnd* w = b.changeClock && !m_context.runOscillators ? GetDlgItem(int(b.changeClock)) : nullptr)
        w->EnableWindow(FALSE);
    return TRUE;
}

// The button id is known only from the binding, so the click is caught here and not in a message
// map. During a query the handler must report TRUE without running, because the framework uses
// queries to find out whether a command has a handler. A binding with changeClock 0 has no such
// button.
BOOL CRateCalculatorDlg::OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query) {
    if (b.changeClock && id == b.changeClock && code == BN_CLICKED) {
        if (!query) OnChangeClockFrequency();
        return TRUE;
    }
    return CDialog::OnCmdMsg(id, code, args, query);
}

// Checks the input in stages: whole numbers, non-zero values, the derived class's InputError(),
// then the range of the proposed reload. Nothing is written until the user answers Yes to the
// proposal, and the dialog stays open after any other outcome.
void CRateCalculatorDlg::OnOK() {
    // A box that holds no whole number has been refused with its message; nothing else happens.
    if (!UpdateData(TRUE)) return;
    if (sysclkHz == 0 || targetRate == 0) {
        // This exit skips the UpdateData(FALSE) at the end, so the boxes keep exactly what was
        // typed.
        if (b.zeroInputIgnored) return;
        Warn("Error: Invalid Input Values.");
    } else if (const char* error = InputError()) {
        if (b.inputErrorUntitled)
            Warn(error);
        else
            AfxMessageBox(error, MB_ICONWARNING);
    } else {
        // Propose() is reached only with a non-zero clock and target rate, so the derived classes
        // can divide by either of them.
        const timerrate::Proposal p = Propose();
        // The range must be checked before Write(), which cuts the reload to bytes: for a one-byte
        // timer 256 would be stored as 0x00. A negative reload is refused in the same way.
        if (p.reload < 0 || p.reload > MaxReload()) {
            Warn(RangeError());
        } else {
            // Set before the question is asked, so reloadValue holds the last proposal within
            // range even if the user then answers No.
            reloadValue = int(p.reload);
            if (::MessageBox(nullptr, ProposalText(p), "", MB_ICONQUESTION | MB_YESNO) == IDYES) {
                // The registers have to be written before the dialog ends with IDOK, because the
                // calling page takes IDOK as the sign to re-read them.
                Write(p);
                EndDialog(IDOK);
            }
        }
    }
    UpdateData(FALSE);
}

// Runs the Oscillators sheet on the document and takes over its new system clock. If there is no
// document, no such sheet, or the sheet is cancelled, the clock in the dialog stays as it is.
// sysclkHz and the box are set together, since the next data exchange would read the box back into
// sysclkHz. ClockChanged() comes last so that it sees the new value.
void CRateCalculatorDlg::OnChangeClockFrequency() {
    CDeviceDocument* doc = GetDeviceDocument();
    if (!doc || !m_context.runOscillators || m_context.runOscillators(doc) != IDOK) return;
    sysclkHz = UINT(doc->clocks[0]);
    SetDlgItemText(int(b.sysclkBox), FormatString("%d", doc->clocks[0]));
    ClockChanged();
}

// Writes a one-byte reload and the clock choice for Timer 0 or Timer 1. The caller passes the
// masks that belong to its timer: externalInputBit lies in TMOD and sysclkBit in CKCON. With
// prescaled false, CKCON bits 1-0 are left alone.
void CRateCalculatorDlg::WriteTimer01(timerrate::Proposal p, int thReg, BYTE sysclkBit, BYTE externalInputBit,
                                      bool prescaled) {
    SetRegField(thReg, 0xFF, BYTE(p.reload));
    // Every accepted clock is the timer's own clock, not its input pin.
    SetRegBits(FALSE, b.regs.tmod, externalInputBit);
    SetRegBits(p.clock == timerrate::Clock::Sysclk, b.regs.ckcon, sysclkBit);
    if (!prescaled) return;
    // Code 0 stands for SYSCLK / 12 and is also written when the timer runs on SYSCLK itself. Div4
    // gives 1 and Div48 gives 2. The field is one per CKCON register, so a change here also
    // reaches the other timer if that one runs on the prescaled clock.
    BYTE prescaler = 0;
    if (p.clock == timerrate::Clock::Div4) prescaler = 1;
    if (p.clock == timerrate::Clock::Div48) prescaler = 2;
    SetRegField(b.regs.ckcon, 0x03, prescaler);
}

// The timer is found by its two-character name: with firstReloadTimer 2, "T2" gives index 0 and
// "T3" gives index 1. A name of another length, a digit outside the table or a missing table
// writes nothing.
void CRateCalculatorDlg::WriteReloadTimer(const CString& timer, timerrate::Proposal p) {
    const int n = timer.GetLength() == 2 ? timer[1] - '0' - b.firstReloadTimer : -1;
    if (!b.reloadTimers || n < 0 || n >= b.reloadTimerCount) return;
    const RcapTimerRegisters& t = b.reloadTimers[n];
    SetRegField(t.rcaph, 0xFF, BYTE(p.reload >> 8));
    SetRegField(t.rcapl, 0xFF, BYTE(p.reload & 0xFF));
    // The clock code goes into bits 4-3, hence the shift by 3 under mask 0x18. A negative cf marks
    // a timer without this field.
    if (t.cf >= 0) SetRegField(t.cf, 0x18, BYTE(timerrate::RcapClockCode(p.clock) << 3));
}

// The format string is put together at run time, so reloadHigh and reloadLow must each contain
// exactly one character conversion for the timer digit. Without it the arguments that follow would
// no longer match their conversions. A reload of 0xFFDC is shown as FF and DC.
CString CRateCalculatorDlg::ReloadProposalText(const CString& timer, timerrate::Proposal p) const {
    const char digit = timer.IsEmpty() ? ' ' : timer.str().back();
    const std::string format = std::string("Change %s's Data to:\n\n ") + b.reloadHigh + " = %02X\n " + b.reloadLow +
                               " = %02X\n Clock Source: SYSCLK%s";
    return FormatString(format.c_str(), static_cast<const char*>(timer), digit, unsigned(p.reload >> 8), digit,
                        unsigned(p.reload & 0xFF), timerrate::ClockSuffix(p.clock));
}

BOOL CCalculateBaudRateDlg::OnInitDialog() {
    CRateCalculatorDlg::OnInitDialog();
    // In reload timer mode the choice is fixed to UART0 and UART1 is greyed. This has to follow
    // the base class call, which creates the state of the controls.
    if (reloadTimer && b.uart0Radio) {
        CheckDlgButton(int(b.uart0Radio), BST_CHECKED);
        if (CWnd* uart1 = GetDlgItem(int(b.uart1Radio))) uart1->EnableWindow(FALSE);
    }
    return TRUE;
}

void CCalculateBaudRateDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, int(b.targetBox), targetRate);
    DDX_Text(dx, int(b.sysclkBox), sysclkHz);
}

// Returns null when the input can be used. An error is possible only if the dialog has UART
// radios, is not in reload timer mode, and neither radio is checked.
const char* CCalculateBaudRateDlg::InputError() const {
    if (reloadTimer || !b.uart0Radio || IsDlgButtonChecked(int(b.uart0Radio)) || Uart1()) return nullptr;
    return "Error: Please choose UART0 or UART1.";
}

// Picks the formula from the family and the timer. Bindings with a doubler register take the 8052
// formulas; the others take the reload timer formula, the divided one for UART0, or the plain one.
// The first matching test wins, so the order of the tests matters.
timerrate::Proposal CCalculateBaudRateDlg::Propose() const {
    if (b.uartDoublerReg >= 0) {
        if (reloadTimer) return timerrate::Timer2Reload8052(sysclkHz, targetRate, b.reloadDivisor);
        // UART1 uses its own doubler bit if the binding has one and otherwise shares UART0's. A
        // set bit halves the divisor from 32 to 16, which doubles the rate for the same reload.
        const BYTE doubler = uartIndex == 1 && b.uart1DoublerBit ? b.uart1DoublerBit : b.uartDoublerBit;
        const bool by16 = (ValueAt(uartPeriph, b.uartDoublerReg) & doubler) != 0;
        return timerrate::Timer1Reload8052(sysclkHz, targetRate, by16 ? 16 : 32);
    }
    if (reloadTimer) return timerrate::RcapBaudReload(sysclkHz, targetRate);
    if (b.uart0Radio && !Uart1()) {
        // Here UART0's divisor depends on bit 4 of its status register: set gives 16, clear gives
        // 32.
        const bool by16 = (ValueAt(uartPeriph, b.ssta0) & 0x10) != 0;
        return timerrate::DividedBaudReload(sysclkHz, targetRate, by16 ? 16 : 32);
    }
    return timerrate::BaudReload(sysclkHz, targetRate);
}

CString CCalculateBaudRateDlg::ProposalText(timerrate::Proposal p) const {
    if (reloadTimer) return ReloadProposalText(timerName, p);
    return FormatString("Change %s's Data to:\n\n %sH = %02X\n Clock Source: SYSCLK%s",
                        static_cast<const char*>(timerName), static_cast<const char*>(timerName), unsigned(p.reload),
                        timerrate::ClockSuffix(p.clock));
}

void CCalculateBaudRateDlg::Write(timerrate::Proposal p) {
    if (reloadTimer && b.uartDoublerReg >= 0) {
        WriteReloadTimer(timerName, p);
        // The SYSCLK bit is set here because WriteReloadTimer() does not touch CKCON. "T4" uses
        // its own bit where the binding has one; other names, or a T4 without one, use Timer 2's
        // bit.
        SetRegBits(TRUE, b.regs.ckcon, timerName == "T4" && b.timer4SysclkBit ? b.timer4SysclkBit : b.timer2SysclkBit);
    } else if (reloadTimer)
        WriteReloadTimer(timerName, p);
    else // the 8052 form's SYSCLK / 12 is its clock bit alone: CKCON bits 1-0 stay
        WriteTimer01(p, b.regs.th1, b.timer1SysclkBit, 0x40, b.uartDoublerReg < 0);
}

void CCalculateSquareWaveFrequencyDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, int(b.sysclkBox), sysclkHz);
    DDX_Text(dx, int(b.targetBox), targetRate);
}

void CCalculateBitRateDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, int(b.sysclkBox), sysclkHz);
    DDX_Text(dx, int(b.targetBox), targetRate);
}

// Selectors 0 and 1 are Timer 0 and Timer 1 with their prescaler; from 2 on they are bytes of a
// split timer, which the flag tells the formula.
timerrate::Proposal CCalculateBitRateDlg::Propose() const {
    return timerrate::BitReload(sysclkHz, targetRate, timerSelector >= 2);
}

// Builds the question text for one selector. Without labels the four default names apply, whatever
// count was passed, and a selector out of range falls back to entry 0. The "T" is part of the
// format, so the names leave it out: selector 3 without labels reads "Change T2's Data to" and
// "TMR2RLH".
CString BitRateProposalText(const char* const* labels, int selector, timerrate::Proposal p, const char* digits,
                            int selectors) {
    static const char* const kDefault[4] = {"H0", "H1", "MR2RLL", "MR2RLH"};
    static const char kTimer[4] = {'0', '1', '2', '2'};
    if (!labels) selectors = 4;
    const int s = selector >= 0 && selector < selectors ? selector : 0;
    // The digit comes from the explicit table if there is one, else from the first character of
    // the label, else from the default table.
    const char digit = digits ? digits[s] : labels ? labels[s][0] : kTimer[s];
    return FormatString("Change T%c's Data to:\n\n T%s = %02X\n Clock Source: SYSCLK%s", digit,
                        labels ? labels[s] : kDefault[s], unsigned(p.reload), timerrate::ClockSuffix(p.clock));
}

CString CCalculateBitRateDlg::ProposalText(timerrate::Proposal p) const {
    return BitRateProposalText(b.timerLabels, timerSelector, p, b.timerDigits, b.selector4 ? 5 : 4);
}

// Writes the accepted reload for the selected timer: 0 and 1 are TH0 and TH1, 2 and 3 the low and
// high reload bytes of Timer 2, and 4 the low reload byte of a further split timer that only some
// bindings have. Other selectors write nothing.
void CCalculateBitRateDlg::Write(timerrate::Proposal p) {
    switch (timerSelector) {
    case 0: WriteTimer01(p, b.regs.th0, b.bitRateSysclkBits[0], 0x04); break;
    case 1: WriteTimer01(p, b.regs.th1, b.bitRateSysclkBits[1], 0x40); break;
    case 2:
    case 3: {
        const bool high = timerSelector == 3;
        SetRegField(high ? b.regs.tmr2rlh : b.regs.tmr2rll, 0xFF, BYTE(p.reload));
        SetRegBits(p.clock == timerrate::Clock::Sysclk, b.regs.ckcon, b.bitRateSysclkBits[timerSelector]);
        // The alternative clock bit must be cleared, or a byte without its SYSCLK bit would count
        // that clock and not the SYSCLK / 12 the reload was computed for. The bit serves both
        // bytes, so the other one may change clock too.
        SetRegBits(FALSE, b.regs.tmr2cn, kAltClock);
        break;
    }
    case 4:
        if (const SplitTimerRegisters* t = b.selector4) {
            SetRegField(t->rll, 0xFF, BYTE(p.reload));
            // A negative clockReg means that this timer's SYSCLK bits lie in CKCON like those of
            // the other timers.
            SetRegBits(p.clock == timerrate::Clock::Sysclk, t->clockReg >= 0 ? t->clockReg : b.regs.ckcon, t->lowSysclk);
            SetRegBits(FALSE, t->control, kAltClock);
        }
        break;
    default: break;
    }
}

// =============================================================================================
// Common page

IMPLEMENT_DYNAMIC(CTimerPage, CBoundPage)

CTimerPage::CTimerPage(UINT dialogId, const FamilyContext& context, const TimerRegisters& regs,
                       UINT configureInterrupts, bool (*legacyPaged)(int), void (*paging)(Periph&))
    : CBoundPage(dialogId, context), r(regs), m_legacyPaged(legacyPaged), m_paging(paging) {
    // The record pointer is read inside the lambda, at the time of the call, because
    // AttachTimerPage() sets it only after the page has been constructed.
    FollowDocument([this] { return interruptPeriph; }, context.interruptsId);
    OnClicked(configureInterrupts, [this] {
        ConfigureInterrupts(interruptPeriph);
        UpdateDocumentTexts();
    });
    // After confirmation, puts the first r.count registers of the record back to their reset
    // values, not only those this page shows. Positions without a register are skipped. The
    // controls are then rebuilt from the record before the preview is refreshed.
    OnClicked(kResetCommand, [this] {
        if (!ConfirmReset()) return;
        for (int pos = 0; pos < r.count; ++pos)
            if (Reg* reg = RegAt(pos)) reg->value = reg->resetValue;
        UpdateControls();
        RefreshPreview();
    });
}

// The prefix is put on the timers record before the page closes. Families that pass no predicate
// leave the record as it is.
void CTimerPage::OnOK() {
    if (m_legacyPaged) SetLegacyPrefix(periph, m_legacyPaged(DeviceId()));
    CPropertyPage::OnOK();
}

// Paging is updated first, so the base class activates the page with the record already adjusted.
// Another page may have changed the same record in the meantime.
BOOL CTimerPage::OnSetActive() {
    UpdateSfrPaging();
    return CBoundPage::OnSetActive();
}

void CTimerPage::UpdateSfrPaging() {
    if (m_paging && periph) m_paging(*periph);
}

// Runs after practically any edit, so the paging is recomputed from the new register values before
// the preview is drawn.
void CTimerPage::RefreshPreview() {
    UpdateSfrPaging();
    CBoundPage::RefreshPreview();
}

// Stores a two-digit hex box in a register. If ValidateHex() refuses the text, the box is
// overwritten with the text as the call left it. The box is then read again, so the register gets
// what the box really shows.
void CTimerPage::StoreHexBox(UINT box, int reg) {
    CString text;
    GetDlgItemText(int(box), text);
    if (!ValidateHex(text, 2)) SetDlgItemText(int(box), text);
    GetDlgItemText(int(box), text);
    SetRegField(reg, 0xFF, BYTE(HexToInt(text, 2)));
}

void CTimerPage::ShowHexBox(UINT box, int reg) { SetDlgItemText(int(box), FormatRegField(reg, 0xFF, 0)); }

// Ids of 0 and ids without a window are skipped, so callers can list controls that a family's
// dialog does not have.
void CTimerPage::EnableItems(std::initializer_list<UINT> ids, bool enable) {
    for (UINT id : ids)
        if (CWnd* w = id ? GetDlgItem(int(id)) : nullptr) w->EnableWindow(enable);
}

// The position is an index into the interrupt record and the bit is a mask within that register,
// not a bit number.
void CTimerPage::ShowInterruptStatus(UINT text, int timer, int position, BYTE bit) {
    const bool on = (ValueAt(interruptPeriph, position) & bit) != 0;
    SetDlgItemText(int(text), FormatString(on ? "Timer %d Interrupt is Enabled" : "Timer %d Interrupt is Disabled", timer));
}

// =============================================================================================
// Timer 0 and Timer 1

IMPLEMENT_DYNAMIC(CTimer01Page, CTimerPage)

CTimer01Page::CTimer01Page(const Timer01Binding& binding, const FamilyContext& context)
    : CTimerPage(binding.dialogId, context, binding.regs, binding.configureInterrupts, binding.legacyPaged,
                 binding.updatePaging),
      b(binding) {
    // As with the interrupt record, the pointer is set after construction and must be read at the
    // time of the call.
    FollowDocument([this] { return portIOPeriph; }, context.portIOId);
    for (int i = 0; i < 4; ++i) {
        OnClicked(b.ModeId(i), [this, i] { OnMode(b.ModeId(i)); });
        // The first prescaler id decides for all four: a binding has either the whole group or
        // none of it.
        if (b.PrescalerId(0)) OnClicked(b.PrescalerId(i), [this, i] { OnPrescaler(b.PrescalerId(i)); });
    }
    for (UINT radio : {b.prescalerSysclk, b.prescalerDiv12})
        OnClicked(radio, [this, radio] {
            SetRegBits(radio == b.prescalerSysclk, r.ckcon, SysclkBit());
            UpdateRates();
            RefreshPreview();
        });
    OnClicked(b.sourceSysclk, [this] { OnClockSysclk(); });
    OnClicked(b.sourcePrescaled, [this] { OnClockPrescaled(); });
    OnClicked(b.sourceExternal, [this] { OnClockExternal(); });
    OnClicked(b.enable, [this] {
        // TCON bit 4 runs Timer 0 and bit 6 runs Timer 1; Bit() picks the mask for the timer of
        // this page.
        SetRegBits(IsChecked(b.enable), r.tcon, Bit(0x10, 0x40));
        if (b.pinCrossbarReg >= 0) UpdatePinStatus();
        RefreshPreview();
    });
    OnClicked(b.gate, [this] {
        SetRegBits(IsChecked(b.gate), r.tmod, GateBit());
        if (b.gatePinTexts[0]) UpdatePinStatus();
        RefreshPreview();
    });
    OnClicked(b.level, [this] {
        // The trigger type of /INT0 is TCON bit 0 and that of /INT1 is bit 2. Clear means level,
        // set means edge.
        SetRegBits(FALSE, r.tcon, Bit(0x01, 0x04));
        RefreshPreview();
    });
    OnClicked(b.edge, [this] {
        SetRegBits(TRUE, r.tcon, Bit(0x01, 0x04));
        RefreshPreview();
    });
    // In mode 3 of Timer 0, TH0 counts as a separate 8-bit timer that is run by Timer 1's run bit.
    // That is why this box writes TCON bit 6 and not bit 4.
    OnClicked(b.enableTH0, [this] {
        const bool on = IsChecked(b.enableTH0);
        SetRegBits(on, r.tcon, 0x40);
        EnableItems({b.th0Sysclk, b.th0Prescaled}, on);
        RefreshPreview();
    });
    OnClicked(b.th0Sysclk, [this] { OnTH0Sysclk(); });
    OnClicked(b.th0Prescaled, [this] { OnTH0Prescaled(); });
    OnChanged(b.tlBox, [this] {
        StoreHexBox(b.tlBox, IsTimer1() ? r.tl1 : r.tl0);
        UpdateRates();
        RefreshPreview();
    });
    OnChanged(b.thBox, [this] {
        StoreHexBox(b.thBox, ThReg());
        UpdateRates();
        RefreshPreview();
    });
    // Where the crossbar routes the pin, the button opens the port I/O sheet; otherwise it opens
    // the /INT sheet on the interrupt record.
    OnClicked(b.configureInt, [this] {
        if (b.pinCrossbarReg < 0) return OnConfigureInt();
        ConfigurePortIO(portIOPeriph);
        UpdateDocumentTexts();
    });
    // The crossbar sheet may route the /INTn pin too.
    OnClicked(b.configureExternal, [this] {
        ConfigurePortIO(portIOPeriph);
        UpdateDocumentTexts();
    });
    OnClicked(b.changeBitRate, [this] {
        if (!b.bitRateCalculator) return;
        CCalculateBitRateDlg dlg(*b.bitRateCalculator, Context());
        // The page's timer number serves directly as the selector, because the calculator's cases
        // 0 and 1 are Timer 0 and Timer 1.
        dlg.timerSelector = b.timer;
        RunCalculator(dlg);
    });
    // Both baud buttons open the same calculator and differ in uartIndex, which picks the doubler
    // bit. The capture is written "uart = uart" because a structured binding cannot be captured by
    // name before C++20.
    for (const auto& [button, uart] : {std::pair{b.changeBaud, 0}, std::pair{b.changeBaud1, 1}})
        OnClicked(button, [this, uart = uart] {
            if (!b.baudRateCalculator) return;
            CCalculateBaudRateDlg dlg(*b.baudRateCalculator, Context());
            dlg.uartPeriph = Uart();
            dlg.uartIndex = uart;
            RunCalculator(dlg);
        });
}

BOOL CTimer01Page::OnInitDialog() {
    CTimerPage::OnInitDialog();
    GreyUnless(Context().runCrossbar, {b.configureExternal});
    return TRUE;
}

// The 8052 form knows SYSCLK and SYSCLK / 12 only: CKCON bits 1-0 name no prescaler there.
UINT CTimer01Page::TimerClock() const {
    // The two-way form has one bit to look at: at 24 MHz the timer counts 24 MHz with the bit set
    // and 2 MHz with it clear.
    if (TwoWayPrescaler()) return TestRegBits(r.ckcon, SysclkBit()) ? Sysclk() : Sysclk() / 12;
    const UINT external = externalFrequency ? UINT(*externalFrequency) : 0;
    // A page without an external clock pointer passes 0 as the external frequency. The function
    // receives the whole CKCON value, because the result depends on the prescaler field as well as
    // on the SYSCLK bit.
    return timerrate::Timer01Clock(Sysclk(), external, GetRegValue(r.ckcon), SysclkBit());
}

// Reads the register that ThReg() names, so the result belongs to this page's timer.
// quotientBitRate selects which of the two formulas the family uses.
int CTimer01Page::GetBitRate() const {
    return (b.quotientBitRate ? timerrate::SmbusBitRateQuotient : timerrate::SmbusBitRate)(TimerClock(),
                                                                                          GetRegValue(ThReg()));
}

int CTimer01Page::GetBaudRate() const { return timerrate::UartBaudRate(TimerClock(), GetRegValue(r.th1)); }

// The timer overflows once every 256 - TH1 ticks and the UART divides that by 16 or 32. With a 2
// MHz timer clock and TH1 = 0xF3 the timer needs 13 ticks, so the rate is 2000000 / (13 * 16) =
// 9615, or 4807 with divisor 32. TH1 is one byte, so the factor lies between 1 and 256 and the
// division is never by zero. The fraction is cut off.
int CTimer01Page::GetUart0BaudRate() const {
    const UINT divisor = b.uartDoublerReg >= 0 ? ((ValueAt(Uart(), b.uartDoublerReg) & b.uartDoublerBit) ? 16 : 32)
                         : (ValueAt(Uart(), b.baudRateCalculator ? b.baudRateCalculator->ssta0 : 1) & 0x10) ? 16
                                                                                                             : 32;
    return int(TimerClock() / (UINT(256 - GetRegValue(r.th1)) * divisor));
}

// Same calculation as for UART0, but with UART1's doubler bit in the shared register.
// UpdateRates() calls it only if the binding has that bit.
int CTimer01Page::GetUart1BaudRate() const {
    const UINT divisor = (ValueAt(Uart(), b.uartDoublerReg) & b.uart1DoublerBit) ? 16 : 32;
    return int(TimerClock() / (UINT(256 - GetRegValue(r.th1)) * divisor));
}

// If the caller supplied no UART record, the page loads its own copy at every activation, so the
// baud rates use the doubler and divisor bits currently in the document. This must come before the
// base class call, which brings the page up.
BOOL CTimer01Page::OnSetActive() {
    if (CDeviceDocument* doc = b.uartId >= 0 && !uartPeriph ? GetDeviceDocument() : nullptr)
        doc->GetPeripheral(&m_uart, b.uartId);
    return CTimerPage::OnSetActive();
}

// With a UART1 box, or with a doubler register, the first box shows UART0's divided rate. The
// UART1 box falls back to the plain baud rate when UART1 has no doubler bit. The second return
// leaves pages with two baud boxes without a bit rate update.
void CTimer01Page::UpdateRates() {
    if (b.uart1BaudBox || (b.baudBox && b.uartDoublerReg >= 0)) {
        SetDlgItemText(int(b.baudBox), FormatString("%d", GetUart0BaudRate()));
        if (!b.uart1BaudBox) return;
        SetDlgItemText(int(b.uart1BaudBox), FormatString("%d", b.uart1DoublerBit ? GetUart1BaudRate() : GetBaudRate()));
    } else if (b.baudBox) {
        SetDlgItemText(int(b.baudBox), FormatString("%d", GetBaudRate()));
    }
    if (b.bitRateBox) SetDlgItemText(int(b.bitRateBox), FormatString("%d", GetBitRate()));
}

// The text takes one of three forms, tried in order: a fixed text chosen by the gate bit, the
// crossbar's enable state of /INTn, or the port pin assigned to it.
void CTimer01Page::UpdatePinStatus() {
    if (b.gatePinTexts[0]) {
        SetDlgItemText(int(b.pinText), b.gatePinTexts[TestRegBits(r.tmod, GateBit()) ? 1 : 0]);
        return;
    }
    if (b.pinCrossbarReg >= 0) {
        const bool on = (ValueAt(portIOPeriph, b.pinCrossbarReg) & b.pinCrossbarBit) != 0;
        SetDlgItemText(int(b.pinText), FormatString(on ? "/INT%d is Enabled" : "/INT%d is Not Enabled", b.timer));
        return;
    }
    // /INT0's pin number is in bits 2-0 and /INT1's in bits 6-4. A value of 0x54 therefore puts
    // /INT0 on pin 4 and /INT1 on pin 5.
    const int pin = (ValueAt(interruptPeriph, b.it01cf) >> (IsTimer1() ? 4 : 0)) & 0x07;
    SetDlgItemText(int(b.pinText), FormatString("/INT%d is on P%d.%d", b.timer, b.pinPort, pin));
}

void CTimer01Page::UpdateInterruptStatus() { ShowInterruptStatus(b.interruptText, b.timer, b.ie, Bit(0x02, 0x08)); }

// Collects the texts that depend on records or clocks other sheets can change. It is called after
// nested sheets and calculators close.
void CTimer01Page::UpdateDocumentTexts() {
    UpdatePinStatus();
    UpdateInterruptStatus();
    UpdateRates();
}

void CTimer01Page::CheckPrescalerRadio() {
    if (TwoWayPrescaler()) {
        const bool onSysclk = TestRegBits(r.ckcon, SysclkBit());
        SetCheck(b.prescalerSysclk, onSysclk);
        SetCheck(b.prescalerDiv12, !onSysclk);
        return;
    }
    // CheckRadioButton clears the whole id range from first to last, so the four prescaler radios
    // need consecutive ids with no other radio between them.
    CheckRadioButton(int(b.PrescalerId(0)), int(b.PrescalerId(3)), int(b.PrescalerId(GetRegValue(r.ckcon) & 0x03)));
}

void CTimer01Page::EnablePrescalerRadios(bool enable) {
    if (TwoWayPrescaler()) return EnableItems({b.prescalerSysclk, b.prescalerDiv12}, enable);
    for (int i = 0; i < 4; ++i) EnableItems({b.PrescalerId(i)}, enable);
}

// Rebuilds the page from the registers, used for instance after a reset. The source must be worked
// out before the prescaler radios are enabled, because they are active only while the prescaled
// clock is the source.
void CTimer01Page::UpdateControls() {
    const BYTE tcon = GetRegValue(r.tcon), tmod = GetRegValue(r.tmod), ckcon = GetRegValue(r.ckcon);
    // Timer 1's mode is in TMOD bits 5-4 and Timer 0's in bits 1-0: 0x21 gives mode 2 on the Timer
    // 1 page and mode 1 on the Timer 0 page.
    const int mode = (tmod >> (IsTimer1() ? 4 : 0)) & 0x03;
    CheckRadioButton(int(b.ModeId(0)), int(b.ModeId(3)), int(b.ModeId(mode)));
    CheckPrescalerRadio();
    // The input pin takes precedence over the clock bits. The two-way form keeps the "prescaled"
    // source even on SYSCLK, because there its two prescaler radios show that choice.
    const UINT source = (tmod & ExternalBit()) && !b.noCounterInput ? b.sourceExternal
                        : (ckcon & SysclkBit()) && !TwoWayPrescaler() ? b.sourceSysclk
                                                                      : b.sourcePrescaled;
    CheckSource(source);
    EnablePrescalerRadios(source == b.sourcePrescaled);
    SetCheck(b.enable, tcon & Bit(0x10, 0x40));
    // In Timer 0's mode 3 the gate of Timer 1 has no effect, nor while Timer 1 is disabled.
    const int gateIdleMode = b.gateOffWhileDisabled ? mode : tmod & 0x03;
    // The box can appear clear while the register bit is set, so the register and not the box
    // holds the true gate setting. gateOffWhileDisabled makes the test look at this page's own
    // mode; otherwise it looks at Timer 0's. plainGateBox shows the bit as it is.
    SetCheck(b.gate, (tmod & GateBit()) && (b.plainGateBox || !(IsTimer1() && gateIdleMode == 3)));
    CheckRadioButton(int(b.level), int(b.edge), (tcon & Bit(0x01, 0x04)) ? int(b.edge) : int(b.level));
    ShowTH0Controls();
    ShowHexBox(b.tlBox, IsTimer1() ? r.tl1 : r.tl0);
    ShowHexBox(b.thBox, ThReg());
    // With th0BoxInMode3Only the box is left untouched in the other modes, since TCON bit 6 is
    // then Timer 1's ordinary run bit.
    if (b.enableTH0 && (!b.th0BoxInMode3Only || mode == 3)) SetCheck(b.enableTH0, TestRegBits(r.tcon, 0x40));
    // Pins routed by the crossbar are configured on its sheet.
    if (b.pinCrossbarReg >= 0) GreyUnless(Context().runCrossbar != nullptr, {b.configureExternal, b.configureInt});
    UpdatePinStatus();
    UpdateInterruptStatus();
    UpdateRates();
}

void CTimer01Page::ShowTH0Controls() {
    if (!b.enableTH0) return;
    const bool mode3 = (GetRegValue(r.tmod) & 0x03) == 3;
    // In mode 3 they stay as the mode radio and the TH0 box left them.
    if (!mode3) EnableTH0Controls(false);
    if (!b.th0Sysclk) return;
    // TH0 shares Timer 0's SYSCLK bit. Outside mode 3 the radio shows the prescaled clock, unless
    // th0ClockFromCkcon asks for the bit's real state.
    CheckTH0Clock((mode3 || b.th0ClockFromCkcon) && TestRegBits(r.ckcon, SysclkBit()) ? b.th0Sysclk : b.th0Prescaled);
}

// Finds the mode from the radio's id; the search stops at 3, so an id it does not know counts as
// mode 3. The mask limits the write to this timer's two bits: mode 2 on Timer 1 is written as 0x20
// under 0x30, and Timer 0's half of TMOD stays.
void CTimer01Page::OnMode(UINT id) {
    int mode = 0;
    while (mode < 3 && b.ModeId(mode) != id) ++mode;
    SetRegField(r.tmod, IsTimer1() ? 0x30 : 0x03, BYTE(mode << (IsTimer1() ? 4 : 0)));
    // Mode 3 enables the TH0 controls, the other modes disable them; 16 and 8 bit also put TH0 on
    // the prescaled clock, 13 bit keeps its radio.
    if (b.enableTH0) {
        EnableTH0Controls(mode == 3);
        if ((mode == 1 || mode == 2) && b.th0Prescaled) CheckTH0Clock(b.th0Prescaled);
    }
    RefreshPreview();
}

void CTimer01Page::OnPrescaler(UINT id) {
    BYTE prescaler = 0;
    while (prescaler < 3 && b.PrescalerId(prescaler) != id) ++prescaler;
    // The prescaler field is common to both timers, so the other timer's rate changes too if it
    // runs on the prescaled clock.
    SetRegField(r.ckcon, 0x03, prescaler);
    UpdateRates();
    RefreshPreview();
}

// Selecting SYSCLK takes the timer off its input pin, sets its SYSCLK bit and puts the prescaler
// field back to 0. The radios are set by hand to match, since UpdateControls() is not called here.
// Families without a counter input keep their TMOD bit untouched.
void CTimer01Page::OnClockSysclk() {
    if (!b.noCounterInput) SetRegBits(FALSE, r.tmod, ExternalBit());
    SetRegBits(TRUE, r.ckcon, SysclkBit());
    SetRegField(r.ckcon, 0x03, 0);
    // TL0's clock radios also check TH0's, in every mode.
    if (b.th0Sysclk) CheckTH0Clock(b.th0Sysclk);
    CheckRadioButton(int(b.PrescalerId(0)), int(b.PrescalerId(3)), int(b.PrescalerId(0)));
    EnablePrescalerRadios(false);
    UpdateRates();
    RefreshPreview();
}

// The prescaler field is not written: the timer takes whatever divider CKCON holds, and after
// OnClockSysclk() that is SYSCLK / 12. TH0's radio is moved as well, because TL0 and TH0 share the
// SYSCLK bit.
void CTimer01Page::OnClockPrescaled() {
    if (!b.noCounterInput) SetRegBits(FALSE, r.tmod, ExternalBit());
    SetRegBits(FALSE, r.ckcon, SysclkBit());
    if (TwoWayPrescaler()) CheckPrescalerRadio();
    if (b.th0Prescaled) CheckTH0Clock(b.th0Prescaled);
    EnablePrescalerRadios(true);
    UpdateRates();
    RefreshPreview();
}

// Puts the timer on its input pin. The prescaler is then idle for this timer, but TH0 may still
// need it, and the branches below decide whether it can be reset and greyed.
void CTimer01Page::OnClockExternal() {
    SetRegBits(TRUE, r.tmod, ExternalBit());
    // The 8052 form: SYSCLK / 12 unless Timer 0's TH0 still counts the prescaled clock.
    if (TwoWayPrescaler()) {
        // While TH0 is enabled on the Timer 0 page, the clock bit and the radios stay as they are,
        // because TH0 still counts by them.
        if (IsTimer1() || !IsChecked(b.enableTH0)) {
            SetRegBits(FALSE, r.ckcon, SysclkBit());
            CheckPrescalerRadio();
            EnablePrescalerRadios(false);
        }
        UpdateRates();
        RefreshPreview();
        return;
    }
    SetRegBits(FALSE, r.ckcon, SysclkBit());
    // Outside mode 3 TH0 goes on the prescaled clock first (unless the family keeps its radio).
    if (!IsTimer1() && b.th0Prescaled && !b.externalKeepsTH0Clock && !IsChecked(b.ModeId(3)))
        CheckTH0Clock(b.th0Prescaled);
    // Timer 1 always falls back to SYSCLK / 12; Timer 0 only while TH0 does not need the prescaler.
    const bool resetPrescaler = IsTimer1() || (IsChecked(b.th0Prescaled) && !IsChecked(b.enableTH0));
    // The condition reads TH0's radio after CheckTH0Clock() above may have moved it, so these
    // steps must stay in this order. If TH0 is enabled, both the prescaler field and its radios
    // are left to it.
    if (resetPrescaler) {
        CheckRadioButton(int(b.PrescalerId(0)), int(b.PrescalerId(3)), int(b.PrescalerId(0)));
        SetRegField(r.ckcon, 0x03, 0);
        EnablePrescalerRadios(false);
    }
    UpdateRates();
    RefreshPreview();
}

// The SYSCLK bit belongs to TL0 and TH0 together, so TL0's source radio has to follow. The
// exception is TL0 on its input pin: there the bit does not affect it and its radio stays.
void CTimer01Page::OnTH0Sysclk() {
    SetRegBits(TRUE, r.ckcon, SysclkBit());
    SetRegField(r.ckcon, 0x03, 0);
    if (b.noCounterInput || !IsChecked(b.sourceExternal)) CheckSource(b.sourceSysclk);
    CheckRadioButton(int(b.PrescalerId(0)), int(b.PrescalerId(3)), int(b.PrescalerId(0)));
    EnablePrescalerRadios(false);
    UpdateRates();
    RefreshPreview();
}

void CTimer01Page::OnTH0Prescaled() {
    SetRegBits(FALSE, r.ckcon, SysclkBit());
    if (b.noCounterInput || !IsChecked(b.sourceExternal)) CheckSource(b.sourcePrescaled);
    // TH0 now uses the prescaler, so its radios are enabled even if TL0 itself counts the input
    // pin.
    EnablePrescalerRadios(true);
    UpdateRates();
    RefreshPreview();
}

// The /INT page's own port sheet may have stored the port I/O record.
void CTimer01Page::OnConfigureInt() {
    // Does nothing for families without an /INT sheet or pages without an interrupt record.
    // Afterwards the pin text is rebuilt, since the sheet may have moved the pin.
    INT_PTR (*run)(Periph*) = Context().runInt01Config;
    if (!run || !interruptPeriph) return;
    RunNested(interruptPeriph, Context().interruptsId, run);
    UpdateDocumentTexts();
}

// Runs a calculator on the page's own record and clock. The dialog writes registers only, so after
// OK the TH box, clock radios and mode must be brought in line here.
void CTimer01Page::RunCalculator(CRateCalculatorDlg& dlg) {
    dlg.periph = periph;
    dlg.sysclkHz = Sysclk();
    if (RunNestedDialog(dlg) == IDOK) {
        ShowHexBox(b.thBox, ThReg());
        CheckPrescalerRadio();
        const bool onSysclk = TestRegBits(r.ckcon, SysclkBit());
        CheckSource(onSysclk && !TwoWayPrescaler() ? b.sourceSysclk : b.sourcePrescaled);
        // The calculator cleared the input-pin bit: the prescaler radios follow the source radio.
        EnablePrescalerRadios(!onSysclk || TwoWayPrescaler());
        if (!b.calculatorKeepsMode) {
            // The reload takes effect only in mode 2, 8-bit auto-reload, which copies TH into TL
            // at overflow. The mode is therefore set to 2 (0x20 for Timer 1, 0x02 for Timer 0) and
            // the gate is cleared, unless the family keeps its mode.
            SetRegField(r.tmod, IsTimer1() ? 0x30 : 0x03, IsTimer1() ? 0x20 : 0x02);
            CheckRadioButton(int(b.ModeId(0)), int(b.ModeId(3)), int(b.ModeId(2)));
            SetCheck(b.gate, false);
            SetRegBits(FALSE, r.tmod, GateBit());
        }
        RefreshPreview();
    }
    // Done after Cancel as well, because the clock may have been changed from inside the
    // calculator before it was cancelled.
    UpdateDocumentTexts();
}

// =============================================================================================
// Split auto-reload timer

IMPLEMENT_DYNAMIC(CSplitReloadTimerPage, CTimerPage)

CSplitReloadTimerPage::CSplitReloadTimerPage(const SplitTimerBinding& binding, const FamilyContext& context)
    : CTimerPage(binding.dialogId, context, binding.regs, binding.configureInterrupts, binding.legacyPaged,
                 binding.updatePaging),
      b(binding) {
    OnClicked(b.sixteenBit, [this] { OnSixteenBit(); });
    OnClicked(b.split, [this] { OnSplit(); });
    OnClicked(b.enable, [this] {
        SetControlBits(IsChecked(b.enable), kRun);
        RefreshPreview();
    });
    OnClicked(b.overflow, [this] {
        SetControlBits(IsChecked(b.overflow), kLowInterrupt);
        RefreshPreview();
    });
    OnClicked(b.capture, [this] { OnCapture(); });
    for (int i = 0; i < 2; ++i)
        OnClicked(b.captureSource[i], [this, i] {
            // The second capture source sets control bit 1, the first clears it. On four-way forms
            // the same bit also picks the second alternative clock, so the byte radios are updated
            // too.
            SetControlBits(i == 1, kAltSource);
            UpdateClockSourceRadios();
            RefreshPreview();
        });
    for (bool high : {false, true}) {
        const ByteClockRadios& radios = high ? b.high : b.low;
        for (UINT id : {radios.sysclk, radios.div12, radios.alt0, radios.alt1})
            OnClicked(id, [this, high, id] { OnByteClock(high, id); });
    }
    // The count registers affect neither the bit rates nor the 25 ms text, as both are computed
    // from the reload registers. That is why only the reload boxes below also update the clock
    // displays.
    const std::pair<UINT, int> counts[] = {{b.hBox, b.t.h}, {b.lBox, b.t.l}};
    for (auto [box, reg] : counts)
        OnChanged(box, [this, box = box, reg = reg] {
            StoreHexBox(box, reg);
            RefreshPreview();
        });
    const std::pair<UINT, int> reloads[] = {{b.rlhBox, b.t.rlh}, {b.rllBox, b.t.rll}};
    for (auto [box, reg] : reloads)
        OnChanged(box, [this, box = box, reg = reg] {
            StoreHexBox(box, reg);
            UpdateClockDisplays();
            RefreshPreview();
        });
    OnClicked(b.changeHighRate, [this] { OnChangeBitRate(true); });
    OnClicked(b.changeLowRate, [this] { OnChangeBitRate(false); });
    OnClicked(b.setOverflow25ms, [this] { OnSetOverflow25ms(); });
    OnClicked(b.configureLf, [this] { OnConfigureLowFrequency(); });
}

// The ids of one byte's radios need not be in order, so the range is worked out first: 1005, 1003
// and 1004 give 1003 to 1005. Ids of 0 are left out, but the sysclk id starts the range and must
// exist. No foreign radio may have an id in between, as it would be cleared.
void CSplitReloadTimerPage::CheckByteRadio(const ByteClockRadios& radios, UINT id) {
    UINT first = radios.sysclk, last = radios.sysclk;
    for (UINT other : {radios.div12, radios.alt0, radios.alt1, radios.unbound})
        if (other) first = std::min(first, other), last = std::max(last, other);
    CheckRadioButton(int(first), int(last), int(id));
}

// Returns the radio that is checked on screen, or 0 for none. This can differ from
// ByteClockRadio(), which goes by the registers.
UINT CSplitReloadTimerPage::CheckedRadio(const ByteClockRadios& radios) const {
    for (UINT id : {radios.sysclk, radios.div12, radios.alt0, radios.alt1, radios.unbound})
        if (id && IsChecked(id)) return id;
    return 0;
}

// With no radio checked the low byte counts as being on the alternative clock, so callers then
// leave the control bits alone. The unbound radio does not count as alternative.
bool CSplitReloadTimerPage::LowOnAltClock() const {
    const UINT low = CheckedRadio(b.low);
    return !low || low == b.low.alt0 || low == b.low.alt1;
}

void CSplitReloadTimerPage::EnableHighRadios(bool enable) {
    EnableItems({b.high.sysclk, b.high.div12, b.high.alt0, b.high.alt1}, enable || b.highRadiosAlwaysEnabled);
}

// Derives a byte's clock from the registers. Its SYSCLK bit wins over the control bits. With a
// shared field, bits 1-0 mean 0 for SYSCLK / 12, 1 for the first and 3 for the second alternative;
// 2 matches no radio and gives 0. Otherwise bit 0 turns the alternative clock on, and bit 1 picks
// the second one on four-way forms only.
UINT CSplitReloadTimerPage::ByteClockRadio(bool high) const {
    const ByteClockRadios& radios = high ? b.high : b.low;
    if (TestRegBits(ClockReg(), high ? b.t.highSysclk : b.t.lowSysclk)) return radios.sysclk;
    if (b.sharedClockField) {
        const BYTE field = GetRegValue(b.t.control) & (kAltClock | kAltSource);
        return field == 0 ? radios.div12 : field == kAltClock ? radios.alt0 : field == 3 ? radios.alt1 : 0u;
    }
    if (!TestControlBits(kAltClock)) return radios.div12;
    return FourWay() && TestControlBits(kAltSource) ? radios.alt1 : radios.alt0;
}

// Both bytes are redrawn together because they share the control bits: a click for one byte can
// change what the other one counts.
void CSplitReloadTimerPage::UpdateClockSourceRadios() {
    CheckByteRadio(b.high, ByteClockRadio(true));
    CheckByteRadio(b.low, ByteClockRadio(false));
    if (b.captureSource[0])
        CheckRadioButton(int(b.captureSource[0]), int(b.captureSource[1]),
                         int(TestControlBits(kAltSource) ? b.captureSource[1] : b.captureSource[0]));
}

void CSplitReloadTimerPage::UpdateCaptureControls() {
    const bool on = TestControlBits(kCaptureOn);
    SetCheck(b.capture, on);
    EnableItems({b.captureSource[0], b.captureSource[1]}, on || b.captureSourcesAlwaysEnabled);
}

BOOL CSplitReloadTimerPage::OnInitDialog() {
    CTimerPage::OnInitDialog();
    if (b.hidesFirstCaptureSource && b.hidesFirstCaptureSource(DeviceId())) ShowItem(b.captureSource[0], false);
    return TRUE;
}

void CSplitReloadTimerPage::UpdateControls() {
    if (TestControlBits(kSplitMode)) {
        CheckRadioButton(int(b.sixteenBit), int(b.split), int(b.split));
    } else {
        CheckRadioButton(int(b.sixteenBit), int(b.split), int(b.sixteenBit));
        // In 16-bit mode the timer runs on the low byte's clock, so the high byte has no choice of
        // its own to offer.
        EnableHighRadios(false);
    }
    SetCheck(b.enable, TestControlBits(kRun));
    SetCheck(b.overflow, TestControlBits(kLowInterrupt));
    UpdateCaptureControls();
    UpdateClockSourceRadios();
    ShowHexBox(b.lBox, b.t.l);
    ShowHexBox(b.hBox, b.t.h);
    ShowHexBox(b.rllBox, b.t.rll);
    ShowHexBox(b.rlhBox, b.t.rlh);
    UpdateInterruptStatus();
    // This must come after UpdateClockSourceRadios(), because the low-frequency texts are shown or
    // hidden by the radios that are checked at that moment.
    UpdateClockDisplays();
}

// "Internal LF Oscillator Enabled,\nDivider = 1: Configured Properly" and the like, from the
// document's OSCLCN; shown under each byte on the L-F clock.
void CSplitReloadTimerPage::UpdateLowFrequencyTexts() {
    if (!b.lfTextLow) return;
    // Stays 0 if the document, the record or the register is absent, and the text then says
    // disabled with divider 8. The divider is in bits 1-0 and the enable in bit 7: 0x83 reads as
    // enabled, divider 1, configured properly, while 0x80 reads as enabled, divider 8, not
    // configured properly.
    BYTE osclcn = 0;
    CDeviceDocument* doc = GetDeviceDocument();
    if (doc && Context().oscillatorsId >= 0) {
        auto it = doc->deviceData.periphs.find(Context().oscillatorsId);
        if (it != doc->deviceData.periphs.end() && b.lfOsclcn >= 0 && b.lfOsclcn < int(it->second.regs.size()))
            osclcn = it->second.regs[size_t(b.lfOsclcn)].value;
    }
    static const char* const kDividers[4] = {"8", "4", "2", "1"};
    const bool enabled = osclcn & 0x80;
    const CString text = FormatString("Internal LF Oscillator %s,\nDivider = %s%s", enabled ? "Enabled" : "Disabled",
                                      kDividers[osclcn & 0x03],
                                      enabled && (osclcn & 0x03) == 3 ? ": Configured Properly"
                                                                       : ": NOT Configured Properly");
    SetDlgItemText(int(b.lfTextLow), text);
    SetDlgItemText(int(b.lfTextHigh), text);
    ShowItem(b.lfTextLow, CheckedRadio(b.low) == b.low.alt1);
    // The high byte's text needs split mode as well, since in 16-bit mode its radio has no effect
    // on the timer.
    ShowItem(b.lfTextHigh, TestControlBits(kSplitMode) && CheckedRadio(b.high) == b.high.alt1);
}

void CSplitReloadTimerPage::OnConfigureLowFrequency() {
    if (b.runLfOscillator) RunNestedDialog([this] { return b.runLfOscillator(GetDeviceDocument()); });
    UpdateLowFrequencyTexts();
    UpdateDocumentTexts();
}

void CSplitReloadTimerPage::UpdateDocumentTexts() {
    UpdateInterruptStatus();
    UpdateClockDisplays();
}

void CSplitReloadTimerPage::UpdateInterruptStatus() {
    ShowInterruptStatus(b.interruptText, b.timer, b.t.interruptReg, b.t.interruptBit);
}

// Selector 2 is the low byte and 3 the high byte, as in the calculator; anything else gives 0. The
// rate is computed from the byte's reload register and the clock it counts, whether or not the
// timer is in split mode.
int CSplitReloadTimerPage::GetBitRate(int selector) const {
    if (selector != 2 && selector != 3) return 0;
    const bool high = selector == 3;
    const bool onSysclk = TestRegBits(ClockReg(), high ? b.t.highSysclk : b.t.lowSysclk);
    // A byte on "External Oscillator / 8" counts the document's external oscillator / 8.
    const UINT clock = OnExternalDiv8(high) ? ExternalDiv8() : timerrate::Timer2ByteClock(Sysclk(), onSysclk);
    return (b.quotientBitRate ? timerrate::SmbusBitRateQuotient : timerrate::SmbusBitRate)(
        clock, GetRegValue(high ? b.t.rlh : b.t.rll));
}

// What an alternative clock radio means differs between bindings, so it is recognised by its
// caption, which must match to the letter. The check for a non-zero radio matters: without it, a
// byte with no radio would match an alternative that the binding leaves at 0.
bool CSplitReloadTimerPage::OnExternalDiv8(bool high) const {
    const UINT radio = ByteClockRadio(high);
    const ByteClockRadios& radios = high ? b.high : b.low;
    for (int k = 0; k < 2; ++k) {
        const char* caption = b.altClocks[k];
        if (radio && radio == (k ? radios.alt1 : radios.alt0) && caption &&
            std::string_view(caption) == "External Oscillator / 8")
            return true;
    }
    return false;
}

// Without a document the external frequency is taken as 0.
UINT CTimerPage::ExternalDiv8() const {
    CDeviceDocument* doc = GetDeviceDocument();
    return timerrate::ExternalDiv8(doc ? UINT(doc->clocks[3]) : 0);
}

void CSplitReloadTimerPage::UpdateClockDisplays() {
    UpdateLowFrequencyTexts();
    if (b.highRateBox) SetDlgItemText(int(b.highRateBox), FormatString("%d", GetBitRate(3)));
    if (b.lowRateBox) SetDlgItemText(int(b.lowRateBox), FormatString("%d", GetBitRate(2)));
    if (b.timeoutText) {
        // High and low reload bytes form one 16-bit value: 0x3C and 0xB0 give 60 * 256 + 176 =
        // 15536.
        const int reload = GetRegValue(b.t.rlh) * 256 + GetRegValue(b.t.rll);
        // The 16-bit timer runs on the low byte's clock.
        const bool onClock = OnExternalDiv8(false)
                                 ? timerrate::OverflowsAt25msOn(ExternalDiv8(), reload, b.timeoutTop)
                                 : timerrate::OverflowsAt25ms(Sysclk(), TestRegBits(ClockReg(), b.t.lowSysclk), reload,
                                                              b.timeoutTop);
        // In split mode the two bytes count separately, so families with timeoutSixteenBitOnly
        // report no 25 ms overflow there, even if the reload value would fit.
        const bool at25 = onClock && !(b.timeoutSixteenBitOnly && TestControlBits(kSplitMode));
        SetDlgItemText(int(b.timeoutText), FormatString(at25 ? "Timer %d will overflow at 25 ms"
                                                             : "Timer %d will NOT overflow at 25 ms",
                                                        b.timer));
    }
}

// Joins the two bytes into one timer that runs on the low byte's clock. Clock settings that only
// the high byte was using are dropped, except on forms with a shared clock field, where the field
// is left as it is.
void CSplitReloadTimerPage::OnSixteenBit() {
    SetControlBits(false, kSplitMode);
    EnableHighRadios(false);
    if (b.sharedClockField) {
        UpdateClockSourceRadios();
        UpdateClockDisplays();
        RefreshPreview();
        return;
    }
    // The test reads the radios, so it must come before they are redrawn. If the low byte is not
    // on an alternative clock, control bit 0 was of use to the high byte only. Bit 1 is kept while
    // capture is on, because it then selects the capture source.
    if (!LowOnAltClock()) {
        SetControlBits(false, kAltClock);
        if (FourWay() && !IsChecked(b.capture)) SetControlBits(false, kAltSource);
    }
    SetRegBits(FALSE, ClockReg(), b.t.highSysclk);
    UpdateClockSourceRadios();
    // Has to follow UpdateClockSourceRadios(), which would otherwise set the high radio again from
    // the registers.
    if (b.highDiv12In16Bit) CheckByteRadio(b.high, b.high.div12);
    UpdateClockDisplays();
    RefreshPreview();
}

void CSplitReloadTimerPage::OnSplit() {
    SetControlBits(true, kSplitMode);
    EnableHighRadios(true);
    UpdateClockDisplays();
    RefreshPreview();
}

void CSplitReloadTimerPage::OnCapture() {
    const bool on = IsChecked(b.capture);
    SetControlBits(on, kCaptureOn);
    if (FourWay() && !b.sharedClockField) {
        EnableItems({b.captureSource[0], b.captureSource[1]}, on || b.captureSourcesAlwaysEnabled);
        // With capture off and the alternative clock off, control bit 1 no longer selects
        // anything, so it is cleared. If the alternative clock is on, the bit still says which one
        // and must stay.
        if (!on && !TestControlBits(kAltClock)) {
            SetControlBits(false, kAltSource);
            UpdateClockSourceRadios();
        }
    }
    RefreshPreview();
}

// Applies a clock click for one byte. The SYSCLK bit is separate for each byte, but the
// alternative clock bits are common to both, so the code must weigh the other byte and the capture
// function before it changes them.
void CSplitReloadTimerPage::OnByteClock(bool high, UINT id) {
    const ByteClockRadios& radios = high ? b.high : b.low;
    const BYTE own = high ? b.t.highSysclk : b.t.lowSysclk, other = high ? b.t.lowSysclk : b.t.highSysclk;
    const bool capture = TestControlBits(kCaptureOn);
    if (b.sharedClockField) {
        SetRegBits(id == radios.sysclk, ClockReg(), own);
        // With a shared field a SYSCLK click leaves the field alone, so the other byte keeps its
        // clock. The first alternative writes 1, the second 3 and SYSCLK / 12 writes 0.
        if (id != radios.sysclk)
            SetRegField(b.t.control, kAltClock | kAltSource,
                        id == radios.alt0 ? kAltClock : id == radios.alt1 ? BYTE(kAltClock | kAltSource) : 0);
    } else if (id == radios.sysclk) {
        SetRegBits(TRUE, ClockReg(), own);
        // The four-way form gives up the alternative clock when neither byte needs it; in 16-bit
        // mode the low byte's SYSCLK gives it up at once.
        if (FourWay()) {
            if (!high && !TestControlBits(kSplitMode)) {
                SetControlBits(false, kAltClock);
                if (!capture) SetControlBits(false, kAltSource);
            } else if (!capture && TestRegBits(ClockReg(), other)) {
                // The other byte is on SYSCLK too, so neither counts the alternative clock. While
                // capture is on this step is skipped, as bit 1 then selects the capture source.
                SetControlBits(false, kAltClock | kAltSource);
            }
        }
    } else {
        SetRegBits(FALSE, ClockReg(), own);
        if (id == radios.div12) {
            // This also moves the other byte to SYSCLK / 12 if it was on the alternative clock,
            // since the bit is common to both. The redraw at the end makes that visible.
            SetControlBits(false, kAltClock);
            if (FourWay() && !capture) SetControlBits(false, kAltSource);
        } else {
            SetControlBits(true, kAltClock);
            if (FourWay()) SetControlBits(id == radios.alt1, kAltSource);
        }
    }
    UpdateClockSourceRadios();
    UpdateClockDisplays();
    RefreshPreview();
}

// Runs the bit rate calculator for one byte. After OK the page switches to split mode, because a
// bit rate for one byte needs that byte to reload on its own.
void CSplitReloadTimerPage::OnChangeBitRate(bool high) {
    if (!b.bitRateCalculator) return;
    CCalculateBitRateDlg dlg(*b.bitRateCalculator, Context());
    dlg.periph = periph;
    dlg.sysclkHz = Sysclk();
    // The high byte is selector 3 in every binding. The low byte's selector comes from the
    // binding, as the calculator has more than one case for a low byte.
    dlg.timerSelector = high ? 3 : b.lowSelector;
    if (RunNestedDialog(dlg) == IDOK) {
        ShowHexBox(high ? b.rlhBox : b.rllBox, high ? b.t.rlh : b.t.rll);
        const ByteClockRadios& own = high ? b.high : b.low;
        const ByteClockRadios& other = high ? b.low : b.high;
        // Two radios are enough here: the calculator has cleared the alternative clock bit, so the
        // byte is on SYSCLK or SYSCLK / 12.
        CheckByteRadio(own, TestRegBits(ClockReg(), high ? b.t.highSysclk : b.t.lowSysclk) ? own.sysclk : own.div12);
        SetControlBits(true, kSplitMode);
        CheckRadioButton(int(b.sixteenBit), int(b.split), int(b.split));
        EnableHighRadios(true);
        const UINT otherRadio = CheckedRadio(other);
        if (!FourWay()) {
            // The calculator cleared the shared alternative-clock bit: both bytes show it.
            UpdateClockSourceRadios();
        } else if (!TestControlBits(kCaptureOn) && (otherRadio == other.sysclk || otherRadio == other.div12)) {
            // Control bit 1 is cleared only if nothing uses it any more: capture is off and the
            // other byte's radio is on SYSCLK or SYSCLK / 12.
            SetControlBits(false, kAltSource);
            UpdateClockSourceRadios();
        }
        RefreshPreview();
    }
    // Runs after Cancel too, since the system clock may have been changed from within the
    // calculator.
    UpdateDocumentTexts();
}

// Proposes a 16-bit reload for an overflow after 25 ms and, after Yes, puts the whole timer into
// the matching state: 16-bit mode, clock and both reload bytes. Until the answer nothing is
// written, so No leaves the page unchanged.
void CSplitReloadTimerPage::OnSetOverflow25ms() {
    const timerrate::Proposal p =
        b.timeoutWholeTicks ? timerrate::Reload25msCounts(Sysclk(), b.timeoutTop) : timerrate::Reload25ms(Sysclk());
    // The reload must fit 16 bits, because it is split into two bytes below: 15536, for example,
    // becomes 3C and B0.
    if (p.reload < 0 || p.reload > 65535) {
        Warn("Error: Invalid SMBus Timeout Using Current Frequency.");
        return;
    }
    const int v = int(p.reload);
    const bool onSysclk = p.clock == timerrate::Clock::Sysclk;
    const CString text = FormatString("Change Timer %d's Data to:\n\n TMR%dRLH = %02X\n TMR%dRLL = %02X\n "
                                      "Clock Source: SYSCLK%s",
                                      b.timer, b.timer, v >> 8, b.timer, v & 0xFF, onSysclk ? "" : " / 12");
    if (::MessageBox(nullptr, text, "", (onSysclk ? MB_ICONWARNING : MB_ICONQUESTION) | MB_YESNO) != IDYES) return;
    SetControlBits(false, kSplitMode);
    CheckRadioButton(int(b.sixteenBit), int(b.split), int(b.sixteenBit));
    if (b.sharedClockField) {
        // Both tests look at the low byte's radio as the user left it, so they must run before the
        // radios are set below.
        if (CheckedRadio(b.low) != b.low.alt0) SetControlBits(false, kAltClock | kAltSource);
    } else if (!LowOnAltClock()) {
        SetControlBits(false, kAltClock);
    }
    CheckByteRadio(b.high, b.high.div12);
    SetRegBits(FALSE, ClockReg(), b.t.highSysclk);
    EnableHighRadios(false);
    if (onSysclk) {
        SetRegBits(TRUE, ClockReg(), b.t.lowSysclk);
        CheckByteRadio(b.low, b.low.sysclk);
    } else {
        SetRegBits(FALSE, ClockReg(), b.t.lowSysclk);
        // Without its SYSCLK bit the low byte would follow the alternative clock if that were
        // still on, so it is turned off here to get SYSCLK / 12. With a shared field both bits
        // must be 0.
        SetControlBits(false, b.sharedClockField ? BYTE(kAltClock | kAltSource) : kAltClock);
        CheckByteRadio(b.low, b.low.div12);
    }
    UpdateClockSourceRadios();
    // Repeated after the redraw from the registers, which may have moved the high byte's radio
    // again.
    if (b.highDiv12In16Bit) CheckByteRadio(b.high, b.high.div12);
    // The register is written before its box is shown, because ShowHexBox() takes the text from
    // the register.
    SetRegField(b.t.rlh, 0xFF, BYTE(v >> 8));
    ShowHexBox(b.rlhBox, b.t.rlh);
    SetRegField(b.t.rll, 0xFF, BYTE(v & 0xFF));
    ShowHexBox(b.rllBox, b.t.rll);
    UpdateClockDisplays();
    RefreshPreview();
}

// =============================================================================================
// Nested sheet

void AttachTimerPage(CTimerPage& page, Periph* timers, Periph* interrupts, Periph* portIO, int* sysclk, int* external) {
    // The page gets pointers and not copies: pages attached to the same records see each other's
    // edits, and the records and clocks must outlive the sheet. Port I/O and the external clock
    // are passed on to Timer 0/1 pages only.
    page.periph = timers;
    page.interruptPeriph = interrupts;
    page.sysclk = sysclk;
    if (auto* t01 = dynamic_cast<CTimer01Page*>(&page)) {
        t01->portIOPeriph = portIO;
        t01->externalFrequency = external;
    }
}

// Runs the pages on the copies that the command object provides. Clock 0 is the system clock and
// clock 3 the external oscillator, the same indexes as in the document. The copies are taken once,
// before the loop, so the pages share them.
void RunTimersCommand(CDeviceView& view, int timersId, const FamilyContext& context,
                      std::initializer_list<CTimerPage*> pages) {
    CPeripheralCommand command(view, "Timers");
    Periph* timers = command.Copy(timersId);
    Periph* interrupts = command.Copy(context.interruptsId);
    Periph* portIO = command.Copy(context.portIOId);
    for (CTimerPage* page : pages) {
        AttachTimerPage(*page, timers, interrupts, portIO, command.Clock(0), command.Clock(3));
        command.AddPage(page);
    }
    command.Run({timersId});
}

INT_PTR RunTimerSheet(CTimerPage& page, int timersId, const FamilyContext& context, Periph* timers,
                      Periph* interrupts, Periph* portIO) {
    // No UART record is passed, so a Timer 0/1 page that needs one loads its own when it is
    // activated.
    return RunTimerSheet({&page}, timersId, context, timers, interrupts, portIO, nullptr);
}

INT_PTR RunTimerSheet(std::initializer_list<CTimerPage*> pages, int timersId, const FamilyContext& context,
                      Periph* timers, Periph* interrupts, Periph* portIO, Periph* uart) {
    CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument();
    // Without a document or a timers record it returns IDCANCEL before anything is touched.
    if (!doc || !timers) return IDCANCEL;
    // Stand in for records the caller did not pass. They live until the function returns, which
    // covers the modal sheet that points to them.
    Periph localInterrupts, localPortIO;
    if (!interrupts) interrupts = &localInterrupts;
    if (!portIO) portIO = &localPortIO;
    doc->GetPeripheral(timers, timersId);
    doc->GetPeripheral(interrupts, context.interruptsId);
    doc->GetPeripheral(portIO, context.portIOId);
    // Taken after loading from the document, so Cancel restores the document's values and not what
    // the caller's record held before the call.
    const Periph before = *timers;

    CDeviceDlg sheet("Timers");
    for (CTimerPage* page : pages) {
        AttachTimerPage(*page, timers, interrupts, portIO, &doc->clocks[0], &doc->clocks[3]);
        // Must be set before the page is activated, as a null pointer makes the page load its own
        // UART record.
        if (auto* t01 = dynamic_cast<CTimer01Page*>(page)) t01->uartPeriph = uart;
        sheet.AddPage(page);
    }
    const INT_PTR result = sheet.DoModal();
    if (result == IDOK) {
        // Only the timers record is stored here, and only on OK.
        doc->StorePeripheral(*timers, timersId);
    } else {
        *timers = before;
    }
    // The pages' own nested sheets store these into the document.
    doc->GetPeripheral(interrupts, context.interruptsId);
    // Reading both records back, whatever the result, leaves the caller with what the document now
    // holds, including changes stored by nested sheets before a Cancel.
    doc->GetPeripheral(portIO, context.portIOId);
    return result;
}

} // namespace pages
