#include "PcaPages.h"

#include "PageCommon.h"
#include "AbrelDocs.h"
#include "CalculatorTemplate.h"
#include "CrossbarPages.h"
#include "DeviceDlg.h"
#include "DeviceDocument.h"
#include "Host.h"
#include "InterruptPages.h"
#include "OscillatorPages.h"

#include <string>

namespace abrel {

using namespace pca;

namespace {


const char* const kWdtEnableC = "    PCA0MD    |= 0x40;\r\n";
const char* const kWdtEnableAsm = "    orl  PCA0MD,    #040h\r\n";
const char* const kWdtLockC = "    PCA0MD    |= 0x20;\r\n";
const char* const kWdtLockAsm = "    orl  PCA0MD,    #020h\r\n";
const char* const kArselOnC = "    PCA0PWM   |= 0x80;           // ARSEL = 1\r\n";
const char* const kArselOnAsm = "    orl  PCA0PWM,   #080h       ; ARSEL = 1\r\n";
const char* const kArselOffC = "    PCA0PWM   &= ~0x80;          // ARSEL = 0\r\n";
const char* const kArselOffAsm = "    anl  PCA0PWM,   #07Fh       ; ARSEL = 0\r\n";

// Positions in other peripherals.
constexpr int kEie1 = 1;          // interrupts
constexpr int kXbr1 = 13;         // port I/O
constexpr int kCkcon = 2, kTh0 = 5; // timers

// PCA0 page controls.
enum : int {
    kEnablePca = 23727,
    kIdleSuspend = 23733,
    kPca0hBox = 23742,
    kPca0lBox = 23743,
    kOverflowInterrupt = 23730,
    kCovfInterrupt = 23720,
    kInterruptText = 23728,
    kConfigureInterrupts = 23729,
    kTimebaseFirst = 23734,
    kTimebaseEci = 23737,
    kTimebaseLast = 23740,
};

// Module page controls.
enum : int {
    kModeNone = 23781,
    kModeSoftwareTimer = 23785,
    kModeHighSpeed = 23786,
    kModeFrequency = 23787,
    kModePwm8 = 23788,
    kModePwm11 = 23791,
    kModePwm16 = 23792,
    kOutputLabel = 23746,
    kOutputBox = 23750,
    kOutputUnit = 23749,
    kOutputButton = 23745,
    kCrossbarText = 23741,
    kConfigurePortIO = 23545,
    kCcfInterrupt = 23778,
    kMatch = 23721,
    kEnableWatchdog = 23732,
    kLockWatchdog = 23731,
};

// Calculator controls.
enum : int {
    kCexPcaClock = 23758,
    kCexTarget = 23757,
    kDutyBox = 23760,
    kEciBox = 23777,
    kToSysclkRadio = 23754,
    kToSysclkBox = 23420,
    kToExternalRadio = 23755,
    kToExternalBox = 23722,
    kToEciRadio = 23756,
    kToEciBox = 23723,
    kToTimer0Radio = 23759,
    kToTimer0Box = 23724,
    kToRtcRadio = 23761,
    kToRtcBox = 23725,
    kToTarget = 23753,
    kToChangeClocks = 23424,
};

int Warn(const char* text) { return ::MessageBox(nullptr, text, "", MB_OK | MB_ICONWARNING); }
int Ask(const CString& text) { return ::MessageBox(nullptr, text, "", MB_ICONQUESTION | MB_YESNO); }

BYTE ValueAt(const Periph* p, int pos) {
    if (!p || pos < 0 || pos >= int(p->regs.size())) return 0;
    return p->regs[size_t(pos)].value;
}

Reg* RegPtr(Periph* p, int pos) {
    if (!p || pos < 0 || pos >= int(p->regs.size())) return nullptr;
    return &p->regs[size_t(pos)];
}

bool Changed(const Periph* p, int pos) {
    if (!p || pos < 0 || pos >= int(p->regs.size())) return false;
    return p->regs[size_t(pos)].value != p->regs[size_t(pos)].resetValue;
}

// Truncation toward zero that stays defined for any double.
long long Trunc(double v) {
    if (v != v) return -1;
    if (v > 1e15) return (long long)1e15;
    if (v < -1e15) return (long long)-1e15;
    return (long long)v;
}

} // namespace

// =============================================================================================
// Record-wide rules and arithmetic

namespace pca {

Watchdog WatchdogState(const Periph* p) {
    if (!p || kPca0cpl5 >= int(p->regs.size())) return Watchdog::Disabled;
    const CString& after = p->regs[kPca0cpl5].cAfter;
    if (after == kWdtEnableC) return Watchdog::Enabled;
    if (after == kWdtLockC) return Watchdog::Locked;
    return Watchdog::Disabled;
}

void SetWatchdogState(Periph* p, Watchdog state) {
    Reg* r = RegPtr(p, kPca0cpl5);
    if (!r) return;
    switch (state) {
    case Watchdog::Enabled: r->cAfter = kWdtEnableC; r->asmAfter = kWdtEnableAsm; break;
    case Watchdog::Locked: r->cAfter = kWdtLockC; r->asmAfter = kWdtLockAsm; break;
    case Watchdog::Disabled: r->cAfter = ""; r->asmAfter = ""; break;
    }
}

void ApplyWatchdogEmitRule(Periph* p, Watchdog state) {
    Reg* md = RegPtr(p, kPca0md);
    Reg* cpl5 = RegPtr(p, kPca0cpl5);
    int mdFlag = 1, cplFlag = 1;
    if (state == Watchdog::Enabled) {
        const bool changed = Changed(p, kPca0md) || Changed(p, kPca0l) || Changed(p, kPca0h) ||
                             Changed(p, CpmPos(5)) || Changed(p, kPca0cpl5);
        mdFlag = cplFlag = changed ? 1 : 0;
    } else if (state == Watchdog::Disabled) {
        cplFlag = 0;
    }
    if (md) md->alwaysEmit = mdFlag;
    if (cpl5) cpl5->alwaysEmit = cplFlag;
}

void ResetPca(Periph* p) {
    for (int pos = 0; pos < kRegisterCount; ++pos)
        if (Reg* r = RegPtr(p, pos)) r->value = r->resetValue;
    for (int pos = kPca0cpl0; pos < kRegisterCount; ++pos) {
        Reg* r = RegPtr(p, pos);
        if (!r) continue;
        r->cBefore = r->asmBefore = "";
        if (pos != kPca0cpl5) {
            r->cAfter = r->asmAfter = "";
            r->alwaysEmit = 0;
        }
    }
    SetWatchdogState(p, Watchdog::Enabled);
    if (Reg* r = RegPtr(p, kPca0md)) r->alwaysEmit = 0;
    if (Reg* r = RegPtr(p, kPca0cpl5)) r->alwaysEmit = 0;
}

void RestoreCycleLength(Periph* p) {
    for (int m = 0; m < 6; ++m)
        if ((ValueAt(p, CpmPos(m)) & 0xF6) == 0x42) return;
    if (Reg* pwm = RegPtr(p, kPca0pwm)) pwm->value = BYTE((pwm->value & 0xFC) | pwm->resetValue);
}

void UpdateArselCode(Periph* p) {
    for (int pos = kPca0cpl0; pos < kRegisterCount; ++pos) {
        Reg* r = RegPtr(p, pos);
        if (!r) continue;
        r->cBefore = r->asmBefore = "";
        if (pos != kPca0cpl5) {
            r->cAfter = r->asmAfter = "";
            r->alwaysEmit = 0;
        }
    }
    if (Reg* r = RegPtr(p, kPca0cpl5); r && (r->cAfter == kArselOnC || r->cAfter == kArselOffC)) {
        r->cAfter = r->asmAfter = "";
        r->alwaysEmit = 0;
    }
    const bool cycle = (ValueAt(p, kPca0pwm) & 0x03) != 0;
    auto needsArsel = [&](int pos) { return cycle && (ValueAt(p, CpmPos((pos - kPca0cpl0) / 2)) & 0xF6) == 0x42; };
    for (int pos = kPca0cpl0; pos < kRegisterCount; ++pos)
        if (Reg* r = RegPtr(p, pos); r && needsArsel(pos)) r->alwaysEmit = 1;
    bool open = false;
    Reg* last = nullptr;
    for (int pos = kPca0cpl0; pos < kRegisterCount; ++pos) {
        Reg* r = RegPtr(p, pos);
        if (!r || !r->IsEmitted()) continue;
        if (!needsArsel(pos)) {
            open = false;
        } else if (!open) {
            r->cBefore = kArselOnC;
            r->asmBefore = kArselOnAsm;
            r->cAfter = kArselOffC;
            r->asmAfter = kArselOffAsm;
            open = true;
        } else {
            if (last) last->cAfter = last->asmAfter = "";
            r->cAfter = kArselOffC;
            r->asmAfter = kArselOffAsm;
        }
        last = r;
    }
}

UINT Timer0OverflowRate(UINT sysclk, UINT external, BYTE ckcon, BYTE th0) {
    UINT clock;
    if (ckcon & 0x04) {
        clock = sysclk;
    } else {
        switch (ckcon & 0x03) {
        case 0: clock = sysclk / 12; break;
        case 1: clock = UINT(sysclk * 0.25); break;
        case 2: clock = sysclk / 48; break;
        default: clock = UINT(external * 0.125); break;
        }
    }
    if (clock == 0) return 0;
    return UINT(1 / ((256 - th0) * (1.0 / clock)));
}

UINT PcaClock(int code, UINT sysclk, UINT external, UINT eci, UINT timer0, UINT noSource) {
    switch (code) {
    case 0: return sysclk / 12;
    case 2: return sysclk / 4;
    case 4: return timer0;
    case 6: return eci;
    case 8: return sysclk;
    case 10: return external / 8;
    case 12: return 4096;
    default: return noSource;
    }
}

UINT CexFrequency(UINT pcaClock, BYTE cph) { return cph == 0 ? pcaClock >> 9 : pcaClock / (2u * cph); }

double DutyCycle(BYTE mode, int cycle, BYTE cpl, BYTE cph) {
    const unsigned v = cpl + 256u * cph;
    if (mode == 0xC2) return (65536.0 - v) / 65536 * 100;
    if (cycle == 0) return (256.0 - cph) / 256 * 100;
    const unsigned n = 1u << (8 + cycle);
    return double(n - v % n) / n * 100;
}

double WatchdogTimeoutMs(int code, UINT sysclk, UINT external, UINT eci, UINT timer0, BYTE cpl5, BYTE pca0l) {
    double period = 0;
    switch (code) {
    case 0: period = sysclk ? 12.0 / sysclk : 0; break;
    case 2: period = sysclk ? 4.0 / sysclk : 0; break;
    case 4: period = timer0 ? 1.0 / timer0 : 0; break;
    case 6: period = eci ? 1.0 / eci : 0; break;
    case 8: period = sysclk ? 1.0 / sysclk : 0; break;
    case 10: period = external ? 8.0 / external : 0; break;
    case 12: period = 1.0 / 4096; break;
    default: period = 0; break;
    }
    return period * ((cpl5 + 1) * 256.0 - pca0l) * 1000;
}

long long CexValue(UINT pcaClock, UINT target) {
    if (target == 0) return -1;
    const double x = double(pcaClock) / (2.0 * target);
    long long v = Trunc(x);
    if (x - double(v) >= 0.5) ++v;
    return v == 256 ? 0 : v;
}

long long DutyValue(double percent, int cycleLength) {
    return Trunc(cycleLength - (percent * 0.01) * cycleLength);
}

TimeoutProposal TimeoutValue(TimeoutSource source, double ms, UINT f) {
    TimeoutProposal p;
    auto value = [&](double clocks) { return Trunc((clocks - 256) * 0.00390625); };
    switch (source) {
    case TimeoutSource::Sysclk: {
        if (f == 0) {
            p.value = -1;
            p.code = 8;
            break;
        }
        const double d = 65536.0 / f * 1000;
        if (d > ms) {
            p.value = value(f * ms * 0.001);
            p.code = 8;
        } else if (4 * d > ms) {
            p.value = value(f * ms * 0.001 * 0.25);
            p.code = 2;
        } else {
            p.value = value(f * ms * 0.001 * (1.0 / 12));
            p.code = 0;
        }
        break;
    }
    case TimeoutSource::External: p.value = value(ms * 0.001 * f * 0.125); p.code = 10; break;
    case TimeoutSource::Eci: p.value = value(ms * 0.001 * f); p.code = 6; break;
    case TimeoutSource::Timer0: p.value = value(ms * 0.001 * f); p.code = 4; break;
    case TimeoutSource::RealTimeClock: p.value = value(ms * 0.001 * f * 0.125); p.code = 12; break;
    }
    return p;
}

} // namespace pca

// =============================================================================================
// PCA0 page

IMPLEMENT_DYNCREATE(CPCA0PropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CPCA0PropPage, CPropertyPage)
ON_BN_CLICKED(kEnablePca, &CPCA0PropPage::OnEnable)
ON_BN_CLICKED(kIdleSuspend, &CPCA0PropPage::OnIdleSuspend)
ON_BN_CLICKED(kOverflowInterrupt, &CPCA0PropPage::OnOverflowInterrupt)
ON_BN_CLICKED(kCovfInterrupt, &CPCA0PropPage::OnCovfInterrupt)
ON_CONTROL_RANGE(BN_CLICKED, kTimebaseFirst, kTimebaseLast, &CPCA0PropPage::OnTimebase)
ON_EN_CHANGE(kPca0hBox, &CPCA0PropPage::OnChangePCA0H)
ON_EN_CHANGE(kPca0lBox, &CPCA0PropPage::OnChangePCA0L)
ON_BN_CLICKED(kConfigureInterrupts, &CPCA0PropPage::OnConfigurePcaInterrupts)
ON_COMMAND(kResetCommand, &CPCA0PropPage::OnResetDefaults)
END_MESSAGE_MAP()

CPCA0PropPage::CPCA0PropPage() : CPropertyPage(23079) {}

BOOL CPCA0PropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    UpdateControls();
    return TRUE;
}

