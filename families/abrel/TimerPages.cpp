#include "TimerPages.h"

#include "PageCommon.h"
#include "AbrelDocs.h"
#include "CalculatorTemplate.h"
#include "CrossbarPages.h"
#include "DeviceDlg.h"
#include "Host.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"

#include <algorithm>
#include <string>

namespace abrel {

namespace {


// Positions in the interrupt peripheral.
constexpr int kEie1 = 1, kIt01cf = 5, kIe = 6;

// Control ids, first those shared by the Timer 0 and Timer 1 pages.
enum : int {
    kMode13Bit = 23348,
    kMode16Bit = 23349,
    kModeAutoReload = 23350,
    kModeSplit = 23351,
    kPrescaler12 = 23352,
    kPrescalerExternal = 23355,
    kSourceSysclk = 23360,
    kSourcePrescaled = 23361,
    kSourceExternal = 23362,
    kConfigureInterrupts = 23371,
    kBitRateBox = 23423,
    kChangeBitRate = 23417,
    // Timer 0 page
    kT0Enable = 23356,
    kT0Gate = 23357,
    kT0Level = 23358,
    kT0Edge = 23359,
    kT0EnableTH0 = 23384,
    kTH0Sysclk = 23386,
    kTH0Prescaled = 23387,
    kTL0Box = 23367,
    kTH0Box = 23380,
    kT0InterruptText = 23511,
    kInt0PinText = 23621,
    kConfigureInt0 = 23379,
    kConfigureT0 = 23375,
    // Timer 1 page
    kT1Enable = 23377,
    kT1Gate = 23376,
    kT1Level = 23369,
    kT1Edge = 23370,
    kTH1Box = 23381,
    kTL1Box = 23382,
    kT1InterruptText = 23512,
    kInt1PinText = 23624,
    kConfigureInt1 = 23372,
    kConfigureT1 = 23374,
    kBaudRateBox = 23421,
    kChangeBaudRate = 23415,
    // Timer 2 and Timer 3 pages
    kSixteenBit = 23348,
    kSplit = 23349,
    kCapture = 23419,
    kCaptureSource0 = 23339,
    kCaptureSource1 = 23340,
    kT2Enable = 23388,
    kT2LowInterrupt = 23378,
    kT2InterruptText = 23514,
    kTMR2HBox = 23389,
    kTMR2LBox = 23390,
    kTMR2RLHBox = 23385,
    kTMR2RLLBox = 23383,
    kHighBitRateBox = 23426,
    kLowBitRateBox = 23653,
    kChangeHighBitRate = 23418,
    kChangeLowBitRate = 23654,
    kT3Enable = 23392,
    kT3LowInterrupt = 23391,
    kT3InterruptText = 23513,
    kTMR3HBox = 23393,
    kTMR3LBox = 23394,
    kTMR3RLHBox = 23395,
    kTMR3RLLBox = 23396,
    kTimeoutText = 23652,
    kSetOverflow25ms = 23373,
};

// TMRnCN bits.
constexpr BYTE kAltClock = 0x01, kAltSource = 0x02, kRun = 0x04, kSplitMode = 0x08, kCaptureOn = 0x10,
               kLowInterrupt = 0x20;

// Calculator controls.
constexpr int kSysclkBox = 23420, kTargetBox = 23421, kChangeClock = 23424;

int Warn(const char* text) { return ::MessageBox(nullptr, text, "", MB_OK | MB_ICONWARNING); }

BYTE PeriphValue(const Periph* p, int position) {
    if (!p || position < 0 || position >= int(p->regs.size())) return 0;
    return p->regs[size_t(position)].value;
}

const char* ClockSuffix(timerrate::Clock c) {
    switch (c) {
    case timerrate::Clock::Sysclk: return "";
    case timerrate::Clock::Div4: return " / 4";
    case timerrate::Clock::Div12: return " / 12";
    case timerrate::Clock::Div48: return " / 48";
    }
    return "";
}

long long RoundHalfUp(double r) {
    long long v = (long long)r;
    if (r - double(v) >= 0.5) v = (long long)(r + 1);
    return v;
}

double ClockFactor(timerrate::Clock c) {
    switch (c) {
    case timerrate::Clock::Sysclk: return 1.0;
    case timerrate::Clock::Div4: return 0.25;
    case timerrate::Clock::Div12: return 1.0 / 12;
    case timerrate::Clock::Div48: return 1.0 / 48;
    }
    return 1.0;
}

} // namespace

// =============================================================================================
// Rate arithmetic

namespace timerrate {

UINT Timer01Clock(UINT sysclk, UINT external, BYTE ckcon, BYTE sysclkBit) {
    if (ckcon & sysclkBit) return sysclk;
    switch (ckcon & 0x03) {
    case 0: return sysclk / 12;
    case 1: return UINT(sysclk * 0.25);
    case 2: return sysclk / 48;
    default: return UINT(external * 0.125);
    }
}

UINT Timer2ByteClock(UINT sysclk, bool onSysclk) { return onSysclk ? sysclk : sysclk / 12; }

int SmbusBitRate(UINT clock, BYTE reload) {
    if (clock == 0) return 0;
    return int(1.0 / ((256 - reload) * (1.0 / clock)) * (1.0 / 3));
}

int UartBaudRate(UINT clock, BYTE th1) {
    const UINT perOverflow = clock / UINT(256 - th1);
    return int(perOverflow * 0.5);
}

bool OverflowsAt25ms(UINT sysclk, bool onSysclk, int reload) {
    const double clock = onSysclk ? double(sysclk) : sysclk * (1.0 / 12);
    if (clock <= 0) return false;
    const double ms = (1 / clock) * (65536 - reload) * 1000;
    return ms >= 24 && ms <= 26;
}

Proposal BaudReload(UINT sysclk, UINT baud) {
    Proposal p;
    if (sysclk == 0 || baud == 0) return p;
    const UINT q = sysclk / baud;
    p.clock = q < 512 ? Clock::Sysclk : q < 2048 ? Clock::Div4 : q < 6144 ? Clock::Div12 : Clock::Div48;
    p.reload = RoundHalfUp(256 - (sysclk * ClockFactor(p.clock)) / (2.0 * baud));
    return p;
}

Proposal BitReload(UINT sysclk, UINT bitRate, bool timer2) {
    Proposal p;
    if (sysclk == 0 || bitRate == 0) return p;
    const unsigned long long q = sysclk / (3ull * bitRate);
    if (q < 512)
        p.clock = Clock::Sysclk;
    else if (timer2)
        p.clock = Clock::Div12;
    else
        p.clock = q < 2048 ? Clock::Div4 : q < 6144 ? Clock::Div12 : Clock::Div48;
    p.reload = RoundHalfUp(256 - 1 / ((3.0 * bitRate) / (sysclk * ClockFactor(p.clock))));
    return p;
}

Proposal Reload25ms(UINT sysclk) {
    Proposal p;
    const double clock = sysclk;
    // SYSCLK periods in 25 ms, divided out as the period (0.025 * clock rounds differently).
    const double ticks = clock > 0 ? 0.025 / (1 / clock) : 0;
    double r;
    if (ticks <= 65535) {
        r = 65536 - ticks;
    } else {
        p.clock = Clock::Div12;
        r = 65536 - 0.025 / (1 / (clock * (1.0 / 12)));
    }
    p.reload = RoundHalfUp(r);
    return p;
}

} // namespace timerrate

// =============================================================================================
// Common page

IMPLEMENT_DYNAMIC(CTimerPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CTimerPage, CPropertyPage)
ON_BN_CLICKED(kConfigureInterrupts, &CTimerPage::OnConfigureTimerInterrupts)
ON_COMMAND(kResetCommand, &CTimerPage::OnResetDefaults)
END_MESSAGE_MAP()

CTimerPage::CTimerPage(UINT templateId) : CPropertyPage(templateId) {}

BOOL CTimerPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    CDeviceDocument* doc = GetDeviceDocument();
    UpdateControls();
    pagedDevice = doc && IsBriskoId(doc->deviceId);
    return TRUE;
}

void CTimerPage::OnOK() {
    SetLegacyPrefix(periph, pagedDevice);
    CPropertyPage::OnOK();
}

void CTimerPage::RefreshPreview() { SetDlgItemText(kPreview, GetCodePreview()); }

void CTimerPage::StoreHexBox(int box, int reg) {
    CString text;
    GetDlgItemText(box, text);
    if (!ValidateHex(text, 2)) SetDlgItemText(box, text);
    GetDlgItemText(box, text);
    SetRegField(reg, 0xFF, BYTE(HexToInt(text, 2)));
}

void CTimerPage::ShowHexBox(int box, int reg) { SetDlgItemText(box, FormatRegField(reg, 0xFF, 0)); }

void CTimerPage::EnableItems(std::initializer_list<int> ids, BOOL enable) {
    for (int id : ids)
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(enable);
}

