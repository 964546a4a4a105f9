// The pages of the "Programmable Counter Array" sheet (PCA0 and the capture/compare modules, module
// 5 doubling as the watchdog) and the PCA calculators. All pages edit one shared PCA copy:
// PCA0CN 0, PCA0MD 1, PCA0CPM0..5 2..7, PCA0PWM 8, PCA0L 9, PCA0H 10, PCA0CPLn 11 + 2n, PCA0CPHn 12 + 2n.
#pragma once

#include "RegisterPageHelper.h"
#include "afxwin.h"

namespace abrel {

void AddPcaTemplates(CResourceModule& module);

namespace pca {

enum : int {
    kPca0cn = 0, kPca0md = 1, kPca0cpm0 = 2, kPca0pwm = 8, kPca0l = 9, kPca0h = 10, kPca0cpl0 = 11,
    kPca0cpl5 = 21, kRegisterCount = 23,
};
inline int CpmPos(int n) { return kPca0cpm0 + n; }
inline int CplPos(int n) { return kPca0cpl0 + 2 * n; }
inline int CphPos(int n) { return kPca0cpl0 + 2 * n + 1; }

// Watchdog state, kept in the after-texts of PCA0CPL5.
enum class Watchdog { Enabled, Locked, Disabled };
Watchdog WatchdogState(const Periph* p);
void SetWatchdogState(Periph* p, Watchdog state);
// Always-emit flags of PCA0MD and PCA0CPL5 for the state.
void ApplyWatchdogEmitRule(Periph* p, Watchdog state);
// Every PCA register back to reset, no ARSEL lines, the watchdog enabled and nothing emitted.
void ResetPca(Periph* p);
// With no module in 8 to 11-bit PWM the shared cycle length returns to its reset value.
void RestoreCycleLength(Periph* p);
// Rebuilds the ARSEL = 1 / ARSEL = 0 lines around runs of emitted 9 to 11-bit PWM compare registers.
void UpdateArselCode(Periph* p);

// Clock arithmetic (Hz). A clock of 0 gives 0.
// The "External Oscillator / 8" prescaler counts the external oscillator's frequency.
UINT Timer0OverflowRate(UINT sysclk, UINT external, BYTE ckcon, BYTE th0);
// PCA clock of a timebase code; code 14 (no source) gives `noSource`.
UINT PcaClock(int code, UINT sysclk, UINT external, UINT eci, UINT timer0, UINT noSource);
UINT CexFrequency(UINT pcaClock, BYTE cph);
// Duty cycle in percent of a module in mode 0x42 (cycle field 0..3) or 0xC2.
double DutyCycle(BYTE mode, int cycle, BYTE cpl, BYTE cph);
// Watchdog timeout in ms; 0 for a zero clock or timebase code 14.
double WatchdogTimeoutMs(int code, UINT sysclk, UINT external, UINT eci, UINT timer0, BYTE cpl5, BYTE pca0l);

// Calculator results: the register value before its range check.
long long CexValue(UINT pcaClock, UINT target);
long long DutyValue(double percent, int cycleLength);
struct TimeoutProposal {
    long long value = 0;
    int code = 0; // timebase code of PCA0MD
};
enum class TimeoutSource { Sysclk, External, Eci, Timer0, RealTimeClock };
TimeoutProposal TimeoutValue(TimeoutSource source, double ms, UINT frequency);

} // namespace pca

class CPCA0PropPage : public CPropertyPage, public CRegisterPageHelper {
    DECLARE_DYNCREATE(CPCA0PropPage)
public:
    CPCA0PropPage();

    Periph* interruptPeriph = nullptr;
    int* eciFrequency = nullptr;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    void UpdateControls();
    void UpdateInterruptStatus();
    void UpdateWatchdogEmitFlags();
    void RefreshPreview();

    void OnEnable();
    void OnIdleSuspend();
    void OnOverflowInterrupt();
    void OnCovfInterrupt();
    void OnTimebase(UINT id);
    void OnClockEci();
    void OnChangePCA0H();
    void OnChangePCA0L();
    void OnConfigurePcaInterrupts();
    void OnResetDefaults();

private:
    void StoreHexBox(int box, int reg);
    DECLARE_MESSAGE_MAP()
};

// One capture/compare module page; module 5 adds the watchdog, and on three-module parts module 2
// takes the watchdog check boxes over.
class CPcaModulePage : public CPropertyPage, public CRegisterPageHelper {
    DECLARE_DYNAMIC(CPcaModulePage)
public:
    CPcaModulePage(UINT templateId, int module, UINT cphBox, UINT cplBox, int crossbarFirst, int crossbarLast);