BOOL CPCA0PropPage::OnSetActive() {
    RefreshPreview();
    UpdateWatchdogEmitFlags();
    UpdateControls();
    return CPropertyPage::OnSetActive();
}

void CPCA0PropPage::RefreshPreview() { SetDlgItemText(kPreview, GetCodePreview()); }

void CPCA0PropPage::UpdateControls() {
    CheckDlgButton(kEnablePca, TestRegBits(kPca0cn, 0x40) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kIdleSuspend, TestRegBits(kPca0md, 0x80) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kOverflowInterrupt, TestRegBits(kPca0md, 0x01) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kCovfInterrupt, TestRegBits(kPca0pwm, 0x40) ? BST_CHECKED : BST_UNCHECKED);
    const int code = GetRegValue(kPca0md) & 0x0E;
    if (code != 14) CheckRadioButton(kTimebaseFirst, kTimebaseLast, kTimebaseFirst + code / 2);
    SetDlgItemText(kPca0lBox, FormatRegField(kPca0l, 0xFF, 0));
    SetDlgItemText(kPca0hBox, FormatRegField(kPca0h, 0xFF, 0));
    UpdateInterruptStatus();
}

void CPCA0PropPage::UpdateInterruptStatus() {
    SetDlgItemText(kInterruptText, (ValueAt(interruptPeriph, kEie1) & 0x10) ? "PCA0 Interrupt is Enabled"
                                                                           : "PCA0 Interrupt is Disabled");
}