void CTimerPage::OnConfigureTimerInterrupts() {
    if (RunNestedInterrupts(interruptPeriph) == IDOK) UpdateInterruptStatus();
}

void CTimerPage::OnResetDefaults() {
    if (!ConfirmReset(*this)) return;
    for (int pos = 0; pos < kRegisterCount; ++pos)
        if (Reg* r = RegAt(pos)) r->value = r->resetValue;
    UpdateControls();
    RefreshPreview();
}

// =============================================================================================
// Timer 0 and Timer 1 common

IMPLEMENT_DYNAMIC(CTimer01Page, CTimerPage)

BOOL CTimer01Page::OnSetActive() {
    UpdateControls();
    RefreshPreview();
    return CPropertyPage::OnSetActive();
}

UINT CTimer01Page::TimerClock(BYTE sysclkBit) const {
    const UINT external = externalFrequency ? UINT(*externalFrequency) : 0;
    return timerrate::Timer01Clock(Sysclk(), external, GetRegValue(kCkcon), sysclkBit);
}

void CTimer01Page::UpdatePrescalerRadios() {
    CheckRadioButton(kPrescaler12, kPrescalerExternal, kPrescaler12 + (GetRegValue(kCkcon) & 0x03));
}

void CTimer01Page::EnablePrescalerRadios(BOOL enable) {
    for (int id = kPrescaler12; id <= kPrescalerExternal; ++id) EnableItems({id}, enable);
}

bool CTimer01Page::RunIntPortsSheet() {
    const bool stored = RunNestedInt01Config(interruptPeriph) == IDOK;
    // The INT0/INT1 page's own port sheet may have stored the port I/O peripheral.
    CDeviceDocument* doc = GetDeviceDocument();
    if (doc && portIOPeriph) doc->GetPeripheral(portIOPeriph, kPortIO);
    return stored;
}

void CTimer01Page::RunExternalInputSheet() {
    CDeviceDocument* doc = GetDeviceDocument();
    Periph local;
    Periph* port = portIOPeriph ? portIOPeriph : &local;
    if (doc) doc->GetPeripheral(port, kPortIO);
    const Periph before = *port;
    if (RunNestedCrossbar(port) != IDOK) *port = before;
}

void CTimer01Page::ShowCalculatorResult(int thBox, int thReg, BYTE sysclkBit, BYTE modeMask, BYTE modeTwo,
                                        int gateBox, BYTE gateBit) {
    ShowHexBox(thBox, thReg);
    UpdatePrescalerRadios();
    const bool onSysclk = TestRegBits(kCkcon, sysclkBit);
    CheckRadioButton(kSourceSysclk, kSourceExternal, onSysclk ? kSourceSysclk : kSourcePrescaled);
    EnablePrescalerRadios(!onSysclk);
    SetRegField(kTmod, modeMask, modeTwo);
    CheckRadioButton(kMode13Bit, kModeSplit, kModeAutoReload);
    CheckDlgButton(gateBox, BST_UNCHECKED);
    SetRegBits(FALSE, kTmod, gateBit);
    RefreshPreview();
}

// =============================================================================================
// Timer 0

IMPLEMENT_DYNCREATE(CTimer0PropPage, CTimer01Page)

BEGIN_MESSAGE_MAP(CTimer0PropPage, CTimer01Page)
ON_CONTROL_RANGE(BN_CLICKED, kMode13Bit, kModeSplit, &CTimer0PropPage::OnMode)
ON_CONTROL_RANGE(BN_CLICKED, kPrescaler12, kPrescalerExternal, &CTimer0PropPage::OnPrescaler)
ON_BN_CLICKED(kSourceSysclk, &CTimer0PropPage::OnClockSysclk)
ON_BN_CLICKED(kSourcePrescaled, &CTimer0PropPage::OnClockPrescaled)
ON_BN_CLICKED(kSourceExternal, &CTimer0PropPage::OnClockExternal)
ON_BN_CLICKED(kT0Enable, &CTimer0PropPage::OnEnableTimer)
ON_BN_CLICKED(kT0Gate, &CTimer0PropPage::OnGate)
ON_BN_CLICKED(kT0Level, &CTimer0PropPage::OnLevelTriggered)
ON_BN_CLICKED(kT0Edge, &CTimer0PropPage::OnEdgeTriggered)
ON_BN_CLICKED(kT0EnableTH0, &CTimer0PropPage::OnEnableTH0)
ON_BN_CLICKED(kTH0Sysclk, &CTimer0PropPage::OnTH0Sysclk)
ON_BN_CLICKED(kTH0Prescaled, &CTimer0PropPage::OnTH0Prescaled)
ON_EN_CHANGE(kTL0Box, &CTimer0PropPage::OnChangeTL0)
ON_EN_CHANGE(kTH0Box, &CTimer0PropPage::OnChangeTH0)
ON_BN_CLICKED(kConfigureInt0, &CTimer0PropPage::OnConfigureInt0Ports)
ON_BN_CLICKED(kConfigureT0, &CTimer0PropPage::OnConfigureExternalT0)
ON_BN_CLICKED(kChangeBitRate, &CTimer0PropPage::OnChangeBitRate)
END_MESSAGE_MAP()

CTimer0PropPage::CTimer0PropPage() : CTimer01Page(23066) {}

void CTimer0PropPage::UpdateControls() {
    const BYTE tcon = GetRegValue(kTcon), tmod = GetRegValue(kTmod), ckcon = GetRegValue(kCkcon);
    CheckRadioButton(kMode13Bit, kModeSplit, kMode13Bit + (tmod & 0x03));
    UpdatePrescalerRadios();
    const int source = (tmod & 0x04) ? kSourceExternal : (ckcon & 0x04) ? kSourceSysclk : kSourcePrescaled;
    CheckRadioButton(kSourceSysclk, kSourceExternal, source);
    EnablePrescalerRadios(source == kSourcePrescaled);
    CheckDlgButton(kT0Enable, (tcon & 0x10) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kT0Gate, (tmod & 0x08) ? BST_CHECKED : BST_UNCHECKED);
    CheckRadioButton(kT0Level, kT0Edge, (tcon & 0x01) ? kT0Edge : kT0Level);
    if ((tmod & 0x03) == 3) {
        CheckDlgButton(kT0EnableTH0, (tcon & 0x40) ? BST_CHECKED : BST_UNCHECKED);
        CheckRadioButton(kTH0Sysclk, kTH0Prescaled, (ckcon & 0x04) ? kTH0Sysclk : kTH0Prescaled);
    } else {
        CheckRadioButton(kTH0Sysclk, kTH0Prescaled, kTH0Prescaled);
        EnableItems({kT0EnableTH0, kTH0Sysclk, kTH0Prescaled}, FALSE);
    }
    ShowHexBox(kTL0Box, kTl0);
    ShowHexBox(kTH0Box, kTh0);
    CheckDlgButton(kT0EnableTH0, TestRegBits(kTcon, 0x40) ? BST_CHECKED : BST_UNCHECKED);
    UpdateInt0PinStatus();
    UpdateInterruptStatus();
    UpdateBitRateDisplay();
}

void CTimer0PropPage::UpdateInterruptStatus() {
    SetDlgItemText(kT0InterruptText, (PeriphValue(interruptPeriph, kIe) & 0x02) ? "Timer 0 Interrupt is Enabled"
                                                                                 : "Timer 0 Interrupt is Disabled");
}

int CTimer0PropPage::GetBitRate() const { return timerrate::SmbusBitRate(TimerClock(0x04), GetRegValue(kTh0)); }

void CTimer0PropPage::UpdateBitRateDisplay() { SetDlgItemText(kBitRateBox, FormatString("%d", GetBitRate())); }

void CTimer0PropPage::UpdateInt0PinStatus() {
    SetDlgItemText(kInt0PinText, FormatString("/INT0 is on P0.%d", PeriphValue(interruptPeriph, kIt01cf) & 0x07));
}

void CTimer0PropPage::OnMode(UINT id) {
    const int mode = int(id) - kMode13Bit;
    SetRegField(kTmod, 0x03, BYTE(mode));
    if (mode == 0) {
        EnableItems({kT0EnableTH0, kTH0Sysclk, kTH0Prescaled}, FALSE);
    } else if (mode == 3) {
        EnableItems({kT0EnableTH0, kTH0Sysclk, kTH0Prescaled}, TRUE);
    } else {
        EnableItems({kT0EnableTH0}, FALSE);
        CheckRadioButton(kTH0Sysclk, kTH0Prescaled, kTH0Prescaled);
        EnableItems({kTH0Sysclk, kTH0Prescaled}, FALSE);
    }
    RefreshPreview();
}

void CTimer0PropPage::OnPrescaler(UINT id) {
    SetRegField(kCkcon, 0x03, BYTE(id - kPrescaler12));
    UpdateBitRateDisplay();
    RefreshPreview();
}