    Periph* portIOPeriph = nullptr;
    Periph* timerPeriph = nullptr;
    int* sysclk = nullptr;
    int* externalFrequency = nullptr;
    int* eciFrequency = nullptr;
    BOOL pagedDevice = FALSE;
    BOOL watchdogRole = FALSE; // module 5, or module 2 of a three-module part

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnOK() override;

    BYTE Mode() const;
    void UpdateControls();
    void CheckModeRadio();
    void UpdateCrossbarStatus();
    void UpdateOutputControls();
    void UpdateOutputValue();
    // Cycle restore (only after a user's change) and the ARSEL lines, after the watchdog rule.
    void UpdatePCA0PWM(bool restoreCycle = true);
    void UpdateWatchdogEmitFlags();
    UINT GetTimer0OverflowRate() const;
    UINT GetCexFrequency() const;
    double GetDutyCycle() const;
    double GetWatchdogTimeout() const;
    void RefreshPreview();

    void OnModeRadio(UINT id);
    void OnCcfInterrupt();
    void OnMatch();
    void OnHexBox(UINT id);
    void OnConfigurePortIO();
    void OnChangeOutput();
    void OnEnableWatchdog();
    void OnLockWatchdog();
    void OnResetDefaults();

protected:
    UINT Clock(const int* p) const { return p ? UINT(*p) : 0; }
    UINT PcaClock(UINT noSource) const;
    void OnPwmCycleLength(int cycle);
    void EnableModeRadios(BOOL enable);
    void SetMatchBox(BOOL checked, BOOL enabled);

    int m_module;
    UINT m_cphBox, m_cplBox;
    int m_crossbarFirst, m_crossbarLast;
    bool m_refreshing = false;
    DECLARE_MESSAGE_MAP()
};

class CPCA0Module0PropPage : public CPcaModulePage {
    DECLARE_DYNCREATE(CPCA0Module0PropPage)
public:
    CPCA0Module0PropPage();
};
class CPCA0Module1PropPage : public CPcaModulePage {
    DECLARE_DYNCREATE(CPCA0Module1PropPage)
public:
    CPCA0Module1PropPage();
};
class CPCA0Module2PropPage : public CPcaModulePage {
    DECLARE_DYNCREATE(CPCA0Module2PropPage)
public:
    CPCA0Module2PropPage();
};
class CPCA0Module3PropPage : public CPcaModulePage {
    DECLARE_DYNCREATE(CPCA0Module3PropPage)
public:
    CPCA0Module3PropPage();
};
class CPCA0Module4PropPage : public CPcaModulePage {
    DECLARE_DYNCREATE(CPCA0Module4PropPage)
public:
    CPCA0Module4PropPage();
};
class CPCA0Module5PropPage : public CPcaModulePage {
    DECLARE_DYNCREATE(CPCA0Module5PropPage)
public:
    CPCA0Module5PropPage();
};

// "Calculate CEX Frequency": PCA0CPHn for a frequency output.
class CCalculateCEXFrequencyDlg : public CDialog, public CRegisterPageHelper {
public:
    explicit CCalculateCEXFrequencyDlg(CWnd* parent = nullptr) : CDialog(23084, parent) {}
    int moduleNumber = 0;
    int computedValue = 0;
    UINT targetFrequency = 0;
    UINT pcaClock = 0;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
};

// "Duty Cycle": the compare value of a PWM module.
class CDutyCycleDlg : public CDialog, public CRegisterPageHelper {
public:
    explicit CDutyCycleDlg(CWnd* parent = nullptr) : CDialog(23085, parent) {}
    int computedValue = 0;
    int cycleLength = 256;
    int moduleNumber = 0;
    double dutyCycle = 0.0;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
};

// "ECI Pin Frequency": edits the document's ECI input frequency.
class CECIPinFrequencyDlg : public CDialog, public CRegisterPageHelper {
public:
    explicit CECIPinFrequencyDlg(CWnd* parent = nullptr) : CDialog(23087, parent) {}
    int* frequency = nullptr;
    UINT value = 0;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};

// "Calculate Timeout Interval": PCA0CPL5 and the PCA timebase for a watchdog timeout.
class CCalculateTimeoutIntervalDlg : public CDialog, public CRegisterPageHelper {
public:
    explicit CCalculateTimeoutIntervalDlg(CWnd* parent = nullptr) : CDialog(23083, parent) {}
    int computedValue = 0;
    UINT sysclkHz = 0, externalHz = 0, eciHz = 0;
    double targetMs = 0.0;
    UINT timer0Hz = 0;
    UINT realTimeClockHz = 32768;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnChangeClockFrequencies();
    void OnSourceEci();
    UINT GetTimer0OverflowRate() const;
    DECLARE_MESSAGE_MAP()
};

} // namespace abrel