void CPCA0PropPage::UpdateWatchdogEmitFlags() { ApplyWatchdogEmitRule(periph, WatchdogState(periph)); }

void CPCA0PropPage::OnEnable() {
    SetRegBits(IsDlgButtonChecked(kEnablePca) == BST_CHECKED, kPca0cn, 0x40);
    RefreshPreview();
}

void CPCA0PropPage::OnIdleSuspend() {
    SetRegBits(IsDlgButtonChecked(kIdleSuspend) == BST_CHECKED, kPca0md, 0x80);
    UpdateWatchdogEmitFlags();
    RefreshPreview();
}

void CPCA0PropPage::OnOverflowInterrupt() {
    SetRegBits(IsDlgButtonChecked(kOverflowInterrupt) == BST_CHECKED, kPca0md, 0x01);
    UpdateWatchdogEmitFlags();
    RefreshPreview();
}

void CPCA0PropPage::OnCovfInterrupt() {
    SetRegBits(IsDlgButtonChecked(kCovfInterrupt) == BST_CHECKED, kPca0pwm, 0x40);
    RefreshPreview();
}

void CPCA0PropPage::OnTimebase(UINT id) {
    if (int(id) == kTimebaseEci) {
        OnClockEci();
        return;
    }
    SetRegField(kPca0md, 0x0E, BYTE((int(id) - kTimebaseFirst) * 2));
    UpdateWatchdogEmitFlags();
    RefreshPreview();
}

void CPCA0PropPage::OnClockEci() {
    if (SendDlgItemMessage(kTimebaseEci, BM_GETCHECK) != BST_CHECKED) return;
    SetRegField(kPca0md, 0x0E, 6);
    CECIPinFrequencyDlg dlg;
    dlg.periph = periph;
    dlg.frequency = eciFrequency;
    dlg.DoModal();
    UpdateWatchdogEmitFlags();
    RefreshPreview();
}

void CPCA0PropPage::StoreHexBox(int box, int reg) {
    CString text;
    GetDlgItemText(box, text);
    if (!ValidateHex(text, 2)) SetDlgItemText(box, text);
    GetDlgItemText(box, text);
    SetRegField(reg, 0xFF, BYTE(HexToInt(text, 2)));
}

void CPCA0PropPage::OnChangePCA0H() {
    StoreHexBox(kPca0hBox, kPca0h);
    UpdateWatchdogEmitFlags();
    RefreshPreview();
}

void CPCA0PropPage::OnChangePCA0L() {
    StoreHexBox(kPca0lBox, kPca0l);
    UpdateWatchdogEmitFlags();
    RefreshPreview();
}

void CPCA0PropPage::OnConfigurePcaInterrupts() {
    if (RunNestedInterrupts(interruptPeriph) == IDOK) UpdateInterruptStatus();
}

void CPCA0PropPage::OnResetDefaults() {
    if (!ConfirmReset(*this)) return;
    ResetPca(periph);
    UpdateControls();
    RefreshPreview();
}

// =============================================================================================
// Module pages

IMPLEMENT_DYNAMIC(CPcaModulePage, CPropertyPage)

BEGIN_MESSAGE_MAP(CPcaModulePage, CPropertyPage)
ON_CONTROL_RANGE(BN_CLICKED, kModeNone, kModePwm16, &CPcaModulePage::OnModeRadio)
ON_BN_CLICKED(kCcfInterrupt, &CPcaModulePage::OnCcfInterrupt)
ON_BN_CLICKED(kMatch, &CPcaModulePage::OnMatch)
ON_CONTROL_RANGE(EN_CHANGE, 23287, 23293, &CPcaModulePage::OnHexBox)
ON_CONTROL_RANGE(EN_CHANGE, 23744, 23752, &CPcaModulePage::OnHexBox)
ON_BN_CLICKED(kConfigurePortIO, &CPcaModulePage::OnConfigurePortIO)
ON_BN_CLICKED(kOutputButton, &CPcaModulePage::OnChangeOutput)
ON_BN_CLICKED(kEnableWatchdog, &CPcaModulePage::OnEnableWatchdog)
ON_BN_CLICKED(kLockWatchdog, &CPcaModulePage::OnLockWatchdog)
ON_COMMAND(kResetCommand, &CPcaModulePage::OnResetDefaults)
END_MESSAGE_MAP()

CPcaModulePage::CPcaModulePage(UINT templateId, int module, UINT cphBox, UINT cplBox, int crossbarFirst,
                               int crossbarLast)
    : CPropertyPage(templateId), m_module(module), m_cphBox(cphBox), m_cplBox(cplBox), m_crossbarFirst(crossbarFirst),
      m_crossbarLast(crossbarLast) {
    watchdogRole = module == 5;
}

BOOL CPcaModulePage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    CDeviceDocument* doc = GetDeviceDocument();
    const int id = doc ? doc->deviceId : 0;
    if (m_module == 0) pagedDevice = IsBriskoId(id);
    if (m_module == 2) {
        const bool threeModules = id >= 0x02000000 && id <= 0x02000009;
        watchdogRole = threeModules;
        const int show = threeModules ? SW_SHOW : SW_HIDE;
        if (CWnd* w = GetDlgItem(kEnableWatchdog)) w->ShowWindow(show);
        if (CWnd* w = GetDlgItem(kLockWatchdog)) w->ShowWindow(show);
        if (threeModules) SetDlgItemText(kModeNone, "Watchdog Timer");
    }
    UpdateControls();
    return TRUE;
}

BOOL CPcaModulePage::OnSetActive() {
    if (watchdogRole) UpdateWatchdogEmitFlags();
    UpdateControls();
    RefreshPreview();
    return CPropertyPage::OnSetActive();
}

void CPcaModulePage::OnOK() {
    if (m_module == 0) SetLegacyPrefix(periph, pagedDevice);
    CPropertyPage::OnOK();
}

void CPcaModulePage::RefreshPreview() { SetDlgItemText(kPreview, GetCodePreview()); }

BYTE CPcaModulePage::Mode() const { return GetRegValue(CpmPos(m_module)) & 0xF6; }

void CPcaModulePage::EnableModeRadios(BOOL enable) {
    for (int id = kModeNone; id <= kModePwm16; ++id)
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(enable);
}

void CPcaModulePage::SetMatchBox(BOOL checked, BOOL enabled) {
    CheckDlgButton(kMatch, checked ? BST_CHECKED : BST_UNCHECKED);
    if (CWnd* w = GetDlgItem(kMatch)) w->EnableWindow(enabled);
}