void CTimer0PropPage::OnClockSysclk() {
    SetRegBits(FALSE, kTmod, 0x04);
    SetRegBits(TRUE, kCkcon, 0x04);
    SetRegField(kCkcon, 0x03, 0);
    CheckRadioButton(kTH0Sysclk, kTH0Prescaled, kTH0Sysclk);
    CheckRadioButton(kPrescaler12, kPrescalerExternal, kPrescaler12);
    EnablePrescalerRadios(FALSE);
    UpdateBitRateDisplay();
    RefreshPreview();
}

void CTimer0PropPage::OnClockPrescaled() {
    SetRegBits(FALSE, kTmod, 0x04);
    SetRegBits(FALSE, kCkcon, 0x04);
    CheckRadioButton(kTH0Sysclk, kTH0Prescaled, kTH0Prescaled);
    EnablePrescalerRadios(TRUE);
    UpdateBitRateDisplay();
    RefreshPreview();
}

void CTimer0PropPage::OnClockExternal() {
    SetRegBits(TRUE, kTmod, 0x04);
    SetRegBits(FALSE, kCkcon, 0x04);
    if (!IsChecked(kModeSplit)) CheckRadioButton(kTH0Sysclk, kTH0Prescaled, kTH0Prescaled);
    if (IsChecked(kTH0Prescaled) && !IsChecked(kT0EnableTH0)) {
        CheckRadioButton(kPrescaler12, kPrescalerExternal, kPrescaler12);
        SetRegField(kCkcon, 0x03, 0);
        EnablePrescalerRadios(FALSE);
    }
    UpdateBitRateDisplay();
    RefreshPreview();
}

void CTimer0PropPage::OnEnableTimer() {
    SetRegBits(IsChecked(kT0Enable), kTcon, 0x10);
    RefreshPreview();
}

void CTimer0PropPage::OnGate() {
    SetRegBits(IsChecked(kT0Gate), kTmod, 0x08);
    RefreshPreview();
}

void CTimer0PropPage::OnLevelTriggered() {
    SetRegBits(FALSE, kTcon, 0x01);
    RefreshPreview();
}

void CTimer0PropPage::OnEdgeTriggered() {
    SetRegBits(TRUE, kTcon, 0x01);
    RefreshPreview();
}

void CTimer0PropPage::OnEnableTH0() {
    const BOOL on = IsChecked(kT0EnableTH0);
    SetRegBits(on, kTcon, 0x40);
    EnableItems({kTH0Sysclk, kTH0Prescaled}, on);
    RefreshPreview();
}

void CTimer0PropPage::OnTH0Sysclk() {
    SetRegBits(TRUE, kCkcon, 0x04);
    SetRegField(kCkcon, 0x03, 0);
    if (!IsChecked(kSourceExternal)) CheckRadioButton(kSourceSysclk, kSourceExternal, kSourceSysclk);
    CheckRadioButton(kPrescaler12, kPrescalerExternal, kPrescaler12);
    EnablePrescalerRadios(FALSE);
    UpdateBitRateDisplay();
    RefreshPreview();
}

void CTimer0PropPage::OnTH0Prescaled() {
    SetRegBits(FALSE, kCkcon, 0x04);
    if (!IsChecked(kSourceExternal)) CheckRadioButton(kSourceSysclk, kSourceExternal, kSourcePrescaled);
    EnablePrescalerRadios(TRUE);
    UpdateBitRateDisplay();
    RefreshPreview();
}

void CTimer0PropPage::OnChangeTL0() {
    StoreHexBox(kTL0Box, kTl0);
    RefreshPreview();
}

void CTimer0PropPage::OnChangeTH0() {
    StoreHexBox(kTH0Box, kTh0);
    UpdateBitRateDisplay();
    RefreshPreview();
}

void CTimer0PropPage::OnConfigureInt0Ports() {
    if (!RunIntPortsSheet()) return;
    UpdateInterruptStatus();
    UpdateInt0PinStatus();
}

void CTimer0PropPage::OnConfigureExternalT0() { RunExternalInputSheet(); }

void CTimer0PropPage::OnChangeBitRate() {
    CCalculateBitRateDlg dlg;
    dlg.periph = periph;
    dlg.sysclkHz = Sysclk();
    dlg.timerSelector = 0;
    if (dlg.DoModal() == IDOK) ShowCalculatorResult(kTH0Box, kTh0, 0x04, 0x03, 0x02, kT0Gate, 0x08);
    UpdateBitRateDisplay();
}

// =============================================================================================
// Timer 1

IMPLEMENT_DYNCREATE(CTimer1PropPage, CTimer01Page)

BEGIN_MESSAGE_MAP(CTimer1PropPage, CTimer01Page)
ON_CONTROL_RANGE(BN_CLICKED, kMode13Bit, kModeSplit, &CTimer1PropPage::OnMode)
ON_CONTROL_RANGE(BN_CLICKED, kPrescaler12, kPrescalerExternal, &CTimer1PropPage::OnPrescaler)
ON_BN_CLICKED(kSourceSysclk, &CTimer1PropPage::OnClockSysclk)
ON_BN_CLICKED(kSourcePrescaled, &CTimer1PropPage::OnClockPrescaled)
ON_BN_CLICKED(kSourceExternal, &CTimer1PropPage::OnClockExternal)
ON_BN_CLICKED(kT1Enable, &CTimer1PropPage::OnEnableTimer)
ON_BN_CLICKED(kT1Gate, &CTimer1PropPage::OnGate)
ON_BN_CLICKED(kT1Level, &CTimer1PropPage::OnLevelTriggered)
ON_BN_CLICKED(kT1Edge, &CTimer1PropPage::OnEdgeTriggered)
ON_EN_CHANGE(kTL1Box, &CTimer1PropPage::OnChangeTL1)
ON_EN_CHANGE(kTH1Box, &CTimer1PropPage::OnChangeTH1)
ON_BN_CLICKED(kConfigureInt1, &CTimer1PropPage::OnConfigureInt1Ports)
ON_BN_CLICKED(kConfigureT1, &CTimer1PropPage::OnConfigureExternalT1)
ON_BN_CLICKED(kChangeBaudRate, &CTimer1PropPage::OnChangeBaudRate)
ON_BN_CLICKED(kChangeBitRate, &CTimer1PropPage::OnChangeBitRate)
END_MESSAGE_MAP()

CTimer1PropPage::CTimer1PropPage() : CTimer01Page(23067) {}

void CTimer1PropPage::UpdateControls() {
    const BYTE tcon = GetRegValue(kTcon), tmod = GetRegValue(kTmod), ckcon = GetRegValue(kCkcon);
    CheckRadioButton(kMode13Bit, kModeSplit, kMode13Bit + ((tmod & 0x30) >> 4));
    UpdatePrescalerRadios();
    const int source = (tmod & 0x40) ? kSourceExternal : (ckcon & 0x08) ? kSourceSysclk : kSourcePrescaled;
    CheckRadioButton(kSourceSysclk, kSourceExternal, source);
    EnablePrescalerRadios(source == kSourcePrescaled);
    CheckDlgButton(kT1Enable, (tcon & 0x40) ? BST_CHECKED : BST_UNCHECKED);
    // In Timer 0's mode 3 the gate of Timer 1 has no effect.
    CheckDlgButton(kT1Gate, ((tmod & 0x80) && (tmod & 0x03) != 3) ? BST_CHECKED : BST_UNCHECKED);
    CheckRadioButton(kT1Level, kT1Edge, (tcon & 0x04) ? kT1Edge : kT1Level);
    ShowHexBox(kTL1Box, kTl1);
    ShowHexBox(kTH1Box, kTh1);
    UpdateInterruptStatus();
    UpdateInt1PinStatus();
    UpdateRates();
}

void CTimer1PropPage::UpdateInterruptStatus() {
    SetDlgItemText(kT1InterruptText, (PeriphValue(interruptPeriph, kIe) & 0x08) ? "Timer 1 Interrupt is Enabled"
                                                                                 : "Timer 1 Interrupt is Disabled");
}

int CTimer1PropPage::GetBitRate() const { return timerrate::SmbusBitRate(TimerClock(0x08), GetRegValue(kTh1)); }

int CTimer1PropPage::GetBaudRate() const { return timerrate::UartBaudRate(TimerClock(0x08), GetRegValue(kTh1)); }

void CTimer1PropPage::UpdateBitRateDisplay() { SetDlgItemText(kBitRateBox, FormatString("%d", GetBitRate())); }

void CTimer1PropPage::UpdateBaudRateDisplay() { SetDlgItemText(kBaudRateBox, FormatString("%d", GetBaudRate())); }

void CTimer1PropPage::UpdateRates() {
    UpdateBaudRateDisplay();
    UpdateBitRateDisplay();
}

void CTimer1PropPage::UpdateInt1PinStatus() {
    SetDlgItemText(kInt1PinText,
                   FormatString("/INT1 is on P0.%d", (PeriphValue(interruptPeriph, kIt01cf) >> 4) & 0x07));
}

void CTimer1PropPage::OnMode(UINT id) {
    SetRegField(kTmod, 0x30, BYTE((id - kMode13Bit) << 4));
    RefreshPreview();
}

void CTimer1PropPage::OnPrescaler(UINT id) {
    SetRegField(kCkcon, 0x03, BYTE(id - kPrescaler12));
    UpdateRates();
    RefreshPreview();
}

void CTimer1PropPage::OnClockSysclk() {
    SetRegBits(FALSE, kTmod, 0x40);
    SetRegBits(TRUE, kCkcon, 0x08);
    SetRegField(kCkcon, 0x03, 0);
    CheckRadioButton(kPrescaler12, kPrescalerExternal, kPrescaler12);
    EnablePrescalerRadios(FALSE);
    UpdateRates();
    RefreshPreview();
}

void CTimer1PropPage::OnClockPrescaled() {
    SetRegBits(FALSE, kTmod, 0x40);
    SetRegBits(FALSE, kCkcon, 0x08);
    EnablePrescalerRadios(TRUE);
    UpdateRates();
    RefreshPreview();
}

void CTimer1PropPage::OnClockExternal() {
    SetRegBits(TRUE, kTmod, 0x40);
    SetRegBits(FALSE, kCkcon, 0x08);
    SetRegField(kCkcon, 0x03, 0);
    CheckRadioButton(kPrescaler12, kPrescalerExternal, kPrescaler12);
    EnablePrescalerRadios(FALSE);
    UpdateRates();
    RefreshPreview();
}

void CTimer1PropPage::OnEnableTimer() {
    SetRegBits(IsChecked(kT1Enable), kTcon, 0x40);
    RefreshPreview();
}

void CTimer1PropPage::OnGate() {
    SetRegBits(IsChecked(kT1Gate), kTmod, 0x80);
    RefreshPreview();
}

void CTimer1PropPage::OnLevelTriggered() {
    SetRegBits(FALSE, kTcon, 0x04);
    RefreshPreview();
}

void CTimer1PropPage::OnEdgeTriggered() {
    SetRegBits(TRUE, kTcon, 0x04);
    RefreshPreview();
}

void CTimer1PropPage::OnChangeTL1() {
    StoreHexBox(kTL1Box, kTl1);
    UpdateRates();
    RefreshPreview();
}

void CTimer1PropPage::OnChangeTH1() {
    StoreHexBox(kTH1Box, kTh1);
    UpdateRates();
    RefreshPreview();
}

void CTimer1PropPage::OnConfigureInt1Ports() {
    if (!RunIntPortsSheet()) return;
    UpdateInterruptStatus();
    UpdateInt1PinStatus();
}

void CTimer1PropPage::OnConfigureExternalT1() { RunExternalInputSheet(); }

void CTimer1PropPage::OnChangeBaudRate() {
    CCalculateBaudRateDlg dlg;
    dlg.periph = periph;
    dlg.sysclkHz = Sysclk();
    if (dlg.DoModal() == IDOK) ShowCalculatorResult(kTH1Box, kTh1, 0x08, 0x30, 0x20, kT1Gate, 0x80);
    UpdateRates();
}

void CTimer1PropPage::OnChangeBitRate() {
    CCalculateBitRateDlg dlg;
    dlg.periph = periph;
    dlg.sysclkHz = Sysclk();
    dlg.timerSelector = 1;
    if (dlg.DoModal() == IDOK) ShowCalculatorResult(kTH1Box, kTh1, 0x08, 0x30, 0x20, kT1Gate, 0x80);
    UpdateRates();
}

// =============================================================================================
// Timer 2 and Timer 3 common

IMPLEMENT_DYNAMIC(CTimer23Page, CTimerPage)

BEGIN_MESSAGE_MAP(CTimer23Page, CTimerPage)
ON_BN_CLICKED(kSixteenBit, &CTimer23Page::OnSixteenBit)
ON_BN_CLICKED(kSplit, &CTimer23Page::OnSplit)
ON_BN_CLICKED(kCapture, &CTimer23Page::OnCapture)
ON_CONTROL_RANGE(BN_CLICKED, kCaptureSource0, kCaptureSource1, &CTimer23Page::OnCaptureSource)
END_MESSAGE_MAP()

void CTimer23Page::EnableHighRadios(BOOL enable) {
    for (UINT id : m_layout.high) EnableItems({int(id)}, enable);
}

void CTimer23Page::UpdateClockSourceRadios() {
    auto pick = [this](BYTE sysclkBit, const UINT (&radios)[4]) {
        if (TestRegBits(kCkcon, sysclkBit)) return radios[0];
        if (!TestControlBits(kAltClock)) return radios[1];
        return TestControlBits(kAltSource) ? radios[3] : radios[2];
    };
    CheckRadioButton(int(m_layout.high[0]), int(m_layout.high[3]), int(pick(m_layout.highSysclk, m_layout.high)));
    CheckRadioButton(int(m_layout.low[0]), int(m_layout.low[3]), int(pick(m_layout.lowSysclk, m_layout.low)));
    CheckRadioButton(kCaptureSource0, kCaptureSource1, TestControlBits(kAltSource) ? kCaptureSource1 : kCaptureSource0);
}

void CTimer23Page::UpdateCaptureControls() {
    const BOOL on = TestControlBits(kCaptureOn);
    CheckDlgButton(kCapture, on ? BST_CHECKED : BST_UNCHECKED);
    EnableItems({kCaptureSource0, kCaptureSource1}, on);
}