void CPcaModulePage::CheckModeRadio() {
    int radio = 0;
    switch (Mode()) {
    case 0x00: radio = kModeNone; break;
    case 0x20: radio = kModeNone + 1; break;
    case 0x10: radio = kModeNone + 2; break;
    case 0x30: radio = kModeNone + 3; break;
    case 0x40: radio = kModeSoftwareTimer; break;
    case 0x44: radio = kModeHighSpeed; break;
    case 0x46: radio = kModeFrequency; break;
    case 0x42: radio = kModePwm8 + (GetRegValue(kPca0pwm) & 0x03); break;
    case 0xC2: radio = kModePwm16; break;
    default: break;
    }
    if (radio) CheckRadioButton(kModeNone, kModePwm16, radio);
}

void CPcaModulePage::UpdateControls() {
    m_refreshing = true;
    const Watchdog state = WatchdogState(periph);
    const bool on = state != Watchdog::Disabled;
    if (m_module == 5) {
        if (on) {
            SetRegField(CpmPos(5), 0xFF, GetRegValue(CpmPos(5)) & 0x09);
            CheckRadioButton(kModeNone, kModePwm16, kModeNone);
        }
        EnableModeRadios(!on);
    }
    if (watchdogRole) {
        CheckDlgButton(kEnableWatchdog, on ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(kLockWatchdog, state == Watchdog::Locked ? BST_CHECKED : BST_UNCHECKED);
        if (CWnd* w = GetDlgItem(kLockWatchdog)) w->EnableWindow(on);
    }
    CheckModeRadio();
    const BYTE mode = Mode();
    CheckDlgButton(kCcfInterrupt, TestRegBits(CpmPos(m_module), 0x01) ? BST_CHECKED : BST_UNCHECKED);
    SetMatchBox(TestRegBits(CpmPos(m_module), 0x08), mode == 0x42 || mode == 0xC2);
    SetDlgItemText(m_cplBox, FormatRegField(CplPos(m_module), 0xFF, 0));
    SetDlgItemText(m_cphBox, FormatRegField(CphPos(m_module), 0xFF, 0));
    UpdateCrossbarStatus();
    UpdateOutputControls();
    UpdateOutputValue();
    // Opening or refreshing a page leaves the stored cycle length as it is.
    UpdatePCA0PWM(false);
    m_refreshing = false;
}

void CPcaModulePage::UpdateCrossbarStatus() {
    const int pins = ValueAt(portIOPeriph, kXbr1) & 0x07;
    const bool on = pins >= m_crossbarFirst && pins <= m_crossbarLast;
    SetDlgItemText(kCrossbarText, FormatString("CEX%d is %s on the Crossbar", m_module, on ? "Enabled" : "Not Enabled"));
}

void CPcaModulePage::UpdateOutputControls() {
    auto show = [&](bool visible) {
        for (int id : {kOutputBox, kOutputButton})
            if (CWnd* w = GetDlgItem(id)) w->ShowWindow(visible ? SW_SHOW : SW_HIDE);
    };
    switch (Mode()) {
    case 0x00:
        if (m_module == 5) {
            SetDlgItemText(kOutputLabel, "Timeout Interval:");
            SetDlgItemText(kOutputUnit, "ms");
            show(true);
            SetDlgItemText(kOutputButton, "Change Timeout Interval");
            break;
        }
        [[fallthrough]];
    case 0x10:
    case 0x20:
    case 0x30:
    case 0x40:
    case 0x44:
        SetDlgItemText(kOutputLabel, "");
        SetDlgItemText(kOutputUnit, "");
        show(false);
        break;
    case 0x42:
    case 0xC2:
        SetDlgItemText(kOutputLabel, "Duty Cycle:");
        SetDlgItemText(kOutputUnit, "%");
        show(true);
        SetDlgItemText(kOutputButton, "Change Duty Cycle");
        break;
    case 0x46:
        SetDlgItemText(kOutputLabel, FormatString("CEX%d Frequency:", m_module));
        SetDlgItemText(kOutputUnit, "Hz");
        show(true);
        SetDlgItemText(kOutputButton, FormatString("Change CEX%d Frequency", m_module));
        break;
    default: break;
    }
    UpdateOutputValue();
}

void CPcaModulePage::UpdateOutputValue() {
    const BYTE mode = Mode();
    if (mode == 0x46)
        SetDlgItemText(kOutputBox, FormatString("%u", GetCexFrequency()));
    else if (mode == 0x42 || mode == 0xC2)
        SetDlgItemText(kOutputBox, FormatString("%.4f", GetDutyCycle()));
    else if (mode == 0x00 && m_module == 5)
        SetDlgItemText(kOutputBox, FormatString("%.1f", GetWatchdogTimeout()));
}

UINT CPcaModulePage::GetTimer0OverflowRate() const {
    return pca::Timer0OverflowRate(Clock(sysclk), Clock(externalFrequency), ValueAt(timerPeriph, kCkcon),
                                   ValueAt(timerPeriph, kTh0));
}

UINT CPcaModulePage::PcaClock(UINT noSource) const {
    const int code = GetRegValue(kPca0md) & 0x0E;
    return pca::PcaClock(code, Clock(sysclk), Clock(externalFrequency), Clock(eciFrequency),
                         code == 4 ? GetTimer0OverflowRate() : 0, noSource);
}

UINT CPcaModulePage::GetCexFrequency() const {
    return CexFrequency(PcaClock(Clock(sysclk)), GetRegValue(CphPos(m_module)));
}

double CPcaModulePage::GetDutyCycle() const {
    return DutyCycle(Mode(), GetRegValue(kPca0pwm) & 0x03, GetRegValue(CplPos(m_module)), GetRegValue(CphPos(m_module)));
}

double CPcaModulePage::GetWatchdogTimeout() const {
    return WatchdogTimeoutMs(GetRegValue(kPca0md) & 0x0E, Clock(sysclk), Clock(externalFrequency), Clock(eciFrequency),
                             GetTimer0OverflowRate(), GetRegValue(kPca0cpl5), GetRegValue(kPca0l));
}

void CPcaModulePage::UpdateWatchdogEmitFlags() {
    if (!watchdogRole) return;
    Watchdog state = Watchdog::Disabled;
    if (IsDlgButtonChecked(kEnableWatchdog) == BST_CHECKED)
        state = IsDlgButtonChecked(kLockWatchdog) == BST_CHECKED ? Watchdog::Locked : Watchdog::Enabled;
    ApplyWatchdogEmitRule(periph, state);
}

void CPcaModulePage::UpdatePCA0PWM(bool restoreCycle) {
    UpdateWatchdogEmitFlags();
    if (restoreCycle) RestoreCycleLength(periph);
    UpdateArselCode(periph);
}

void CPcaModulePage::OnModeRadio(UINT id) {
    const int cpm = CpmPos(m_module);
    const BYTE keep = GetRegValue(cpm) & 0x09;
    switch (int(id)) {
    case kModeNone:
    case kModeNone + 1:
    case kModeNone + 2:
    case kModeNone + 3: {
        static const BYTE kCapture[] = {0x00, 0x20, 0x10, 0x30};
        SetRegField(cpm, 0xFF, BYTE((keep & ~0x08) | kCapture[id - kModeNone]));
        SetMatchBox(FALSE, FALSE);
        break;
    }
    case kModeSoftwareTimer:
    case kModeHighSpeed:
        SetRegField(cpm, 0xFF, BYTE(keep | (id == kModeSoftwareTimer ? 0x40 : 0x44) | 0x08));
        SetMatchBox(TRUE, FALSE);
        break;
    case kModeFrequency:
        SetRegField(cpm, 0xFF, BYTE((keep & ~0x08) | 0x46));
        SetMatchBox(FALSE, FALSE);
        break;
    case kModePwm16:
        if (CWnd* w = GetDlgItem(kMatch)) w->EnableWindow(TRUE);
        SetRegField(cpm, 0xFF, BYTE(keep | 0xC2));
        break;
    default:
        if (CWnd* w = GetDlgItem(kMatch)) w->EnableWindow(TRUE);
        if (IsDlgButtonChecked(int(id)) != BST_CHECKED) return;
        OnPwmCycleLength(int(id) - kModePwm8);
        return;
    }
    UpdateOutputControls();
    UpdatePCA0PWM();
    RefreshPreview();
}

void CPcaModulePage::OnPwmCycleLength(int cycle) {
    bool shared = false;
    for (int m = 0; m < 6; ++m)
        if (m != m_module && (GetRegValue(CpmPos(m)) & 0xF6) == 0x42) shared = true;
    if (shared && cycle != (GetRegValue(kPca0pwm) & 0x03)) {
        const CString text = CString("Warning:\n") + "\n" +
                             "This setting is shared for all PCA0 modules for 8, 9, 10, and 11-bit PWM modes.\n" +
                             "Changing the cycle length selection for this module will also change it for the other "
                             "modules.\n" +
                             "Are you sure you wish to continue?";
        if (MessageBox(text, "", MB_ICONQUESTION | MB_YESNO) == IDNO) {
            CheckModeRadio();
            return;
        }
    }
    const int cpm = CpmPos(m_module);
    SetRegField(cpm, 0xFF, BYTE((GetRegValue(cpm) & 0x09) | 0x42));
    SetRegField(kPca0pwm, 0x03, BYTE(cycle));
    UpdateOutputControls();
    UpdatePCA0PWM();
    RefreshPreview();
}

void CPcaModulePage::OnCcfInterrupt() {
    SetRegBits(IsDlgButtonChecked(kCcfInterrupt) == BST_CHECKED, CpmPos(m_module), 0x01);
    UpdateWatchdogEmitFlags();
    RefreshPreview();
}

void CPcaModulePage::OnMatch() {
    SetRegBits(IsDlgButtonChecked(kMatch) == BST_CHECKED, CpmPos(m_module), 0x08);
    RefreshPreview();
}

void CPcaModulePage::OnHexBox(UINT id) {
    if (m_refreshing) return;
    int reg;
    if (id == m_cphBox)
        reg = CphPos(m_module);
    else if (id == m_cplBox)
        reg = CplPos(m_module);
    else
        return;
    CString text;
    GetDlgItemText(int(id), text);
    if (!ValidateHex(text, 2)) SetDlgItemText(int(id), text);
    GetDlgItemText(int(id), text);
    SetRegField(reg, 0xFF, BYTE(HexToInt(text, 2)));
    UpdateOutputValue();
    UpdatePCA0PWM();
    RefreshPreview();
}

void CPcaModulePage::OnConfigurePortIO() {
    // The copy is read afresh before the nested sheet and put back as it was when it is cancelled.
    CDeviceDocument* doc = GetDeviceDocument();
    Periph local;
    Periph* port = portIOPeriph ? portIOPeriph : &local;
    if (doc) doc->GetPeripheral(port, kPortIO);
    const Periph before = *port;
    if (RunNestedCrossbar(port) != IDOK) *port = before;
    UpdateCrossbarStatus();
}

void CPcaModulePage::OnChangeOutput() {
    const BYTE mode = Mode();
    if (mode == 0x46) {
        CCalculateCEXFrequencyDlg dlg;
        dlg.periph = periph;
        dlg.moduleNumber = m_module;
        dlg.pcaClock = PcaClock(0);
        if (dlg.DoModal() != IDOK) return;
        SetDlgItemText(m_cphBox, FormatRegField(CphPos(m_module), 0xFF, 0));
    } else if (mode == 0x42 || mode == 0xC2) {
        CDutyCycleDlg dlg;
        dlg.periph = periph;
        dlg.moduleNumber = m_module;
        dlg.cycleLength = mode == 0xC2 ? 65536 : 256 << (GetRegValue(kPca0pwm) & 0x03);
        if (dlg.DoModal() != IDOK) return;
        SetDlgItemText(m_cphBox, FormatRegField(CphPos(m_module), 0xFF, 0));
        SetDlgItemText(m_cplBox, FormatRegField(CplPos(m_module), 0xFF, 0));
    } else if (mode == 0x00 && m_module == 5) {
        CCalculateTimeoutIntervalDlg dlg;
        dlg.periph = periph;
        dlg.sysclkHz = Clock(sysclk);
        dlg.externalHz = Clock(externalFrequency);
        dlg.eciHz = Clock(eciFrequency);
        dlg.timer0Hz = GetTimer0OverflowRate();
        if (dlg.DoModal() != IDOK) return;
        SetDlgItemText(m_cplBox, FormatRegField(kPca0cpl5, 0xFF, 0));
    } else {
        return;
    }
    UpdateOutputValue();
    UpdatePCA0PWM();
    RefreshPreview();
}

void CPcaModulePage::OnEnableWatchdog() {
    if (IsDlgButtonChecked(kEnableWatchdog) == BST_CHECKED) {
        SetWatchdogState(periph, Watchdog::Enabled);
        SetRegField(CpmPos(5), 0xFF, GetRegValue(CpmPos(5)) & 0x09);
        CheckRadioButton(kModeNone, kModePwm16, kModeNone);
        EnableModeRadios(FALSE);
        if (CWnd* w = GetDlgItem(kLockWatchdog)) w->EnableWindow(TRUE);
    } else {
        SetWatchdogState(periph, Watchdog::Disabled);
        EnableModeRadios(TRUE);
        SetRegBits(FALSE, kPca0md, 0x20);
        CheckDlgButton(kLockWatchdog, BST_UNCHECKED);
        if (CWnd* w = GetDlgItem(kLockWatchdog)) w->EnableWindow(FALSE);
    }
    UpdateOutputControls();
    UpdatePCA0PWM();
    RefreshPreview();
}

void CPcaModulePage::OnLockWatchdog() {
    SetWatchdogState(periph, IsDlgButtonChecked(kLockWatchdog) == BST_CHECKED ? Watchdog::Locked : Watchdog::Enabled);
    UpdateWatchdogEmitFlags();
    RefreshPreview();
}

void CPcaModulePage::OnResetDefaults() {
    if (!ConfirmReset(*this)) return;
    ResetPca(periph);
    UpdateControls();
    RefreshPreview();
}

#define PCA_MODULE_PAGE(n, dialog, cph, cpl, first, last)                                                              \
    IMPLEMENT_DYNCREATE(CPCA0Module##n##PropPage, CPcaModulePage)                                                      \
    CPCA0Module##n##PropPage::CPCA0Module##n##PropPage() : CPcaModulePage(dialog, n, cph, cpl, first, last) {}

PCA_MODULE_PAGE(0, 23081, 23747, 23748, 1, 7)
PCA_MODULE_PAGE(1, 23082, 23751, 23752, 2, 6)
PCA_MODULE_PAGE(2, 23088, 23287, 23288, 3, 6)
PCA_MODULE_PAGE(3, 23089, 23289, 23290, 4, 6)
PCA_MODULE_PAGE(4, 23090, 23291, 23292, 5, 6)
PCA_MODULE_PAGE(5, 23080, 23744, 23293, 6, 6)

#undef PCA_MODULE_PAGE

// =============================================================================================
// Calculators

void CCalculateCEXFrequencyDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, kCexTarget, targetFrequency);
    DDX_Text(dx, kCexPcaClock, pcaClock);
}

void CCalculateCEXFrequencyDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (pcaClock != 0 && targetFrequency != 0) {
        const long long value = CexValue(pcaClock, targetFrequency);
        computedValue = int(value);
        if (value > 255 || value < 0) {
            Warn("Error: Invalid CEX Frequency Value Using Current PCA Clock Frequency.");
        } else if (Ask(FormatString("Change PCA0 Data to:\n\n PCA0CPHN%d = %02X", moduleNumber, int(value))) == IDYES) {
            if (moduleNumber >= 0 && moduleNumber <= 5) SetRegField(CphPos(moduleNumber), 0xFF, BYTE(value));
            CDialog::OnOK();
            return;
        }
    }
    UpdateData(FALSE);
}

void CDutyCycleDlg::DoDataExchange(CDataExchange* dx) { DDX_Text(dx, kDutyBox, dutyCycle); }

void CDutyCycleDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (dutyCycle >= 0) {
        const long long value = DutyValue(dutyCycle, cycleLength);
        computedValue = int(value);
        CString question;
        if (cycleLength == 256)
            question = FormatString("Change PCA0 Data to:\n\n PCA0CPH%d = %02X\n PCA0CPL%d = 00", moduleNumber,
                                    int(value & 0xFF), moduleNumber);
        else
            question = FormatString("Change PCA0 Data to:\n\n PCA0CPH%d = %02X\n PCA0CPL%d = %02X", moduleNumber,
                                    int((value >> 8) & 0xFF), moduleNumber, int(value & 0xFF));
        // A duty cycle of 0 would write the value of 100 %.
        if (value < 0 || value > cycleLength || dutyCycle == 0) {
            Warn("Error: Invalid Duty Cycle.");
        } else if (Ask(question) == IDYES) {
            const int m = moduleNumber >= 0 && moduleNumber <= 5 ? moduleNumber : -1;
            if (m >= 0) {
                SetRegField(CphPos(m), 0xFF, BYTE(cycleLength == 256 ? (value & 0xFF) : ((value >> 8) & 0xFF)));
                SetRegField(CplPos(m), 0xFF, BYTE(cycleLength == 256 ? 0 : (value & 0xFF)));
            }
            CDialog::OnOK();
            return;
        }
    }
    UpdateData(FALSE);
}