void CTimer23Page::UpdateCommonControls() {
    if (TestControlBits(kSplitMode)) {
        CheckRadioButton(kSixteenBit, kSplit, kSplit);
    } else {
        CheckRadioButton(kSixteenBit, kSplit, kSixteenBit);
        EnableHighRadios(FALSE);
    }
    CheckDlgButton(int(m_layout.enableBox), TestControlBits(kRun) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(int(m_layout.overflowBox), TestControlBits(kLowInterrupt) ? BST_CHECKED : BST_UNCHECKED);
    UpdateCaptureControls();
    UpdateClockSourceRadios();
}

void CTimer23Page::OnSixteenBit() {
    SetControlBits(FALSE, kSplitMode);
    EnableHighRadios(FALSE);
    const int low = CheckedLowRadio();
    if (low == int(m_layout.low[0]) || low == int(m_layout.low[1])) {
        SetControlBits(FALSE, kAltClock);
        if (!IsChecked(kCapture)) {
            SetControlBits(FALSE, kAltSource);
            UpdateClockSourceRadios();
        }
    }
    SetRegBits(FALSE, kCkcon, m_layout.highSysclk);
    UpdateClockSourceRadios();
    UpdateClockDisplays();
    RefreshPreview();
}

void CTimer23Page::OnSplit() {
    SetControlBits(TRUE, kSplitMode);
    EnableHighRadios(TRUE);
    RefreshPreview();
}

void CTimer23Page::OnEnableTimer() {
    SetControlBits(IsChecked(int(m_layout.enableBox)), kRun);
    RefreshPreview();
}

void CTimer23Page::OnLowByteInterrupt() {
    SetControlBits(IsChecked(int(m_layout.overflowBox)), kLowInterrupt);
    RefreshPreview();
}

void CTimer23Page::OnCapture() {
    const BOOL on = IsChecked(kCapture);
    SetControlBits(on, kCaptureOn);
    EnableItems({kCaptureSource0, kCaptureSource1}, on);
    if (!on && !TestControlBits(kAltClock)) {
        SetControlBits(FALSE, kAltSource);
        UpdateClockSourceRadios();
    }
    RefreshPreview();
}

void CTimer23Page::OnCaptureSource(UINT id) {
    SetControlBits(id == UINT(kCaptureSource1), kAltSource);
    UpdateClockSourceRadios();
    RefreshPreview();
}

void CTimer23Page::OnHighClock(UINT id) {
    const UINT* r = m_layout.high;
    if (id == r[0]) {
        SetRegBits(TRUE, kCkcon, m_layout.highSysclk);
        if (!TestControlBits(kCaptureOn) && TestRegBits(kCkcon, m_layout.lowSysclk)) {
            SetControlBits(FALSE, kAltClock | kAltSource);
            UpdateClockSourceRadios();
        }
    } else {
        SetRegBits(FALSE, kCkcon, m_layout.highSysclk);
        if (id == r[1]) {
            SetControlBits(FALSE, kAltClock);
            if (!TestControlBits(kCaptureOn)) SetControlBits(FALSE, kAltSource);
        } else {
            SetControlBits(TRUE, kAltClock);
            SetControlBits(id == r[3], kAltSource);
        }
        UpdateClockSourceRadios();
    }
    // Only the bit-rate display of Timer 2 depends on the high byte's clock.
    UpdateClockDisplays();
    RefreshPreview();
}

void CTimer23Page::OnLowClock(UINT id) {
    const UINT* r = m_layout.low;
    if (id == r[0]) {
        SetRegBits(TRUE, kCkcon, m_layout.lowSysclk);
        if (!TestControlBits(kSplitMode)) {
            SetControlBits(FALSE, kAltClock);
            if (!TestControlBits(kCaptureOn)) SetControlBits(FALSE, kAltSource);
        } else if (!TestControlBits(kCaptureOn) && TestRegBits(kCkcon, m_layout.highSysclk)) {
            SetControlBits(FALSE, kAltClock | kAltSource);
        }
    } else {
        SetRegBits(FALSE, kCkcon, m_layout.lowSysclk);
        if (id == r[1]) {
            SetControlBits(FALSE, kAltClock);
            if (!TestControlBits(kCaptureOn)) SetControlBits(FALSE, kAltSource);
        } else {
            SetControlBits(TRUE, kAltClock);
            SetControlBits(id == r[3], kAltSource);
        }
    }
    UpdateClockSourceRadios();
    UpdateClockDisplays();
    RefreshPreview();
}

// =============================================================================================
// Timer 2

namespace {
const CTimer23Page::Layout kTimer2Layout = {CTimerPage::kTmr2cn,       0x10, 0x20, kT2Enable, kT2LowInterrupt,
                                            {23363, 23364, 23365, 23366}, {23405, 23407, 23409, 23411}};
const CTimer23Page::Layout kTimer3Layout = {CTimerPage::kTmr3cn,       0x40, 0x80, kT3Enable, kT3LowInterrupt,
                                            {23401, 23402, 23403, 23404}, {23397, 23398, 23399, 23400}};
} // namespace

IMPLEMENT_DYNCREATE(CTimer2PropPage, CTimer23Page)

BEGIN_MESSAGE_MAP(CTimer2PropPage, CTimer23Page)
ON_BN_CLICKED(kT2Enable, &CTimer2PropPage::OnEnableTimer)
ON_BN_CLICKED(kT2LowInterrupt, &CTimer2PropPage::OnLowByteInterrupt)
ON_CONTROL_RANGE(BN_CLICKED, 23363, 23366, &CTimer2PropPage::OnLowClock)
ON_CONTROL_RANGE(BN_CLICKED, 23405, 23411, &CTimer2PropPage::OnHighClock)
ON_EN_CHANGE(kTMR2HBox, &CTimer2PropPage::OnChangeTMR2H)
ON_EN_CHANGE(kTMR2LBox, &CTimer2PropPage::OnChangeTMR2L)
ON_EN_CHANGE(kTMR2RLHBox, &CTimer2PropPage::OnChangeTMR2RLH)
ON_EN_CHANGE(kTMR2RLLBox, &CTimer2PropPage::OnChangeTMR2RLL)
ON_BN_CLICKED(kChangeHighBitRate, &CTimer2PropPage::OnChangeHighBitRate)
ON_BN_CLICKED(kChangeLowBitRate, &CTimer2PropPage::OnChangeLowBitRate)
END_MESSAGE_MAP()

CTimer2PropPage::CTimer2PropPage() : CTimer23Page(23068, kTimer2Layout) {}

BOOL CTimer2PropPage::OnSetActive() {
    UpdateInterruptStatus();
    UpdateBitRateDisplay();
    UpdateControls();
    RefreshPreview();
    return CPropertyPage::OnSetActive();
}

void CTimer2PropPage::UpdateControls() {
    UpdateCommonControls();
    ShowHexBox(kTMR2LBox, kTmr2l);
    ShowHexBox(kTMR2HBox, kTmr2h);
    ShowHexBox(kTMR2RLLBox, kTmr2rll);
    ShowHexBox(kTMR2RLHBox, kTmr2rlh);
    UpdateInterruptStatus();
    UpdateBitRateDisplay();
}

void CTimer2PropPage::UpdateInterruptStatus() {
    SetDlgItemText(kT2InterruptText, (PeriphValue(interruptPeriph, kIe) & 0x20) ? "Timer 2 Interrupt is Enabled"
                                                                                 : "Timer 2 Interrupt is Disabled");
}

int CTimer2PropPage::GetBitRate(int selector) const {
    if (selector != 2 && selector != 3) return 0;
    const bool high = selector == 3;
    const UINT clock = timerrate::Timer2ByteClock(Sysclk(), TestRegBits(kCkcon, high ? 0x20 : 0x10));
    return timerrate::SmbusBitRate(clock, GetRegValue(high ? kTmr2rlh : kTmr2rll));
}

void CTimer2PropPage::UpdateBitRateDisplay() {
    SetDlgItemText(kHighBitRateBox, FormatString("%d", GetBitRate(3)));
    SetDlgItemText(kLowBitRateBox, FormatString("%d", GetBitRate(2)));
}

void CTimer2PropPage::OnChangeTMR2H() {
    StoreHexBox(kTMR2HBox, kTmr2h);
    RefreshPreview();
}

void CTimer2PropPage::OnChangeTMR2L() {
    StoreHexBox(kTMR2LBox, kTmr2l);
    RefreshPreview();
}

void CTimer2PropPage::OnChangeTMR2RLH() {
    StoreHexBox(kTMR2RLHBox, kTmr2rlh);
    UpdateBitRateDisplay();
    RefreshPreview();
}

void CTimer2PropPage::OnChangeTMR2RLL() {
    StoreHexBox(kTMR2RLLBox, kTmr2rll);
    UpdateBitRateDisplay();
    RefreshPreview();
}

void CTimer2PropPage::OnChangeHighBitRate() { RunBitRateCalculator(3); }

void CTimer2PropPage::OnChangeLowBitRate() { RunBitRateCalculator(2); }

void CTimer2PropPage::RunBitRateCalculator(int selector) {
    CCalculateBitRateDlg dlg;
    dlg.periph = periph;
    dlg.sysclkHz = Sysclk();
    dlg.timerSelector = selector;
    if (dlg.DoModal() == IDOK) {
        const bool high = selector == 3;
        ShowHexBox(high ? kTMR2RLHBox : kTMR2RLLBox, high ? kTmr2rlh : kTmr2rll);
        const UINT* own = high ? m_layout.high : m_layout.low;
        const UINT* other = high ? m_layout.low : m_layout.high;
        CheckRadioButton(int(own[0]), int(own[3]),
                         int(TestRegBits(kCkcon, high ? m_layout.highSysclk : m_layout.lowSysclk) ? own[0] : own[1]));
        SetControlBits(TRUE, kSplitMode);
        CheckRadioButton(kSixteenBit, kSplit, kSplit);
        EnableHighRadios(TRUE);
        const int otherRadio = high ? CheckedLowRadio() : CheckedHighRadio();
        if (!TestControlBits(kCaptureOn) && (otherRadio == int(other[0]) || otherRadio == int(other[1]))) {
            SetControlBits(FALSE, kAltSource);
            UpdateClockSourceRadios();
        }
        RefreshPreview();
    }
    UpdateBitRateDisplay();
}

// =============================================================================================
// Timer 3

IMPLEMENT_DYNCREATE(CTimer3PropPage, CTimer23Page)

BEGIN_MESSAGE_MAP(CTimer3PropPage, CTimer23Page)
ON_BN_CLICKED(kT3Enable, &CTimer3PropPage::OnEnableTimer)
ON_BN_CLICKED(kT3LowInterrupt, &CTimer3PropPage::OnLowByteInterrupt)
ON_CONTROL_RANGE(BN_CLICKED, 23401, 23404, &CTimer3PropPage::OnLowClock)
ON_CONTROL_RANGE(BN_CLICKED, 23397, 23400, &CTimer3PropPage::OnHighClock)
ON_EN_CHANGE(kTMR3HBox, &CTimer3PropPage::OnChangeTMR3H)
ON_EN_CHANGE(kTMR3LBox, &CTimer3PropPage::OnChangeTMR3L)
ON_EN_CHANGE(kTMR3RLHBox, &CTimer3PropPage::OnChangeTMR3RLH)
ON_EN_CHANGE(kTMR3RLLBox, &CTimer3PropPage::OnChangeTMR3RLL)
ON_BN_CLICKED(kSetOverflow25ms, &CTimer3PropPage::OnSetOverflow25ms)
END_MESSAGE_MAP()

CTimer3PropPage::CTimer3PropPage() : CTimer23Page(23069, kTimer3Layout) {}

BOOL CTimer3PropPage::OnSetActive() {
    UpdateControls();
    RefreshPreview();
    return CPropertyPage::OnSetActive();
}

void CTimer3PropPage::UpdateControls() {
    UpdateCommonControls();
    ShowHexBox(kTMR3LBox, kTmr3l);
    ShowHexBox(kTMR3HBox, kTmr3h);
    ShowHexBox(kTMR3RLLBox, kTmr3rll);
    ShowHexBox(kTMR3RLHBox, kTmr3rlh);
    UpdateInterruptStatus();
    UpdateTimeoutStatus();
}

void CTimer3PropPage::UpdateInterruptStatus() {
    SetDlgItemText(kT3InterruptText, (PeriphValue(interruptPeriph, kEie1) & 0x80) ? "Timer 3 Interrupt is Enabled"
                                                                                   : "Timer 3 Interrupt is Disabled");
}

void CTimer3PropPage::UpdateTimeoutStatus() {
    const int reload = GetRegValue(kTmr3rlh) * 256 + GetRegValue(kTmr3rll);
    const bool at25 = timerrate::OverflowsAt25ms(Sysclk(), TestRegBits(kCkcon, 0x40), reload);
    SetDlgItemText(kTimeoutText, at25 ? "Timer 3 will overflow at 25 ms" : "Timer 3 will NOT overflow at 25 ms");
}

void CTimer3PropPage::OnChangeTMR3H() {
    StoreHexBox(kTMR3HBox, kTmr3h);
    RefreshPreview();
}

void CTimer3PropPage::OnChangeTMR3L() {
    StoreHexBox(kTMR3LBox, kTmr3l);
    RefreshPreview();
}

void CTimer3PropPage::OnChangeTMR3RLH() {
    StoreHexBox(kTMR3RLHBox, kTmr3rlh);
    UpdateTimeoutStatus();
    RefreshPreview();
}

void CTimer3PropPage::OnChangeTMR3RLL() {
    StoreHexBox(kTMR3RLLBox, kTmr3rll);
    UpdateTimeoutStatus();
    RefreshPreview();
}

void CTimer3PropPage::OnSetOverflow25ms() {
    const timerrate::Proposal p = timerrate::Reload25ms(Sysclk());
    if (p.reload < 0 || p.reload > 65535) {
        Warn("Error: Invalid SMBus Timeout Using Current Frequency.");
        return;
    }
    const int v = int(p.reload);
    const bool onSysclk = p.clock == timerrate::Clock::Sysclk;
    const CString text = FormatString(onSysclk ? "Change Timer 3's Data to:\n\n TMR3RLH = %02X\n TMR3RLL = %02X\n "
                                                 "Clock Source: SYSCLK"
                                               : "Change Timer 3's Data to:\n\n TMR3RLH = %02X\n TMR3RLL = %02X\n "
                                                 "Clock Source: SYSCLK / 12",
                                      v >> 8, v & 0xFF);
    if (::MessageBox(nullptr, text, "", (onSysclk ? MB_ICONWARNING : MB_ICONQUESTION) | MB_YESNO) != IDYES) return;
    SetControlBits(FALSE, kSplitMode);
    CheckRadioButton(kSixteenBit, kSplit, kSixteenBit);
    const int low = CheckedLowRadio();
    if (low == int(m_layout.low[0]) || low == int(m_layout.low[1])) SetControlBits(FALSE, kAltClock);
    CheckRadioButton(int(m_layout.high[0]), int(m_layout.high[3]), int(m_layout.high[1]));
    SetRegBits(FALSE, kCkcon, m_layout.highSysclk);
    EnableHighRadios(FALSE);
    if (onSysclk) {
        SetRegBits(TRUE, kCkcon, m_layout.lowSysclk);
        CheckRadioButton(int(m_layout.low[0]), int(m_layout.low[3]), int(m_layout.low[0]));
    } else {
        SetRegBits(FALSE, kCkcon, m_layout.lowSysclk);
        SetControlBits(FALSE, kAltClock);
        CheckRadioButton(int(m_layout.low[0]), int(m_layout.low[3]), int(m_layout.low[1]));
    }
    UpdateClockSourceRadios();
    SetRegField(kTmr3rlh, 0xFF, BYTE(v >> 8));
    ShowHexBox(kTMR3RLHBox, kTmr3rlh);
    SetRegField(kTmr3rll, 0xFF, BYTE(v & 0xFF));
    ShowHexBox(kTMR3RLLBox, kTmr3rll);
    UpdateTimeoutStatus();
    RefreshPreview();
}

// =============================================================================================
// Calculators

BEGIN_MESSAGE_MAP(CRateCalculatorDlg, CDialog)
ON_BN_CLICKED(kChangeClock, &CRateCalculatorDlg::OnChangeClockFrequency)
END_MESSAGE_MAP()

BOOL CRateCalculatorDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(kSysclkBox, FormatString("%d", int(sysclkHz)));
    return TRUE;
}

void CRateCalculatorDlg::OnOK() {
    UpdateData(TRUE);
    if (sysclkHz == 0 || targetRate == 0) {
        Warn("Error: Invalid Input Values.");
    } else {
        const timerrate::Proposal p = Propose();
        if (p.reload < 0 || p.reload > 255) {
            Warn(RangeError());
        } else {
            reloadValue = int(p.reload);
            if (::MessageBox(nullptr, ProposalText(p), "", MB_ICONQUESTION | MB_YESNO) == IDYES) {
                Write(p);
                EndDialog(IDOK);
            }
        }
    }
    UpdateData(FALSE);
}

void CRateCalculatorDlg::OnChangeClockFrequency() {
    CDeviceDocument* doc = GetDeviceDocument();
    if (RunOscillatorsSheet(doc) != IDOK) return;
    sysclkHz = UINT(doc->clocks[0]);
    SetDlgItemText(kSysclkBox, FormatString("%d", doc->clocks[0]));
}

void CRateCalculatorDlg::WriteTimer01(timerrate::Proposal p, int thReg, BYTE sysclkBit, BYTE externalInputBit) {
    SetRegField(thReg, 0xFF, BYTE(p.reload));
    // Every accepted clock is the timer's own clock, not its input pin.
    SetRegBits(FALSE, CTimerPage::kTmod, externalInputBit);
    SetRegBits(p.clock == timerrate::Clock::Sysclk, CTimerPage::kCkcon, sysclkBit);
    BYTE prescaler = 0;
    if (p.clock == timerrate::Clock::Div4) prescaler = 1;
    if (p.clock == timerrate::Clock::Div48) prescaler = 2;
    SetRegField(CTimerPage::kCkcon, 0x03, prescaler);
}

void CCalculateBaudRateDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, kTargetBox, targetRate);
    DDX_Text(dx, kSysclkBox, sysclkHz);
}

timerrate::Proposal CCalculateBaudRateDlg::Propose() const { return timerrate::BaudReload(sysclkHz, targetRate); }

CString CCalculateBaudRateDlg::ProposalText(timerrate::Proposal p) const {
    return FormatString("Change T1's Data to:\n\n T1H = %02X\n Clock Source: SYSCLK%s", unsigned(p.reload),
                        ClockSuffix(p.clock));
}

void CCalculateBaudRateDlg::Write(timerrate::Proposal p) { WriteTimer01(p, CTimerPage::kTh1, 0x08, 0x40); }

void CCalculateBitRateDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, kSysclkBox, sysclkHz);
    DDX_Text(dx, kTargetBox, targetRate);
}

timerrate::Proposal CCalculateBitRateDlg::Propose() const {
    return timerrate::BitReload(sysclkHz, targetRate, timerSelector >= 2);
}

CString CCalculateBitRateDlg::ProposalText(timerrate::Proposal p) const {
    static const char* const kTimer[4] = {"0", "1", "2", "2"};
    static const char* const kRegister[4] = {"H0", "H1", "MR2RLL", "MR2RLH"};
    const int s = timerSelector >= 0 && timerSelector <= 3 ? timerSelector : 0;
    return FormatString("Change T%s's Data to:\n\n T%s = %02X\n Clock Source: SYSCLK%s", kTimer[s], kRegister[s],
                        unsigned(p.reload), ClockSuffix(p.clock));
}

void CCalculateBitRateDlg::Write(timerrate::Proposal p) {
    switch (timerSelector) {
    case 0: WriteTimer01(p, CTimerPage::kTh0, 0x04, 0x04); break;
    case 1: WriteTimer01(p, CTimerPage::kTh1, 0x08, 0x40); break;
    case 2:
    case 3: {
        const bool high = timerSelector == 3;
        SetRegField(high ? CTimerPage::kTmr2rlh : CTimerPage::kTmr2rll, 0xFF, BYTE(p.reload));
        SetRegBits(p.clock == timerrate::Clock::Sysclk, CTimerPage::kCkcon, high ? 0x20 : 0x10);
        SetRegBits(FALSE, CTimerPage::kTmr2cn, kAltClock);
        break;
    }
    default: break;
    }
}

// =============================================================================================
// Nested sheet