void CECIPinFrequencyDlg::DoDataExchange(CDataExchange* dx) { DDX_Text(dx, kEciBox, value); }

BOOL CECIPinFrequencyDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    UpdateData(TRUE);
    value = frequency ? UINT(*frequency) : 0;
    UpdateData(FALSE);
    return TRUE;
}

void CECIPinFrequencyDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (frequency && *frequency != int(value)) {
        *frequency = int(value);
        if (CDeviceDocument* doc = GetDeviceDocument()) doc->SetModifiedFlag();
    }
    UpdateData(FALSE);
    CDialog::OnOK();
}

BEGIN_MESSAGE_MAP(CCalculateTimeoutIntervalDlg, CDialog)
ON_BN_CLICKED(kToChangeClocks, &CCalculateTimeoutIntervalDlg::OnChangeClockFrequencies)
ON_BN_CLICKED(kToEciRadio, &CCalculateTimeoutIntervalDlg::OnSourceEci)
END_MESSAGE_MAP()

void CCalculateTimeoutIntervalDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, kToSysclkBox, sysclkHz);
    DDX_Text(dx, kToExternalBox, externalHz);
    DDX_Text(dx, kToEciBox, eciHz);
    DDX_Text(dx, kToTarget, targetMs);
    DDX_Text(dx, kToTimer0Box, timer0Hz);
    DDX_Text(dx, kToRtcBox, realTimeClockHz);
}

BOOL CCalculateTimeoutIntervalDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    int radio = 0;
    switch (GetRegValue(kPca0md) & 0x0E) {
    case 0:
    case 2:
    case 8: radio = kToSysclkRadio; break;
    case 4: radio = kToTimer0Radio; break;
    case 6: radio = kToEciRadio; break;
    case 10: radio = kToExternalRadio; break;
    case 12: radio = kToRtcRadio; break;
    default: break;
    }
    if (radio) CheckRadioButton(kToSysclkRadio, kToRtcRadio, radio);
    return TRUE;
}

void CCalculateTimeoutIntervalDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    TimeoutProposal p;
    bool chosen = true;
    switch (GetCheckedRadioButton(kToSysclkRadio, kToRtcRadio)) {
    case kToSysclkRadio: p = TimeoutValue(TimeoutSource::Sysclk, targetMs, sysclkHz); break;
    case kToExternalRadio: p = TimeoutValue(TimeoutSource::External, targetMs, externalHz); break;
    case kToEciRadio: p = TimeoutValue(TimeoutSource::Eci, targetMs, eciHz); break;
    case kToTimer0Radio: p = TimeoutValue(TimeoutSource::Timer0, targetMs, timer0Hz); break;
    case kToRtcRadio: p = TimeoutValue(TimeoutSource::RealTimeClock, targetMs, realTimeClockHz); break;
    default: chosen = false; break;
    }
    // No source chosen: nothing computed, so nothing may be written.
    if (!chosen || p.value > 255 || p.value < 0) {
        Warn("Error: Invalid Timeout Interval Using Current Frequency.");
        UpdateData(FALSE);
        return;
    }
    computedValue = int(p.value);
    const char* source = "SYSCLK";
    switch (p.code) {
    case 2: source = "SYSCLK / 4"; break;
    case 0: source = "SYSCLK / 12"; break;
    case 10: source = "External Oscillator / 8"; break;
    case 6: source = "High to Low Transitions on ECI"; break;
    case 4: source = "Timer 0 Overflow"; break;
    case 12: source = "Real Time Clock / 8"; break;
    default: break;
    }
    if (Ask(FormatString("Change PCA0's Data to:\n\n PCA0CPL5 = %02X\n Clock Source: %s", int(p.value), source)) ==
        IDYES) {
        SetRegField(kPca0cpl5, 0xFF, BYTE(p.value));
        SetRegField(kPca0md, 0x0E, BYTE(p.code));
        CDialog::OnOK();
        return;
    }
    UpdateData(FALSE);
}

UINT CCalculateTimeoutIntervalDlg::GetTimer0OverflowRate() const {
    CDeviceDocument* doc = GetDeviceDocument();
    if (!doc) return 0;
    Periph timers;
    doc->GetPeripheral(&timers, kTimers);
    return pca::Timer0OverflowRate(UINT(doc->clocks[0]), UINT(doc->clocks[3]), ValueAt(&timers, kCkcon),
                                   ValueAt(&timers, kTh0));
}