INT_PTR RunNestedTimers(TimerPageKind kind, Periph* timers, Periph* interrupts, Periph* portIO) {
    CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument();
    if (!doc || !timers) return IDCANCEL;
    Periph localInterrupts, localPortIO;
    if (!interrupts) interrupts = &localInterrupts;
    if (!portIO) portIO = &localPortIO;
    doc->GetPeripheral(timers, kTimers);
    doc->GetPeripheral(interrupts, kInterrupts);
    doc->GetPeripheral(portIO, kPortIO);
    const Periph before = *timers;

    CTimer0PropPage timer0;
    CTimer1PropPage timer1;
    CTimer2PropPage timer2;
    CTimer3PropPage timer3;
    CTimerPage* pages[] = {&timer0, &timer1, &timer2, &timer3};
    CTimerPage* page = pages[int(kind)];
    page->periph = timers;
    page->interruptPeriph = interrupts;
    page->sysclk = &doc->clocks[0];
    for (CTimer01Page* p : {static_cast<CTimer01Page*>(&timer0), static_cast<CTimer01Page*>(&timer1)}) {
        p->portIOPeriph = portIO;
        p->externalFrequency = &doc->clocks[3];
    }
    CDeviceDlg sheet("Timers");
    sheet.AddPage(page);
    const INT_PTR result = sheet.DoModal();
    if (result == IDOK) {
        doc->SetPeripheral(timers, kTimers);
        doc->SetModifiedFlag();
    } else {
        *timers = before;
    }
    // The page's own nested sheets store these into the document.
    doc->GetPeripheral(interrupts, kInterrupts);
    doc->GetPeripheral(portIO, kPortIO);
    return result;
}

// =============================================================================================
// Templates

namespace {

using namespace dlg;

constexpr int kPageCx = 296, kPageCy = 316;
// Group boxes in two columns; a group's first row sits below its title, rows 12 units apart.
constexpr int kTitle = 14, kPitch = 12, kRadioCy = 10, kButtonCy = 14, kInset = 8;
constexpr int kPreviewY = 262;
constexpr DWORD kHexStyle = ES_CENTER | ES_UPPERCASE | ES_AUTOHSCROLL;
constexpr DWORD kRateStyle = ES_NUMBER | ES_AUTOHSCROLL | WS_DISABLED;

struct Column {
    int x, cx;
    int Inner() const { return x + kInset; }
    int InnerCx() const { return cx - 2 * kInset + 2; }
};
// Timer 0 and Timer 1 need room for the long mode texts on the left, Timers 2 and 3 on the right.
constexpr Column kLeft01 = {7, 142}, kRight01 = {154, 135};
constexpr Column kLeft23 = {7, 128}, kRight23 = {140, 149};

int GroupHeight(int contentCy) { return kTitle + contentCy + 4; }

// A group of radios one per row; the first starts the radio group. More controls may follow.
DlgItem RadioGroup(const char* caption, std::initializer_list<std::pair<UINT, const char*>> radios, Column c, int y,
                   std::vector<DlgItem> more = {}, int moreCy = 0) {
    std::vector<DlgItem> items;
    int row = 0;
    for (const auto& [id, text] : radios) {
        const DWORD style = BS_AUTORADIOBUTTON | (row == 0 ? DWORD(WS_GROUP) : DWORD(0));
        items.push_back(At(Radio(id, text, style), c.Inner(), y + kTitle + row * kPitch, c.InnerCx(), kRadioCy));
        ++row;
    }
    for (DlgItem& m : more) items.push_back(std::move(m));
    return At(Group(caption, std::move(items)), c.x, y, c.cx, GroupHeight(row * kPitch + moreCy));
}

// A rate box with its unit and the calculator button on one row.
void RateRow(std::vector<DlgItem>& items, Column c, UINT box, const char* unit, int unitCx, UINT button,
             const char* caption, int y) {
    const int x = c.Inner(), buttonCx = 62;
    items.push_back(At(Edit(box, kRateStyle), x, y, 36, 12));
    items.push_back(At(Label(unit), x + 39, y + 2, unitCx, 8));
    items.push_back(At(Push(button, caption), x + c.InnerCx() - buttonCx, y - 1, buttonCx, kButtonCy));
}

DlgItem RateGroup(const char* caption, Column c, int y, UINT box, const char* unit, UINT button,
                  const char* buttonCaption) {
    std::vector<DlgItem> items;
    RateRow(items, c, box, unit, 16, button, buttonCaption, y + kTitle + 1);
    return At(Group(caption, std::move(items)), c.x, y, c.cx, GroupHeight(16));
}

DlgItem PreviewBox() { return At(Preview(kPreview), 7, kPreviewY, 282, kPageCy - 7 - kPreviewY); }

DlgTemplate Timer01Template(bool timer1) {
    const std::string n = timer1 ? "1" : "0", t = "T" + n, intName = "/INT" + n;
    const Column l = kLeft01, r = kRight01;
    DlgTemplate d;
    d.id = timer1 ? 23067 : 23066;
    d.caption = "Timer " + n;
    d.cx = kPageCx;
    d.cy = kPageCy;
    auto& items = d.items;

    int y = 4;
    items.push_back(RadioGroup("Timer Mode",
                               {{kMode13Bit, "13 Bit Counter/Timer"},
                                {kMode16Bit, "16 Bit Counter/Timer"},
                                {kModeAutoReload, "8 Bit Counter/Timer Auto-Reload"},
                                {kModeSplit, timer1 ? "Timer 1 Disabled" : "Two 8 Bit Counter/Timers"}},
                               l, y));
    y += items.back().cy + 2;
    items.push_back(RadioGroup("Prescaled Clock Inputs",
                               {{kPrescaler12, "SYSCLK / 12"},
                                {kPrescaler12 + 1, "SYSCLK / 4"},
                                {kPrescaler12 + 2, "SYSCLK / 48"},
                                {kPrescalerExternal, "External Oscillator / 8"}},
                               l, y));
    y += items.back().cy + 2;
    const std::string external = "External " + t, configureExternal = "Configure External " + t;
    items.push_back(RadioGroup(
        timer1 ? "Clock Source" : "Clock Source (TL0 in Mode 3)",
        {{kSourceSysclk, "SYSCLK"}, {kSourcePrescaled, "Prescaled Clock Input (Above)"}, {kSourceExternal, external.c_str()}},
        l, y,
        {At(Push(timer1 ? kConfigureT1 : kConfigureT0, configureExternal.c_str()), l.Inner(), y + kTitle + 3 * kPitch + 2,
            l.InnerCx() - 4, kButtonCy)},
        kButtonCy + 4));
    y += items.back().cy + 2;
    items.push_back(At(Group("Timer Interrupt",
                             {At(Label("", timer1 ? kT1InterruptText : kT0InterruptText), l.Inner(), y + kTitle + 1,
                                 l.InnerCx(), 8),
                              At(Push(kConfigureInterrupts, "Configure Timer Interrupts"), l.Inner(), y + kTitle + kPitch,
                                 l.InnerCx() - 4, kButtonCy)}),
                       l.x, y, l.cx, GroupHeight(kPitch + kButtonCy)));

    const int x = r.Inner(), cx = r.InnerCx();
    const std::string gate = "Gate Timer Depending on " + intName, level = intName + " is Level Triggered",
                      edge = intName + " is Edge Triggered", configureInt = "Configure " + intName + " Ports";
    y = 4;
    const int top = y + kTitle;
    std::vector<DlgItem> control = {
        At(Check(timer1 ? kT1Enable : kT0Enable, timer1 ? "Enable Timer" : "Enable Timer (TL0 in Mode 3)"), x, top, cx,
           kRadioCy),
        At(Check(timer1 ? kT1Gate : kT0Gate, gate.c_str()), x, top + kPitch, cx, kRadioCy),
        At(Radio(timer1 ? kT1Level : kT0Level, level.c_str(), BS_AUTORADIOBUTTON | WS_GROUP), x, top + 2 * kPitch, cx,
           kRadioCy),
        At(Radio(timer1 ? kT1Edge : kT0Edge, edge.c_str()), x, top + 3 * kPitch, cx, kRadioCy),
        At(Label("", timer1 ? kInt1PinText : kInt0PinText), x, top + 4 * kPitch + 1, cx, 8),
        At(Push(timer1 ? kConfigureInt1 : kConfigureInt0, configureInt.c_str()), x, top + 5 * kPitch, cx - 4,
           kButtonCy)};
    int controlCy = 5 * kPitch + kButtonCy;
    if (!timer1) {
        const int th0 = top + controlCy + 4;
        control.push_back(At(Check(kT0EnableTH0, "Enable Timer TH0 (Mode 3 Only)"), x, th0, cx, kRadioCy));
        control.push_back(
            At(Radio(kTH0Sysclk, "SYSCLK", BS_AUTORADIOBUTTON | WS_GROUP), x + 10, th0 + kPitch, cx - 10, kRadioCy));
        control.push_back(At(Radio(kTH0Prescaled, "Prescaled Clock Input (Left)"), x + 10, th0 + 2 * kPitch, cx - 10,
                             kRadioCy));
        controlCy += 4 + 3 * kPitch;
    }
    items.push_back(At(Group("Timer Control", std::move(control)), r.x, y, r.cx, GroupHeight(controlCy)));
    y += items.back().cy + 2;
    if (timer1) {
        items.push_back(RateGroup("Baud Rate for UART", r, y, kBaudRateBox, "bps", kChangeBaudRate, "Change Baud Rate"));
        y += items.back().cy + 2;
    }
    // The hex boxes line up right of their labels; the TH label takes two lines.
    const int boxX = x + cx - 32;
    items.push_back(At(Group("Timer Initial Value (Hex)",
                             {At(Label(timer1 ? "TH1 (High Byte - Reload\nVal in Mode 2):"
                                              : "TH0 (High Byte - Reload\nVal in Mode 2):"),
                                 x, y + kTitle, boxX - x - 2, 16),
                              At(Edit(timer1 ? kTH1Box : kTH0Box, kHexStyle), boxX, y + kTitle + 2, 30, 12),
                              At(Label(timer1 ? "TL1 (Low Byte):" : "TL0 (Low Byte):"), x, y + kTitle + 22,
                                 boxX - x - 2, 8),
                              At(Edit(timer1 ? kTL1Box : kTL0Box, kHexStyle), boxX, y + kTitle + 20, 30, 12)}),
                       r.x, y, r.cx, GroupHeight(34)));
    y += items.back().cy + 2;
    items.push_back(RateGroup("Bit Rate for SMBus", r, y, kBitRateBox, "Hz", kChangeBitRate, "Change Bit Rate"));
    items.push_back(PreviewBox());
    return d;
}

struct Timer23Texts {
    UINT id;
    const char* caption;
    const char* lowGroup;
    const char* highGroup;
    const char* altClocks[2];
    const char* captureGroup;
    const char* captureSources[2];
    const char* note;
    const char* overflowCaption;
    const char* names[4]; // count high, count low, reload high, reload low
    UINT boxes[4];
    UINT interruptText;
};

DlgTemplate Timer23Template(const Timer23Texts& t, const CTimer23Page::Layout& layout, bool timer2) {
    const Column l = kLeft23, r = kRight23;
    DlgTemplate d;
    d.id = t.id;
    d.caption = t.caption;
    d.cx = kPageCx;
    d.cy = kPageCy;
    auto& items = d.items;
    auto clockGroup = [&](const char* caption, const UINT (&ids)[4], int y) {
        return RadioGroup(caption,
                          {{ids[0], "SYSCLK"}, {ids[1], "SYSCLK / 12"}, {ids[2], t.altClocks[0]}, {ids[3], t.altClocks[1]}},
                          l, y);
    };
    int y = 4;
    items.push_back(RadioGroup("Timer Mode",
                               {{kSixteenBit, "16 Bit Auto Reload Timer"}, {kSplit, "Two 8 Bit Auto Reload Timers"}}, l, y));
    y += items.back().cy + 2;
    items.push_back(clockGroup(t.lowGroup, layout.low, y));
    y += items.back().cy + 2;
    items.push_back(clockGroup(t.highGroup, layout.high, y));
    y += items.back().cy + 2;
    items.push_back(At(Group(t.captureGroup,
                             {At(Check(kCapture, "Enable RTC Capture"), l.Inner(), y + kTitle, l.InnerCx(), kRadioCy)}),
                       l.x, y, l.cx, GroupHeight(kPitch)));
    y += items.back().cy + 2;
    items.push_back(RadioGroup("RTC Capture Source",
                               {{kCaptureSource0, t.captureSources[0]}, {kCaptureSource1, t.captureSources[1]}}, l, y));

    const int x = r.Inner(), cx = r.InnerCx();
    y = 4;
    items.push_back(At(Group("Timer Control", {At(Check(layout.enableBox, "Enable Timer"), x, y + kTitle, cx, kRadioCy),
                                               At(Label(t.note), x, y + kTitle + kPitch + 1, cx, 17)}),
                       r.x, y, r.cx, GroupHeight(kPitch + 18)));
    y += items.back().cy + 2;
    items.push_back(At(Group("Timer Interrupt",
                             {At(Check(layout.overflowBox, t.overflowCaption), x, y + kTitle, cx, kRadioCy),
                              At(Label("", t.interruptText), x, y + kTitle + kPitch + 1, cx, 8),
                              At(Push(kConfigureInterrupts, "Configure Timer Interrupts"), x, y + kTitle + 2 * kPitch,
                                 cx - 30, kButtonCy)}),
                       r.x, y, r.cx, GroupHeight(2 * kPitch + kButtonCy)));
    y += items.back().cy + 2;
    // Two hex boxes side by side, each right of its label.
    auto pair = [&](const char* caption, int first, int gy) {
        std::vector<DlgItem> fields;
        for (int i = 0; i < 2; ++i) {
            const int fx = x + i * 71;
            fields.push_back(At(Label(t.names[first + i]), fx, gy + kTitle + 2, 38, 8));
            fields.push_back(At(Edit(t.boxes[first + i], kHexStyle), fx + 38, gy + kTitle, 25, 12));
        }
        return At(Group(caption, std::move(fields)), r.x, gy, r.cx, GroupHeight(12));
    };
    items.push_back(pair("Timer Initial Value (Hex)", 0, y));
    y += items.back().cy + 2;
    items.push_back(pair("Timer Reload Value (Hex)", 2, y));
    y += items.back().cy + 2;
    if (timer2) {
        std::vector<DlgItem> rates;
        RateRow(rates, r, kHighBitRateBox, "Hz (High)", 34, kChangeHighBitRate, "Change Bit Rate", y + kTitle + 1);
        RateRow(rates, r, kLowBitRateBox, "Hz (Low)", 34, kChangeLowBitRate, "Change Bit Rate", y + kTitle + 19);
        items.push_back(At(Group("Bit Rate for SMBus", std::move(rates)), r.x, y, r.cx, GroupHeight(34)));
    } else {
        items.push_back(At(Group("Configure for SMBus Timeout",
                                 {At(Label("", kTimeoutText), x, y + kTitle + 1, cx, 8),
                                  At(Push(kSetOverflow25ms, "Set Overflow to 25 ms"), x, y + kTitle + kPitch, cx - 30,
                                     kButtonCy)}),
                           r.x, y, r.cx, GroupHeight(kPitch + kButtonCy)));
    }
    items.push_back(PreviewBox());
    return d;
}

DlgTemplate TimerCalculatorTemplate(UINT id, const char* caption, const char* targetGroup, const char* unit) {
    return CalculatorTemplate(id, caption, {"SYSCLK Frequency", kSysclkBox, ES_NUMBER | ES_AUTOHSCROLL | WS_DISABLED},
                              {targetGroup, kTargetBox, ES_NUMBER | ES_AUTOHSCROLL, unit});
}

} // namespace