void CCalculateTimeoutIntervalDlg::OnChangeClockFrequencies() {
    CDeviceDocument* doc = GetDeviceDocument();
    if (!doc || RunOscillatorsSheet(doc) != IDOK) return;
    sysclkHz = UINT(doc->clocks[0]);
    externalHz = UINT(doc->clocks[3]);
    timer0Hz = GetTimer0OverflowRate();
    SetDlgItemText(kToSysclkBox, FormatString("%d", doc->clocks[0]));
    SetDlgItemText(kToExternalBox, FormatString("%d", doc->clocks[3]));
    SetDlgItemText(kToTimer0Box, FormatString("%d", int(timer0Hz)));
}

void CCalculateTimeoutIntervalDlg::OnSourceEci() {
    if (IsDlgButtonChecked(kToEciRadio) != BST_CHECKED) return;
    CDeviceDocument* doc = GetDeviceDocument();
    if (!doc) return;
    CECIPinFrequencyDlg dlg;
    dlg.periph = periph;
    dlg.frequency = &doc->clocks[4];
    if (dlg.DoModal() != IDOK) return;
    UpdateData(TRUE);
    eciHz = UINT(doc->clocks[4]);
    UpdateData(FALSE);
}

// =============================================================================================
// Templates

namespace {

using namespace dlg;

constexpr int kPageCx = 296, kPageCy = 316;
constexpr int kTitle = 14, kPitch = 12, kRadioCy = 10, kButtonCy = 14, kInset = 8;
constexpr int kPreviewY = 262;
constexpr DWORD kHexStyle = ES_CENTER | ES_UPPERCASE | ES_AUTOHSCROLL;

struct Column {
    int x, cx;
    int Inner() const { return x + kInset; }
    int InnerCx() const { return cx - 2 * kInset + 2; }
};
constexpr Column kLeft = {7, 138}, kRight = {150, 139};
// Module pages need room for the capture radio captions.
constexpr Column kModuleLeft = {7, 150}, kModuleRight = {160, 129};

int GroupHeight(int contentCy) { return kTitle + contentCy + 4; }

DlgItem PreviewBox() { return At(Preview(kPreview), 7, kPreviewY, 282, kPageCy - 7 - kPreviewY); }

// Two hex boxes, each right of its label.
DlgItem HexPair(const char* caption, const char* label1, UINT box1, const char* label2, UINT box2, Column c, int y) {
    const int x = c.Inner(), boxX = c.x + c.cx - 38;
    return At(Group(caption, {At(Label(label1), x, y + kTitle + 2, boxX - x - 2, 8),
                              At(Edit(box1, kHexStyle), boxX, y + kTitle, 30, 12),
                              At(Label(label2), x, y + kTitle + 20, boxX - x - 2, 8),
                              At(Edit(box2, kHexStyle), boxX, y + kTitle + 18, 30, 12)}),
              c.x, y, c.cx, GroupHeight(30));
}

DlgTemplate Pca0Template() {
    DlgTemplate d;
    d.id = 23079;
    d.caption = "PCA0";
    d.cx = kPageCx;
    d.cy = kPageCy;
    auto& items = d.items;
    const Column l = kLeft, r = kRight;
    int y = 4;
    items.push_back(At(Group("PCA Counter/Timer Run",
                             {At(Check(kEnablePca, "Enable PCA0"), l.Inner(), y + kTitle, l.InnerCx(), kRadioCy)}),
                       l.x, y, l.cx, GroupHeight(kPitch)));
    y += items.back().cy + 2;
    items.push_back(At(Group("PCA Counter/Timer Idle Control",
                             {At(Check(kIdleSuspend, "Suspend PCA operation while system controller is in Idle Mode",
                                       BS_AUTOCHECKBOX | BS_MULTILINE),
                                 l.Inner(), y + kTitle, l.InnerCx(), 26)}),
                       l.x, y, l.cx, GroupHeight(28)));
    y += items.back().cy + 2;
    items.push_back(HexPair("PCA Counter/Timer Initial Value (Hex)", "PCA0H (High Byte):", kPca0hBox,
                            "PCA0L (Low Byte):", kPca0lBox, l, y));
    y += items.back().cy + 2;
    static const char* const kTimebases[] = {"SYSCLK / 12", "SYSCLK / 4", "Timer 0 Overflow",
                                             "High to Low Transitions on ECI", "SYSCLK", "External Oscillator / 8",
                                             "Real Time Clock / 8"};
    std::vector<DlgItem> radios;
    for (int i = 0; i < 7; ++i)
        radios.push_back(At(Radio(UINT(kTimebaseFirst + i), kTimebases[i],
                                  BS_AUTORADIOBUTTON | (i == 0 ? DWORD(WS_GROUP) : DWORD(0))),
                            l.Inner(), y + kTitle + i * kPitch, l.InnerCx(), kRadioCy));
    items.push_back(At(Group("PCA Timebase Input", std::move(radios)), l.x, y, l.cx, GroupHeight(7 * kPitch)));

    y = 4;
    const int x = r.Inner(), cx = r.InnerCx();
    const int top = y + kTitle;
    items.push_back(At(
        Group("PCA Interrupt",
              {At(Check(kOverflowInterrupt, "Enable PCA 16-Bit Counter/Timer Overflow Interrupt\n(occurs when CF is set)",
                        BS_AUTOCHECKBOX | BS_MULTILINE),
                  x, top, cx, 38),
               At(Check(kCovfInterrupt,
                        "Enable PCA 8, 9, 10, or 11-Bit Counter/Timer Overflow Interrupt\n(occurs when COVF is set)",
                        BS_AUTOCHECKBOX | BS_MULTILINE),
                  x, top + 42, cx, 46),
               At(Label("PCA0 Interrupt is Disabled", kInterruptText, SS_CENTER), x, top + 94, cx, 8),
               At(Push(kConfigureInterrupts, "Configure PCA Interrupts"), x + 6, top + 106, cx - 12, kButtonCy)}),
        r.x, y, r.cx, GroupHeight(106 + kButtonCy)));
    items.push_back(PreviewBox());
    return d;
}

DlgTemplate ModuleTemplate(int n, UINT id, const char* caption, UINT cphBox, UINT cplBox) {
    DlgTemplate d;
    d.id = id;
    d.caption = caption;
    d.cx = kPageCx;
    d.cy = kPageCy;
    auto& items = d.items;
    const Column l = kModuleLeft, r = kModuleRight;
    const bool watchdogBoxes = n == 2 || n == 5;
    const std::string cex = "CEX" + std::to_string(n);
    const std::string captions[12] = {n == 5 ? "Watchdog Timer" : "None",
                                      "Capture on positive edge of " + cex,
                                      "Capture on negative edge of " + cex,
                                      "Capture on transition of " + cex,
                                      "Software Timer",
                                      "High Speed Output",
                                      "Frequency Output",
                                      "8-Bit Pulse Width Modulator",
                                      "9-Bit Pulse Width Modulator",
                                      "10-Bit Pulse Width Modulator",
                                      "11-Bit Pulse Width Modulator",
                                      "16-Bit Pulse Width Modulator"};
    int y = 4;
    const int x = l.Inner(), cx = l.InnerCx();
    std::vector<DlgItem> module;
    int row = 0;
    if (watchdogBoxes) {
        module.push_back(At(Check(kEnableWatchdog, "Enable Watchdog Timer"), x, y + kTitle, cx, kRadioCy));
        module.push_back(At(Check(kLockWatchdog, "Lock Watchdog Timer Enable"), x, y + kTitle + kPitch, cx, kRadioCy));
        row = 2;
    }
    for (int i = 0; i < 12; ++i, ++row)
        module.push_back(At(Radio(UINT(kModeNone + i), captions[i].c_str(),
                                  BS_AUTORADIOBUTTON | (i == 0 ? DWORD(WS_GROUP) : DWORD(0))),
                            x, y + kTitle + row * kPitch, cx, kRadioCy));
    const int out = y + kTitle + row * kPitch + 3;
    const std::string frequency = cex + " Frequency:", change = "Change " + cex + " Frequency";
    module.push_back(At(Label(frequency.c_str(), kOutputLabel), x, out + 2, 62, 8));
    module.push_back(At(Edit(kOutputBox, ES_AUTOHSCROLL | ES_READONLY | WS_DISABLED), x + 64, out, 46, 12));
    module.push_back(At(Label("Hz", kOutputUnit), x + 113, out + 2, cx - 113, 8));
    module.push_back(At(Push(kOutputButton, change.c_str()), x + 6, out + 16, cx - 12, kButtonCy));
    items.push_back(At(Group("Capture/Compare Modules", std::move(module)), l.x, y, l.cx,
                       GroupHeight(row * kPitch + 3 + 16 + kButtonCy)));
    // The crossbar status runs across the page below the modules group.
    const int crossY = y + items.back().cy + 2;
    const std::string crossbar = cex + " is Disabled on the Crossbar", group = cex + " on the Crossbar";
    items.push_back(At(Group(group.c_str(), {At(Label(crossbar.c_str(), kCrossbarText, SS_CENTER), x, crossY + kTitle + 3,
                                                170, 8),
                                             At(Push(kConfigurePortIO, "Configure Port I/O"), 196, crossY + kTitle,
                                                84, kButtonCy)}),
                       l.x, crossY, 282, GroupHeight(kButtonCy)));

    const int rx = r.Inner(), rcx = r.InnerCx();
    const std::string cph = "PCA0CPH" + std::to_string(n) + " (High Byte):",
                      cpl = "PCA0CPL" + std::to_string(n) + " (Low Byte):";
    items.push_back(HexPair("PCA Capture/Compare Register (Hex)", cph.c_str(), cphBox, cpl.c_str(), cplBox, r, y));
    y += items.back().cy + 2;
    items.push_back(At(Group("Capture/Compare Interrupt Enable",
                             {At(Check(kCcfInterrupt, "Enable CCF Interrupt"), rx, y + kTitle, rcx, kRadioCy)}),
                       r.x, y, r.cx, GroupHeight(kPitch)));
    y += items.back().cy + 2;
    items.push_back(At(Group("Match Function Enable",
                             {At(Check(kMatch,
                                       "Enable Match Function (PCA Counter and Capture/Compare Match sets the CCF Bit)",
                                       BS_AUTOCHECKBOX | BS_MULTILINE),
                                 rx, y + kTitle, rcx, 38)}),
                       r.x, y, r.cx, GroupHeight(40)));
    items.push_back(PreviewBox());
    return d;
}

DlgTemplate SmallCalculator(UINT id, const char* caption, int cy, const char* group, UINT box, DWORD style,
                            const char* unit) {
    DlgTemplate d;
    d.id = id;
    d.caption = caption;
    d.cx = 132;
    d.cy = cy;
    d.items = {
        At(Group(group, {At(Edit(box, style), 15, 16, 80, 12), At(Label(unit), 99, 18, 20, 8)}), 7, 2, 118, 32),
        At(Push(IDOK, "OK", BS_DEFPUSHBUTTON), 10, 44, 54, kButtonCy),
        At(Push(IDCANCEL, "Cancel"), 68, 44, 54, kButtonCy),
    };
    return d;
}

DlgTemplate CexTemplate() {
    return CalculatorTemplate(23084, "Calculate CEX Frequency",
                              {"PCA Frequency", kCexPcaClock, ES_NUMBER | ES_AUTOHSCROLL | WS_DISABLED},
                              {"Target CEX Frequency", kCexTarget, ES_NUMBER | ES_AUTOHSCROLL}, false);
}

DlgTemplate TimeoutTemplate() {
    DlgTemplate d;
    d.id = 23083;
    d.caption = "Calculate Timeout Interval";
    d.cx = 259;
    d.cy = 175;
    const struct {
        UINT radio, box;
        const char* text;
    } rows[] = {{kToSysclkRadio, kToSysclkBox, "SYSCLK:"},
                {kToExternalRadio, kToExternalBox, "External Oscillator:"},
                {kToEciRadio, kToEciBox, "ECI Source:"},
                {kToTimer0Radio, kToTimer0Box, "Timer 0:"},
                {kToRtcRadio, kToRtcBox, "Real Time Clock"}};
    std::vector<DlgItem> frequencies;
    int i = 0;
    for (const auto& row : rows) {
        const int y = 16 + i * 18;
        frequencies.push_back(At(Radio(row.radio, row.text, BS_AUTORADIOBUTTON | (i == 0 ? DWORD(WS_GROUP) : DWORD(0))),
                                 15, y + 1, 84, kRadioCy));
        frequencies.push_back(At(Edit(row.box, ES_NUMBER | ES_AUTOHSCROLL | WS_DISABLED), 101, y, 60, 12));
        frequencies.push_back(At(Label("Hz"), 165, y + 2, 14, 8));
        ++i;
    }
    d.items = {
        At(Group("Frequencies", std::move(frequencies)), 7, 2, 182, 106),
        At(Group("Target Timeout Interval",
                 {At(Edit(kToTarget, ES_AUTOHSCROLL), 15, 126, 84, 12), At(Label("ms"), 103, 128, 14, 8)}),
           7, 112, 182, 32),
        At(Push(kToChangeClocks, "Change Clock Frequencies"), 7, 152, 110, kButtonCy),
        At(Push(IDOK, "OK", BS_DEFPUSHBUTTON), 196, 7, 56, kButtonCy),
        At(Push(IDCANCEL, "Cancel"), 196, 25, 56, kButtonCy),
    };
    return d;
}

} // namespace

void AddPcaTemplates(CResourceModule& module) {
    module.AddDialog(Pca0Template());
    module.AddDialog(ModuleTemplate(0, 23081, "Module 0", 23747, 23748));
    module.AddDialog(ModuleTemplate(1, 23082, "Module 1", 23751, 23752));
    module.AddDialog(ModuleTemplate(2, 23088, "Module 2", 23287, 23288));
    module.AddDialog(ModuleTemplate(3, 23089, "Module 3", 23289, 23290));
    module.AddDialog(ModuleTemplate(4, 23090, "Module 4", 23291, 23292));
    module.AddDialog(ModuleTemplate(5, 23080, "Module 5/WDT", 23744, 23293));
    module.AddDialog(CexTemplate());
    module.AddDialog(SmallCalculator(23085, "Duty Cycle", 69, "Target Duty Cycle", kDutyBox, ES_AUTOHSCROLL, "%"));
    module.AddDialog(SmallCalculator(23087, "ECI Pin Frequency", 68, "ECI Pin Frequency", kEciBox,
                                     ES_NUMBER | ES_AUTOHSCROLL, "Hz"));
    module.AddDialog(TimeoutTemplate());
}

} // namespace abrel