void AddTimerTemplates(CResourceModule& module) {
    module.AddDialog(Timer01Template(false));
    module.AddDialog(Timer01Template(true));
    const Timer23Texts timer2 = {23068,
                                 "Timer 2",
                                 "Clock Source (TMR2L in Mode 2)",
                                 "TMR2H Clock Source",
                                 {"Comparator 0", "Real Time Clock / 8"},
                                 "RTC Capture For Timer 2",
                                 {"Real Time Clock / 8", "Comparator 0"},
                                 "(Only enables TMR2H in Mode 2,\nTMR2L is always running)",
                                 "Enable Timer 2 Low Byte Overflow",
                                 {"TMR2H:", "TMR2L:", "TMR2RLH:", "TMR2RLL:"},
                                 {kTMR2HBox, kTMR2LBox, kTMR2RLHBox, kTMR2RLLBox},
                                 kT2InterruptText};
    const Timer23Texts timer3 = {23069,
                                 "Timer 3",
                                 "Clock Source (TMR3L in Mode 2)",
                                 "TMR3H Clock Source",
                                 {"External Oscillator / 8", "Comparator 1"},
                                 "RTC Capture For Timer 3",
                                 {"Comparator 1", "External Oscillator / 8"},
                                 "(Only enables TMR3H in Mode 3,\nTMR3L is always running)",
                                 "Enable Timer 3 Low Byte Overflow",
                                 {"TMR3H:", "TMR3L:", "TMR3RLH:", "TMR3RLL:"},
                                 {kTMR3HBox, kTMR3LBox, kTMR3RLHBox, kTMR3RLLBox},
                                 kT3InterruptText};
    module.AddDialog(Timer23Template(timer2, kTimer2Layout, true));
    module.AddDialog(Timer23Template(timer3, kTimer3Layout, false));
    module.AddDialog(TimerCalculatorTemplate(23072, "Calculate Baud Rate", "Target Baud Rate", "bps"));
    module.AddDialog(TimerCalculatorTemplate(23071, "Calculate Bit Rate", "Target Bit Rate", "Hz"));
}

} // namespace abrel
